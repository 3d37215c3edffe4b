// The browser's side of the data folder: kept in IndexedDB (emscripten's IDBFS), read in once
// before the game starts and written back after each save, one copy in flight at a time.
mergeInto(LibraryManager.library, {
  $strikebarStorage: { mounted: false, busy: false, again: false },

  strikebar_storage_load__deps: ['$IDBFS', '$FS', '$callUserCallback', '$strikebarStorage'],
  strikebar_storage_load: function (dirPtr) {
    var dir = UTF8ToString(dirPtr);
    try {
      FS.mkdirTree(dir);
      FS.mount(IDBFS, {}, dir);
      strikebarStorage.mounted = true;
    } catch (e) {
      // No IndexedDB (a private window in some browsers): the page plays from memory.
      callUserCallback(function () { _strikebar_storage_loaded(0); });
      return;
    }
    FS.syncfs(true, function (error) {
      callUserCallback(function () { _strikebar_storage_loaded(error ? 0 : 1); });
    });
  },

  strikebar_storage_keep__deps: ['$FS', '$callUserCallback', '$strikebarStorage'],
  strikebar_storage_keep: function () {
    var s = strikebarStorage;
    if (!s.mounted) {
      callUserCallback(function () { _strikebar_storage_kept(0); });
      return;
    }
    // A save while a copy runs is copied right after it: the later copy carries both.
    if (s.busy) { s.again = true; return; }
    s.busy = true;
    Module['strikebarKeeping'] = true;  // for whoever must not close the page mid-copy (test-web)
    FS.syncfs(false, function done(error) {
      if (s.again && !error) {
        s.again = false;
        FS.syncfs(false, done);
        return;
      }
      s.busy = false;
      s.again = false;
      Module['strikebarKeeping'] = false;
      callUserCallback(function () { _strikebar_storage_kept(error ? 0 : 1); });
    });
  },
});

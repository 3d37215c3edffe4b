// The page's address as the game's command line: ?scene=1&seed=7&frames=600&autoplay=0.8&summary=json
// becomes --scene=1 --seed=7 ... Only the flags that make sense in a page are taken; the game
// checks their values as it checks the desktop's. Replays cross over too: ?replay=NAME plays a
// file fetched from beside the page, ?record=1 records the run and prints the file on the console.
(function () {
  var withValue = ['scene', 'seed', 'frames', 'summary', 'window'];
  var optionalValue = ['autoplay'];
  var switches = ['verbose', 'dev-keys', 'headless'];
  var REPLAY_DIR = '/replays';
  var RECORDING = REPLAY_DIR + '/recorded.jsonl';
  var args = [];
  var replayNames = [];
  var recording = false;
  var on = function (value) { return value !== '0' && value !== 'false'; };
  var query = new URLSearchParams(typeof location === 'undefined' ? '' : location.search);
  query.forEach(function (value, key) {
    if (withValue.indexOf(key) >= 0) {
      args.push('--' + key + '=' + value);
    } else if (optionalValue.indexOf(key) >= 0) {
      args.push(value === '' ? '--' + key : '--' + key + '=' + value);
    } else if (switches.indexOf(key) >= 0) {
      if (on(value)) args.push('--' + key);
    } else if (key === 'replay') {
      replayNames.push(value);
    } else if (key === 'record') {
      recording = on(value);
    } else {
      console.warn('strikebar: ignoring the unknown address parameter "' + key + '"');
    }
  });
  Module['arguments'] = args;

  var atPreRun = function (fn) {
    var pre = Module['preRun'] || [];
    Module['preRun'] = (typeof pre === 'function' ? [pre] : pre).concat([fn]);
  };
  var atPostRun = function (fn) {
    var post = Module['postRun'] || [];
    Module['postRun'] = (typeof post === 'function' ? [post] : post).concat([fn]);
  };
  // The sound starts on the first gesture. SDL's own one-shot resume listens for touchstart,
  // which the browser does not count as one (and SDL cancels the click that would follow), so
  // a phone would stay silent: resume on every release until the audio context runs.
  (function () {
    if (typeof window === 'undefined') return;
    var gestures = ['touchend', 'pointerup', 'mouseup', 'keydown'];
    var resumeAudio = function () {
      var context = Module['SDL2'] && Module['SDL2'].audioContext;
      if (!context) return;  // no sound opened yet: the next gesture tries again
      if (context.state === 'running') {
        gestures.forEach(function (name) { window.removeEventListener(name, resumeAudio, true); });
        return;
      }
      context.resume().then(function () {
        if (context.state === 'running') resumeAudio();
      }, function () { /* refused: the next gesture tries again */ });
    };
    gestures.forEach(function (name) { window.addEventListener(name, resumeAudio, true); });
  })();

  // A hidden page may never be shown again (a phone closes background tabs without a word):
  // the game keeps its progress now, and its save copies the data folder to the browser's store.
  (function () {
    if (typeof document === 'undefined') return;
    var toBackground = function () {
      if (!runtimeInitialized || typeof _strikebar_app_background !== 'function') return;
      try {
        _strikebar_app_background();
      } catch (e) {
        console.error('strikebar: keeping the progress failed: ' + e);
      }
    };
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') toBackground();
    });
    window.addEventListener('pagehide', toBackground);
  })();

  // The page's files kept for offline play (web/sw.js). Only a secure page (https, or this
  // machine's own address) may have a worker; elsewhere the page simply needs the network.
  (function () {
    if (typeof navigator === 'undefined' || !('serviceWorker' in navigator)) return;
    // The browser itself looks for a new build (a changed sw.js) as the page is visited.
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('strikebar: the game cannot be kept for offline play: ' + e.message);
      });
    });
  })();

  // After the loader's own last status, which it clears just after the run starts.
  var showStopped = function (why) {
    setTimeout(function () { Module['strikebarStop'](why); }, 50);
  };
  var stopPage = function (why) {
    console.error('strikebar: ' + why);
    Module['strikebarEnded'] = true;
    Module['noInitialRun'] = true;
    atPostRun(function () { showStopped(why); });
  };

  // The address is outside input: only a plain file name beside the page is fetched, so the page
  // cannot be pointed at another site or another folder of this one.
  var plainName = function (name) {
    return name.length <= 128 && /^[A-Za-z0-9_-][A-Za-z0-9_.-]*$/.test(name) && name.indexOf('..') < 0;
  };
  if (replayNames.length > 1) {
    stopPage('one replay at a time: the address names ' + replayNames.length);
  } else if (replayNames.length === 1 && !plainName(replayNames[0])) {
    stopPage('refusing the replay "' + replayNames[0] + '": give the name of a file beside the page ' +
             '(letters, digits, "-", "_" and "." only; no "/", no "..")');
  } else if (replayNames.length === 1) {
    var name = replayNames[0];
    args.push('--replay=' + REPLAY_DIR + '/' + name);
    // The game waits for the file; one that cannot be fetched is left out, so the game gives
    // its own message for a missing replay and stops.
    atPreRun(function () {
      addRunDependency('strikebar-replay');
      FS.mkdirTree(REPLAY_DIR);
      fetch(name, { cache: 'no-store', credentials: 'same-origin', redirect: 'error' })
        .then(function (answer) {
          if (!answer.ok) throw new Error('status ' + answer.status);
          return answer.arrayBuffer();
        })
        .then(function (body) { FS.writeFile(REPLAY_DIR + '/' + name, new Uint8Array(body)); })
        .catch(function (e) { console.error('strikebar: cannot fetch the replay "' + name + '": ' + e.message); })
        .finally(function () { removeRunDependency('strikebar-replay'); });
    });
  }
  if (recording) {
    args.push('--record=' + RECORDING);
    atPreRun(function () { FS.mkdirTree(REPLAY_DIR); });
  }

  // A page cannot write the user's disk: the recording goes to the console, framed so that a
  // script can cut it out exactly (and as Module.strikebarRecording, for tools in the page).
  Module['strikebarRunEnded'] = function () {
    Module['strikebarEnded'] = true;
    if (!recording) return;
    var text = '';
    try {
      text = FS.readFile(RECORDING, { encoding: 'utf8' });
    } catch (e) {
      console.error('strikebar: the recording cannot be read back: ' + e);
      return;
    }
    Module['strikebarRecording'] = text;
    var lines = text.split('\n');
    if (lines[lines.length - 1] === '') lines.pop();
    console.log('strikebar-replay-begin');
    lines.forEach(function (line) { console.log('strikebar-replay: ' + line); });
    console.log('strikebar-replay-end ' + lines.length);
  };
  // Main returns at once in the page; a status other than 0 is a run that never started
  // (a bad replay, a bad flag), said once more where a script looks for the end.
  atPostRun(function () {
    if (typeof EXITSTATUS === 'number' && EXITSTATUS !== 0) {
      console.error('strikebar: stopped with exit status ' + EXITSTATUS);
      Module['strikebarEnded'] = true;
      showStopped('');
    }
  });
})();

// The browser's side of the page's HTTP client: fetch() with a time-out, the body read up to a
// limit, each answer kept under a number until the game polls it in a later frame.
mergeInto(LibraryManager.library, {
  $strikebarRequests: { next: 1, table: {} },

  strikebar_fetch_start__deps: ['$strikebarRequests'],
  strikebar_fetch_start: function (urlPtr, maxBytes, timeoutMs) {
    var id = strikebarRequests.next++;
    var request = { done: false, status: 0, body: new Uint8Array(0), error: '' };
    strikebarRequests.table[id] = request;
    var controller = new AbortController();
    var timer = setTimeout(function () { controller.abort(); }, timeoutMs);
    var chunks = [];
    var length = 0;
    function finish(error) {
      clearTimeout(timer);
      if (error) {
        request.error = error;
        request.status = 0;
      } else {
        var body = new Uint8Array(Math.min(length, maxBytes));
        var at = 0;
        chunks.forEach(function (chunk) {
          var part = chunk.subarray(0, body.length - at);
          body.set(part, at);
          at += part.length;
        });
        request.body = body;
      }
      request.done = true;
    }
    function readOn(reader) {
      return reader.read().then(function (step) {
        if (!step.done) {
          chunks.push(step.value);
          length += step.value.length;
        }
        // Reaching the limit early is an answer: the rest is never downloaded.
        if (step.done || length >= maxBytes) {
          if (!step.done) reader.cancel().catch(function () {});
          finish('');
          return;
        }
        return readOn(reader);
      });
    }
    fetch(UTF8ToString(urlPtr), { redirect: 'follow', cache: 'no-store', credentials: 'omit', signal: controller.signal })
      .then(function (response) {
        request.status = response.status;
        if (!response.body) { finish(''); return; }
        return readOn(response.body.getReader());
      })
      .catch(function (e) {
        // The browser hides why a request failed (a refused connection, an unknown host, a page
        // that does not allow this origin): it reads as unreachable, as on the desktop.
        finish(e && e.name === 'AbortError' ? 'timed out after ' + timeoutMs + ' ms'
                                             : 'the browser could not fetch it (' + (e && e.message) + ')');
      });
    return id;
  },

  // -1 while awaited; else the status (0 with an error).
  strikebar_fetch_status__deps: ['$strikebarRequests'],
  strikebar_fetch_status: function (id) {
    var request = strikebarRequests.table[id];
    if (!request) return 0;
    return request.done ? request.status : -1;
  },

  strikebar_fetch_body_length__deps: ['$strikebarRequests'],
  strikebar_fetch_body_length: function (id) {
    var request = strikebarRequests.table[id];
    return request ? request.body.length : 0;
  },

  strikebar_fetch_copy_body__deps: ['$strikebarRequests'],
  strikebar_fetch_copy_body: function (id, to) {
    var request = strikebarRequests.table[id];
    if (request) HEAPU8.set(request.body, to);
  },

  // The error's length in UTF-8 bytes with capacity 0; otherwise copies it (NUL-terminated).
  strikebar_fetch_error__deps: ['$strikebarRequests'],
  strikebar_fetch_error: function (id, to, capacity) {
    var request = strikebarRequests.table[id];
    var text = request ? request.error : 'no such request';
    if (capacity === 0) return lengthBytesUTF8(text);
    return stringToUTF8(text, to, capacity);
  },

  strikebar_fetch_forget__deps: ['$strikebarRequests'],
  strikebar_fetch_forget: function (id) {
    delete strikebarRequests.table[id];
  },
});

// The browser back end's calls into the page (declared in web_calls.hpp).
// The page passes its side as Module.fraktalPage when it creates the
// program's module; the calls that yield suspend the program (asyncify)
// until the page wakes it.
mergeInto(LibraryManager.library, {
  // Module.fraktalMountStorage(done): mounts the browser's persistent
  // storage at /fraktale and loads it; done(error) when it is there. The
  // page calls it before the program starts and for its file panel.
  $FraktalStorage: {},
  $FraktalStorage__deps: ['$IDBFS', '$FS'],
  $FraktalStorage__postset:
    "Module['fraktalMountStorage'] = function (done) {" +
    "  try { FS.mkdir('/fraktale'); } catch (e) {}" +
    "  FS.mount(IDBFS, {}, '/fraktale');" +
    "  FS.syncfs(true, function (error) { done(error || null); });" +
    "};",

  fraktal_page_present__deps: ['$FraktalStorage'],
  fraktal_page_present: function (rgba) {
    Module['fraktalPage'].present(HEAPU8.subarray(rgba, rgba + 640 * 480 * 4));
  },

  fraktal_page_wait: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['fraktalPage'].wait(ms, wakeUp);
    });
  },

  fraktal_page_yield: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['fraktalPage'].yieldNow(wakeUp);
    });
  },

  fraktal_page_take_keys: function (bytes, capacity) {
    var text = Module['fraktalPage'].takeKeys(Math.floor((capacity - 1) / 4));
    if (!text) return 0;
    return stringToUTF8(text, bytes, capacity);
  },

  fraktal_page_end_requested: function () {
    return Module['fraktalPage'].endRequested() ? 1 : 0;
  },

  fraktal_page_waiting: function (waiting) {
    Module['fraktalPage'].setWaiting(waiting);
  },

  // 0 done, 2 the quota is full, 1 another failure.
  fraktal_page_sync_files: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      FS.syncfs(false, function (error) {
        if (!error) { wakeUp(0); return; }
        var name = error && error.name ? error.name : '';
        Module['fraktalPage'].storageFailed(name || String(error));
        wakeUp(name === 'QuotaExceededError' ? 2 : 1);
      });
    });
  },

  fraktal_page_storage_estimate: function (quota, usage) {
    return Asyncify.handleSleep(function (wakeUp) {
      if (typeof navigator === 'undefined' || !navigator.storage || !navigator.storage.estimate) {
        wakeUp(0);
        return;
      }
      navigator.storage.estimate().then(function (estimate) {
        HEAPF64[quota >> 3] = estimate.quota || 0;
        HEAPF64[usage >> 3] = estimate.usage || 0;
        wakeUp(estimate.quota ? 1 : 0);
      }, function () { wakeUp(0); });
    });
  },

  fraktal_page_program_ended: function (status) {
    Module['fraktalPage'].programEnded(status);
  },

  fraktal_page_title: function (text) {
    Module['fraktalPage'].setTitle(UTF8ToString(text));
  },

  fraktal_page_progress: function (active, fraction, label) {
    Module['fraktalPage'].progress(active !== 0, fraction, UTF8ToString(label));
  },

  fraktal_page_follow_pointer: function (follow) {
    Module['fraktalPage'].followPointer(follow !== 0);
  },
});

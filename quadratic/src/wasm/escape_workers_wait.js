// The calling thread's wait of the escape workers in WebAssembly with
// threads (escape_workers.cpp): until the 32-bit word at `address` no
// longer holds `value`, or `ms` milliseconds have passed.
//
// In the page (built with asyncify) the caller is the page's own thread,
// which must not block: the program is suspended and the page goes on
// until the workers signal (Atomics.waitAsync) or the time is up; a browser
// without Atomics.waitAsync looks again every few milliseconds. Elsewhere
// (node, the tests) the thread sleeps in Atomics.wait.
mergeInto(LibraryManager.library, {
  fraktal_wait_on_address: function (address, value, ms) {
#if ASYNCIFY
    return Asyncify.handleSleep(function (wakeUp) {
      var index = address >> 2;
      if (typeof Atomics.waitAsync === 'function') {
        var result = Atomics.waitAsync(HEAP32, index, value | 0, ms);
        if (result.async) result.value.then(function () { wakeUp(); });
        else wakeUp();
        return;
      }
      var deadline = performance.now() + ms;
      var look = function () {
        if (Atomics.load(HEAP32, index) !== (value | 0) || performance.now() >= deadline) wakeUp();
        else setTimeout(look, 2);
      };
      look();
    });
#else
    Atomics.wait(HEAP32, address >> 2, value | 0, ms);
#endif
  },
});

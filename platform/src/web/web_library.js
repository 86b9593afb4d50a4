// The browser back end's calls into the page (declared in web_calls.hpp).
// The page passes its side as Module.fraktalPage when it creates the
// program's module; the calls that yield suspend the program (asyncify)
// until the page wakes it.
mergeInto(LibraryManager.library, {
  // The browser's persistent storage of the programs' files: the files the
  // page keeps under /fraktale (a folder per program) are in the IndexedDB
  // database "fraktale", one record per file (path -> {time, bytes}).
  // Module.fraktalMountStorage(done) makes /fraktale and loads it afresh;
  // Module.fraktalSyncStorage(done) writes what changed since (new, changed
  // and removed files) in one transaction: all of it or, on any failure,
  // nothing, and then the tab's files are put back as the database has them,
  // so that what failed to be stored is gone here too. done(error), null on
  // success. Syncs run one after the other.
  //
  // Not kept: hidden files (the run's lock, a store's temporaries and its
  // journal, an upload on its way) and the programs' scratch files, which
  // live in the tab's memory for one run only.
  $FraktalStorage: {
    root: '/fraktale',
    scratchNames: ['screen0', 'oldjulia', 'newjulia', 'oldints', 'newints', 'oldnodes', 'newnodes', 'oldsegs',
                   'newsegs'],
    db: null,
    loaded: false,
    known: {},  // path -> signature of the file the database has
    pending: [],
    busy: false,

    keptName: function (name) {
      return name.length > 0 && name.charAt(0) !== '.' && FraktalStorage.scratchNames.indexOf(name) < 0;
    },
    kept: function (path) {
      return FraktalStorage.keptName(path.slice(path.lastIndexOf('/') + 1));
    },

    // A file's identity and version: a store renames a new file (a new
    // node) over the old one, a rewrite in place changes the time.
    signature: function (stat) {
      return stat.ino + ':' + stat.mtime.getTime();
    },

    openDatabase: function (done) {
      if (FraktalStorage.db) { done(null); return; }
      var request;
      try {
        request = indexedDB.open('fraktale', 1);
      } catch (error) {
        done(error);
        return;
      }
      request.onupgradeneeded = function () { request.result.createObjectStore('dateien'); };
      request.onsuccess = function () {
        FraktalStorage.db = request.result;
        FraktalStorage.db.onversionchange = function () { FraktalStorage.close(); };
        done(null);
      };
      request.onerror = function (event) { event.preventDefault(); done(request.error || new Error('IndexedDB')); };
    },

    close: function () {
      if (FraktalStorage.db) FraktalStorage.db.close();
      FraktalStorage.db = null;
    },

    // The kept files of the tab: path -> signature.
    localFiles: function () {
      var files = {};
      var walk = function (folder) {
        FS.readdir(folder).forEach(function (name) {
          if (name === '.' || name === '..') return;
          var path = folder + '/' + name;
          var stat = FS.lstat(path);
          if (FS.isDir(stat.mode)) walk(path);
          else if (FS.isFile(stat.mode) && FraktalStorage.keptName(name)) files[path] = FraktalStorage.signature(stat);
        });
      };
      walk(FraktalStorage.root);
      return files;
    },

    makeFolders: function (path) {
      var parts = path.split('/');
      var folder = '';
      for (var i = 1; i < parts.length - 1; i++) {
        folder += '/' + parts[i];
        try { FS.mkdir(folder); } catch (error) { /* there already */ }
      }
    },

    // The database's record as the tab's file.
    place: function (path, record) {
      FraktalStorage.makeFolders(path);
      FS.writeFile(path, record.bytes);
      FS.utime(path, record.time, record.time);
      FraktalStorage.known[path] = FraktalStorage.signature(FS.stat(path));
    },

    load: function (done) {
      try { FS.mkdir(FraktalStorage.root); } catch (error) { /* there already */ }
      FraktalStorage.openDatabase(function (error) {
        if (error) { done(error); return; }
        var transaction = FraktalStorage.db.transaction(['dateien'], 'readonly');
        var request = transaction.objectStore('dateien').openCursor();
        request.onsuccess = function () {
          var cursor = request.result;
          if (!cursor) return;
          var path = String(cursor.key);
          if (path.indexOf(FraktalStorage.root + '/') === 0) {
            // What an earlier version kept and this one does not goes with
            // the next sync.
            if (FraktalStorage.kept(path)) FraktalStorage.place(path, cursor.value);
            else FraktalStorage.known[path] = '';
          }
          cursor.continue();
        };
        transaction.oncomplete = function () {
          FraktalStorage.loaded = true;
          done(null);
        };
        transaction.onabort = function () { done(transaction.error || new Error('IndexedDB')); };
      });
    },

    sync: function (done) {
      FraktalStorage.pending.push(done);
      if (!FraktalStorage.busy) FraktalStorage.next();
    },

    next: function () {
      var done = FraktalStorage.pending.shift();
      if (!done) {
        FraktalStorage.busy = false;
        return;
      }
      FraktalStorage.busy = true;
      FraktalStorage.syncNow(function (error) {
        try {
          done(error);
        } finally {
          FraktalStorage.next();
        }
      });
    },

    syncNow: function (done) {
      if (!FraktalStorage.loaded) {
        var refused = new Error('Der Ordner ist nicht geladen');
        refused.name = 'NotLoadedError';
        done(refused);
        return;
      }
      FraktalStorage.openDatabase(function (error) {
        if (error) { done(error); return; }
        var local;
        try {
          local = FraktalStorage.localFiles();
        } catch (error) {
          done(error);
          return;
        }
        var known = FraktalStorage.known;
        var changed = Object.keys(local).filter(function (path) { return known[path] !== local[path]; });
        var removed = Object.keys(known).filter(function (path) { return !(path in local); });
        if (changed.length === 0 && removed.length === 0) { done(null); return; }
        var finished = false;
        var failed = function (failure) {
          if (finished) return;
          finished = true;
          FraktalStorage.rollBack(changed.concat(removed), function () { done(failure); });
        };
        var transaction;
        try {
          transaction = FraktalStorage.db.transaction(['dateien'], 'readwrite');
          var store = transaction.objectStore('dateien');
          changed.forEach(function (path) {
            store.put({ time: FS.stat(path).mtime.getTime(), bytes: FS.readFile(path) }, path);
          });
          removed.forEach(function (path) { store.delete(path); });
        } catch (error) {
          if (transaction) try { transaction.abort(); } catch (ignored) { /* over already */ }
          failed(error);
          return;
        }
        // A full quota aborts the transaction when it commits.
        transaction.onerror = function (event) { event.preventDefault(); };
        transaction.onabort = function () { failed(transaction.error || new Error('IndexedDB')); };
        transaction.oncomplete = function () {
          if (finished) return;
          finished = true;
          changed.forEach(function (path) { known[path] = local[path]; });
          removed.forEach(function (path) { delete known[path]; });
          done(null);
        };
      });
    },

    // The paths of a failed sync as the database has them: an old version
    // back in place, a new file gone, a removed one back.
    rollBack: function (paths, done) {
      var records = {};
      var restore = function () {
        paths.forEach(function (path) {
          try {
            if (!FraktalStorage.kept(path)) return;
            if (records[path]) {
              FraktalStorage.place(path, records[path]);
            } else {
              try { FS.unlink(path); } catch (gone) { /* not there */ }
              delete FraktalStorage.known[path];
            }
          } catch (error) {
            err('Die Datei ' + path + ' ließ sich nicht zurücksetzen: ' + error);
          }
        });
        done();
      };
      var transaction;
      try {
        transaction = FraktalStorage.db.transaction(['dateien'], 'readonly');
      } catch (error) {
        err('Die Dateien ließen sich nicht zurücksetzen: ' + error);
        done();
        return;
      }
      var store = transaction.objectStore('dateien');
      paths.forEach(function (path) {
        var request = store.get(path);
        request.onsuccess = function () { if (request.result) records[path] = request.result; };
      });
      transaction.oncomplete = restore;
      transaction.onabort = function () {
        err('Die Dateien ließen sich nicht zurücksetzen: ' + transaction.error);
        done();
      };
    },
  },
  $FraktalStorage__deps: ['$FS'],
  $FraktalStorage__postset:
    "Module['fraktalMountStorage'] = function (done) { FraktalStorage.load(done); };" +
    "Module['fraktalSyncStorage'] = function (done) { FraktalStorage.sync(done); };" +
    "Module['fraktalCloseStorage'] = function () { FraktalStorage.close(); };" +
    "Module['fraktalKeptName'] = function (name) { return FraktalStorage.keptName(name); };",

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

  fraktal_page_take_replay: function (bytes, capacity) {
    var text = Module['fraktalPage'].takeReplay(Math.floor((capacity - 1) / 4));
    if (!text) return 0;
    return stringToUTF8(text, bytes, capacity);
  },

  fraktal_page_take_replay_clock: function (bytes, capacity) {
    var text = Module['fraktalPage'].takeReplayClock(capacity - 1);
    if (!text) return 0;
    return stringToUTF8(text, bytes, capacity);
  },

  fraktal_page_replay_ended: function (missing) {
    Module['fraktalPage'].replayEnded(UTF8ToString(missing));
  },

  fraktal_page_end_requested: function () {
    return Module['fraktalPage'].endRequested() ? 1 : 0;
  },

  fraktal_page_waiting: function (waiting) {
    Module['fraktalPage'].setWaiting(waiting);
  },

  // 0 done, 2 the quota is full, 1 another failure.
  fraktal_page_sync_files__deps: ['$FraktalStorage'],
  fraktal_page_sync_files: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      FraktalStorage.sync(function (error) {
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

  fraktal_page_memory: function (budget, used) {
    var memory = Module['fraktalPage'].memory();
    HEAPF64[budget >> 3] = memory.budget;
    HEAPF64[used >> 3] = memory.used;
  },

  fraktal_page_folder_held: function () {
    return Module['fraktalPage'].folderHeld() ? 1 : 0;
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

// Puts the files the game kept in the page's local storage (see BrowserStorage) back into its
// in-memory file system before main() runs, so progress survives a reload.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var prefix = 'forge-runner:file:';
  var store;
  try { store = window.localStorage; } catch (e) { return; }
  for (var i = 0; i < store.length; i++) {
    var key = store.key(i);
    if (!key || key.indexOf(prefix) !== 0) continue;
    var path = key.substring(prefix.length);
    if (path.charAt(0) !== '/' || path.indexOf('/../') >= 0) continue;
    var dir = path.substring(0, path.lastIndexOf('/'));
    try {
      FS.mkdirTree(dir);
      FS.writeFile(path, store.getItem(key));
    } catch (e) {
      console.warn('forge-runner: cannot restore ' + path + ': ' + e);
    }
  }
});

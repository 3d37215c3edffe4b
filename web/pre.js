// The page's address as the game's command line: ?scene=1&seed=7&frames=600&autoplay=0.8&summary=json
// becomes --scene=1 --seed=7 ... Only the flags that make sense in a page are taken; the game
// checks their values as it checks the desktop's.
(function () {
  var withValue = ['scene', 'seed', 'frames', 'summary', 'window'];
  var optionalValue = ['autoplay'];
  var switches = ['verbose', 'dev-keys', 'headless'];
  var args = [];
  var query = new URLSearchParams(typeof location === 'undefined' ? '' : location.search);
  query.forEach(function (value, key) {
    if (withValue.indexOf(key) >= 0) {
      args.push('--' + key + '=' + value);
    } else if (optionalValue.indexOf(key) >= 0) {
      args.push(value === '' ? '--' + key : '--' + key + '=' + value);
    } else if (switches.indexOf(key) >= 0) {
      if (value !== '0' && value !== 'false') args.push('--' + key);
    } else {
      console.warn('strikebar: ignoring the unknown address parameter "' + key + '"');
    }
  });
  Module['arguments'] = args;
})();

// How many canvas pixels the page draws per CSS pixel. SDL asks this when it makes the window and
// on every resize. A phone's full ratio (3) is nine times the pixels of ratio 1 and more than the
// eye gets from a game moving at arm's length: the page draws at most 2 pixels a CSS pixel, and
// fewer on a large screen, so the canvas stays within about a 1920x1080 screen's worth of pixels.
// The canvas keeps its CSS size (the viewport); the browser scales the picture up to the screen.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function () {
    var MAX_RATIO = 2;
    var PIXEL_BUDGET = 1920 * 1080;
    var device = (typeof devicePixelRatio === 'number' && devicePixelRatio) || 1;
    var area = (window.innerWidth || 1) * (window.innerHeight || 1);
    var ratio = Math.min(device, MAX_RATIO, Math.sqrt(PIXEL_BUDGET / area));
    // Never below 1 on the budget's account: fewer pixels than CSS pixels only blurs.
    return Math.max(ratio, Math.min(device, 1));
  },
});

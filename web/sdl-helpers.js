// Page helpers that SDL2's inline JavaScript (audio start on a gesture, timer callbacks) calls
// without the linker seeing it: depending on them here keeps them in the page.
mergeInto(LibraryManager.library, {
  strikebar_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  strikebar_sdl_helpers: function () {},
});

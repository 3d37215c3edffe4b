// The page's presses keep the browser's own time of the touch, click or key.
#pragma once

namespace platform {

// From now on each finger down, button down and key down SDL takes from the page is stamped
// with its DOM event's timeStamp (on SDL's clock) instead of the moment SDL was handed it, which
// in a browser comes two or three frames later. Once, after SDL has started.
void KeepPressTimes();

// For whoever drives the page (make test-web): when Module.strikebarPressLog is an array, each
// stamped press adds {dom, handed} (its timeStamp and when SDL got it), and each frame that
// latched a press adds {judged, frameStart}: the moment the game judged it at. All in
// performance.now() milliseconds. `frameStart` is when the frame that latches coming events began.
void LogJudgedPress(double frameStart);

}  // namespace platform

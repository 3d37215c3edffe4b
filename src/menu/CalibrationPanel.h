// The timing calibration screen, opened from the settings: a marker sweeps to and fro across a
// line at a steady beat, the player taps (a finger, the mouse, a key or a controller button) as
// it crosses, and after ten taps the median lateness is offered as the timing offset.
#pragma once

#include <memory>

#include "menu/TimingCalibration.h"
#include "platform/core/Ref.h"
#include "platform/core/Script.h"

namespace platform {
class Text;
class UiRect;
}  // namespace platform

namespace game {

class CalibrationPanel : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<CalibrationPanel>& c);

  platform::Ref<platform::UiRect> marker;  // moved along its row, reference pixels from the line
  platform::Ref<platform::Text> countText;
  platform::Ref<platform::Text> resultText;
  platform::Ref<platform::Text> currentText;
  platform::Ref<platform::SceneObject> saveButton;
  float beatSeconds = 0.8f;  // from one crossing of the line to the next
  float travel = 220;        // reference pixels from the line to each end of the sweep

  void Save();   // stores the offered offset and goes back
  void Again();  // forgets the taps and starts the beat over
  void Back();   // leaves without storing

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  // Seconds of real time since the beat started, as of this frame's start.
  double Clock() const { return clock_; }
  const TimingCalibration& Taps() const { return *calibration_; }

 private:
  void Restart();
  void ShowMarker();
  void ShowState();
  bool Settled() const;  // the result has been up long enough to act on

  std::unique_ptr<TimingCalibration> calibration_;
  double clock_ = 0;
  double doneAt_ = 0;
};

}  // namespace game

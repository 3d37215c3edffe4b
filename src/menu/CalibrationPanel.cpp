// The calibration screen's beat, taps and offer.
#include "menu/CalibrationPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "attack/TimingOffset.h"
#include "audio/SoundManager.h"
#include "data/UiRefs.h"
#include "menu/MenuControler.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UiRect.h"

namespace game {

namespace {
// An 11th tap that lands just after the 10th must not also answer the offer.
constexpr double SETTLE_S = 0.4;

std::string Signed(int32_t ms) { return (ms > 0 ? "+" : "") + std::to_string(ms) + " MS"; }
}  // namespace

void CalibrationPanel::Describe(platform::ClassInfo<CalibrationPanel>& c) {
  c.Field("marker", &CalibrationPanel::marker);
  c.Field("countText", &CalibrationPanel::countText);
  c.Field("resultText", &CalibrationPanel::resultText);
  c.Field("currentText", &CalibrationPanel::currentText);
  c.Field("saveButton", &CalibrationPanel::saveButton);
  c.Field("beatSeconds", &CalibrationPanel::beatSeconds);
  c.Field("travel", &CalibrationPanel::travel);
  c.Operation("Save", &CalibrationPanel::Save);
  c.Operation("Again", &CalibrationPanel::Again);
  c.Operation("Back", &CalibrationPanel::Back);
}

void CalibrationPanel::OnEnable() {
  if (!(beatSeconds >= 0.2f && beatSeconds <= 5.0f)) {
    platform::Log::Warning("CalibrationPanel: beatSeconds " + std::to_string(beatSeconds) +
                           " is outside 0.2 to 5 s; the beat is 0.8 s");
    beatSeconds = 0.8f;
  }
  Restart();
}

// The settings under the screen show what is stored now.
void CalibrationPanel::OnDisable() {
  if (MenuControler* menu = MenuControler::instance.Get()) menu->ShowTimingOffset();
}

void CalibrationPanel::Restart() {
  // The marker starts at the left end and first crosses the line half a beat later.
  clock_ = 0;
  calibration_ = std::make_unique<TimingCalibration>(beatSeconds / 2.0, beatSeconds);
  ShowMarker();
  ShowState();
}

void CalibrationPanel::OnFrame() {
  // A press's stamp is real seconds after this frame's start, which is where the clock stands.
  if (!calibration_->Done() && platform::Input::WorldPointerDown()) {
    double into = std::min(platform::Input::PointerDownOffset(), platform::Time::RealDelta());
    calibration_->Tap(clock_ + into);
    if (calibration_->Done()) doneAt_ = clock_;
    ShowState();
  }
  clock_ += platform::Time::RealDelta();
  ShowMarker();
}

void CalibrationPanel::ShowMarker() {
  platform::UiRect* m = marker.Get();
  if (!m) return;
  // One sweep a beat, left to right and back: the marker is on the line at each beat.
  double sweeps = clock_ / beatSeconds;
  double along = sweeps - std::floor(sweeps);
  if (static_cast<int64_t>(std::floor(sweeps)) % 2 != 0) along = 1 - along;
  m->anchoredPosition.x = static_cast<float>((2 * along - 1) * travel);
}

void CalibrationPanel::ShowState() {
  const TimingCalibration& c = *calibration_;
  SetText(currentText, "NOW " + Signed(TimingOffset::Milliseconds()));
  std::optional<int32_t> offer = c.OfferedMs();
  SetActive(saveButton, offer.has_value());
  if (!c.Done()) {
    SetText(countText, "TAP " + std::to_string(c.Taps()) + " / " + std::to_string(TimingCalibration::TAPS));
    SetText(resultText, "");
    return;
  }
  if (!offer) {
    SetText(countText, "TAPS TOO UNEVEN");
    SetText(resultText, "TAP AGAIN, IN TIME WITH THE LINE");
    return;
  }
  int32_t ms = *offer;
  std::string how = ms > 0 ? " MS LATE" : " MS EARLY";
  SetText(countText, ms == 0 ? "RIGHT ON TIME" : "YOUR TAPS LAND " + std::to_string(std::abs(ms)) + how);
  SetText(resultText, "SAVE TO USE " + Signed(ms));
}

bool CalibrationPanel::Settled() const {
  return calibration_ && calibration_->Done() && clock_ - doneAt_ >= SETTLE_S;
}

void CalibrationPanel::Save() {
  if (!Settled()) return;
  std::optional<int32_t> offer = calibration_->OfferedMs();
  if (!offer) return;
  SoundManager::PlayClick();
  int32_t kept = TimingOffset::Set(*offer);
  platform::Log::Info("CalibrationPanel: timing offset " + std::to_string(kept) + " ms stored");
  GetObject().SetActive(false);
}

void CalibrationPanel::Again() {
  if (!calibration_ || (calibration_->Done() && !Settled())) return;
  SoundManager::PlayClick();
  Restart();
}

void CalibrationPanel::Back() {
  SoundManager::PlayClick();
  GetObject().SetActive(false);
}

}  // namespace game

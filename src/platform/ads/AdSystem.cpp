// Pending loads, the shown ad, input capture and the ads' layer of the frame.
#include "platform/ads/AdSystem.h"

#include "platform/render/ScreenSize.h"

#include <algorithm>

#include "platform/ads/AdArt.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/ScreenSize.h"

namespace platform {

// Keeps raw pointers to the attached ads and steps them once per frame, while a single overlay
// handle admits one full-screen ad at a time. Opening that overlay captures the input, and closing
// it only marks the capture for release at the next BeginFrame. Drawing reads the same ad list and
// overlay, banners first, so a full-screen ad covers them.
AdSystem::AdSystem(World& world, AdConfig config)
    : world_(world), config_(config.Checked()), video_(std::make_unique<RewardBasedVideoAd>(*this)) {}

// The video goes first, while the members its destructor may call back into still exist. Ads left
// in the list belong to others and may outlive the system, so each is told to let go of it.
AdSystem::~AdSystem() {
  video_.reset();
  for (Ad* ad : ads_) ad->DetachFromSystem();
  ads_.clear();
}

AdSystem* AdSystem::Current() {
  World* w = World::CurrentOrNull();
  return w ? w->GetSystem<AdSystem>() : nullptr;
}

// A second entry for the same ad would advance its load twice per frame.
void AdSystem::Attach(Ad* ad) {
  if (std::find(ads_.begin(), ads_.end(), ad) == ads_.end()) ads_.push_back(ad);
}

void AdSystem::Detach(Ad* ad) {
  ads_.erase(std::remove(ads_.begin(), ads_.end(), ad), ads_.end());
}

void AdSystem::Record(AdFormat format, const std::string& adUnitId, const AdRequest& request) {
  // At 512 records the oldest 256 go in one erase, so the shifting cost is not paid on every later
  // load.
  if (requests_.size() >= MAX_RECORDS) requests_.erase(requests_.begin(), requests_.begin() + MAX_RECORDS / 2);
  requests_.push_back({format, adUnitId, request.extras});
  std::string extras;
  for (const auto& [k, v] : request.extras) extras += " " + k + "=" + v;
  Log::Info(std::string("ads: ") + AdFormatName(format) + " requested for " + adUnitId + extras);
}

bool AdSystem::DrawFill() {
  // splitmix64: tiny, and the same on every platform.
  uint64_t z = (fillState_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  double draw = static_cast<double>(z >> 11) * 0x1.0p-53;  // [0, 1)
  // The draw stays below 1, so a rate of 1 always fills and a rate of 0 never does.
  return draw < config_.fillRate;
}

Input* AdSystem::GetInput() const { return world_.GetSystem<Input>(); }

void AdSystem::SetCaptured(bool captured) {
  if (Input* input = GetInput()) input->SetCaptured(captured);
}

bool AdSystem::OpenOverlay(FullScreenAd* ad) {
  if (overlay_ && overlay_.Get() != ad) return false;
  overlay_ = ad;
  // Cancels a release still pending from an ad closed earlier in the frame, so the new ad keeps
  // the input.
  releaseCapture_ = false;
  SetCaptured(true);
  return true;
}

void AdSystem::CloseOverlay(FullScreenAd* ad) {
  if (overlay_.Get() != ad) return;
  overlay_.Reset();
  // Held to the end of this frame, so the tap or key that closed the ad does not reach the game.
  releaseCapture_ = true;
}

bool AdSystem::AnyBannerVisible() const {
  for (Ad* ad : ads_)
    if (auto* banner = dynamic_cast<BannerView*>(ad); banner && banner->IsVisible()) return true;
  return false;
}

void AdSystem::BeginFrame(World& world) {
  if (releaseCapture_ && !overlay_) SetCaptured(false);
  releaseCapture_ = false;
  float step = world.GetTime().realDelta;
  AdvanceLoads(step);
  AdvanceOverlay(step);
}

void AdSystem::AdvanceLoads(float realStep) {
  // A handler may destroy or create ads: walk handles taken before the first event.
  std::vector<Ref<Ad>> snapshot(ads_.begin(), ads_.end());
  // A handle whose ad was destroyed by an earlier handler yields null and is skipped; ads created
  // during the walk wait for the next frame.
  for (auto& ref : snapshot)
    if (Ad* ad = ref.Get()) ad->AdvanceLoad(realStep);
}

void AdSystem::AdvanceOverlay(float realStep) {
  Ref<FullScreenAd> shown = overlay_;
  if (!shown) return;
  shown->AdvanceShown(realStep);
  // Handlers run by AdvanceShown may destroy or take down the ad, so both are checked again. As
  // the countdown moves first, a close in the frame where it ends still follows the reward.
  if (shown && shown->IsShowing() && ViewerClosed()) shown->Close();
}

bool AdSystem::ViewerClosed() const {
  const Input* input = GetInput();
  if (!input) return false;
  if (input->RawKeyDown(Key::Back)) return true;
  if (!input->RawPointerDown()) return false;
  AdLayout layout = AdLayout::For(world_);
  return layout.closeButton.Contains(input->RawPointerPosition());
}

void AdSystem::AppendDrawCommands(DrawList& list) {
  ScreenSize screen = ScreenSize::Of(world_);
  bool sameScreen = screen.width == list.width && screen.height == list.height;
  // The world's safe area is in its own screen's pixels, so a list of another size gets a layout
  // without insets.
  AdLayout layout = sameScreen ? AdLayout::For(world_) : AdLayout::For(list.width, list.height);
  for (Ad* ad : ads_) {
    auto* banner = dynamic_cast<BannerView*>(ad);
    if (banner && banner->IsVisible()) AdArt::AppendBanner(list, layout.Banner(banner->Position()), layout.unit);
  }
  FullScreenAd* shown = overlay_.Get();
  if (!shown) return;
  if (auto* video = dynamic_cast<RewardBasedVideoAd*>(shown))
    AdArt::AppendVideo(list, layout, *video);
  else
    AdArt::AppendInterstitial(list, layout);
}

}  // namespace platform

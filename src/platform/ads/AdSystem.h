// The local advertising provider's frame part: it advances loads and the video's countdown in
// real time (so they run while the game is paused), delivers every ad event on the main thread
// at the start of the frame, holds the input while a full-screen ad is up, and draws the ads.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ads/AdConfig.h"
#include "platform/ads/AdRequest.h"
#include "platform/core/Ref.h"
#include "platform/core/System.h"
#include "platform/render/DrawListProducer.h"
#include "platform/render/DrawList.h"

namespace platform {

class Ad;
class FullScreenAd;
class Input;
class RewardBasedVideoAd;
class World;

class AdSystem : public System, public DrawListProducer {
 public:
  static constexpr size_t MAX_RECORDS = 512;

  explicit AdSystem(World& world, AdConfig config = {});
  ~AdSystem() override;

  // The current world's system, or nullptr.
  static AdSystem* Current();

  const AdConfig& Config() const { return config_; }
  void SetConfig(const AdConfig& config) { config_ = config.Checked(); }
  // The fill draws have their own sequence, so ads never shift the game's random numbers.
  void SeedFill(uint64_t seed) { fillState_ = seed; }

  RewardBasedVideoAd& RewardedVideo() { return *video_; }
  // Every load asked for, oldest first (the oldest are dropped past MAX_RECORDS).
  const std::vector<AdRequestRecord>& Requests() const { return requests_; }
  // The full-screen ad or video on the screen, or nullptr.
  FullScreenAd* Overlay() const { return overlay_.Get(); }
  bool AnyBannerVisible() const;

  // Deliveries in order: capture released after a close, due loads, the shown ad's countdown,
  // then the viewer's close (close button or Back, read from the raw input).
  void BeginFrame(World& world) override;
  // The banners, then the full-screen layer; meant to be the last layer of the frame.
  void AppendDrawCommands(DrawList& list) override;  // drawn over everything else

  // --- used by the ads ---
  void Attach(Ad* ad);
  void Detach(Ad* ad);
  void Record(AdFormat format, const std::string& adUnitId, const AdRequest& request);
  bool DrawFill();
  bool OpenOverlay(FullScreenAd* ad);
  void CloseOverlay(FullScreenAd* ad);

 private:
  void AdvanceLoads(float realStep);
  void AdvanceOverlay(float realStep);
  bool ViewerClosed() const;
  Input* GetInput() const;
  void SetCaptured(bool captured);

  World& world_;
  AdConfig config_;
  std::vector<Ad*> ads_;  // each ad leaves in its destructor; the system detaches the rest
  std::unique_ptr<RewardBasedVideoAd> video_;
  Ref<FullScreenAd> overlay_;
  bool releaseCapture_ = false;
  uint64_t fillState_ = 0x5EED0AD5ull;
  std::vector<AdRequestRecord> requests_;
};

}  // namespace platform

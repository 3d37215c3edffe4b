// The part every ad of the local provider shares: its ad unit, the load in progress and its
// outcome, and its place in the world's AdSystem, which advances loads and delivers events.
#pragma once

#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace platform {

class AdSystem;

class Ad : public Handled {
 public:
  ~Ad() override;

  Event<> OnAdLoaded;
  Event<const std::string&> OnAdFailedToLoad;  // the reason, for the log

  AdFormat Format() const { return format_; }
  bool IsLoaded() const { return loaded_; }
  bool IsLoading() const { return loading_; }
  bool IsDestroyed() const { return destroyed_; }

  // Leaves the system: no more events, nothing drawn. Safe to call twice.
  virtual void Destroy();

  // Called by the system once per frame with the real step; ends a load that is due.
  void AdvanceLoad(float realStep);
  void DetachFromSystem() { system_ = nullptr; }

 protected:
  // Joins the current world's AdSystem; without one (a scratch world) the ad never loads.
  Ad(AdFormat format, std::string adUnitId);
  // Joins the given system (the rewarded-video provider, made by its system).
  Ad(AdFormat format, std::string adUnitId, AdSystem* system);
  // Starts (or restarts) a load; the outcome comes as an event in a later frame.
  void StartLoad(const AdRequest& request);
  void SetAdUnitId(std::string adUnitId) { adUnitId_ = std::move(adUnitId); }
  void ConsumeLoaded() { loaded_ = false; }
  AdSystem* Provider() const { return system_; }

 private:
  void FinishLoad();

  AdFormat format_;
  std::string adUnitId_;
  AdSystem* system_ = nullptr;  // cleared by the system if it goes first
  double loadLeft_ = 0;
  bool loading_ = false;
  bool loaded_ = false;
  bool destroyed_ = false;
};

}  // namespace platform

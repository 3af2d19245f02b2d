#pragma once
// Rewarded video ads: initialise, load an ad for an ad unit, ask whether it
// can show, show it, and the six ad events. The default of this build has no
// ad network: initialisation answers false, a load fails with "not available".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/SdkSlot.h"

namespace platform {

enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, UserEarnedReward, Closed };

class RewardedAds {
 public:
  using Handler = std::function<void(AdEvent event, const std::string& detail)>;
  virtual ~RewardedAds() = default;

  virtual void Initialize(std::function<void(bool ready)> done) {
    if (done) done(false);
  }
  // Creates and loads a new ad for the unit, replacing the current one.
  virtual void Load(const std::string& /*adUnitId*/) { Raise(AdEvent::FailedToLoad, kNotAvailable); }
  virtual bool IsLoaded() const { return false; }
  virtual bool CanShow() const { return false; }
  virtual void Show() { Raise(AdEvent::FailedToShow, kNotAvailable); }
  // Server-side verification options of the current ad.
  virtual void SetServerSideVerification(const std::string& /*userId*/, const std::string& /*customData*/) {}

  // One handler receives every event of the current ad.
  void SetHandler(Handler handler) { handler_ = std::move(handler); }

  static RewardedAds& Get() { return SdkSlot<RewardedAds>::Get(); }
  static void Set(std::shared_ptr<RewardedAds> a) { SdkSlot<RewardedAds>::Set(std::move(a)); }
  static void ResetForTests() { SdkSlot<RewardedAds>::Reset(); }

 protected:
  void Raise(AdEvent event, const std::string& detail) {
    if (handler_) handler_(event, detail);
  }

 private:
  Handler handler_;
};

// Records requests; the test raises the events the network would.
class FakeRewardedAds : public RewardedAds {
 public:
  void Initialize(std::function<void(bool)> done) override {
    ++initializeCount;
    if (done) done(true);
  }
  void Load(const std::string& adUnitId) override {
    loads.push_back(adUnitId);
    loaded = false;
  }
  bool IsLoaded() const override { return loaded; }
  bool CanShow() const override { return loaded; }
  void Show() override { ++showCount; }
  void SetServerSideVerification(const std::string& userId, const std::string& customData) override {
    verificationUserId = userId;
    verificationCustomData = customData;
  }
  // Raises an event; Loaded and FailedToLoad also set the loaded state.
  void Emit(AdEvent event, const std::string& detail = {}) {
    if (event == AdEvent::Loaded) loaded = true;
    if (event == AdEvent::FailedToLoad || event == AdEvent::Closed) loaded = false;
    Raise(event, detail);
  }

  int initializeCount = 0;
  int showCount = 0;
  bool loaded = false;
  std::vector<std::string> loads;
  std::string verificationUserId, verificationCustomData;
};

}  // namespace platform

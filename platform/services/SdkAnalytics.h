#pragma once
// Install attribution and the social network SDK. The defaults of this build
// reach no service: attribution is never started, the social network is never
// initialised or logged in, and a login answers the error "not available".

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SdkSlot.h"

namespace platform {

using EventParameters = std::map<std::string, std::string>;

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual bool started() const { return false; }
  // The developer key comes from configuration.
  virtual void Init(const std::string& /*developerKey*/) {}
  virtual void Start() {}
  virtual void SetCustomerUserId(const std::string& /*id*/) {}
  virtual void LogEvent(const std::string& /*name*/, const EventParameters& /*parameters*/) {}

  static Attribution& Get() { return SdkSlot<Attribution>::Get(); }
  static void Set(std::shared_ptr<Attribution> a) { SdkSlot<Attribution>::Set(std::move(a)); }
  static void ResetForTests() { SdkSlot<Attribution>::Reset(); }
};

class FakeAttribution : public Attribution {
 public:
  bool started() const override { return isStarted; }
  void Init(const std::string& key) override { developerKey = key; }
  void Start() override { isStarted = !developerKey.empty(); }
  void SetCustomerUserId(const std::string& id) override { customerUserIds.push_back(id); }
  void LogEvent(const std::string& name, const EventParameters& p) override { events.emplace_back(name, p); }

  std::string developerKey;
  bool isStarted = false;
  std::vector<std::string> customerUserIds;
  std::vector<std::pair<std::string, EventParameters>> events;
};

struct AccessToken {
  std::string tokenString;
  std::string userId;
};

struct SocialLoginResult {
  bool cancelled = false;
  std::string error;  // empty without an error
  std::optional<AccessToken> token;
};

struct AppEvent {
  std::string name;
  std::optional<float> valueToSum;
  EventParameters parameters;
};

struct AppRequestForm {
  std::string message;
  std::vector<std::string> to;  // preset recipients
  std::string data;
  std::string title;
};
using AppRequestDone = std::function<void(const std::string& error, const std::string& rawResult)>;

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;
  // Calls onInitComplete when done; IsInitialized tells whether it worked.
  virtual void Init(std::function<void()> onInitComplete) {
    if (onInitComplete) onInitComplete();
  }
  virtual bool IsInitialized() const { return false; }
  virtual void ActivateApp() {}
  virtual void LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                        std::function<void(const SocialLoginResult&)> done) {
    if (done) done(SocialLoginResult{false, kNotAvailable, std::nullopt});
  }
  virtual bool IsLoggedIn() const { return false; }
  virtual std::optional<AccessToken> CurrentAccessToken() const { return std::nullopt; }
  // Refreshes the current access token; `done` gets the error text, empty
  // when the refresh worked.
  virtual void RefreshCurrentAccessToken(std::function<void(const std::string& error)> done) {
    if (done) done(kNotAvailable);
  }
  virtual void LogOut() {}
  virtual void LogAppEvent(const AppEvent& /*event*/) {}
  // The app-request dialog that invites friends: `done` gets the error text
  // (empty without one) and the dialog's raw result, a JSON text.
  virtual void AppRequest(const AppRequestForm& /*form*/, AppRequestDone done) {
    if (done) done(kNotAvailable, "");
  }
  // The address of a user's profile picture; empty when the SDK cannot say.
  virtual std::string PictureUrl(const std::string& /*userId*/, int /*width*/, int /*height*/) const { return {}; }

  static SocialNetwork& Get() { return SdkSlot<SocialNetwork>::Get(); }
  static void Set(std::shared_ptr<SocialNetwork> s) { SdkSlot<SocialNetwork>::Set(std::move(s)); }
  static void ResetForTests() { SdkSlot<SocialNetwork>::Reset(); }
};

// Records calls; the test sets the answer of the next login and the picture
// address pattern ({0} the user id, {1} width, {2} height).
class FakeSocialNetwork : public SocialNetwork {
 public:
  void Init(std::function<void()> done) override {
    initialized = true;
    if (done) done();
  }
  bool IsInitialized() const override { return initialized; }
  void ActivateApp() override { ++activations; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const SocialLoginResult&)> done) override {
    requestedPermissions = permissions;
    if (nextLogin.token && nextLogin.error.empty() && !nextLogin.cancelled) token = nextLogin.token;
    if (done) done(nextLogin);
  }
  bool IsLoggedIn() const override { return token.has_value(); }
  std::optional<AccessToken> CurrentAccessToken() const override { return token; }
  void RefreshCurrentAccessToken(std::function<void(const std::string&)> done) override {
    ++refreshes;
    if (done) done(refreshError);
  }
  void LogOut() override {
    ++logouts;
    token.reset();
  }
  void LogAppEvent(const AppEvent& e) override { events.push_back(e); }
  void AppRequest(const AppRequestForm& form, AppRequestDone done) override {
    appRequests.push_back(form);
    if (done) done(appRequestError, appRequestResult);
  }
  std::string PictureUrl(const std::string& userId, int width, int height) const override;

  bool initialized = false;
  int activations = 0;
  int refreshes = 0;
  int logouts = 0;
  std::string refreshError;  // the answer of the next refreshes
  SocialLoginResult nextLogin{false, "no answer set", std::nullopt};
  std::optional<AccessToken> token;
  std::vector<std::string> requestedPermissions;
  std::vector<AppEvent> events;
  std::string pictureUrlPattern;
  std::vector<AppRequestForm> appRequests;
  std::string appRequestError;                            // the answer of the next dialogs
  std::string appRequestResult = "{\"cancelled\":true}";
};

}  // namespace platform

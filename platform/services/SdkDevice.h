#pragma once
// The sign-in plug-in, the push token, the notification permission and the
// date dialog. Their answers may arrive on another thread; each answer is
// posted to the main thread and handed to the caller in a frame hook
// (MainThread), never on the thread it arrived on. The defaults of this build
// answer "not available".

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/MainThread.h"
#include "platform/services/SdkSlot.h"

namespace platform {

struct SignInConfiguration {
  std::string webClientId;  // configuration, never a literal
  bool requestIdToken = true;
  bool requestEmail = true;
  bool requestProfile = true;
};

enum class SignInStatus { Succeeded, Cancelled, Faulted };

struct SignInResult {
  SignInStatus status = SignInStatus::Faulted;
  std::string error;
  std::string userId;
  std::string displayName;
  std::string email;
  std::string imageUrl;
  std::string idToken;
};

class SignInService {
 public:
  using Done = std::function<void(const SignInResult&)>;
  virtual ~SignInService() = default;
  virtual void Configure(const SignInConfiguration& /*configuration*/) {}
  virtual void SignOut() {}
  // The result reaches `done` on the main thread in a later frame.
  void SignIn(Done done) {
    MainThread::Install();
    Begin([done = std::move(done)](SignInResult r) {
      MainThread::Post([done, r = std::move(r)] {
        if (done) done(r);
      });
    });
  }

  static SignInService& Get() { return SdkSlot<SignInService>::Get(); }
  static void Set(std::shared_ptr<SignInService> s) { SdkSlot<SignInService>::Set(std::move(s)); }
  static void ResetForTests() { SdkSlot<SignInService>::Reset(); }

 protected:
  // Starts the sign-in; `finish` may be called from any thread, once.
  virtual void Begin(std::function<void(SignInResult)> finish) {
    finish(SignInResult{SignInStatus::Faulted, kNotAvailable});
  }
};

// Keeps the sign-in open until the test finishes it, from a worker thread as
// the plug-in would.
class FakeSignInService : public SignInService {
 public:
  void Configure(const SignInConfiguration& c) override { configuration = c; }
  void SignOut() override { ++signOuts; }
  // Finishes the open sign-in on a new thread and waits for that thread.
  bool FinishFromWorkerThread(SignInResult result);

  std::optional<SignInConfiguration> configuration;
  int signOuts = 0;
  int signIns = 0;

 protected:
  void Begin(std::function<void(SignInResult)> finish) override {
    ++signIns;
    finish_ = std::move(finish);
  }

 private:
  std::function<void(SignInResult)> finish_;
};

enum class PermissionStatus { Granted, Denied, NotAvailable };

class PushService {
 public:
  virtual ~PushService() = default;
  // (true, token) on success; (false, reason) otherwise.
  virtual void RequestToken(std::function<void(bool ok, const std::string& tokenOrReason)> done) {
    if (done) done(false, kNotAvailable);
  }
  virtual PermissionStatus NotificationPermission() const { return PermissionStatus::NotAvailable; }
  virtual void RequestNotificationPermission(std::function<void(PermissionStatus)> done) {
    if (done) done(PermissionStatus::NotAvailable);
  }

  static PushService& Get() { return SdkSlot<PushService>::Get(); }
  static void Set(std::shared_ptr<PushService> s) { SdkSlot<PushService>::Set(std::move(s)); }
  static void ResetForTests() { SdkSlot<PushService>::Reset(); }
};

class FakePushService : public PushService {
 public:
  void RequestToken(std::function<void(bool, const std::string&)> done) override {
    ++tokenRequests;
    if (done) done(!token.empty(), token.empty() ? std::string("no token") : token);
  }
  PermissionStatus NotificationPermission() const override { return permission; }
  void RequestNotificationPermission(std::function<void(PermissionStatus)> done) override {
    ++permissionRequests;
    if (answerPermission) permission = *answerPermission;
    if (done) done(permission);
  }

  std::string token;
  PermissionStatus permission = PermissionStatus::Denied;
  std::optional<PermissionStatus> answerPermission;  // what the player answers
  int tokenRequests = 0;
  int permissionRequests = 0;
};

struct DateAnswer {
  enum class Status { Picked, Cancelled, NotAvailable } status = Status::NotAvailable;
  int year = 0, month = 0, day = 0;
};

class DateDialog {
 public:
  using Done = std::function<void(const DateAnswer&)>;
  virtual ~DateDialog() = default;
  // Shows the dialog at the given date; the answer reaches `done` on the main
  // thread in a later frame.
  void Show(int year, int month, int day, Done done) {
    MainThread::Install();
    Begin(year, month, day, [done = std::move(done)](DateAnswer a) {
      MainThread::Post([done, a] {
        if (done) done(a);
      });
    });
  }

  static DateDialog& Get() { return SdkSlot<DateDialog>::Get(); }
  static void Set(std::shared_ptr<DateDialog> d) { SdkSlot<DateDialog>::Set(std::move(d)); }
  static void ResetForTests() { SdkSlot<DateDialog>::Reset(); }

 protected:
  virtual void Begin(int /*year*/, int /*month*/, int /*day*/, std::function<void(DateAnswer)> finish) {
    finish(DateAnswer{});
  }
};

class FakeDateDialog : public DateDialog {
 public:
  // Answers the open dialog from a new thread and waits for that thread.
  bool AnswerFromWorkerThread(DateAnswer answer);
  std::vector<std::vector<int>> shown;  // year, month, day of each Show

 protected:
  void Begin(int year, int month, int day, std::function<void(DateAnswer)> finish) override {
    shown.push_back({year, month, day});
    finish_ = std::move(finish);
  }

 private:
  std::function<void(DateAnswer)> finish_;
};

}  // namespace platform

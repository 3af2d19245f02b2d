#pragma once
// The PC build's social logins through the system browser: a one-time key
// from the web server, the provider's login page opened for it, then up to 20
// checks 3 s apart until the web server reports the browser login finished;
// the result goes to the login scene's connection step.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

class PCLoginBase : public platform::Behaviour {
 public:
  static constexpr int kMaxChecks = 20;
  static constexpr float kCheckInterval = 3.0f;

  std::string authKey;
  int cntCheck = 0;
  float time = 0;
  bool btnlock = false;

  void Update() override;
  void LoginCheck();
  void OnCancel();

 protected:
  enum class Provider { Facebook, Google };
  explicit PCLoginBase(Provider provider) : provider_(provider) {}
  void StartAttempt();
  platform::Routine Callback_PCKey_json();
  platform::Routine Callback_LoginCheck_json();

 private:
  Provider provider_;
  platform::Coroutine keyRoutine_;
  platform::Coroutine checkRoutine_;
};

class FBLoginForPC : public PCLoginBase {
 public:
  FBLoginForPC() : PCLoginBase(Provider::Facebook) {}
  static FBLoginForPC* Instance() { return platform::FindObjectOfType<FBLoginForPC>(true); }
  void OnFacebookLogin() { StartAttempt(); }
};

class GoogleLoginForPC : public PCLoginBase {
 public:
  GoogleLoginForPC() : PCLoginBase(Provider::Google) {}
  static GoogleLoginForPC* Instance() { return platform::FindObjectOfType<GoogleLoginForPC>(true); }
  void OnGoogleLogin() { StartAttempt(); }
  void SetBtnLock(bool bEnable) { btnlock = bEnable; }
};

#pragma once
// The web shop's balance of the brand currency Pirell, which the shop window
// polls, and the purchase progress popup "Inapp" (a message with an optional
// close button).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "shell/popup/PopupManager.h"

namespace platform {
class Text;
}

class WebShop : public platform::Behaviour {
 public:
  static inline platform::Ref<WebShop> g_Instance;

  // 1 after a successful fetch; 0 while one runs or after a failed one.
  std::int32_t getPlatinumOK = 0;
  std::int64_t Platinum = 0;
  bool platinumStart = false;
  bool platinumEnd = false;

  void Awake() override;
  // Starts a balance fetch, cancelling one still running.
  void Get_Platinum();
  // The whole part of a balance text that starts with a digit ("1500",
  // "1500.75"); none for any other text or one past 64 bits.
  static std::optional<std::int64_t> ParseBalance(const std::string& text);
  // The balance address with the session key; none off the operator's web
  // host. Throws std::logic_error while the URL table is not loaded.
  static std::optional<std::string> BalanceUrl();

 private:
  platform::Routine FetchPlatinum();
  platform::Coroutine fetch_;
};

struct ViewData {
  std::string text;
  bool touchClose = false;
  std::function<void()> closeCallback;
};

class PanelInappProgress : public Popup<ViewData> {
 public:
  static constexpr const char* kId = "Inapp";
  platform::Text* l_Message = nullptr;
  bool m_enableClose = false;
  std::function<void()> m_closeCallback;

  PanelInappProgress();
  void Initialize(ViewData info) override;
  void UpdateText(const ViewData& info);
  void OnClose();

  // Updates the open popup, or opens it.
  static void Set(const std::string& text, bool close, std::function<void()> closeCallback);
  static void Close();
  static platform::GameObject* Build(platform::Transform* parent);
};

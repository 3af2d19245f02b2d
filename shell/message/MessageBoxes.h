#pragma once
// The modal message boxes: the OK and Yes/No box "MessagePopup", the confirm
// box "Confirm" and the check box "MessageCheck", opened through the popup
// stack and answering through a wait object; and the login scene's own
// message panel, which the front end uses in "Login".
//
// Every box answers its wait object whichever way it closes: its buttons
// answer yes or no, any other close (a tap outside, the back key, closing all
// popups, leaving the scene) answers no, so no waiting routine waits forever.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "core/MonoSingleton.h"
#include "shell/popup/PopupManager.h"

struct R_00_SHOW_NOTICEMSG01;

enum class EAnswer { wait = 0, yes = 1, no = 2 };

// The wait object of a box: a routine co_awaiting it resumes once answered.
struct MSGResult {
  EAnswer answer = EAnswer::wait;
  bool keepWaiting() const { return answer == EAnswer::wait; }
};
using MSGResultPtr = std::shared_ptr<MSGResult>;

struct MSGInfo {
  bool isOKPopup = true;
  std::string title;
  std::string msg;
  std::optional<std::string> yesString;  // none: the text "T_YES"
  std::optional<std::string> noString;   // none: the text "T_NO"
  std::function<void()> OnYes;
  std::function<void()> OnNo;
  std::function<void()> OnBack;
  MSGResultPtr result;
  // The panel's size when the box needs another than its layout's.
  std::optional<platform::Vector2> size;
};

struct ConfirmData {
  std::string title;
  std::string contents1;
  std::string contents2;
  MSGResultPtr result;
};

// Answers the box's current result and those it replaced when the box goes
// without an answer.
class BoxAnswer {
 public:
  void Take(const MSGResultPtr& result, bool supersededAnswersNo);
  void Answer(EAnswer answer);
  const MSGResultPtr& current() const { return current_; }

 private:
  MSGResultPtr current_;
  std::vector<MSGResultPtr> joined_;
};

class PanelMessagePopup : public Popup<MSGInfo> {
 public:
  platform::GameObject* buttonOk = nullptr;
  platform::GameObject* buttonNo = nullptr;
  platform::GameObject* buttonYes = nullptr;
  platform::RichTextLabel* textMsg = nullptr;
  platform::RichTextLabel* textTitle = nullptr;
  platform::Text* textYes = nullptr;
  platform::Text* textNo = nullptr;
  MSGInfo _info;

  PanelMessagePopup();
  void Initialize(MSGInfo info) override;
  void OnOk();
  void OnNo();
  void OnBack();
  void OnDestroy() override;

 private:
  BoxAnswer answer_;
};

class PanelConfirm : public Popup<ConfirmData> {
 public:
  platform::RichTextLabel* L_Title = nullptr;
  platform::RichTextLabel* L_Message = nullptr;
  platform::RichTextLabel* L_Guide = nullptr;
  MSGResultPtr result;

  // Opens "Confirm" unless one is open (or on its way), whose result it
  // then returns.
  static MSGResultPtr Show(const std::string& title, const std::string& contents1, const std::string& contents2);

  PanelConfirm();
  void Initialize(ConfirmData data) override;
  void OnYes();
  void OnNo();
  void OnDestroy() override;
  static void ResetForTests();

 private:
  BoxAnswer answer_;
};

struct PanelCheckInitInfo {
  std::string msg;
  std::string title;
  std::string toggleMsg;
  std::function<void()> onYes;
  std::function<void()> onNo;
  std::function<void(bool)> onToggle;
  MSGResultPtr result;
};

class PanelCheckMessagePopup : public Popup<PanelCheckInitInfo> {
 public:
  using InitInfo = PanelCheckInitInfo;
  platform::Toggle* toggle = nullptr;
  platform::Text* T_Msg = nullptr;

  static MSGResultPtr Show(const std::string& title, const std::string& msg, const std::string& tgMsg,
                           std::function<void()> onOk, std::function<void()> onNo,
                           std::function<void(bool)> onToggle, bool isLock);

  PanelCheckMessagePopup();
  void Initialize(PanelCheckInitInfo info) override;
  void OnOk();
  void OnNo();
  void OnDestroy() override;
  PanelCheckInitInfo _info;

 private:
  void Answer(EAnswer answer, const std::function<void()>& action);
  BoxAnswer answer_;
};

// The login scene's message panel.
class LoginMessage : public MonoSingleton<LoginMessage> {
 public:
  // −1 while waiting, 0 for OK or Yes, 1 for No.
  struct PopupWait {
    int answer = -1;
    bool keepWaiting() const { return answer == -1; }
  };
  using PopupWaitPtr = std::shared_ptr<PopupWait>;

  platform::Text* labelContents = nullptr;
  platform::RichTextLabel* l_contents = nullptr;
  platform::RichTextLabel* l_ok = nullptr;
  platform::GameObject* ok = nullptr;
  platform::GameObject* yes = nullptr;
  platform::GameObject* no = nullptr;
  platform::Image* fade = nullptr;
  float popupOpenTime = 0.15f;
  std::function<void()> m_onOk;
  std::function<void()> m_oncancel;
  PopupWaitPtr m_result;

  // A second Show before an answer answers the earlier wait object with 1.
  PopupWaitPtr Show(const std::string& title, std::string content, bool isOk, std::function<void()> onok,
                    std::function<void()> oncancel, std::optional<std::string> okLabel = std::nullopt);
  void SetText(const std::string& text);
  void OnAnswer(bool isOk);
  // A panel that goes while asking answers its wait object with 1.
  void OnDestroy() override;

 private:
  platform::Routine OpenAnimation();
};

// The static front end of the boxes.
class MessagePopup {
 public:
  // The Yes/No box; none in "Login", where the login panel shows it.
  static MSGResultPtr Show(std::optional<std::string> title, const std::string& msg, std::function<void()> onOk,
                           std::function<void()> onNo, std::function<void()> onBack, bool isLock);
  // The OK box; with a size, its panel is resized to it.
  static MSGResultPtr Show(std::optional<std::string> title, const std::string& msg, std::function<void()> onOk,
                           std::function<void()> onBack, bool isLock,
                           std::optional<platform::Vector2> size = std::nullopt);
  // The main server's notice box (NoticeBox.cpp).
  static MSGResultPtr Show(const R_00_SHOW_NOTICEMSG01& rec);
};

// Registers default layouts of "MessagePopup", "Confirm" and "MessageCheck"
// in the popup registry (a scene may register its own instead).
void RegisterMessageBoxPopups();

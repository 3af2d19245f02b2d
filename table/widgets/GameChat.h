#pragma once
// The table chat: the log of the lines and notices the room server sends
// (GameChat), the balloon over the sender's seat (GameChatItem), the
// three-tab chat panel (GameChattingTab), the room-common chat handler (14),
// the Capsa Darez one with its own balloon placement, and the Capsa Darez chat
// button.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/ResourcePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "table/CommonHandlers.h"

namespace platform {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class InputField;
class SideMenu;
class Text;
}  // namespace platform

struct R_ID_CHAT;
struct R_ID_CHATSTATE;

class GameChat : public MonoSingleton<GameChat> {
 public:
  static constexpr std::size_t kMaxLines = 100;

  std::deque<std::string> stringBuilder;  // the log, one entry per line, the last kMaxLines kept
  // The lobby chat popup told of every new line, when the scene links one.
  std::function<void()> mainHandler;
  platform::Ref<platform::Text> text;
  platform::Ref<platform::InputField> input2;
  std::string systemFormat = "<color=red>{0}</color>";
  std::string myChat = "<color=yellow>{0}</color> {1}";
  std::string otherChat = "<color=#B0B0B0>{0}</color> {1}";

  void Start() override;
  void Update() override;

  void SendChatMessage();
  void ClickSendBtn();
  void AddChat(const R_ID_CHAT& chat);
  void AddSystemMsg(const R_ID_CHATSTATE& msg);
  void Clear();
  void TestSendChat();

  // Round brackets for angle brackets, so a received text carries no tag.
  static std::string Bracketed(std::string text);

 private:
  void Append(std::string line);
};

struct GameChatItemInitData {
  std::string text;
  int idx = 0;
};

class GameChatItem : public PoolItemBase {
 public:
  platform::Ref<platform::Text> lbText;
  platform::Ref<platform::Image> back;
  float alphaTweenTime = 0.5f;
  float waitTime = 3;
  bool bHasToDeletePrevious = true;
  int playerIndex = 99;
  platform::Ref<platform::CanvasGroup> chatCG;
  platform::Ref<platform::Canvas> chatCanvas;
  std::string sortingLayerName = "GameUI";
  int sortingOrderValue = 50;
  int maxTextCount = 50;
  float offset = 55;
  platform::Vector3 posOffset{0, 6, 0};

  void Awake() override;
  void OnPop(const GameChatItemInitData& data);
  void Back() override;
  void Clear() {}

  static platform::Template MakeTemplate();

 private:
  platform::Routine Balloon();
  std::string text_;
};

struct ChatPosStoredData {
  int playerIndex = 0;
  platform::Vector3 posOffset;
};

class Common_Chat : public FixedHandler<COMMON_ID_PK::R_ID_CHAT> {
 public:
  std::vector<ChatPosStoredData> offsetList;
  void Func() override;
  void TestDisplay(int playerIndex, const std::string& message);
  // Pops the balloon of a line at a seat position, placed by this handler's rule.
  virtual void ShowBalloon(int position, platform::Vector3 seat, const std::string& text);
};

// The Capsa Darez chat handler: the own seat's balloon sits below-left of the
// seat (seat - posOffset), the others' at seat + posOffset, 18 units lower.
class CommonDarezCaht : public Common_Chat {
 public:
  void ShowBalloon(int position, platform::Vector3 seat, const std::string& text) override;
};

class GameChattingTab : public platform::Behaviour {
 public:
  enum class eTabSaved { EMOTE = 0, MACRO = 1, CHAT = 2 };

  platform::Ref<platform::GameObject> tab, chatting, emoticon, macro;
  platform::Ref<platform::Button> sideEmoticon, sideChatting, sideMacro;
  eTabSaved eSavedtab = eTabSaved::EMOTE;

  void OnEnable() override;
  void ClickTab(int type);
  void SetTab(eTabSaved type);
  // Opens the panel on its chat tab.
  void OpenChat() { SetTab(eTabSaved::CHAT); }

  static platform::Template MakeTemplate();
};

class DarezChatButton : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> chatPanelObj;
  // The arranging screen of the Capsa Darez table; while it shows, chat is refused.
  platform::Ref<platform::GameObject> arranging;
  platform::Ref<platform::SideMenu> _giftPanel;

  void OnClick();
};

#pragma once
// The text chat of a game's lobby (and of each betting mini-game popup): the
// log, the two-line strip, the player's own balloon and the chat popup with
// its chat and emoticon sides.

#include <deque>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"

struct R_00_REF_LOBBYCHAT01;
struct R_00_REF_LOBBYCHAT02;

// The four bracket replacements applied to every typed and received line:
// no markup tag or bracket survives.
std::string ChatBrackets(std::string text);

class LobbyChatShortLog : public platform::Behaviour {
 public:
  platform::Ref<platform::RichTextLabel> text1;  // the newest line
  platform::Ref<platform::RichTextLabel> text2;  // the line before it

  void Push(const std::string& text);
  void OnEnable() override;
};

class ChatBalloon : public platform::Behaviour {
 public:
  platform::Ref<platform::Image> back;
  platform::Ref<platform::RichTextLabel> text;
  int maxTextCount = 50;
  float offset = 55;

  // Shows msg for `time` seconds; a new call stops the running one.
  platform::Coroutine Chat(const std::string& msg, float time);

 private:
  platform::Routine Run(std::string msg, float time);
  platform::Coroutine running_;
};

// The lobby chat shown in a mini-game popup, which opens over the home view
// while the lobby chat's own strip and popup are out of reach: the log's last
// lines and a line input of its own that sends through the lobby chat, so the
// popup's chat type picks the game. Attached to the chat while shown.
class LobbyChatPanel : public platform::Behaviour {
 public:
  platform::Ref<platform::RichTextLabel> text;
  platform::Ref<platform::InputField> input;
  std::size_t lineCount = 5;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Send();
  void Show(const std::deque<std::string>& lines);
};

class LobbyChat : public MonoSingleton<LobbyChat> {
 public:
  // Lines kept in the log; older ones drop off the top.
  static constexpr std::size_t kMaxLines = 100;
  static constexpr float kBalloonSeconds = 3;

  platform::Ref<LobbyChatShortLog> shortLog;
  platform::Ref<platform::RichTextLabel> text;
  platform::Ref<platform::InputField> input2;
  platform::Ref<ChatBalloon> myChatBalloon;
  std::string ChatType = "Lobby";
  std::string systemFormat = "<color=red>{0}</color>";
  std::string myChat = "<color=yellow>{0}</color> {1}";
  std::string otherChat = "<color=#B0B0B0>{0}</color> {1}";

  void Start() override;
  void Update() override;

  void SendChatMessage();
  // Sends the line typed in `from` by the chat type, then empties the field.
  void SendChatMessage(platform::InputField& from);
  void AddChat(const R_00_REF_LOBBYCHAT01& m);
  void AddChat(const R_00_REF_LOBBYCHAT02& m);
  // The mini-game form (and the common path of the other two).
  void AddChat(int nCHATTYPE, const std::string& szNICK, const std::string& szMESSAGE);
  void Clear();

  const std::deque<std::string>& lines() const { return lines_; }

  // The panels that show this log elsewhere (a mini-game popup's chat).
  void Attach(LobbyChatPanel* panel);
  void Detach(LobbyChatPanel* panel);

 private:
  void ShowLog();

  std::deque<std::string> lines_;
  std::vector<platform::Ref<LobbyChatPanel>> panels_;
};

class LobbyChattingPopup : public MonoSingleton<LobbyChattingPopup> {
 public:
  platform::Ref<platform::GameObject> tab;
  platform::Ref<platform::GameObject> chatting;
  platform::Ref<platform::GameObject> emoticon;
  platform::Ref<platform::GameObject> backPad;
  platform::Ref<platform::Button> sideChatting;
  platform::Ref<platform::Button> sideEmoticon;

  void OpenChat();
  void OpenEmo();
  void OnSideChat();
  void OnSideEmoticon();
  void Close();

 private:
  void Show();
};

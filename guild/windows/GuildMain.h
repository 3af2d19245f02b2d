#pragma once
// The guild member's window: one object of the lobby scene, shown and hidden
// by its own open routine. It holds the last main-window message, whose guild
// code every other guild window names, and shows the guild's title, code,
// members, score, end date, notice, member list and chat, with the controls
// the server offers. Also here: the member row, the lobby's guild buttons and
// the messaging-app share.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "guild/protocol/GuildMessages.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "shell/list/ReuseScroller.h"

class UGUIButtonChildImageSwap;

namespace Guild {

class GuildMemberItem : public ReuseScroller::BaseCell<st00_GDMEMBER> {
 public:
  platform::Ref<platform::Text> lv, point, state;
  platform::Ref<platform::RichTextLabel> nick;
  platform::Ref<platform::Image> back, pic;
  platform::Ref<platform::RawImage> photo;  // the member's own picture over the default avatar, once loaded
  platform::Ref<UGUIButtonChildImageSwap> vipFrame;
  platform::Ref<platform::Button> button;
  std::string normalSprite = "guild_member_row", meSprite = "guild_member_row_my";
  platform::Color connectedColor{0.35f, 1, 0.35f, 1};
  platform::Color todayColor = platform::Color::white();
  platform::Color nearColor = platform::Color::white();
  platform::Color oldColor = platform::Color::white();
  std::optional<st00_GDMEMBER> _item;

  void UpdateContent(const st00_GDMEMBER& item) override;
  void LoadPhoto();
  void OnClick();
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildMemberItemController : public ReuseScroller::BaseController<st00_GDMEMBER> {};
class GuildUserListController : public ReuseScroller::BaseController<st00_GDMEMBER> {};

// The share button: shares m_Msg through the messaging app.
class WhatsappBtn : public platform::Behaviour {
 public:
  std::string m_Msg;
  std::string m_PhoneNumber;
  void Init(const std::string& msg, const std::string& phoneNumber) {
    m_Msg = msg;
    m_PhoneNumber = phoneNumber;
  }
  void OnShare();
  // Asks first with a yes/no box; yes shares.
  void OpenCheckPopup();
};

struct WhatsappManager {
  // The share address: the URL table's base, then the phone (when given) and
  // the text, both percent-encoded so that neither can add or change a query
  // parameter.
  static std::string Address(const std::string& msg, const std::string& phoneNumber);
  static void OnWhatsApp(const std::string& msg, const std::string& phoneNumber);
};

// The lobby's four guild buttons, whose states the lobby's button list sets.
class GuildMainButton : public MonoSingleton<GuildMainButton> {
 public:
  platform::Ref<platform::Button> guild, guildRank, pointshop, pointshop2;
  platform::Button* Get(const std::string& name) const;
};

// The display text of chat lines.
struct GuildChatExtender {
  // One line of the conversation, other players' text escaped.
  static std::string ToChatString(const st00_GUILD_CHAT& chat);
  // The line's day; none when szTIME does not begin with a real date.
  static std::optional<std::chrono::sys_days> GetDate(const st00_GUILD_CHAT& chat);
  static std::string ToLogString(const st00_GUILD_CHAT& chat);
  // The line between days: " dd.MM " between two rules.
  static std::string DateLine(std::chrono::sys_days day);
};

// "yyyyMMdd" read exactly as a real date.
std::optional<std::chrono::sys_days> ParseGuildDate(const std::string& text);
// Text typed for the server: no rich-text tag can be sent.
std::string ToServerText(std::string text);
// A server colour: exactly six hex digits, else white.
std::string ChatColor(const std::string& color);

class GuildMain : public MonoSingleton<GuildMain> {
 public:
  R_00_GD_M_POPUP _rec;
  std::chrono::sys_days endDateTime{};
  bool isExpired = false;
  std::optional<std::string> _guideURL;  // none until a guide button came
  bool currentState = false;
  bool isEnterAssign = false;
  int mininumCount = 8;
  float fadeTime = 1;
  bool useFadeOut = false;

  platform::Ref<platform::GameObject> window;  // what the open routine shows and hides
  platform::Ref<platform::RichTextLabel> title, introduction;
  platform::Ref<platform::Text> guildNumber, memberCount, score, expiration, guide;
  platform::Ref<platform::GameObject> noText, assignNew, pointGuide, inputBlock;
  platform::Ref<platform::Text> pointGuideText;
  platform::Ref<platform::RectTransform> introductionContentsRect;
  platform::Ref<platform::Button> management, edit, edit2, tutorial, dailyGuildScore, extend, member, bBreak,
      unregister, bWhatsapp, guildScoreGuide, back;
  platform::Ref<GuildMemberItemController> _controller;

  // Chat.
  platform::Ref<platform::InputField> chat;
  platform::Ref<platform::Button> chatEnter;
  float chatInterval = 5;
  bool chatFlag = false;
  float coolTimeT = 0;
  platform::Ref<platform::RichTextLabel> chatText;
  platform::Ref<platform::RectTransform> chatContent;
  std::string chatBuilder;
  std::chrono::sys_days lastCheckedDate{std::chrono::sys_days::min()};
  bool isCheckedLastDate = false;

  const std::string& GuildCode() const { return _rec.stINFO.stGD.szGD_CODE; }

  void Start() override;
  void Initialize(const R_00_GD_M_POPUP& rec);
  void SetupGuildMemberList(std::vector<st00_GDMEMBER> list);
  void EditNotice(const std::string& text);
  void Close();
  void CloseNonRefresh();

  void OnManagement();
  void OnEditNotice();
  void OnGuide();
  void OnDailyGuildScore();
  void OnExtend();
  void OnGuildMember();
  void OnBreak();
  void OnUnregister();
  void OnGuideClick();
  void GuideClose();

  void OnChat(std::string text);
  void OnChatButton();
  void InitChat(const R_00_GD_CHATLIST& rec);
  void AddChat(const R_00_GD_CHAT& rec);

  // Builds the window, hidden, under parent (a node of the scene "Main").
  static GuildMain* Build(platform::Transform* parent);

 private:
  void ApplyButton(const st00_BUTTON& b);
  void CheckExpiry();
  platform::Routine OpenRoutine(bool open);
  platform::Routine CoolDown();
  bool submitBound_ = false;
  std::string noticeText_;  // the notice as the server sent it, for the editor
};

}  // namespace Guild

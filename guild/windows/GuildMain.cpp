/*
 * Runs a guild member's window from server messages: Initialize stores the main message and
 * redraws from it, while the member list, notice and chat arrive through methods of their own. The
 * stored message supplies the guild code that the button handlers send on, so Initialize has to
 * come before a tap can do useful work. Opening and closing go through OpenRoutine, which drops a
 * call for the state already reached. Outgoing chat is throttled by chatFlag, which OnChat,
 * CoolDown and Close share. Chat text and the notice pass through RichLiteral before they reach
 * labels that read markup.
 */
#include "guild/windows/GuildMain.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "comm/web/ImageCaches.h"
#include "comm/web/cWWWManager.h"
#include "core/JavaCallTest.h"
#include "core/NumberUtil.h"
#include "core/Slang.h"
#include "core/cGlobalInfos.h"
#include "guild/protocol/GuildCodes.h"
#include "guild/protocol/GuildReq.h"
#include "guild/windows/GuildWindowKit.h"
#include "lobby/MainReq.h"
#include "lobby/main/ProfilePicture.h"
#include "lobby/main/VipInfo.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/net/Http.h"
#include "platform/services/Device.h"
#include "platform/services/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "shell/badges/NewManager.h"
#include "shell/effects/MonoFade.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/PopupManager.h"
#include "shell/text/StringTables.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/ui/UiBuild.h"
#include "shell/widgets/ButtonChildren.h"

using namespace platform;
using ui::At;
using ui::Fill;

namespace Guild {

namespace {

using kit::FitLiteral;
using kit::kNegative;
using kit::OwnNick;
// Prefs key whose value is the day the expiry notice was last shown, as text from
// GuildReq::FormatDate.
const char* kExpiryKey = "GuildExpirationCheckDate";
const Vector2 kExpiryBoxSize{800, 355};

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would match at every position and
// the loop would not end.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Accepts a leading minus, but no plus sign, spaces or trailing characters. On false the value may
// still have changed: "5x" stores 5 before the end check fails, so a caller that goes on to use
// the value must reset it.
bool WholeNumber(const std::string& text, long long& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string Two(unsigned v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02u", v);
  return b;
}

// A date in the string table's pattern: yyyy, MM and dd (zero-padded), M and d (plain).
std::string FormatPattern(std::string pattern, std::chrono::sys_days day) {
  const std::chrono::year_month_day ymd{day};
  const unsigned m = static_cast<unsigned>(ymd.month()), d = static_cast<unsigned>(ymd.day());
  pattern = Replace(pattern, "yyyy", std::to_string(static_cast<int>(ymd.year())));
  // Double letters go before single ones. Were "M" replaced first, March would turn "MM" into "33"
  // instead of "03". For 7 March 2024, "dd.MM.yyyy" gives "07.03.2024" and "d/M" gives "7/3".
  pattern = Replace(pattern, "MM", "\x01");
  pattern = Replace(pattern, "dd", "\x02");
  pattern = Replace(pattern, "M", std::to_string(m));
  pattern = Replace(pattern, "d", std::to_string(d));
  pattern = Replace(pattern, "\x01", Two(m));
  return Replace(pattern, "\x02", Two(d));
}

// Leaving out the colour resets the label to white, so a reused row does not keep the colour of
// its previous content.
void SetLabel(const Ref<Text>& label, std::string text, Color color = Color::white()) {
  if (!label) return;
  label->text = std::move(text);
  label->color = color;
}

void OpenPopup(const std::string& id, Value arg) {
  if (auto* pm = PopupManager::Instance()) pm->Open(id, std::move(arg), true);
}

}  // namespace

std::optional<std::chrono::sys_days> ParseGuildDate(const std::string& text) {
  // The digit check comes before std::stoi, which would otherwise accept signs and leading spaces,
  // or throw on letters.
  if (text.size() != 8 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int y = std::stoi(text.substr(0, 4));
  const unsigned m = static_cast<unsigned>(std::stoi(text.substr(4, 2)));
  const unsigned d = static_cast<unsigned>(std::stoi(text.substr(6, 2)));
  const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
  // Rejects days the calendar lacks: "20240229" passes, "20230229" and "20241301" do not.
  if (!ymd.ok()) return std::nullopt;
  return std::chrono::sys_days{ymd};
}

// Swaps the brackets one for one, so the length stays the same: "<b>hi" becomes "(b)hi".
std::string ToServerText(std::string text) {
  std::replace(text.begin(), text.end(), '<', '(');
  std::replace(text.begin(), text.end(), '>', ')');
  return text;
}

// The result is pasted straight into a color tag, so any other character could end the tag early
// and let the rest act as markup.
std::string ChatColor(const std::string& color) {
  const bool hex = color.size() == 6 && std::all_of(color.begin(), color.end(), [](char c) {
                     return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
                   });
  return hex ? color : "ffffff";
}

// ---- Chat lines -----------------------------------------------------------------

std::string GuildChatExtender::ToChatString(const st00_GUILD_CHAT& chat) {
  // Every word after the first passes the word filter.
  std::string message;
  {
    // Runs of spaces give empty words, which the join below turns back into the same spacing. At
    // least one word is always pushed, even for an empty message.
    std::vector<std::string> words;
    std::size_t from = 0;
    while (true) {
      const std::size_t at = chat.szMSG.find(' ', from);
      words.push_back(chat.szMSG.substr(from, at == std::string::npos ? std::string::npos : at - from));
      if (at == std::string::npos) break;
      from = at + 1;
    }
    if (words.size() > 1)
      for (std::size_t i = 1; i < words.size(); ++i) words[i] = Slang::Filter(words[i]);
    for (std::size_t i = 0; i < words.size(); ++i) message += (i ? " " : "") + words[i];
  }
  // Hour and minute sit at offsets 8 and 10, after the eight date digits: "202405071830" shows as
  // 18:30. A shorter time shows dashes, because substr would throw on an offset past the end.
  const std::string time = chat.szTIME.size() >= 12 ? chat.szTIME.substr(8, 2) + ":" + chat.szTIME.substr(10, 2) : "--:--";
  // Escaping comes after the filter, so the filter sees the words as they were typed and not their
  // escaped form.
  const std::string text = RichLiteral(message);
  if (chat.nMSGTYPE == static_cast<int>(_enGUILDCHATTYPE::_GD_CHAT_SYSTEM))
    return "<color=#" + ChatColor(chat.szCOLOR) + ">[" + time + "] " + text + "</color>\n";
  // The player's own nick gets a fixed colour, but just on normal lines. Other message types keep
  // the colour the server sent, even under the same nick.
  const bool own = chat.nMSGTYPE == static_cast<int>(_enGUILDCHATTYPE::_GD_CHAT_NORMAL) && chat.szNICK == OwnNick();
  const std::string color = own ? "ffe92d" : ChatColor(chat.szCOLOR);
  return "[" + time + "]<color=#" + color + "> " + RichLiteral(chat.szNICK) + "</color> " + text + "\n";
}

// Takes the first eight characters, so "202405071830" gives 7 May 2024. Shorter text fails the
// length test in ParseGuildDate and gives no date.
std::optional<std::chrono::sys_days> GuildChatExtender::GetDate(const st00_GUILD_CHAT& chat) {
  return ParseGuildDate(chat.szTIME.substr(0, std::min<std::size_t>(8, chat.szTIME.size())));
}

// The text is neither filtered nor escaped here, so this form does not belong in a rich-text
// label.
std::string GuildChatExtender::ToLogString(const st00_GUILD_CHAT& chat) {
  return "[" + chat.szTIME + "] " + chat.szNICK + " (" + std::to_string(chat.nMSGTYPE) + "): " + chat.szMSG;
}

// Chat lines end with a newline, so the newline at the front leaves an empty line above the
// divider.
std::string GuildChatExtender::DateLine(std::chrono::sys_days day) {
  const std::string rule = "\u2500\u2500\u2500\u2500\u2500\u2500\u2500";
  return "\n" + rule + FormatPattern(" dd.MM ", day) + rule + "\n";
}

// ---- Member rows ----------------------------------------------------------------

void GuildMemberItem::UpdateContent(const st00_GDMEMBER& item) {
  const st00_LOBBYUSER01& user = item.stUSER.stUSER;
  // SetupGuildMemberList pads short lists with default members, whose nick is empty. Cells are
  // reused, so each part has to be cleared here or the row would go on showing its previous
  // member.
  if (user.szNICK.empty()) {
    SetLabel(lv, "");
    if (nick) nick->SetText("");
    SetLabel(point, "");
    SetLabel(state, "");
    if (pic) pic->gameObject()->SetActive(false);
    if (vipFrame) vipFrame->gameObject()->SetActive(false);
    if (back) back->sprite = normalSprite;
    if (button) button->SetInteractable(false);
    // Must come before LoadPhoto, which hides both pictures when there is no item. It also makes a
    // photo still loading for the old member fail its check on arrival.
    _item.reset();
    LoadPhoto();
    return;
  }
  _item = item;
  if (vipFrame) {
    vipFrame->gameObject()->SetActive(true);
    VipInfo::SetVipImage(vipFrame.get(), user.stPHOTO.nVIPTYPE);
  }
  if (button) button->SetInteractable(true);
  const bool mine = user.szNICK == OwnNick();
  // Set on both branches because the same cell may have shown the player's own row before.
  if (back) back->sprite = mine ? meSprite : normalSprite;
  SetLabel(lv, "Lv." + std::to_string(user.nLEVEL));
  // The mark is a sprite tag and must work as markup, so it goes to FitLiteral apart from the
  // nick, which is plain text. Other member levels get no mark.
  std::string mark;
  if (item.nGDLV == static_cast<int>(EGuildMemberType::Master)) mark = "<sprite name=\"master\">";
  if (item.nGDLV == static_cast<int>(EGuildMemberType::New)) mark = "<sprite name=\"new\">";
  FitLiteral(nick, mark, user.szNICK);
  SetLabel(point, NumberUtil::ToNumberString(item.stGD_SCORE),
           item.stGD_SCORE.ToInt64() < 0 ? kNegative : Color::white());
  if (mine) {
    if (state) state->text = "-";
  } else {
    switch (static_cast<EGuildMemberState>(item.nSTATE)) {
      case EGuildMemberState::_GD_MEMBER_INGAME: SetLabel(state, STM::Get("T_GUILD_MAIN_STATE1"), connectedColor); break;
      case EGuildMemberState::_GD_MEMBER_TODAY: SetLabel(state, STM::Get("T_GUILD_MAIN_STATE2"), todayColor); break;
      case EGuildMemberState::_GD_MEMBER_NEAR: SetLabel(state, STM::Get("T_GUILD_MAIN_STATE3"), nearColor); break;
      case EGuildMemberState::_GD_MEMBER_OLD: SetLabel(state, STM::Get("T_GUILD_MAIN_STATE4"), oldColor); break;
      // An unknown state clears the text, so a reused row does not show the previous member's
      // state.
      default:
        if (state) state->text.clear();
    }
  }
  LoadPhoto();
}

// Shows the default avatar at once and lays the member's own picture over it when that arrives.
// UpdateContent calls this on each bind, and SetupGuildMemberList calls it again a little later.
void GuildMemberItem::LoadPhoto() {
  // Hidden first, so that the previous member's picture does not stay up while the new one loads,
  // or when the new member has none.
  if (photo) photo->gameObject()->SetActive(false);
  if (!_item) {
    if (pic) pic->gameObject()->SetActive(false);
    return;
  }
  const st00_LOBBYUSER01& user = _item->stUSER.stUSER;
  if (pic) {
    pic->gameObject()->SetActive(true);
    pic->sprite = LobbyPhotos::DefaultSprite(user.nSEX, user.szNICK);
  }
  if (user.stPHOTO.szPHOTO.empty()) return;
  // The load may finish after this row is gone, so the callback tests this reference before it
  // touches anything. The nick is copied because _item may change meanwhile.
  Ref<GuildMemberItem> self(this);
  const std::string nickname = user.szNICK;
  LobbyPhotos::Load(user.stPHOTO.szPHOTO, 1, false, [self, nickname](std::shared_ptr<Texture> texture) {
    // The row may show another member by now.
    if (!self || !texture || !self->_item || self->_item->stUSER.stUSER.szNICK != nickname || !self->photo) return;
    self->photo->texture = std::move(texture);
    self->photo->gameObject()->SetActive(true);
  });
}

// Blank padding rows hold no item, so a tap on one asks for nothing.
void GuildMemberItem::OnClick() {
  if (_item) MainReq::UserInfo(_item->stUSER.stUSER.szNICK);
}

GameObject* GuildMemberItem::Build(Transform* parent) {
  GameObject* row = GameObject::Create("GuildMemberItem", parent);
  // The height must match defaultCellSize in GuildMain::Build, which the list uses for its layout.
  row->AddComponent<RectTransform>()->SetSizeDelta({0, 56});
  auto* item = row->AddComponent<GuildMemberItem>();
  item->back = ui::ImageNode("Back", row, Fill(), item->normalSprite);
  item->button = row->AddComponent<Button>();
  item->button->targetGraphic = item->back.get();
  item->button->onClick.Add([item] { item->OnClick(); });
  item->pic = ui::ImageNode("Pic", row, At(0, 0.5f, 34, 0, 44, 44), "");
  // The pictures take no taps themselves, which leaves them to the row's button with the
  // background as its graphic.
  item->pic->raycastTarget = false;
  item->photo = ui::Node("Photo", item->pic->gameObject(), Fill())->AddComponent<RawImage>();
  item->photo->raycastTarget = false;
  GameObject* vip = ui::ImageNode("VipFrame", row, At(0, 0.5f, 34, 0, 52, 52), "vip_frame")->gameObject();
  item->vipFrame = vip->AddComponent<UGUIButtonChildImageSwap>();
  item->lv = ui::TextNode("Lv", row, At(0, 0.5f, 95, 0, 60, 30), 18);
  item->nick = ui::RichNode("Nick", row, At(0, 0.5f, 195, 0, 140, 30), 20);
  item->point = ui::TextNode("Point", row, At(1, 0.5f, -125, 0, 90, 30), 18);
  item->state = ui::TextNode("State", row, At(1, 0.5f, -40, 0, 80, 30), 14);
  return row;
}

// ---- Share ----------------------------------------------------------------------

std::string WhatsappManager::Address(const std::string& msg, const std::string& phoneNumber) {
  // The base from the table must already end where a parameter can begin, since no "?" is added
  // here. With a phone the result is the base, then "phone=...&text=..."; without one the text
  // follows directly.
  std::string url = cWWWManager::Get_Url(WEBURL::URL_WHATSAPP_SEND);
  if (!phoneNumber.empty()) url += "phone=" + Http::Escape(phoneNumber) + "&";
  return url + "text=" + Http::Escape(msg);
}

void WhatsappManager::OnWhatsApp(const std::string& msg, const std::string& phoneNumber) {
  const std::string url = Address(msg, phoneNumber);
  // On mobile the Java bridge is the one route: when it has no instance, nothing opens and OpenURL
  // is not tried.
  if (Device::isMobilePlatform()) {
    if (JavaCallTest* bridge = JavaCallTest::Instance()) bridge->JavaWhatsapp(url);
    return;
  }
  Device::OpenURL(url);
}

// The message is empty until ApplyButton passes the server's text through Init, and sharing does
// nothing before that.
void WhatsappBtn::OnShare() {
  if (!m_Msg.empty()) WhatsappManager::OnWhatsApp(m_Msg, m_PhoneNumber);
}

void WhatsappBtn::OpenCheckPopup() {
  // The box can outlive the button, so the yes handler checks the reference before sharing.
  Ref<WhatsappBtn> self(this);
  MessagePopup::Show(STM::Get("T_NOTICE"), STM::Get("T_WHATSAPP_SHARE_GUIDE"),
                     [self] {
                       if (self) self->OnShare();
                     },
                     nullptr, nullptr, false);
}

// Names are matched exactly. Callers must expect null, both for an unknown name and for a button
// not yet assigned.
Button* GuildMainButton::Get(const std::string& name) const {
  if (name == "guild") return guild.get();
  if (name == "guildRank") return guildRank.get();
  if (name == "pointshop") return pointshop.get();
  if (name == "pointshop2") return pointshop2.get();
  return nullptr;
}

// ---- The window -----------------------------------------------------------------

void GuildMain::Start() {
  // The flag keeps a repeated Start from binding a second listener to the same input field.
  if (chat && !submitBound_) {
    submitBound_ = true;
    Ref<GuildMain> self(this);
    chat->onSubmit.Add([self](const std::string& text) {
      if (self) self->OnChat(text);
    });
  }
}

void GuildMain::Initialize(const R_00_GD_M_POPUP& rec) {
  // Stored first because GuildCode() reads from this copy, and the handlers use that code for
  // their requests.
  _rec = rec;
  SetLabel(guide, STM::Get("T_GUILD_MAIN_SCOREGUIDE_3"));
  if (const auto end = ParseGuildDate(rec.szEND_DATE)) {
    endDateTime = *end;
    SetLabel(expiration, FormatPattern(STM::Get("T_GUILD_MAIN_DATEFORMAT"), *end));
  } else {
    // The earliest possible day lies before today, so CheckExpiry below counts an unreadable end
    // date as expired.
    endDateTime = std::chrono::sys_days::min();
    SetLabel(expiration, "ParsingError", Color(1, 0, 0, 1));
  }
  SetLabel(score, NumberUtil::ToNumberString(rec.stSCORE), rec.stSCORE.ToInt64() < 0 ? kNegative : Color::white());
  const st00_GUILD& gd = rec.stINFO.stGD;
  long long icon = 0;
  // Sprite names count one lower than the server's icon number: "3" selects icon_2. Text that is
  // not a whole number gives a title without an icon.
  FitLiteral(title, WholeNumber(gd.szICON_IDX, icon) ? "<sprite name=icon_" + std::to_string(icon - 1) + ">" : "",
             gd.szGD_NAME);
  SetLabel(guildNumber, gd.szGD_CODE);
  SetLabel(memberCount, std::to_string(rec.stINFO.nCUR_USER) + "/" + std::to_string(rec.stINFO.nMAXUSER));
  std::string listed;
  // A button missing from the list keeps the state it had before, because just the listed ones are
  // touched.
  for (const st00_BUTTON& b : rec.lBTN) {
    ApplyButton(b);
    listed += " " + std::to_string(b.nTYPE) + ":" + std::to_string(b.nSTATE);
  }
  Log::Info("guild main buttons" + listed);
  // Depends on endDateTime, so it must stay after the date is parsed above.
  CheckExpiry();
  // A message that arrives while the window is visible refreshes it in place, without running the
  // opening again.
  if (!window || !window->activeInHierarchy()) StartCoroutine(OpenRoutine(true));
}

void GuildMain::ApplyButton(const st00_BUTTON& b) {
  auto set = [&b](const Ref<Button>& button) {
    if (button) UGUIUtil::SetState(button.get(), b.nSTATE);
  };
  switch (static_cast<EGuildButton>(b.nTYPE)) {
    case EGuildButton::_GD_BTN_MAIN_JOIN_MANAGEMENT:
      set(management);
      // Here the text carries a count for the badge: "3" shows it, while "0" or text that is no
      // number hides it. Empty text leaves the badge as it was.
      if (!b.szTEXT.empty() && assignNew) {
        long long count = -1;
        // Needed because a failed parse can leave a partial number behind, as "5x" leaves 5, which
        // would light the badge.
        if (!WholeNumber(b.szTEXT, count)) count = -1;
        assignNew->SetActive(count > 0);
      }
      break;
    case EGuildButton::_GD_BTN_MAIN_NOTICE_EDIT:
      set(edit);
      set(edit2);
      break;
    case EGuildButton::_GD_BTN_MAIN_HELP:
      _guideURL = b.szTEXT;
      set(tutorial);
      break;
    case EGuildButton::_GD_BTN_MAIN_DAYSCORE: set(dailyGuildScore); break;
    case EGuildButton::_GD_BTN_MAIN_ADD_PERIOD: set(extend); break;
    case EGuildButton::_GD_BTN_MAIN_MEMBER_MANAGEMENT: set(member); break;
    case EGuildButton::_GD_BTN_MAIN_GUILD_BREAK: set(bBreak); break;
    case EGuildButton::_GD_BTN_MAIN_GUILD_OUT: set(unregister); break;
    case EGuildButton::_GD_BTN_MAIN_WHATSAPP:
      // The share component sits on the same object as the button. It gets its text here, which
      // the confirmation box later sends.
      if (bWhatsapp)
        if (auto* share = bWhatsapp->gameObject()->GetComponent<WhatsappBtn>()) share->Init(b.szTEXT, "");
      set(bWhatsapp);
      break;
    default: break;
  }
}

void GuildMain::CheckExpiry() {
  const std::chrono::sys_days today = GuildReq::Today();
  // The end date itself still counts as valid: with an end of 7 May, the guild is expired from 8
  // May on.
  isExpired = endDateTime < today;
  if (!isExpired) return;
  const std::string todayText = GuildReq::FormatDate(today);
  // Limits the notice to once a day. An unset key reads as a day long past, so the first check
  // after expiry shows the box.
  if (Prefs::GetString(kExpiryKey, "20000101") == todayText) return;
  MessagePopup::Show(STM::Get("INDO_COMMON_NOTICE"),
                     STM::Get("T_GUILD_EXPIRED_1") + "\n" + STM::Get("T_GUILD_EXPIRED_2") + "\n" +
                         STM::Get("T_GUILD_EXPIRED_3"),
                     nullptr, nullptr, true, kExpiryBoxSize);
  Prefs::SetString(kExpiryKey, todayText);
}

void GuildMain::SetupGuildMemberList(std::vector<st00_GDMEMBER> list) {
  const std::string& me = OwnNick();
  auto own = std::find_if(list.begin(), list.end(), [&me](const st00_GDMEMBER& m) { return m.stUSER.stUSER.szNICK == me; });
  // Moves the player's own row to the front and keeps the others in order: A, B, me, C becomes me,
  // A, B, C. The test for an empty nick keeps a blank entry from being taken for the player.
  if (!me.empty() && own != list.end()) std::rotate(list.begin(), own, own + 1);
  while (static_cast<int>(list.size()) < mininumCount) list.emplace_back();
  // The list is moved into the controller, so it must not be read after this block.
  if (_controller) {
    _controller->MutableCellData() = std::move(list);
    _controller->ReloadData(false);
  }
  Ref<GuildMain> self(this);
  // Loads the photos again 0.2 seconds later for the rows that exist by then, inactive ones
  // included. The window may be gone after the wait, hence the check.
  StartChain(this).Wait(0.2f).Call([self] {
    if (!self || !self->window) return;
    for (GuildMemberItem* row : self->window->GetComponentsInChildren<GuildMemberItem>(true)) row->LoadPhoto();
  });
}

void GuildMain::EditNotice(const std::string& text) {
  if (introduction) {
    introduction->SetText(RichLiteral(text));
    if (introductionContentsRect) {
      // Must follow SetText, since the preferred height depends on the new text. The position is
      // then reset so that a new notice starts at its top.
      introductionContentsRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                                          introduction->preferredHeight() + 10);
      introductionContentsRect->SetAnchoredPosition({introductionContentsRect->anchoredPosition().x, 0});
    }
  }
  // Line breaks alone count as an empty notice, so "\n\n" shows the placeholder. Spaces count as
  // text.
  std::string bare = text;
  bare.erase(std::remove(bare.begin(), bare.end(), '\n'), bare.end());
  if (noText) noText->SetActive(bare.empty());
  // Kept unescaped, because OnEditNotice hands it to the editor, where escape marks would become
  // part of the text.
  noticeText_ = text;
}

void GuildMain::Close() {
  StartCoroutine(OpenRoutine(false));
  // Also ends a running CoolDown, whose loop tests this flag, so the send button is usable when
  // the window opens again.
  chatFlag = false;
  MainReq::Refresh(ERefreshType2::_REF_GIFT_MSG_COUNT);
  // Clears the badge just when the player went on to management, which OnManagement records in
  // isEnterAssign.
  if (isEnterAssign) NewManager::Set("Guild", 0);
}

// Leaves the chat wait running and the badge untouched, unlike Close.
void GuildMain::CloseNonRefresh() { StartCoroutine(OpenRoutine(false)); }

Routine GuildMain::OpenRoutine(bool open) {
  if (currentState == open) co_return;
  // Set before the first wait, so a second call for the same state returns at once instead of
  // running alongside this one.
  currentState = open;
  // The pointer is kept so that the same event system is switched on again at the end. A return
  // added between here and the last lines would have to undo both input locks.
  EventSystem* events = EventSystem::current();
  if (events) events->SetEnabled(false);
  if (inputBlock) inputBlock->SetActive(true);
  // The popup dim layer covers the switch: up to opaque, then back to clear.
  if (useFadeOut)
    if (MonoFade* fade = MonoFade::Instance()) co_await fade->Fade(1, fadeTime);
  if (window) window->SetActive(open);
  if (useFadeOut)
    if (MonoFade* fade = MonoFade::Instance()) co_await fade->Fade(0, fadeTime);
  // The locks hold one frame past the switch, so input comes back after the window has had a frame
  // in its new state.
  co_await NextFrame{};
  if (inputBlock) inputBlock->SetActive(false);
  if (events) events->SetEnabled(true);
}

void GuildMain::OnManagement() {
  // The flag is stored per nick, so each account on the device meets the check popup until its own
  // value is "1".
  if (Prefs::GetString("GUILD_MANAGEMENT_CHECK" + OwnNick()) != "1") {
    OpenPopup("GuildManagementCheck", Value(GuildCode()));
    return;
  }
  GuildReq::GuildMPopupAC(Code(EGuildButton::_GD_BTN_MAIN_JOIN_MANAGEMENT), GuildCode());
  // Tells Close that the badge may be cleared, and is skipped when the check popup opened instead.
  isEnterAssign = true;
}

void GuildMain::OnEditNotice() { OpenPopup("GuildIntroduceEdit", Value(noticeText_)); }
// Until the server has sent a help button there is no address, and the popup gets an empty value.
void GuildMain::OnGuide() { OpenPopup("GuildTutorial", _guideURL ? Value(*_guideURL) : Value()); }
void GuildMain::OnDailyGuildScore() { GuildReq::GuildMPopupAC(Code(EGuildButton::_GD_BTN_MAIN_DAYSCORE), GuildCode()); }
void GuildMain::OnExtend() { GuildReq::GuildMPopupAC(Code(EGuildButton::_GD_BTN_MAIN_ADD_PERIOD), GuildCode()); }
void GuildMain::OnGuildMember() { GuildReq::GuildMMemberManagement(GuildCode()); }
void GuildMain::OnBreak() { OpenPopup("GuildDisband", Value(GuildCode())); }
void GuildMain::OnUnregister() { OpenPopup("GuildLeave", Value(GuildCode())); }

void GuildMain::OnGuideClick() {
  if (!pointGuide) return;
  pointGuide->SetActive(true);
  SetLabel(pointGuideText, STM::Get("T_GUILD_MAIN_SCOREGUIDE_1") + "\n" + STM::Get("T_GUILD_MAIN_SCOREGUIDE_2"));
}

void GuildMain::GuideClose() {
  if (pointGuide) pointGuide->SetActive(false);
}

// ---- Chat -----------------------------------------------------------------------

void GuildMain::OnChat(std::string text) {
  // Text typed during the wait stays in the field, because this returns before the field is
  // cleared.
  if (text.empty() || chatFlag) return;
  // Must be set before CoolDown starts, since its loop runs just while the flag is true.
  chatFlag = true;
  StartCoroutine(CoolDown());
  GuildReq::GuildChat(ToServerText(std::move(text)), GuildCode());
  if (chat) chat->SetTextWithoutNotify("");
}

void GuildMain::OnChatButton() {
  if (chat) OnChat(chat->text());
}

Routine GuildMain::CoolDown() {
  // Runs from 0 to 1 as a share of chatInterval: with 5 seconds, a frame of 0.02 seconds adds
  // 0.004, so the wait takes about 250 frames. Clearing chatFlag ends it early.
  coolTimeT = 0;
  if (chatEnter) {
    chatEnter->SetInteractable(false);
    if (chatEnter->targetGraphic) chatEnter->targetGraphic->color = Color(0.5f, 0.5f, 0.5f, 1);
  }
  while (coolTimeT < 1 && chatFlag) {
    co_await NextFrame{};
    coolTimeT += Time::deltaTime() / chatInterval;
  }
  chatFlag = false;
  if (chatEnter) {
    if (chatEnter->targetGraphic) chatEnter->targetGraphic->color = Color::white();
    chatEnter->SetInteractable(true);
  }
}

void GuildMain::InitChat(const R_00_GD_CHATLIST& rec) {
  // The first page starts the conversation afresh; later pages put older lines in front of what is
  // already there.
  if (rec.nCUR_PAGE == 1) {
    if (chatContent) chatContent->SetAnchoredPosition({chatContent->anchoredPosition().x, 0});
    chatBuilder.clear();
    isCheckedLastDate = false;
  }
  constexpr auto kMax = std::chrono::sys_days::max();
  // The maximum stands for "no dated line yet", so the first dated line sets the day without
  // writing a divider.
  std::chrono::sys_days previous = kMax;
  for (const st00_GUILD_CHAT& line : rec.lCHATLIST) {
    // A line without a readable date stays with the day around it.
    const std::chrono::sys_days date = GuildChatExtender::GetDate(line).value_or(previous);
    // Lines come newest first, so the first dated one gives the latest day, which AddChat compares
    // against.
    if (!isCheckedLastDate && date != kMax) {
      isCheckedLastDate = true;
      lastCheckedDate = date;
    }
    // Building goes backwards, so a divider is written once its day is complete. Two lines of 8
    // May and then one of 7 May read from the top: the 7 May line, the 08.05 divider, both 8 May
    // lines.
    if (date < previous) {
      if (previous != kMax) chatBuilder.insert(0, GuildChatExtender::DateLine(previous));
      previous = date;
    }
    chatBuilder.insert(0, GuildChatExtender::ToChatString(line));
  }
  if (chatText) chatText->SetText(chatBuilder);
}

void GuildMain::AddChat(const R_00_GD_CHAT& rec) {
  // A live line goes at the end, with a divider first when its day is later than the last one
  // seen: after 8 May, a line of 9 May adds the 09.05 divider. A line without a readable date gets
  // none.
  if (const auto date = GuildChatExtender::GetDate(rec.stCHAT); date && *date > lastCheckedDate) {
    lastCheckedDate = *date;
    chatBuilder += GuildChatExtender::DateLine(*date);
  }
  chatBuilder += GuildChatExtender::ToChatString(rec.stCHAT);
  if (chatText) chatText->SetText(chatBuilder);
}

}  // namespace Guild

/*
 * Turns guild replies from the server into changes on screen. Each Func reads its typed message
 * first and does nothing when the read comes back empty; it then hands the data to a popup, to
 * GuildMain, or to the ticker or a box. The payment answer instead goes into the shared
 * GuildBuyState, where the purchase flow picks it up. The small helpers on top look up the popup
 * manager and main window at each use and tolerate their absence.
 */
#include "guild/protocol/GuildHandlers.h"

#include <string>

#include "dispatch/handlers/HandlerSupport.h"
#include "guild/protocol/GuildBuyState.h"
#include "guild/protocol/GuildCodes.h"
#include "guild/protocol/GuildMessages.h"
#include "guild/protocol/GuildReq.h"
#include "guild/windows/GuildMain.h"
#include "platform/engine/Log.h"
#include "platform/ui/RichText.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/text/StringTables.h"
#include "shell/ticker/MessageScroll.h"

using platform::Value;

namespace Guild {

namespace {

// May be null. IsOpen is false in that case, so code behind a true IsOpen can use the pointer
// unchecked.
PopupManager* Popups() { return PopupManager::Instance(); }

void Open(const char* id, Value arg, bool bClose) {
  if (auto* pm = Popups()) pm->Open(id, std::move(arg), bClose);
}
bool IsOpen(const char* id) { return Popups() && Popups()->IsOpen(id); }
// Exact ids only: a "contains" match would let "GuildFind" close "GuildFindByCode".
void CloseExact(const char* id) {
  if (auto* pm = Popups()) pm->CloseExact(id);
}
// The server's result texts can hold guild names and nicks that players
// wrote: the ticker and the box show them as written, never as markup.
void Ticker(const std::string& text, float seconds) {
  MessageScroll::PushMessage(platform::RichLiteral(text), seconds, false, 0);
}
void Box(const std::string& text, std::function<void()> onOk, bool isLock) {
  MessagePopup::Show(STM::Get("INDO_COMMON_NOTICE"), platform::RichLiteral(text), std::move(onOk), nullptr, isLock);
}
void CloseMain() {
  if (GuildMain* main = GuildMain::Instance()) main->Close();
}
// The main window object can exist while its window is hidden, so both are tested. True also means
// Instance() is not null, which the chat handlers rely on.
bool MainShown() {
  GuildMain* main = GuildMain::Instance();
  return main && main->window && main->window->activeInHierarchy();
}

// Changes the first match only, and returns the text as it came when there is none.
std::string Replace(std::string text, std::string_view from, const std::string& to) {
  if (const std::size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

template <class T>
std::optional<T> Read() {
  return mainhandlers::Read<T>();
}

// The join-management window removes the applicant whose accept is the oldest
// one still waiting for its answer.
void RemoveApplicant() {
  if (IsOpen(popup::kAssign)) Popups()->SendToPopup(popup::kAssign, "RemoveUserInApplyList", Value());
}

}  // namespace

void ERR::Func() {
  auto m = Read<R_00_GD_ERR>();
  if (!m) return;
  // Copied out because the box's OK callback runs after this message is gone.
  const bool closeMain = m->nCLOSEPOPUP == 1;
  Box(m->szMSG,
      [closeMain] {
        if (closeMain) CloseMain();
        for (const char* id : {popup::kCreateBuy, popup::kNOR, popup::kFind, popup::kApply})
          if (IsOpen(id)) CloseExact(id);
      },
      false);
}

void NOR::Func() {
  if (auto m = Read<R_00_GD_M_NOR>()) Open(popup::kNOR, Value(std::move(*m)), true);
}

void MKGoodsList::Func() {
  auto m = Read<R_00_GD_MK_GOODSLIST>();
  if (!m) return;
  // The message travels on only for kinds 23 (extension) and 21 (payment); kind 22 opens its
  // window with the plain number 1. Other kinds, 20 included, open nothing.
  switch (static_cast<EGuildMakePopup>(m->nTYPE)) {
    case EGuildMakePopup::_GD_MK_ADD_PERIOD: Open(popup::kExtension, Value(std::move(*m)), true); break;
    case EGuildMakePopup::_GD_MK_MAKE: Open(popup::kMakeDetail, Value(1), true); break;
    case EGuildMakePopup::_GD_MK_PAYMEMT: Open(popup::kCreateBuy, Value(std::move(*m)), true); break;
    default: break;
  }
}

void JI::Func() {
  auto m = Read<R_00_GD_JI>();
  if (!m) return;
  // A find window already on show gets the new list in place instead of being opened again.
  if (IsOpen(popup::kFind))
    Popups()->SendToPopup(popup::kFind, "UpdateList", Value(std::move(*m)));
  else
    Open(popup::kFind, Value(std::move(*m)), true);
}

void MKICON::Func() {
  if (auto m = Read<R_00_GD_MK_ICON>()) Open(popup::kIcon, Value(std::move(*m)), false);
}

void MKResult::Func() {
  auto m = Read<R_00_GD_MK_RESULT>();
  if (!m) return;
  // Compared with the exact code 3, not with IsGuildSuccess: _GD_MK_STATE_SUCC (8) also holds
  // "SUCC" but must not announce a new guild.
  if (m->nRESULT != static_cast<int>(EGuildMSG::_GD_MAKE_SUCC)) {
    Ticker(m->szMSG, 2);
    return;
  }
  // The guild is made: its box shows whether or not the end date reads; an
  // unreadable date only drops the date line.
  std::string text = STM::Get("T_GUILD_MAKE_END_2");
  if (const auto end = ParseGuildDate(m->szEND_DATE)) {
    const std::chrono::year_month_day ymd{*end};
    std::string line = STM::Get("T_GUILD_MAKE_END_3");
    // Numbers go in without leading zeros: with a pattern "dd/MM/yyyy", 5 March 2025 reads
    // "5/3/2025".
    line = Replace(line, "yyyy", std::to_string(static_cast<int>(ymd.year())));
    line = Replace(line, "MM", std::to_string(static_cast<unsigned>(ymd.month())));
    line = Replace(line, "dd", std::to_string(static_cast<unsigned>(ymd.day())));
    line = Replace(Replace(line, "{0}", "<color=#ffc300>"), "{1}", "</color>");
    text += "\n" + line;
  } else {
    platform::Log::Error("guild make result: end date \"" + m->szEND_DATE + "\" is not a date");
  }
  text.append("\n").append(STM::Get("T_GUILD_MAKE_END_4"));
  // Shown directly and not through Box, which would print the colour tags as plain characters. The
  // guild is requested again only after OK has closed the creation windows.
  MessagePopup::Show(STM::Get("T_GUILD_MAKE_END_1"), text,
                     [] {
                       for (const char* id : {popup::kMakeDetail, popup::kMake, popup::kNOR}) CloseExact(id);
                       GuildReq::Guild();
                     },
                     nullptr, true);
}

// The reply is read and its content dropped; no window changes.
void MKChek::Func() { (void)Read<R_00_GD_MK_CHEK>(); }

void MKJIResult::Func() {
  auto m = Read<R_00_GD_JI_RESULT>();
  if (!m) return;
  Ticker(m->szMSG, 3);
  // Only a successful request closes the apply window and reloads the recommended tab of an open
  // find window. The find-by-code window below closes on any result.
  if (m->nRESULT == static_cast<int>(EGuildMSG::_GD_JOIN_REQ_SUCC)) {
    CloseExact(popup::kApply);
    if (IsOpen(popup::kFind)) GuildReq::GuildJiTab(Code(EGuildButton::_GD_BTN_JI_TAB_RECOMMEND));
  }
  if (IsOpen(popup::kFindByCode)) CloseExact(popup::kFindByCode);
}

void MPopup::Func() {
  auto m = Read<R_00_GD_M_POPUP>();
  if (!m) return;
  // Without a main window the message is dropped, not kept for later.
  if (GuildMain* main = GuildMain::Instance()) main->Initialize(*m);
}

void MMemberList::Func() {
  auto m = Read<R_00_GD_M_MEMBERLIST>();
  if (!m) return;
  if (GuildMain* main = GuildMain::Instance()) main->SetupGuildMemberList(std::move(m->lLIST));
}

void MDayScore::Func() {
  if (auto m = Read<R_00_GD_M_DAYSCORE>()) Open(popup::kDailyInfo, Value(std::move(*m)), true);
}

void MQuitResult::Func() {
  auto m = Read<R_00_GD_M_QUIT_RESULT>();
  if (!m) return;
  // Success closes the window without showing the server's text; any other result shows it in a
  // box and leaves the window open.
  if (m->nRESULT == static_cast<int>(EGuildMSG::_GD_QUIT_SUCC))
    CloseMain();
  else
    Box(m->szMSG, nullptr, false);
}

void MBreakResult::Func() {
  auto m = Read<R_00_GD_M_GDBREAK_RESULT>();
  if (!m) return;
  Ticker(m->szMSG, 2);
  // The ticker runs for every result, but closing needs both the success code and the server's
  // close flag.
  if (m->nRESULT == static_cast<int>(EGuildMSG::_GD_GDBREAK_SUCC) && m->nCLOSEPOPUP == 1) CloseMain();
}

void MKickOutResult::Func() {
  if (auto m = Read<R_00_GD_M_KICKOUT_RESULT>()) Ticker(m->szMSG, 3);
}

void MMemberManagement::Func() {
  auto m = Read<R_00_GD_M_MEMBER_MANAGEMENT>();
  if (!m) return;
  Loading::Off();
  // The method is chosen by its name as text, so renaming the window's Initialize means changing
  // this string too.
  if (IsOpen(popup::kMM))
    Popups()->SendToPopup(popup::kMM, "Initialize", Value(std::move(*m)));
  else
    Open(popup::kMM, Value(std::move(*m)), true);
}

void MJoinManagement::Func() {
  if (auto m = Read<R_00_GD_M_JOIN_MANAGEMENT>()) Open(popup::kAssign, Value(std::move(*m)), true);
}

void JMLimitLvList::Func() {
  if (auto m = Read<R_00_GD_JM_LIMITLVLIST>()) Open(popup::kSetLevel, Value(std::move(*m)), false);
}

void JMConfirmResult::Func() {
  auto m = Read<R_00_GD_JM_CONFIRM_RESULT>();
  if (!m) return;
  // Must be tested before IsGuildSuccess: code 25 holds "SUCC" as well, and the general branch
  // would leave the applicant in the list.
  if (m->nRESULT == static_cast<int>(EGuildMSG::_GD_JOIN_REQ_ACCEPT_SUCC)) {
    RemoveApplicant();
    Ticker(m->szMSG, 3);
  } else if (IsGuildSuccess(m->nRESULT)) {
    Ticker(m->szMSG, 3);
  } else {
    Box(m->szMSG, nullptr, true);
    // This failure also removes the applicant; after other failures the row stays.
    if (m->nRESULT == static_cast<int>(EGuildMSG::_GD_INVITE_ER_ALREADYJOIN)) RemoveApplicant();
  }
}

// For example, 4 (_GD_MAKE_ER_PAYMENT) sets state 99 with the server's text, while 0 (_GD_RST)
// sets state 1 and clears any earlier error text.
void PaymentState::Func() {
  auto m = Read<R_00__GUILD_PAYMENT_STATE>();
  if (!m) return;
  // An error result ends the waiting purchase with its text instead of
  // starting the store; any other answer lets it go on.
  if (IsGuildError(m->nRESULT))
    GuildBuyState::Set(GuildBuyState::kError, m->szMSG);
  else
    GuildBuyState::Set(GuildBuyState::TavriServerReadyCheckComplete);
}

void GDNotice::Func() {
  auto m = Read<R_00_GD_M_NOTICE>();
  if (!m) return;
  std::string text;
  // Pieces are joined with nothing between them: "ab" and "cd" become "abcd". An empty list passes
  // an empty notice on.
  for (const std::string& piece : m->lNOTICE) text += piece;
  if (GuildMain* main = GuildMain::Instance()) main->EditNotice(text);
}

void GDInviteResult::Func() {
  if (auto m = Read<R_00_GD_MASTER_INVITE_RESULT>()) Ticker(m->szMSG, 3);
}

void GuildChatList::Func() {
  auto m = Read<R_00_GD_CHATLIST>();
  if (!m) return;
  platform::Log::Info("guild chat page " + std::to_string(m->nCUR_PAGE) + "/" + std::to_string(m->nMAX_PAGE) + ", " +
                      std::to_string(m->lCHATLIST.size()) + " lines");
  // The page is logged in either case, but reaches the chat only while the main window is visible.
  if (MainShown()) GuildMain::Instance()->InitChat(*m);
}

void GuildChat::Func() {
  auto m = Read<R_00_GD_CHAT>();
  if (!m) return;
  platform::Log::Info("guild chat " + GuildChatExtender::ToLogString(m->stCHAT));
  // As with the page above, a line arriving while the window is hidden is logged and not stored
  // here.
  if (MainShown()) GuildMain::Instance()->AddChat(*m);
}

}  // namespace Guild

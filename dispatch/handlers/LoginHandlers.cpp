/*
 * Keeps the player's stored profile and money in step with the main server and reacts to its
 * session messages: notices, connection resets, nickname, language and level. Profile updates are
 * copied into the shared record cGlobalInfos::_g_pacMainMyInfo, which has to exist already, and
 * the top bar is then redrawn from it. Money changes meet in UpdateMyMoney, which compares the old
 * and new totals to choose between nothing, a plain gold refresh and a reward display. Requests
 * raise the loading blocker before they are sent.
 */
#include "dispatch/handlers/LoginHandlers.h"

#include <memory>

#include "core/Config.h"
#include "core/RichUtil.h"
#include "core/cGlobalInfos.h"
#include "dispatch/MainConnectionHandlers.h"
#include "dispatch/PopupLinks.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/cSocketProcess.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RichText.h"
#include "wire/Money.h"
#include "wire/lobby/EventMessages.h"
#include "wire/lobby/LobbyEntryMessages.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

// Returns nullopt for an empty or unparsable body. Handlers that reset the connection call this
// first, so they work from their own copy of the message.
template <class T>
std::optional<T> Read() {
  ByteBufferHolder body = MainDispatchLinks::Body();
  if (body.empty()) return std::nullopt;
  return wire::TryRead<T>(body);
}

void LoadingOn() {
  if (SceneLinks::LoadingOn) SceneLinks::LoadingOn(LoginHandlers::kBlockerSeconds);
}

// Redraws from the stored record, so callers copy the new fields in before calling it.
void RefreshTopProfile() {
  if (cGlobalInfos::_g_pacMainMyInfo && LoginHandlerLinks::UpdateTopProfile)
    LoginHandlerLinks::UpdateTopProfile(*cGlobalInfos::_g_pacMainMyInfo);
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// expanded again. With "@nick" found at 3 and "Bo" put in, the next search starts at 5.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// Retries the entry animation until the hook reports that it played; an unset hook counts as not
// played. The first try comes after one step. Since count is tested before it grows, the seventh
// failed try (count 6) ends the routine.
platform::Routine SceneAniPlayRoutine() {
  int count = 0;
  co_await platform::WaitForSeconds{LoginHandlers::kEntryAnimationStep};
  while (true) {
    const bool present = LoginHandlerLinks::PlayEnableAnimation && LoginHandlerLinks::PlayEnableAnimation();
    if (!present && count > 5) co_return;
    ++count;
    co_await platform::WaitForSeconds{LoginHandlers::kEntryAnimationStep};
    if (present) co_return;
  }
}

}  // namespace

void LoginHandlerLinks::ResetForTests() {
  ClearHooks();
}

std::vector<std::pair<std::int32_t, ProtocolEventCall>> LoginHandlers::Entries() {
  return {
      {R_00_OFF_LOADINGCIRCLE01::kId, _rec_LoadingOff},
      {R_00_SHOW_ALREADYCONNECTED01::kId, _rec_AlreadyConnected},
      {R_00_SHOW_NOTICEMSG01::kId, _rec_NoticeMessage},
      {R_00_SHOW_RECONNECTGAME01::kId, _rec_ReconnectGame},
      {R_00_REF_MAINMYASSET01::kId, _rec_RefreshMainMyInfo},
      {R_00_SHOW_NICKNAMESET01::kId, _rec_NickName},
      {R_00_SUCC_SETNICKNAME01::kId, _rec_SuccessSetNickname},
      {R_00_REF_REFRESHASSET01::kId, _rec_RefreshMoney},
      {R_00_REF_LOBBYMYINFO01::kId, _rec_LobbyMyInfo},
      {R_00_SHOW_MONEYREWARD01::kId, _rec_LoginReward},
      {R_00_REF_CHANGELANG::kId, _rec_ChangeLanguage},
      {R_00_SHOW_INCOMINGUI::kId, _rec_ShowUIAni},
      {R_00_REF_AUTHINFO01::kId, _rec_AuthInfo},
      {R_00_LEVELUP::kId, _rec_Levelup},
  };
}

// Form 0 opens a message box, form 2 a jackpot ticker line with its own text and photo, and other
// values a plain ticker line.
void LoginHandlers::_rec_NoticeMessage() {
  auto m = Read<R_00_SHOW_NOTICEMSG01>();
  if (!m) return;
  // The reset comes before the display, and the notice is still shown because the message has
  // already been parsed into m.
  if (m->nDISCONNECT == 1) {
    if (cSocketProcess* process = cSocketProcess::GetInstance()) process->ResetConnection();
  }
  const bool skip = m->nSKIP == 1;
  if (m->nMESSAGEFORM == 0) {
    if (SceneLinks::ShowMessageBox) SceneLinks::ShowMessageBox(*m);
  } else if (m->nMESSAGEFORM == 2) {
    if (LoginHandlerLinks::PushTicker)
      LoginHandlerLinks::PushTicker(platform::RichLiteral(m->szJACKPOT_MESSAGE), static_cast<float>(m->nCLOSESEC),
                                    skip, true, m->szJACKPOT_PHOTO);
  } else if (LoginHandlerLinks::PushTicker) {
    LoginHandlerLinks::PushTicker(platform::RichLiteral(m->szMESSAGE), static_cast<float>(m->nCLOSESEC), skip, false,
                                  "");
  }
}

void LoginHandlers::_rec_LoadingOff() {
  if (SceneLinks::LoadingOff) SceneLinks::LoadingOff();
}

// The connection is reset even when the body cannot be read; only the reconnect panel depends on
// the message.
void LoginHandlers::_rec_AlreadyConnected() {
  auto m = Read<R_00_SHOW_ALREADYCONNECTED01>();
  if (cSocketProcess* process = cSocketProcess::GetInstance()) process->ResetConnection();
  if (m && LoginHandlerLinks::ShowReconnectPanel) LoginHandlerLinks::ShowReconnectPanel(m->nBTN_CHANGEPASS, m->szMESSAGE);
}

// The message serves only as a trigger: its fields are not used, and the answer is at once a
// reconnect request with the value 1.
void LoginHandlers::_rec_ReconnectGame() {
  if (!Read<R_00_SHOW_RECONNECTGAME01>()) return;
  _req_GameReconnect(1);
}

void LoginHandlers::_rec_RefreshMainMyInfo() {
  auto m = Read<R_00_REF_MAINMYASSET01>();
  if (!m || !cGlobalInfos::_g_pacMainMyInfo) return;
  R_00_REF_MAINMYINFO01& info = *cGlobalInfos::_g_pacMainMyInfo;
  info.szNICK = m->szNICK;
  info.nSEX = m->nSEX;
  // Only the photo string is replaced here, and the other parts of stPHOTO keep their values.
  // _rec_LobbyMyInfo copies the whole photo record instead.
  info.stPHOTO.szPHOTO = m->stPHOTO.szPHOTO;
  info.nMYMONEY_H = m->nMYMONEY_H;
  info.nMYMONEY_L = m->nMYMONEY_L;
  info.nMYCASH_H = m->nMYCASH_H;
  info.nMYCASH_L = m->nMYCASH_L;
  info.stMYLEVEL = m->stMYLEVEL;
  RefreshTopProfile();
  PopupLinks::Send("UserInfo", "UpdateGold", wire::MoneyValue(m->nMYMONEY_H, m->nMYMONEY_L));
}

void LoginHandlers::_rec_LobbyMyInfo() {
  auto m = Read<R_00_REF_LOBBYMYINFO01>();
  if (!m) return;
  // The lobby record is stored even when there is no main profile yet; only the copying below
  // needs one.
  cGlobalInfos::_g_pacLobbyMyInfo = std::make_shared<R_00_REF_LOBBYMYINFO01>(*m);
  if (!cGlobalInfos::_g_pacMainMyInfo) return;
  R_00_REF_MAINMYINFO01& info = *cGlobalInfos::_g_pacMainMyInfo;
  info.szNICK = m->szNICK;
  info.nSEX = m->nSEX;
  info.stPHOTO = m->stPHOTO;
  info.nMYMONEY_H = m->nMYMONEY_H;
  info.nMYMONEY_L = m->nMYMONEY_L;
  info.stMYLEVEL = m->stMYLEVEL;
  RefreshTopProfile();
}

void LoginHandlers::_rec_RefreshMoney() {
  auto m = Read<R_00_REF_REFRESHASSET01>();
  if (!m) return;
  // Without title and content no reward can appear: a changed amount just refreshes the displayed
  // gold, and an equal one does nothing.
  UpdateMyMoneyOnPopup(m->nGAMEMONEY_H, m->nGAMEMONEY_L, std::nullopt, std::nullopt);
}

void LoginHandlers::_rec_LoginReward() {
  auto m = Read<R_00_SHOW_MONEYREWARD01>();
  if (!m) return;
  // Passing true skips the comparison with the old amount, so the reward is shown even if the
  // stored gold already equals the new total.
  UpdateMyMoney(m->nAFTER_H, m->nAFTER_L, m->szTITLE, m->szMESSAGE, true);
}

void LoginHandlers::UpdateMyMoneyOnPopup(std::int32_t h, std::int32_t l, std::optional<std::string> title,
                                         std::optional<std::string> content) {
  UpdateMyMoney(h, l, std::move(title), std::move(content), false);
}

// Stores the new gold, then decides what to show. With 1000 stored and 1500 arriving with a title,
// the reward carries 500 as the gain and 1500 as the total. With 800 arriving and update false,
// only the displayed gold changes. Without a stored profile nothing happens.
void LoginHandlers::UpdateMyMoney(std::int32_t h, std::int32_t l, std::optional<std::string> title,
                                  std::optional<std::string> content, bool update) {
  if (!cGlobalInfos::_g_pacMainMyInfo) return;
  R_00_REF_MAINMYINFO01& info = *cGlobalInfos::_g_pacMainMyInfo;
  // Has to be read before the two fields are overwritten below, or the gain would come out as 0.
  const std::int64_t before = wire::MoneyValue(info.nMYMONEY_H, info.nMYMONEY_L);
  const std::int64_t now = wire::MoneyValue(h, l);
  info.nMYMONEY_H = h;
  info.nMYMONEY_L = l;
  auto showGold = [h, l] {
    if (LoginHandlerLinks::UpdateTopGold) LoginHandlerLinks::UpdateTopGold(h, l);
  };
  if (!update && now == before) return;
  if (!update && now - before <= 0) {
    showGold();
    return;
  }
  if (!title && !content) {
    // No reward to show: the displayed gold follows the stored one.
    showGold();
    return;
  }
  // Either text alone is enough to get here. This path leaves UpdateTopGold uncalled, although the
  // stored gold is already the new one.
  RewardInfo reward{now - before, now, std::move(title), std::move(content)};
  // While one of these two popups is open the reward goes through the front display instead of a
  // popup. Otherwise it opens "Reward", unless that is already open.
  if (PopupLinks::IsPopupOpen("HighLow") || PopupLinks::IsPopupOpen("Snail")) {
    if (LoginHandlerLinks::ShowFrontReward) LoginHandlerLinks::ShowFrontReward(reward);
  } else if (!PopupLinks::IsPopupOpen("Reward")) {
    PopupLinks::OpenPopup("Reward", reward, false);
  }
}

void LoginHandlers::_rec_NickName() {
  auto m = Read<R_00_SHOW_NICKNAMESET01>();
  if (m) PopupLinks::OpenPopup("Nickname", *m, false);
}

// Finishes the nickname step: closes the popup, switches the string tables, tells the server the
// language and starts the photo upload. These steps run without a stored profile too; only the
// welcome reward needs one.
void LoginHandlers::_rec_SuccessSetNickname() {
  auto m = Read<R_00_SUCC_SETNICKNAME01>();
  if (!m) return;
  PopupLinks::ClosePopup("Nickname");
  if (LoginHandlerLinks::ChangeStringTables)
    LoginHandlerLinks::ChangeStringTables(Config::getInt(CONFIGIDX::LANGUAGE) == 0 ? 1 : 2);
  req_ChangeLanguage();
  if (LoginHandlerLinks::StartPhotoUpload) LoginHandlerLinks::StartPhotoUpload();
  if (!cGlobalInfos::_g_pacMainMyInfo) return;
  const R_00_REF_MAINMYINFO01& info = *cGlobalInfos::_g_pacMainMyInfo;
  const std::int64_t gold = wire::MoneyValue(info.nMYMONEY_H, info.nMYMONEY_L);
  std::string content = SceneLinks::Text("T_WELCOME_PHRASE");
  ReplaceAll(content, "@nick", m->szNICK);
  ReplaceAll(content, "@gold", RichUtil::AddColor(std::to_string(gold), "FFD538"));
  // The whole current gold is given as the gain, with 0 in the place of the total. The nick in the
  // text comes from the message, not from the stored profile.
  PopupLinks::OpenPopup("Reward", RewardInfo{gold, 0, SceneLinks::Text("T_WELCOME_TITLE"), content}, false);
}

// One code sets the text language, the sound area and the Snail game's language together. Nothing
// is sent back to the server.
void LoginHandlers::_rec_ChangeLanguage() {
  auto m = Read<R_00_REF_CHANGELANG>();
  if (!m) return;
  Config::setInt(CONFIGIDX::LANGUAGE, m->nLANGCODE);
  Config::setInt(CONFIGIDX::SOUND_AREA, m->nLANGCODE);
  if (LoginHandlerLinks::SetSnailLanguage) LoginHandlerLinks::SetSnailLanguage(m->nLANGCODE);
}

void LoginHandlers::_rec_ShowUIAni() {
  if (!Read<R_00_SHOW_INCOMINGUI>()) return;
  if (cSocketProcess* process = cSocketProcess::GetInstance()) process->StartCoroutine(SceneAniPlayRoutine());
}

void LoginHandlers::_rec_AuthInfo() {
  auto m = Read<R_00_REF_AUTHINFO01>();
  if (!m) return;
  cGlobalInfos::SetLoginID(m->szID);
  cGlobalInfos::SetLoginPassword(m->szSID);
}

void LoginHandlers::_rec_Levelup() {
  auto m = Read<R_00_LEVELUP>();
  if (!m) return;
  // The stored level is updated before the level-up display is called. That display is also called
  // when no profile is stored.
  if (cGlobalInfos::_g_pacMainMyInfo) cGlobalInfos::_g_pacMainMyInfo->stMYLEVEL = m->stMYLEVEL;
  if (LoginHandlerLinks::ShowLevelUp) LoginHandlerLinks::ShowLevelUp(*m);
}

void LoginHandlers::_req_GameReconnect(std::int32_t nReconnect) {
  LoadingOn();
  S_00_REQ_RECONNECTGAME01 r;
  r.nRECONNECT = nReconnect;
  r.send();
}

// Sends the language held in Config, so a caller that changes it has to store the new value first.
void LoginHandlers::req_ChangeLanguage() {
  LoadingOn();
  S_00_REQ_CHANGELANG r;
  r.nLANGCODE = Config::getInt(CONFIGIDX::LANGUAGE);
  r.send();
}

/*
 * Serves the main bar's buttons: each handler passes its press on to a request facade, a hook or a
 * popup. The bar also ties its buttons to the timed button lock, which makes them usable again on
 * release. The safe box is the longest path: a coroutine waits for the connection, tries the
 * remembered password over the web and then opens the box or the password check.
 */
#include "lobby/MainPopupReq.h"

#include "comm/socket/GameSocket.h"
#include "comm/socket/SocketLinks.h"
#include "comm/web/cWWWManager.h"
#include "core/DBManager.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PopupLinks.h"
#include "dispatch/SceneLinks.h"
#include "lobby/LobbyReq.h"
#include "lobby/LobbyServices.h"
#include "lobby/ranking/RankingLinks.h"
#include "lobby/MainReq.h"
#include "platform/net/Http.h"
#include "account/panels/SafePasswordPanels.h"
#include "platform/services/Json.h"
#include "platform/services/Prefs.h"
#include "wire/lobby/ProfileMessages.h"

void MainPopupReq::Awake() {
  // The hook holds a Ref and not a bare pointer, so a release that fires after the bar is gone
  // finds null and does nothing.
  LobbyServices::OnButtonLockReleased = [self = platform::Ref<MainPopupReq>(this)] {
    if (MainPopupReq* bar = self.get()) bar->SetupBtn(false);
  };
}

void MainPopupReq::OnDestroy() { LobbyServices::OnButtonLockReleased = nullptr; }

void MainPopupReq::UserInfoReq() {
  // Before the player's own info has arrived, the nick sent is empty.
  MainReq::UserInfo(cGlobalInfos::_g_pacMainMyInfo ? cGlobalInfos::_g_pacMainMyInfo->szNICK : std::string());
}
void MainPopupReq::UserInfoReq(const std::string& nick) { MainReq::UserInfo(nick); }
void MainPopupReq::QuestPopupReq() { MainReq::Quest(); }
void MainPopupReq::FreeGoldPopupReq() { MainReq::FreeChallengerShow(); }
void MainPopupReq::GiftPopupReq() { MainReq::GiftInfo(0); }
void MainPopupReq::SaveMoneyPopupReq() { MainReq::SaveMoney(); }
void MainPopupReq::ShopPopupReq() { MainReq::ShopInfo(); }
void MainPopupReq::OptionReq() { MainReq::OptionInfo(); }
void MainPopupReq::FriendReq() { MainReq::FriendShow(); }
void MainPopupReq::EventReq() { MainReq::ReqEventTab(2); }
void MainPopupReq::GuildRankingReq() {
  if (RankingLinks::GuildRankReq) RankingLinks::GuildRankReq();
}
void MainPopupReq::SafeReq() { StartCoroutine(SafeRoutine()); }

// The flag is a lock, so true disables the buttons and false enables them. Empty slots are
// skipped.
void MainPopupReq::SetupBtn(bool bButtonLock) {
  for (auto& b : buttons)
    if (platform::Button* button = b.get()) button->SetInteractable(!bButtonLock);
}

std::optional<std::string> MainPopupReq::SafeLoginUrl(const std::string& base, const std::string& upwd,
                                                      const std::string& gcode) {
  return SafePasswordMemory::Url(base, upwd, gcode);
}

platform::Routine MainPopupReq::SafeRoutine() {
  // The rest needs a live connection, so the routine asks for one and polls until the socket is
  // active.
  if (!GameSocket::isActive) {
    if (SocketLinks::GetConnectInfo) SocketLinks::GetConnectInfo(cGlobalInfos::_g_strLoginID);
    while (!GameSocket::isActive) co_await platform::WaitForSeconds{kSafeConnectPoll};
  }
  if (!SafePasswordMemory::Remembered()) {
    MainReq::SafeOpenCheck();
    co_return;
  }
  LobbyServices::LoadingOn(kBlocker);
  // The remembered safe-box password of the logged-in id.
  const std::string password = SafePasswordMemory::Password(cGlobalInfos::_g_strLoginID).value_or("");
  std::string base;
  // A missing address must not end the routine: base stays empty, no request is made, and the
  // blocker is still taken down below.
  try {
    base = cWWWManager::Get_Url(WEBURL::REQ_LOGIN_BOX);
  } catch (const std::logic_error&) {
    base.clear();
  }
  // Starts as a failure, so a missing address, a failed request, unreadable JSON or an absent
  // member all lead to the password check. Only the text "0" opens the box.
  std::string result = "-1";
  const std::optional<std::string> url =
      base.empty() ? std::nullopt : SafeLoginUrl(base, password, cGlobalInfos::_g_strGameCode);
  if (url) {
    // The address carries the password: it is never logged.
    platform::HttpRequest req = CustomWWW::Make(*url);
    co_await req;
    if (req.succeeded()) {
      if (auto parsed = platform::ParseJson(req.text()))
        result = platform::JsonMemberText(*parsed.value, "jsonrtn0").value_or("-1");
    }
  }
  if (SceneLinks::LoadingOff) SceneLinks::LoadingOff();
  if (result == "0") {
    PopupLinks::ClosePopup("");
    MainReq::SafeOpen();
  } else {
    MainReq::SafeOpenCheck();
    // Dropped after any result but "0", so a password that did not work is not tried again.
    SafePasswordMemory::Forget();
  }
}

void MonoLobbyReq::ReqRoomList() { LobbyReq::RoomList(); }

void MonoLobbyReq::ReqTutorial() {
  // Without guide data the popup still opens, with an empty item.
  const TextureItemObj* pages = DBManager::GetGuideInfo();
  PopupLinks::OpenPopup("Tutorial", pages ? *pages : TextureItemObj{}, true);
}

/*
 * Runs the friend popup with its friend, message and block tabs, the rows of those lists, and the
 * small popups for finding a player and for reading or writing a message. Opening a tab switches
 * the view at once and requests its list; the rows come later, when the server's reply reaches a
 * handler registered by name in the constructor. Handlers for added or removed entries edit the
 * rows already held and reload the scroller. Row buttons mostly send requests built from the
 * record the row last displayed. Messages are also kept in _stMsgList, with their counts in
 * _msgInfo, and changes to them are ignored until a first full list has arrived.
 */
#include "lobby/social/PopupFriend.h"

#include <algorithm>
#include <cctype>

#include "account/LoginPanels.h"
#include "core/DBManager.h"
#include "core/Slang.h"
#include "core/cGlobalInfos.h"
#include "dispatch/handlers/SocialHandlers.h"
#include "lobby/MainReq.h"
#include "lobby/social/SocialText.h"
#include "lobby/social/SocialUi.h"
#include "platform/services/Json.h"
#include "platform/services/SdkAnalytics.h"
#include "shell/badges/NewManager.h"
#include "shell/sound/Sound.h"
#include "shell/ticker/MessageScroll.h"
#include "shell/text/StringTables.h"
#include "shell/ui/UGUIUtil.h"

using namespace platform;

namespace {

// The cast to unsigned char is required: std::tolower is undefined for negative values, which
// plain char can yield for bytes outside ASCII.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The default picture by sex and nick, then the photo when it loads.
void ShowPhoto(const Ref<ProfilePicture>& picture, int sex, const std::string& nick, const std::string& path) {
  if (!picture) return;
  // Set before loading starts, so a reused row does not keep the previous player's photo while the
  // new one loads or if the load brings no texture.
  picture->ShowSprite(LobbyPhotos::DefaultSprite(sex, nick));
  // The callback keeps its own Ref and tests it again, because the load may finish after the row
  // is gone.
  Ref<ProfilePicture> target = picture;
  LobbyPhotos::Load(path, 0, false, [target](std::shared_ptr<Texture> texture) {
    if (texture && target) target->ShowTexture(std::move(texture));
  });
}

template <class T, class List>
void Reload(const Ref<List>& list, std::vector<T> rows) {
  // Takes the rows by value, so a caller can move a temporary list in or pass one it keeps. The
  // new rows replace the old ones entirely.
  if (!list) return;
  list->SetCellData(std::move(rows));
  list->ReloadData(true);
}

template <class List>
bool RemoveByNick(const Ref<List>& list, const std::string& nick) {
  // Works on a copy of the rows and removes the first match. The result is true only when a row
  // really went, which lets callers leave the empty-list marker alone otherwise.
  if (!list) return false;
  auto rows = list->CellData();
  auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.szNICK == nick; });
  if (it == rows.end()) return false;
  rows.erase(it);
  list->SetCellData(std::move(rows));
  list->ReloadData(true);
  return true;
}


}  // namespace

// Ignores case and matches the configured name anywhere in the nick: with "Master" configured,
// "gamemaster01" counts as admin. The check for an empty name matters because find would locate an
// empty string in every nick.
bool IsAdminNick(const std::string& nick) {
  DBManager* db = DBManager::Instance();
  if (!db || db->adminNickName.empty()) return false;
  return Lower(nick).find(Lower(db->adminNickName)) != std::string::npos;
}

namespace {

void ClickSound() {
  if (Sound* sound = Sound::Instance()) sound->EffPlay("Click", 1);
}

// The dialog's answer: a result that is not cancelled tells the player.
// An error, or a result that is not a JSON object, says nothing.
void OnInviteAnswer(const std::string& error, const std::string& rawResult) {
  if (!error.empty()) return;
  const auto parsed = ParseJson(rawResult);
  if (!parsed || !parsed.value->is_object()) return;
  // Only the text "true" counts as cancelled; any other value goes on to the success message.
  if (JsonMemberText(*parsed.value, "cancelled") == "true") return;
  MessageScroll::PushMessage(STM::Get("FB_INVITE_SUCCESS"), 5.0f, false, 0);
}

void OpenInviteDialog() { SocialNetwork::Get().AppRequest({"Select Friends", {}, "", ""}, OnInviteAnswer); }

}  // namespace

// ---- Rows ------------------------------------------------------------------------

void MainRenewal::ItemFriend::UpdateContent(const st00_FRIEND01& record) {
  // The copy is what the row's buttons use later, so they act on the record shown last.
  _info = record;
  if (nick) nick->text = record.szNICK;
  if (level) level->text = "Lv. " + std::to_string(record.nLEVEL);
  ShowPhoto(picture, record.nSEX, record.szNICK, record.stPHOTO.szPHOTO);
  if (snsMark) snsMark->SetActive(record.nFRIENDTYPE == 1);
  if (follow) follow->gameObject()->SetActive(record.nENABLEJOIN == 1);
  // Location 0 turns the lamp off and any other value turns it on, while the game title needs
  // exactly 3. A friend at location 1 therefore has a lit lamp and no title.
  if (lamp) lamp->sprite = record.nLOCATION == 0 ? lightOff : lightOn;
  if (gameTitle) {
    const bool inGame = record.nLOCATION == 3;
    gameTitle->gameObject()->SetActive(inGame);
    const GameLocalInfo* game = inGame ? social::FindGame(record.szCURRENTGAMECODE) : nullptr;
    // A game code that FindGame does not know leaves an empty title, which also clears text from
    // the row's earlier use.
    gameTitle->text = game ? game->gameName : std::string();
  }
}
void MainRenewal::ItemFriend::OnClick() {
  ClickSound();
  MainReq::UserInfo(_info.szNICK);
}
void MainRenewal::ItemFriend::OnFollow() { SocialHandlers::_req_FollowFriend(_info.szNICK); }
// Sends the request and leaves the list untouched; the row goes when the popup is told to remove
// it.
void MainRenewal::ItemFriend::OnDelete() { MainReq::DeleteFriend(_info.szNICK); }

void ItemBlockUser::UpdateContent(const st00_BLOCKFRIEND01& record) {
  _info = record;
  if (nick) nick->text = record.szNICK;
  if (level) level->text = "Lv. " + std::to_string(record.nLEVEL);
  ShowPhoto(picture, record.nSEX, record.szNICK, record.stPHOTO.szPHOTO);
}
void ItemBlockUser::OnFace() {
  ClickSound();
  MainReq::UserInfo(_info.szNICK);
}
void ItemBlockUser::OnUnblock() { MainReq::UnBlock(_info.szNICK); }

bool ItemFMessage::IsAdmin() const { return IsAdminNick(_info.szNICK); }

void ItemFMessage::UpdateContent(const st00_MESSAGE01& record) {
  _info = record;
  // Types from 2 up are notices and type 3 can also be shared. Type 2 gets the notice look alone,
  // while type 3 adds the share button on a phone or the plain label elsewhere.
  const bool notice = record.nMSGTYPE >= 2;
  if (back) back->sprite = notice ? noticeSprite : playerSprite;
  if (noticeMark) noticeMark->SetActive(notice);
  const bool share = record.nMSGTYPE == 3;
  const bool phone = cGlobalInfos::IsPlatformMobile();
  if (shareButton) shareButton->gameObject()->SetActive(share && phone);
  if (shareLabel) shareLabel->SetActive(share && !phone);
  if (nick) nick->text = record.szNICK;
  if (message) message->text = Slang::Filter(record.szMESSAGE);
  if (time) time->text = record.szDATE;
  const bool admin = IsAdmin();
  // An admin's message shows the logo in place of the picture frame, and no photo is loaded for
  // it.
  if (pictureFrame) pictureFrame->SetActive(!admin);
  if (logo) logo->SetActive(admin);
  if (!admin) ShowPhoto(picture, record.nSEX, record.szNICK, record.stPHOTO.szPHOTO);
}
// The leading 0 asks for the single message named by the two index halves; DelAll sends 1 with
// both halves 0.
void ItemFMessage::Delete() { MainReq::DeleteMessageList(0, _info.nIDX_H, _info.nIDX_L); }
void ItemFMessage::OnFacebookShare() { SocialHandlers::_req_FacebookShare(_info.nIDX_H, _info.nIDX_L); }
void ItemFMessage::OnInvite() {
  // Both buttons disappear before the request goes out, so a second tap cannot send the reply
  // again.
  if (inviteButton) inviteButton->gameObject()->SetActive(false);
  if (blockButton) blockButton->gameObject()->SetActive(false);
  SocialHandlers::req_ReplyInvite(_info.szNICK);
}
void ItemFMessage::OnBlock() { OnInvite(); }
void ItemFMessage::OnFace() {
  if (!IsAdmin()) MainReq::UserInfo(_info.szNICK);
}
void ItemFMessage::OnMessageClick() {
  if (auto* pm = PopupManager::Instance())
    pm->Open("MessageRead", MessageReadInfo{_info.szNICK, message ? message->text : _info.szMESSAGE}, true);
}

// ---- The popup ---------------------------------------------------------------------

PopupFriend::PopupFriend() {
  // The generic parameter lets each handler keep its own message type. The strings are the keys by
  // which replies find this popup, so a renamed method still needs the name the sender uses.
  auto on = [this](const char* name, auto method) { socialui::Answer(this, name, method); };
  on("RefreshFriendList", &PopupFriend::RefreshFriendList);
  on("RefreshBlockList", &PopupFriend::RefreshBlockList);
  on("AddFriend", &PopupFriend::AddFriend);
  on("RemoveFriend", &PopupFriend::RemoveFriend);
  on("RecBlockUser", &PopupFriend::RecBlockUser);
  on("DelBlock", &PopupFriend::DelBlock);
  on("RefreshMessageList", &PopupFriend::RefreshMessageList);
  on("AddMessageList", &PopupFriend::AddMessageList);
  on("RecDeleteMessage", &PopupFriend::RecDeleteMessage);
}

// The Facebook button's state comes with the opening message. The friend list does not: it is
// requested here and shown once RefreshFriendList runs.
void PopupFriend::Initialize(R_00_SHOW_FRIENDFRAME01 info) {
  if (btFacebookFriend) UGUIUtil::SetState(btFacebookFriend.get(), info.nBTN_ADDFBFRIENDS);
  SetView(0);
  MainReq::FriendList();
}

// One index selects the view, the tab button and the E_TAB value, so viewList, tapList and the
// enum must share the order friends 0, messages 1, blocks 2. The chosen tab button gets state 2
// and the others 1.
void PopupFriend::SetView(int idx) {
  for (std::size_t i = 0; i < viewList.size(); ++i)
    if (viewList[i]) viewList[i]->SetActive(static_cast<int>(i) == idx);
  for (std::size_t i = 0; i < tapList.size(); ++i)
    if (tapList[i]) UGUIUtil::SetState(tapList[i].get(), static_cast<int>(i) == idx ? 2 : 1);
  _tabIdx = idx;
  m_state = static_cast<E_TAB>(idx);
}

void PopupFriend::OnFriend() {
  SetView(0);
  MainReq::FriendList();
}
void PopupFriend::OnMessage() {
  SetView(1);
  MainReq::MessageList();
}
void PopupFriend::OnBlock() {
  SetView(2);
  MainReq::BlockList();
}
void PopupFriend::FindFriend() {
  if (auto* pm = PopupManager::Instance()) pm->Open("FindFriend", {}, true);
}
void PopupFriend::OnFaceBookFriend() {
  if (FacebookUtil::IsLogin()) {
    OpenInviteDialog();
    return;
  }
  SocialNetwork::Get().LogInWithReadPermissions({"public_profile", "email"}, [](const SocialLoginResult& result) {
    // A login the player cancels can come back without an error, so the login state is checked as
    // well. The callback captures nothing from the popup and does not depend on it still being
    // open.
    if (result.error.empty() && FacebookUtil::IsLogin()) OpenInviteDialog();
  });
}

void PopupFriend::DelAll() { MainReq::DeleteMessageList(1, 0, 0); }
void PopupFriend::Close() {
  auto* pm = PopupManager::Instance();
  if (!pm) return;
  // The badge is copied into the callback so that it does not need this popup, which may be gone
  // by the time the callback runs.
  Ref<NewImage> badge = newImage;
  pm->Close("", [badge] {
    if (badge) NewManager::Unsubscribe(badge.get());
  });
}

void PopupFriend::RefreshFriendList(const R_00_REF_FRIENDLIST01& m) {
  Reload(friendListController, m.lFRIENDLIST);
  if (friendNolistGo) friendNolistGo->SetActive(m.lFRIENDLIST.empty());
}
void PopupFriend::RefreshBlockList(const R_00_REF_BLOCKLIST01& m) {
  Reload(blockUserListController, m.lBLOCKLIST);
  if (blockNolistGo) blockNolistGo->SetActive(m.lBLOCKLIST.empty());
}

void PopupFriend::AddFriend(const R_00_REF_ADDFRIEND01& m) {
  if (!friendListController) return;
  auto rows = friendListController->CellData();
  // A confirmation for a friend already listed refreshes that row.
  auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.szNICK == m.stFRIEND.szNICK; });
  if (it != rows.end())
    *it = m.stFRIEND;
  else
    rows.push_back(m.stFRIEND);
  Reload(friendListController, std::move(rows));
  // At this point the list holds at least the friend just stored, so the marker can be hidden
  // without a check.
  if (friendNolistGo) friendNolistGo->SetActive(false);
}

void PopupFriend::RemoveFriendByNick(const std::string& nick) {
  if (RemoveByNick(friendListController, nick) && friendNolistGo)
    friendNolistGo->SetActive(friendListController->CellData().empty());
}
// Besides the popup's own use, PanelWriteMessage calls this after sending a message.
void PopupFriend::RemoveBlockByNick(const std::string& nick) {
  if (RemoveByNick(blockUserListController, nick) && blockNolistGo)
    blockNolistGo->SetActive(blockUserListController->CellData().empty());
}

void PopupFriend::RefreshMessageList(const R_00_REF_MESSAGELIST01& m) {
  // A non-null _msgInfo also records that a full list has arrived; AddMessageList and
  // RecDeleteMessage return early without it.
  _msgInfo = std::make_shared<R_00_REF_MESSAGELIST01>(m);
  _stMsgList = m.lMESSAGELIST;
  Reload(messageListController, _stMsgList);
  UpdateMessegeDown();
}

void PopupFriend::AddMessageList(const R_00_REF_ADDMESSAGELIST01& m) {
  if (!_msgInfo) return;
  _stMsgList.insert(_stMsgList.end(), m.lMESSAGELIST.begin(), m.lMESSAGELIST.end());
  Reload(messageListController, _stMsgList);
  UpdateMessegeDown();
}

void PopupFriend::RecDeleteMessage(const R_00_REF_DELMESSAGE01& m) {
  if (!_msgInfo) return;
  // The counts are taken from the server and not from the rows held, so the two may differ.
  _msgInfo->nCURRENTCOUNT = m.nCURRENTCOUNT;
  _msgInfo->nMAXCOUNT = m.nMAXCOUNT;
  auto it = std::find_if(_stMsgList.begin(), _stMsgList.end(), [&](const st00_MESSAGE01& r) {
    return r.nIDX_H == m.nMESSAGEIDX_H && r.nIDX_L == m.nMESSAGEIDX_L;
  });
  if (it != _stMsgList.end()) _stMsgList.erase(it);
  // A delete-all reply empties the list whether or not the index pair matched a row above.
  if (m.nDELETEALL == 1) _stMsgList.clear();
  Reload(messageListController, _stMsgList);
  UpdateMessegeDown();
}

void PopupFriend::UpdateMessegeDown() {
  if (messageCount && _msgInfo) {
    std::string text = STM::Get("M_MAX_MESSAGE_COUNT_EXPLANATION");
    // Replaces the first occurrence only and leaves the text alone if the placeholder is absent.
    // With counts 12 and 50, "@count1/@count2" becomes "12/50".
    auto replace = [&text](const std::string& from, const std::string& to) {
      if (auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    };
    replace("@count1", std::to_string(_msgInfo->nCURRENTCOUNT));
    replace("@count2", std::to_string(_msgInfo->nMAXCOUNT));
    messageCount->text = text;
  }
  // The marker and the delete-all button follow the rows held here, not the server's counts.
  if (messageNolistGo) messageNolistGo->SetActive(_stMsgList.empty());
  if (btDelAll) btDelAll->SetInteractable(!_stMsgList.empty());
}

// ---- Search and message popups ------------------------------------------------------

PanelFindFriend::PanelFindFriend() = default;

void PanelFindFriend::OnFind() {
  // An empty search box sends no request.
  if (input && !input->text().empty()) MainReq::FindFriend(input->text());
}

void PanelMessageRead::Initialize(MessageReadInfo info) {
  nick = info.nick;
  if (text) text->text = Slang::Filter(info.msg);
  // Messages from an admin nick cannot be answered, so the button is hidden for them.
  if (answer) answer->gameObject()->SetActive(!IsAdminNick(info.nick));
}

void PanelMessageRead::OnClick() {
  if (auto* pm = PopupManager::Instance()) pm->Open("WriteMessage", WriteMessageInfo{nick, 0}, false);
}

void PanelWriteMessage::Initialize(WriteMessageInfo info) { _info = std::move(info); }

void PanelWriteMessage::OnEnter() {
  // A missing input field is treated as empty text, and an empty message is still sent.
  const std::string text = social::Unbracket(input ? input->text() : std::string());
  MainReq::SendMessage(_info.nick, text, _info.nBlock);
  PopupClose();
  // If the friend popup is open, the recipient's row leaves its block list immediately, without
  // waiting for a reply. When the nick is not listed there, nothing changes.
  if (auto* pm = PopupManager::Instance())
    if (GameObject* friends = pm->FindPopup("Friend"))
      if (auto* popup = friends->GetComponent<PopupFriend>()) popup->RemoveBlockByNick(_info.nick);
}

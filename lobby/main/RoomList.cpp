/*
 * Runs the lobby's room rows, the filterable room list, the room-making form and the password
 * popup. Server messages fill m_allList, the unfiltered list; the filter buttons merely move an
 * index, and FilterListUpdate then rebuilds the labels and hands a filtered, sorted copy to the
 * list controller. The form works on its own copy of the server's choices and keeps one index per
 * toggle group. Joining and making rooms go out through LobbyReq.
 */
#include "lobby/main/RoomList.h"

#include <algorithm>

#include "core/NumberUtil.h"
#include "core/RichUtil.h"
#include "lobby/LobbyReq.h"
#include "lobby/main/ChannelManager.h"
#include "lobby/main/ProfilePicture.h"
#include "platform/engine/Chain.h"
#include "shell/popup/Loading.h"
#include "shell/text/StringTables.h"
#include "shell/ticker/MessageScroll.h"

using namespace platform;

namespace {

void SetLabels(Text* plain, RichTextLabel* rich, const std::string& text) {
  if (plain) plain->text = text;
  if (rich) rich->text = text;
}

// Steps to the next entry and wraps: position 2 of 3 goes to 0. An empty list gives 0, which also
// avoids a modulo by zero.
int Next(int position, std::size_t length) {
  return length == 0 ? 0 : (position + 1) % static_cast<int>(length);
}

// The first character of a nick (UTF-8).
std::string FirstCharacter(const std::string& nick) {
  if (nick.empty()) return {};
  const unsigned char c = static_cast<unsigned char>(nick[0]);
  // The lead byte tells the length: 0xEA masks to 0xE0, so three bytes are taken. A byte that fits
  // no pattern counts as one, and the min below covers a nick cut off in mid-character.
  std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
  return nick.substr(0, std::min(n, nick.size()));
}

// The amount arrives as two halves; they are joined before amounts are compared or printed.
std::int64_t Amount(const st00_GPSANTE01& a) { return NumberUtil::MakeInt64(a.nANTEMONEY_H, a.nANTEMONEY_L); }

}  // namespace

// ---- ItemGameRoom -----------------------------------------------------------

void ItemGameRoom::UpdateContent(const st00_ROOM01& item) {
  _info = item;
  // Numbers this filling of the row. Photo answers carry the number and are dropped once the row
  // has been filled again.
  const unsigned shown = ++shown_;
  if (Text* t = idx.get()) t->text = std::to_string(item.nROOMNO);
  if (Text* t = anti.get()) t->text = NumberUtil::ToStringWithKMBT(NumberUtil::ToLong(item.stANTEMONEY));
  ChannelManager_New* channel = ChannelManager_New::Instance();
  const std::string optionName =
      channel ? channel->GetOptionName(item.nOPTIONIDX) : std::to_string(item.nOPTIONIDX) + " Op";
  SetLabels(option.get(), l_Option_TMP.get(), optionName);

  // The row is reused, so every seat is cleared first; otherwise a room with fewer players would
  // keep faces and letters of the room shown before.
  for (std::size_t i = 0; i < userTexture.size(); ++i) {
    if (ProfilePicture* p = userTexture[i].get()) {
      p->ShowSprite(std::string(), Color::white());
      p->gameObject()->SetActive(false);
    }
    if (i < userObjList.size() && userObjList[i]) userObjList[i]->SetActive(false);
    if (i < userLetter.size() && userLetter[i]) userLetter[i]->text.clear();
  }
  // Opens one slot per seat of the room, taken or not, up to the slots the row has.
  for (int i = 0; i < item.nMAXCOUNT && i < static_cast<int>(userObjList.size()); ++i)
    if (GameObject* slot = userObjList[static_cast<std::size_t>(i)].get()) slot->SetActive(true);
  if (Image* b = back.get()) b->sprite = item.nCURCOUNT < item.nMAXCOUNT ? emptyRoomBack : fullRoomBack;

  userTextureNameCachedDic.clear();
  for (std::size_t i = 0; i < item.lUSERLIST.size() && i < userTexture.size(); ++i) {
    const st00_ROOMUSER01& user = item.lUSERLIST[i];
    ProfilePicture* picture = userTexture[i].get();
    if (!picture) continue;
    picture->gameObject()->SetActive(true);
    // The loading picture must be set before Load, which can answer at once and would then be
    // overwritten.
    picture->ShowSprite(loadingTex);
    userTextureNameCachedDic[static_cast<int>(i)] = user.stPHOTO.szPHOTO;
    // The answer may come after the row is gone, so the callback holds a Ref and checks it. The
    // user is captured by value because item is only borrowed for this call.
    Ref<ItemGameRoom> self(this);
    LobbyPhotos::Load(user.stPHOTO.szPHOTO, 1, false,
                      [self, shown, i, user](std::shared_ptr<Texture> texture) {
                        ItemGameRoom* row = self.get();
                        // The row shows another room by now.
                        if (!row || row->shown_ != shown) return;
                        ProfilePicture* p = row->userTexture[i].get();
                        if (!p) return;
                        if (texture) {
                          // A missing photo has two fallbacks: a path with the stock mark gets a
                          // default avatar chosen by sex and nick, another path gets the no-photo
                          // sprite tinted by nick, with the nick's first letter on it.
                          p->ShowTexture(texture);
                        } else if (user.stPHOTO.szPHOTO.find(LobbyPhotos::kStockPhotoMark) != std::string::npos) {
                          p->ShowSprite(LobbyPhotos::DefaultSprite(user.nSEX, user.szNICK));
                        } else {
                          p->ShowSprite(row->profileNullTex, LobbyPhotos::NickColor(user.szNICK));
                          if (i < row->userLetter.size() && row->userLetter[i])
                            row->userLetter[i]->text = FirstCharacter(user.szNICK);
                        }
                      });
  }

  auto anteY = [this](float y) {
    if (Text* t = anti.get())
      if (auto* rt = t->rectTransform()) rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
  };
  // The position without a lock is the default; it is replaced below only when the row has a lock
  // image.
  anteY(anteYPosWithoutLock);
  if (Image* lock = lockImage.get()) {
    lock->gameObject()->SetActive(true);
    lock->sprite = item.nLOCK == 1 ? roomTypePrivateSprite : roomTypeNormalSprite;
    anteY(anteYPosWithLock);
  }
}

void ItemGameRoom::OnItemClick() {
  // A locked room needs a password first, so the blocker is not raised and no join is sent here.
  if (_info.nLOCK != 1) {
    Loading::On(LobbyReq::kBlocker, nullptr);
    LobbyReq::JoinRoom(_info.nROOMNO);
    LobbyReq::RoomList(false);
    return;
  }
  if (auto* pm = PopupManager::Instance()) pm->Open("EnterGameRoomWithPassword", _info.nROOMNO, false);
}

// ---- PanelRoomList ----------------------------------------------------------

PanelRoomList::PanelRoomList() {
  RegisterMessage("Refresh", [this](const Value& v) {
    // A message with another payload type is ignored.
    if (v.is<R_00_REF_ROOMLIST01>()) Refresh(v.as<R_00_REF_ROOMLIST01>());
  });
  RegisterMessage("AddRoomList", [this](const Value& v) {
    if (v.is<R_00_ADD_ROOMLIST01>()) AddRoomList(v.as<R_00_ADD_ROOMLIST01>());
  });
}

void PanelRoomList::Initialize(R_00_SHOW_ROOMLIST01 info) {
  m_allList = std::move(info.lROOMLIST);
  // Holds the number of rooms expected, which AddRoomListCor raises and waits for, so it must
  // match the list here.
  roomListIdx = static_cast<int>(m_allList.size());
  m_optionList.clear();
  m_antiList.clear();
  m_playerList.clear();
  // Without channel info the filter lists stay empty, and CurrentFilter then treats ante, option
  // and player count as unrestricted.
  if (ChannelManager_New* channel = ChannelManager_New::Instance(); channel && channel->_info) {
    m_optionList = channel->_info->lOPTIONLIST;
    m_antiList = channel->_info->lANTELIST;
    m_playerList = channel->_info->lPLAYERLIST;
  }
  if (lbType || lbTypeTMP) {
    // The order matters: FilterAndSort reads index 1 as unlocked rooms and 2 as locked ones, with
    // 0 letting both through.
    m_TypeList = {STM::Get("T_ROOM_FILTER_TYPE"), STM::Get("T_TYPE_NORMAL"), STM::Get("T_TYPE_PRIVATE")};
    m_privateTypeIndex = 2;
  }
}

void PanelRoomList::Refresh(const R_00_REF_ROOMLIST01& info) {
  m_allList = info.lROOMLIST;
  // The expected count restarts with the replaced list; the chosen filters stay as they are.
  roomListIdx = static_cast<int>(m_allList.size());
  FilterListUpdate();
}

void PanelRoomList::AddRoomList(const R_00_ADD_ROOMLIST01& info) { StartCoroutine(AddRoomListCor(info.lROOMLIST)); }

// Takes the rooms by value because the coroutine goes on after the message that brought them is
// gone.
Routine PanelRoomList::AddRoomListCor(std::vector<st00_ROOM01> rooms) {
  // Raised before the first wait, so overlapping runs share one target: with 10 rooms listed,
  // batches of 5 and 3 make it 18, and both runs wait for 18.
  roomListIdx += static_cast<int>(rooms.size());
  // An empty batch, or one whose last room has no users, marks the end. This is read before the
  // loop, which moves the rooms out.
  const bool last = rooms.empty() || rooms.back().lUSERLIST.empty();
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    if (i > 0) co_await WaitForSeconds{kAddInterval};
    m_allList.push_back(std::move(rooms[i]));
  }
  // Waits for the rooms of every add message under way.
  // A named wait: GCC 12 destroys a temporary awaited in place twice.
  WaitUntil allReceived{[this] { return static_cast<int>(m_allList.size()) >= roomListIdx; }};
  co_await allReceived;
  // Earlier batches stop here; the closing one redraws the list and lifts the blocker, so the view
  // is not rebuilt for each batch.
  if (!last) co_return;
  FilterListUpdate();
  Loading::Off();
}

RoomFilter PanelRoomList::CurrentFilter() const {
  RoomFilter f;
  if (const st00_GPSANTE01* a = PlaySetEntry(m_antiList, m_antiListIdx)) f.ante = Amount(*a);
  if (const st00_GPSOPTION01* o = PlaySetEntry(m_optionList, m_optionIdx)) f.option = o->nOPTIONIDX;
  if (const st00_GPSPLAYER01* p = PlaySetEntry(m_playerList, m_playerIdx)) f.playerCount = p->nCOUNT;
  // Index 0 of each list stands for no restriction, and so does an index with no entry behind it.
  f.anyAnte = m_antiListIdx == 0 || !PlaySetEntry(m_antiList, m_antiListIdx);
  f.anyOption = m_optionIdx == 0 || !PlaySetEntry(m_optionList, m_optionIdx);
  f.anyPlayer = m_playerIdx == 0 || !PlaySetEntry(m_playerList, m_playerIdx);
  f.type = m_typeIdx;
  return f;
}

// Lower keys come first in the list.
float PanelRoomList::SortKey(const st00_ROOM01& room, int mode) {
  const bool full = room.nCURCOUNT >= room.nMAXCOUNT;
  const float cur = static_cast<float>(room.nCURCOUNT);
  // Fewest players first, with full rooms pushed back: 1 of 4 gives 1, 3 of 4 gives 3 and 4 of 4
  // gives 8.
  if (mode == 1) return full ? 2 * cur : cur;
  // Fullest open rooms first, full ones after them: 3 of 4 gives -3, 1 of 4 gives -1 and 4 of 4
  // gives 4.
  if (mode == 2) return full ? cur : -cur;
  const float ante = static_cast<float>(NumberUtil::ToLong(room.stANTEMONEY));
  const float f = std::clamp(static_cast<float>(room.nMAXCOUNT - room.nCURCOUNT) / 100.0f, 0.0f, 1.0f);
  const float a = std::clamp((ante - 1.0f) / 9999999.0f, 0.0f, 1.0f);
  const float r = std::clamp(static_cast<float>(room.nROOMNO - 1) / 999.0f, 0.0f, 1.0f);
  // Each free seat, up to 100 of them, weighs 100 points, the ante up to 100 in all, and the room
  // number at most 1 the other way. Room 1 with two free seats and ante 1 gives 0 - 1200 - 10 =
  // -1210. More free seats, a higher ante and a lower number therefore move a room forward.
  return r - (10000.0f * f + 1000.0f) - (100.0f * a + 10.0f);
}

std::vector<st00_ROOM01> PanelRoomList::FilterAndSort(const std::vector<st00_ROOM01>& all, const RoomFilter& filter,
                                                      int mode) {
  // Each kept room's key once, with its place in the full list.
  std::vector<std::pair<float, const st00_ROOM01*>> keyed;
  // Pointers into the caller's list are sorted instead of rooms, so a room with its user list is
  // copied just once, at the end. The list must not change meanwhile.
  for (const st00_ROOM01& room : all) {
    if (!filter.anyAnte && NumberUtil::ToLong(room.stANTEMONEY) != filter.ante) continue;
    if (!filter.anyPlayer && room.nMAXCOUNT != filter.playerCount) continue;
    if (!filter.anyOption && room.nOPTIONIDX != filter.option) continue;
    if (filter.type == 1 && room.nLOCK != 0) continue;
    if (filter.type == 2 && room.nLOCK != 1) continue;
    keyed.emplace_back(SortKey(room, mode), &room);
  }
  // Only the keys are compared, and the stable sort leaves rooms with equal keys in their order in
  // the full list.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<st00_ROOM01> kept;
  kept.reserve(keyed.size());
  for (const auto& entry : keyed) kept.push_back(*entry.second);
  return kept;
}

void PanelRoomList::FilterListUpdate() {
  const RoomFilter filter = CurrentFilter();
  std::string anteLabel;
  // A non-zero ante is shown as a coloured short amount; a zero one falls back to the entry's own
  // name.
  if (filter.ante != 0) anteLabel = RichUtil::AddColor(NumberUtil::ToStringWithKMBT(filter.ante), kAnteColor);
  else if (const st00_GPSANTE01* a = PlaySetEntry(m_antiList, m_antiListIdx)) anteLabel = RichUtil::ConvertBBCodeToHTML(a->szFILTERNAME);
  SetLabels(lbAnte.get(), lbAnteTMP.get(), anteLabel);
  const st00_GPSOPTION01* o = PlaySetEntry(m_optionList, m_optionIdx);
  SetLabels(lbOption.get(), lbOptionTMP.get(), o ? RichUtil::ConvertBBCodeToHTML(o->szFILTERNAME) : std::string());
  const st00_GPSPLAYER01* p = PlaySetEntry(m_playerList, m_playerIdx);
  SetLabels(lbPlayer.get(), lbPlayerTMP.get(), p ? RichUtil::ConvertBBCodeToHTML(p->szFILTERNAME) : std::string());
  // The same index picks this icon and the sort mode used below.
  if (Image* e = emptyImage.get())
    if (const std::string* icon = PlaySetEntry(emptyIcon, m_currentEmptyFilter)) e->sprite = *icon;
  if (const std::string* type = PlaySetEntry(m_TypeList, m_typeIdx)) SetLabels(lbType.get(), lbTypeTMP.get(), *type);

  std::vector<st00_ROOM01> rooms = FilterAndSort(m_allList, filter, m_currentEmptyFilter);
  const bool none = rooms.empty();
  if (ScrollRect* s = scrollRect.get()) s->gameObject()->SetActive(!none);
  if (GameObject* n = noListImage.get()) n->SetActive(none);
  // An empty result is not passed on: the scroll view is hidden and the no-list image takes its
  // place.
  if (!none)
    if (GameRoomListController* list = gameRoomListController.get()) list->SetCellData(std::move(rooms));
}

void PanelRoomList::OnAnti() {
  // The filter buttons work on the rooms already received; nothing is requested from the server.
  m_antiListIdx = Next(m_antiListIdx, m_antiList.size());
  FilterListUpdate();
}
void PanelRoomList::OnOption() {
  m_optionIdx = Next(m_optionIdx, m_optionList.size());
  FilterListUpdate();
}
void PanelRoomList::OnPlayer() {
  m_playerIdx = Next(m_playerIdx, m_playerList.size());
  FilterListUpdate();
}
void PanelRoomList::OnType() {
  // Without type labels Initialize leaves the type list unfilled, and Next then keeps the index at
  // 0, which filters nothing.
  m_typeIdx = Next(m_typeIdx, m_TypeList.size());
  FilterListUpdate();
}
void PanelRoomList::OnEmpty() {
  // Cycles through the three sort modes 0, 1 and 2 of SortKey.
  m_currentEmptyFilter = (m_currentEmptyFilter + 1) % 3;
  FilterListUpdate();
}

void PanelRoomList::OnQuickPlay() {
  Loading::On(LobbyReq::kBlocker, nullptr);
  const st00_GPSPLAYER01* p = PlaySetEntry(m_playerList, m_playerIdx);
  const st00_GPSANTE01* a = PlaySetEntry(m_antiList, m_antiListIdx);
  const st00_GPSOPTION01* o = PlaySetEntry(m_optionList, m_optionIdx);
  // Sends the entries currently chosen as filters; a missing entry is sent as 0.
  LobbyReq::QuickJoin(p ? p->nCOUNT : 0, a ? a->nANTEMONEY_H : 0, a ? a->nANTEMONEY_L : 0, o ? o->nOPTIONIDX : 0);
}

void PanelRoomList::OnRefresh() {
  // Further presses are ignored until lockTime has passed, whether or not the server has answered
  // by then.
  if (m_lock) return;
  m_lock = true;
  if (Button* b = refreshButton.get()) b->SetInteractable(false);
  // The panel may be gone when the wait ends, so the callback goes through a Ref.
  Ref<PanelRoomList> self(this);
  StartChain(this).Wait(lockTime).Call([self] {
    if (PanelRoomList* panel = self.get()) {
      panel->m_lock = false;
      if (Button* b = panel->refreshButton.get()) b->SetInteractable(true);
    }
  });
  LobbyReq::RefreshRoomList();
}

void PanelRoomList::MakeRoom() {
  S_00_REQ_MAKEROOMINFO01 r;
  // Passes the current filters along with the request; a field without a chosen entry keeps its
  // default.
  if (const st00_GPSANTE01* a = PlaySetEntry(m_antiList, m_antiListIdx)) {
    r.nANTEMONEY_H = a->nANTEMONEY_H;
    r.nANTEMONEY_L = a->nANTEMONEY_L;
  }
  if (const st00_GPSOPTION01* o = PlaySetEntry(m_optionList, m_optionIdx)) r.nOPTIONIDX = o->nOPTIONIDX;
  if (const st00_GPSPLAYER01* p = PlaySetEntry(m_playerList, m_playerIdx)) r.nPLAYERCOUNT = p->nCOUNT;
  r.send();
}

void PanelRoomList::Close() { PopupClose(); }

// ---- PanelMakeRoom ----------------------------------------------------------

PanelMakeRoom::PanelMakeRoom() = default;

// Indexes anteList, not the server's list, because Initialize leaves some server entries out of
// it.
const st00_GPSANTE01* PanelMakeRoom::ChosenAnte() const { return PlaySetEntry(anteList, m_anteIdx); }

void PanelMakeRoom::Initialize(R_00_SHOW_MAKEROOMFORM01 info) {
  _info = std::move(info);
  // OK stays disabled until the ante loop below finds an ante whose button state is 1.
  if (Button* ok = btn_OK.get()) ok->SetInteractable(false);
  if (passwordAnteDesc) {
    // Looks for the smallest ante with nLOCK 1, starting from the largest 32-bit value. Antes 100
    // (nLOCK 0), 500 and 1000 (nLOCK 1) at places 0 to 2 give 500 and index 1; with no match the
    // index stays -1.
    passwordAnteLimitationCut = 2147483647;
    passwordAnteLimitationCutIndex = -1;
    for (std::size_t i = 0; i < _info.lANTELIST.size(); ++i) {
      const st00_GPSANTE01& a = _info.lANTELIST[i];
      if (a.nLOCK != 1 || Amount(a) > passwordAnteLimitationCut) continue;
      passwordAnteLimitationCut = Amount(a);
      passwordAnteLimitationCutIndex = static_cast<int>(i);
    }
  }
  auto collect = [](const std::vector<Ref<Toggle>>& toggles, std::vector<Ref<Text>>& labels) {
    labels.clear();
    // A missing toggle still gets an empty label entry, so labels and toggles share one index.
    for (auto& t : toggles) labels.emplace_back(t ? t->GetComponentInChildren<Text>(true) : nullptr);
  };
  collect(ante, anteText);
  collect(player, playerText);
  collect(option, optionText);

  anteList.clear();
  if (_info.nUSEFILTER_ANTE == 1) {
    // The second set of labels is used only when it has exactly one per toggle, as both are read
    // with the same index.
    const bool extra = additionalAnteText.size() == ante.size();
    std::size_t i = 0;
    // Here e walks the server's list from its second entry and i the toggles. Amounts 0, 100, 0,
    // 500 put 100 on toggle 0 and 500 on toggle 1, and anteList gets the same places.
    for (std::size_t e = 1; e < _info.lANTELIST.size() && i < ante.size(); ++e) {
      const st00_GPSANTE01& a = _info.lANTELIST[e];
      if (Amount(a) == 0) continue;
      const std::string label = NumberUtil::ToNumberString(Amount(a));
      if (Text* t = anteText[i].get()) t->text = label;
      if (extra && additionalAnteText[i]) additionalAnteText[i]->text = label;
      anteList.push_back(a);
      Toggle* tg = ante[i].get();
      if (a.nCURRENTSET == 1) {
        if (tg) tg->SetIsOn(true);
        // Set directly, so the choice holds even where the toggle is missing.
        m_anteIdx = static_cast<int>(i);
      }
      if (tg) tg->SetInteractable(a.nBTNSTATE == 1);
      if (a.nBTNSTATE == 1)
        if (Button* ok = btn_OK.get()) ok->SetInteractable(true);
      ++i;
    }
  }
  if (_info.nUSEFILTER_OPTION == 1) {
    for (std::size_t i = 0; i + 1 < _info.lOPTIONLIST.size() && i < option.size(); ++i) {
      // The first entry has no toggle, so toggle 2 shows entry 3; OnOk adds the same 1 when it
      // reads the choice back.
      const st00_GPSOPTION01& o = _info.lOPTIONLIST[i + 1];
      std::string name = RichUtil::ConvertBBCodeToHTML(o.szFILTERNAME);
      // Turns each "<br>" into a line break by overwriting its first character and erasing the
      // other three.
      for (std::size_t at = name.find("<br>"); at != std::string::npos; at = name.find("<br>", at + 1))
        name[at] = '\n', name.erase(at + 1, 3);
      if (Text* t = optionText[i].get()) t->text = name;
      if (o.nCURRENTSET == 1) {
        if (Toggle* tg = option[i].get()) tg->SetIsOn(true);
        m_optionIdx = static_cast<int>(i);
      }
    }
  }
  if (_info.nUSEFILTER_PLAYER == 1) {
    for (std::size_t i = 0; i + 1 < _info.lPLAYERLIST.size() && i < player.size(); ++i) {
      const st00_GPSPLAYER01& p = _info.lPLAYERLIST[i + 1];
      if (Text* t = playerText[i].get()) t->text = RichUtil::ConvertBBCodeToHTML(p.szFILTERNAME);
      if (p.nCURRENTSET == 1) {
        if (Toggle* tg = player[i].get()) tg->SetIsOn(true);
        m_playerIdx = static_cast<int>(i);
      }
    }
  }
  if (RichTextLabel* desc = passwordAnteDesc.get()) {
    std::string text = STM::Get("T_MAKEROOM_PASSWORD_CONDITION");
    const std::string gold = NumberUtil::ToNumberString(passwordAnteLimitationCut);
    // The search resumes after the inserted amount, so the new text is not scanned again.
    for (std::size_t at = text.find("@gold"); at != std::string::npos; at = text.find("@gold", at + gold.size()))
      text.replace(at, 5, gold);
    desc->text = text;
  }
  // Must follow the ante loop, since it depends on the ante chosen there.
  UpdatePasswordField();
}

void PanelMakeRoom::UpdatePasswordField() {
  Image* background = pwInputFieldImage.get();
  if (!background) return;
  const st00_GPSANTE01* a = ChosenAnte();
  const bool lockable = a && a->nLOCK != 0;
  background->sprite = lockable ? originPWInputFieldSprite : greyOutPWInputFieldSprite;
  if (InputField* field = passwordInputField.get()) {
    // Clears a password typed for a lockable ante, so that it is not sent with one that cannot be
    // locked.
    if (!lockable) field->SetText(std::string());
    field->SetInteractable(lockable);
  }
}

namespace {
int IndexIn(const std::vector<Ref<Toggle>>& toggles, const Toggle* tg) {
  for (std::size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i].get() == tg) return static_cast<int>(i);
  return -1;
}
}  // namespace

void PanelMakeRoom::OnAnte(Toggle* tg) {
  const int i = IndexIn(ante, tg);
  // A toggle outside the group leaves the choice unchanged.
  if (i < 0) return;
  m_anteIdx = i;
  UpdatePasswordField();
}

void PanelMakeRoom::OnAnteForToggleObjActive(Toggle* tg) {
  OnAnte(tg);
  // Shows the mark of the pressed toggle and hides the others by switching the graphic objects
  // themselves.
  for (auto& t : ante)
    if (t && t->graphic) t->graphic->gameObject()->SetActive(t.get() == tg);
}

void PanelMakeRoom::OnPlayer(Toggle* tg) {
  if (const int i = IndexIn(player, tg); i >= 0) m_playerIdx = i;
}

void PanelMakeRoom::OnOption(Toggle* tg) {
  if (const int i = IndexIn(option, tg); i >= 0) m_optionIdx = i;
}

// The order decides the message: "12a45" is NotDigits although it is also too long, and "123" is
// TooShort. "1234" is Private when the ante can be locked and AnteCut otherwise; an empty password
// means an open room.
PanelMakeRoom::PasswordCheck PanelMakeRoom::CheckPassword(const std::string& password, bool anteLockable) {
  if (password.empty()) return PasswordCheck::Open;
  const bool digits = std::all_of(password.begin(), password.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return PasswordCheck::NotDigits;
  if (password.size() > 4) return PasswordCheck::TooLong;
  if (password.size() < 4) return PasswordCheck::TooShort;
  return anteLockable ? PasswordCheck::Private : PasswordCheck::AnteCut;
}

const char* PanelMakeRoom::PasswordMessage(PasswordCheck check) {
  switch (check) {
    case PasswordCheck::TooLong:
      return "T_CREATE_PRIVATE_ROOM_LONG_PASSWORD_FAIL";
    case PasswordCheck::TooShort:
      return "T_CREATE_PRIVATE_ROOM_SHORT_PASSWORD_FAIL";
    case PasswordCheck::AnteCut:
      return "T_CREATE_PRIVATE_ROOM_ANTE_CUT_FAIL";
    case PasswordCheck::NotDigits:
      return "T_CREATE_PRIVATE_ROOM_DESC";
    // Open and Private let the room be made, so they have no message.
    default:
      return "";
  }
}

void PanelMakeRoom::OnOk() {
  const st00_GPSANTE01* a = ChosenAnte();
  const st00_GPSOPTION01* o = PlaySetEntry(_info.lOPTIONLIST, m_optionIdx + 1);
  const st00_GPSPLAYER01* p = PlaySetEntry(_info.lPLAYERLIST, m_playerIdx + 1);
  if (!a) return;  // no ante offered: nothing to make
  std::string password;
  // A form without a password field sends an empty password, which makes an open room.
  if (InputField* field = passwordInputField.get()) {
    password = field->text();
    const PasswordCheck check = CheckPassword(password, a->nLOCK != 0);
    if (check != PasswordCheck::Open && check != PasswordCheck::Private) {
      // A refused password ends here with a ticker message, and the form stays as it was for
      // another try.
      MessageScroll::PushMessage(STM::Get(PasswordMessage(check)), 5.0f, false, 0);
      return;
    }
  }
  LobbyReq::MakeRoom(a->nANTEMONEY_H, a->nANTEMONEY_L, o ? o->nOPTIONIDX : 0, p ? p->nCOUNT : 0, password);
}

// ---- PopupEnterPrivateGameRoom ----------------------------------------------

void PopupEnterPrivateGameRoom::OnRequestEnter() {
  Loading::On(LobbyReq::kBlocker, nullptr);
  InputField* field = passwordInputField.get();
  // The password goes out as typed, without the digit and length checks of the room-making form.
  LobbyReq::JoinRoom(currentRoomNumber, field ? field->text() : std::string());
  LobbyReq::RefreshRoomList();
}

/*
 * Runs the lobby screen: it collects the room list, filters and sorts it, and keeps the visible
 * rows up to date. InitRoomList starts a new list, AddRoomList appends to it, and once the last
 * part is in, FilterListUpdate draws it. The ante, player and type taps only change an index and
 * redraw from the rooms already held. Update asks for a new list at intervals and closes the
 * connection after a long idle time, until a touch asks again. The three filter indices are shared
 * by drawing, room making and quick play.
 */
#include "legacy_darez/lobby_panels/Darez1LobbyManager.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "comm/socket/GameSocket.h"
#include "comm/web/ImageCaches.h"
#include "core/Config.h"
#include "core/NumberUtil.h"
#include "core/RichUtil.h"
#include "core/TimeContainer.h"
#include "lobby/LobbyReq.h"
#include "lobby/main/ChannelManager.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Time.h"
#include "platform/ui/Input.h"
#include "shell/popup/Loading.h"
#include "shell/scene/cSceneManager.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"

using namespace platform;

namespace {

// Brings the two forms of an ante, the room's single field and the filter entry's high and low
// halves, to one 64-bit number so that they can be compared.
std::int64_t AnteOf(const st00_ROOM01& room) { return NumberUtil::ToLong(room.stANTEMONEY); }
std::int64_t AnteOf(const st00_GPSANTE01& a) { return NumberUtil::MakeInt64(a.nANTEMONEY_H, a.nANTEMONEY_L); }

// Null for an index outside the list, which happens while the lists are still empty. The pointer
// goes into the vector, so use it before the list is rebuilt.
template <class T>
const T* Entry(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// Rooms are the same row when their number and ante amount are equal.
struct RoomKey {
  std::int32_t no;
  std::int64_t ante;
  bool operator==(const RoomKey&) const = default;
};
// Must use the same two fields as the comparison, or equal keys could land in different buckets
// and a room would be added twice.
struct RoomKeyHash {
  std::size_t operator()(const RoomKey& k) const {
    return std::hash<std::int64_t>()(k.ante) * 31u + std::hash<std::int32_t>()(k.no);
  }
};
RoomKey KeyOf(const st00_ROOM01& room) { return {room.nROOMNO, AnteOf(room)}; }

std::string WithoutBreaks(std::string s) {
  // Searches from the start after each removal, so a break formed by the removal itself goes too:
  // "<b<br>r>" ends up empty.
  for (std::size_t at = s.find("<br>"); at != std::string::npos; at = s.find("<br>")) s.erase(at, 4);
  return s;
}

constexpr Color kSelectedAnteColor{1.0f, 0xC9 / 255.0f, 0x37 / 255.0f, 1};

}  // namespace

// ---- Darez1AnteButtonInfo -----------------------------------------------------

void Darez1AnteButtonInfo::SetImageAndText(const std::string& sprite, const std::string& font, Color color) {
  if (Image* image = anteImage.get()) image->sprite = sprite;
  if (Text* text = anteText.get()) {
    text->font = font;
    text->color = color;
  }
}

// ---- Filtering and ordering -----------------------------------------------------

bool Darez1LobbyManager::Passes(const st00_ROOM01& room, const Darez1RoomFilter& f) {
  // Index 0 of the ante and player filters lets every room through. Otherwise the match is exact:
  // a player filter of 3 wants 3 players seated now, not 3 seats.
  if (f.anteIdx != 0 && AnteOf(room) != f.ante) return false;
  if (f.playerIdx != 0 && room.nCURCOUNT != f.playerCount) return false;
  switch (f.typeIdx) {
    case static_cast<int>(ERoomType::All): return true;
    case static_cast<int>(ERoomType::Normal): return room.nLOCK == 0;
    case static_cast<int>(ERoomType::Secret): return room.nLOCK == 1;
    default: return false;
  }
}

// Smaller keys come first, so rooms with more free seats lead, then higher antes, then higher room
// numbers. One free seat is worth 1000, the whole ante range 200 and the room number at most 1, so
// a lower criterion cannot outweigh a seat. At the lowest ante and room number, 5 free seats give
// -6020 and a full room gives -1020. Beyond 10 free seats, an ante of 10 million or room number
// 4000 the key stops changing.
float Darez1LobbyManager::SortKey(const st00_ROOM01& room) {
  const float f = std::clamp(static_cast<float>(room.nMAXCOUNT - room.nCURCOUNT) / 10.0f, 0.0f, 1.0f);
  const float m = std::clamp((static_cast<float>(AnteOf(room)) - 1.0f) / (10000000.0f - 1.0f), 0.0f, 1.0f);
  const float r = std::clamp((static_cast<float>(room.nROOMNO) - 1.0f) / (4000.0f - 1.0f), 0.0f, 1.0f);
  return -(10000.0f * f + 1000.0f) - (200.0f * m + 20.0f) - r;
}

std::vector<st00_ROOM01> Darez1LobbyManager::FilterAndOrder(const std::vector<st00_ROOM01>& all,
                                                            const Darez1RoomFilter& filter) {
  std::vector<std::pair<float, const st00_ROOM01*>> keyed;
  keyed.reserve(all.size());
  for (const st00_ROOM01& room : all)
    if (Passes(room, filter)) keyed.emplace_back(SortKey(room), &room);
  // Stable, so rooms with equal keys keep their incoming order and do not swap places on each
  // refresh.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<st00_ROOM01> out;
  out.reserve(keyed.size());
  for (const auto& k : keyed) out.push_back(*k.second);
  return out;
}

// Updates the visible rows to match next. With A and B shown and B and C arriving, B is
// overwritten in place, A is removed, C is appended, and the result is sorted again. next must be
// a different vector from shown, because pointers into it are held while shown changes.
void Darez1LobbyManager::MergeInto(std::vector<st00_ROOM01>& shown, const std::vector<st00_ROOM01>& next,
                                   const Darez1RoomFilter& filter) {
  // The first visible entry of each room, and the rooms the new list holds.
  std::unordered_map<RoomKey, std::size_t, RoomKeyHash> firstShown;
  firstShown.reserve(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) firstShown.try_emplace(KeyOf(shown[i]), i);
  std::unordered_set<RoomKey, RoomKeyHash> inNext;
  inNext.reserve(next.size());
  std::vector<const st00_ROOM01*> added;
  for (const st00_ROOM01& room : next) {
    const RoomKey key = KeyOf(room);
    inNext.insert(key);
    if (auto it = firstShown.find(key); it != firstShown.end()) shown[it->second] = room;
    else added.push_back(&room);
  }
  // Removal has to follow the overwriting above, because erasing shifts the positions stored in
  // firstShown.
  std::erase_if(shown, [&](const st00_ROOM01& room) { return !inNext.contains(KeyOf(room)); });
  for (const st00_ROOM01* room : added) shown.push_back(*room);
  std::vector<st00_ROOM01> ordered = FilterAndOrder(shown, filter);
  // Filtering can only drop rows, so this shrinks the list or leaves its size alone; the sorted
  // rows then replace what is left.
  shown.resize(ordered.size());
  std::move(ordered.begin(), ordered.end(), shown.begin());
}

// Turns the chosen indices into values. An index without an entry leaves the filter's default
// value in place.
Darez1RoomFilter Darez1LobbyManager::CurrentFilter() const {
  Darez1RoomFilter f;
  f.anteIdx = m_antiListIdx;
  if (const st00_GPSANTE01* a = Entry(m_antiList, m_antiListIdx)) f.ante = AnteOf(*a);
  f.playerIdx = m_playerIdx;
  if (const st00_GPSPLAYER01* p = Entry(m_playerList, m_playerIdx)) f.playerCount = p->nCOUNT;
  f.typeIdx = m_typeIdx;
  return f;
}

// ---- Screen -------------------------------------------------------------------

RectTransform* Darez1LobbyManager::Content() const {
  ScrollRect* s = scrollRect.get();
  return s ? s->content.get() : nullptr;
}

void Darez1LobbyManager::SetAnteLook(int index, bool selected) {
  if (index < 0 || index >= static_cast<int>(anteButtonList.size())) return;
  // Button 0 has its own pair of sprites; the others share one pair. An index outside the list was
  // already ignored above.
  const std::string& sprite =
      index == 0 ? (selected ? selectedAllSprite : normalAllSprite) : (selected ? selectedSprite : normalSprite);
  anteButtonList[static_cast<std::size_t>(index)].SetImageAndText(
      sprite, selected ? anteSelectedOutlineFont : anteNormalOutlineFont, selected ? anteSelectedColor : anteNormalColor);
}

void Darez1LobbyManager::OnEnable() {
  // Takes up the choice that OnAnte stored, so the selected ante survives the screen being
  // disabled and enabled.
  m_antiListIdx = StoredAnteSelectedIndex;
  for (int i = 0; i < static_cast<int>(anteButtonList.size()); ++i)
    if (i != m_antiListIdx) SetAnteLook(i, false);
  SetAnteLook(m_antiListIdx, true);
  // The list is not requested here when the last scene's name contains "44".
  if (gameObject()->activeInHierarchy() && cSceneManager::lastSceneName.find("44") == std::string::npos)
    RequestListWithBlocker();
  for (const Darez1AnteButtonInfo& b : anteButtonList)
    if (Button* button = b.anteButton.get()) anteButtonPosList.push_back(button->transform()->localPosition());
}

// Replaces the rooms but draws nothing yet: the rows on screen stay until AddRoomList has the last
// part. The scroll height is noted now so that FilterListUpdate can put it back after the redraw.
void Darez1LobbyManager::InitRoomList(const R_00_SHOW_ROOMLIST01& info) {
  m_allList = info.lROOMLIST;
  if (TavriImageCache* cache = TavriImageCache::Instance()) cache->ClearQueue();
  if (RectTransform* c = Content()) cachedYPosition = c->anchoredPosition().y;
  BuildFilters();
}

void Darez1LobbyManager::BuildFilters() {
  m_antiList.clear();
  if (ChannelManager_New* channel = ChannelManager_New::Instance(); channel && channel->_info)
    m_antiList = channel->_info->lANTELIST;
  // Starts at 1 because button 0 keeps its own label. Surplus antes or surplus buttons are left
  // alone.
  for (std::size_t i = 1; i < m_antiList.size() && i < anteButtonList.size(); ++i)
    if (Text* t = anteButtonList[i].anteText.get()) t->text = NumberUtil::ToStringWithKMBT(AnteOf(m_antiList[i]));

  const int language = Config::getInt(CONFIGIDX::LANGUAGE);
  // The player names are translated texts, so they are rebuilt only when the language changes;
  // otherwise the list from the last call is kept.
  if (language != lastTimeLanguage) m_playerList.clear();
  if (m_playerList.empty()) {
    for (int n : m_playerFilterList) {
      st00_GPSPLAYER01 p;
      p.nCOUNT = n;
      p.nCURRENTSET = 0;
      p.nCOLOR = 0;
      if (n == 0) p.szFILTERNAME = STM::Get("T_PLAYER");
      else if (n == 1) p.szFILTERNAME = "1 " + STM::Get("T_ROOM_FILTER_PLAYER_COUNT");
      else p.szFILTERNAME = std::to_string(n) + " " + STM::Get("T_PLAYER");
      m_playerList.push_back(std::move(p));
    }
  }
  lastTimeLanguage = language;

  m_TypeList.clear();
  if (lbTypeTMP) {
    // m_typeIdx picks a name here and is also compared with ERoomType in Passes, so the order of
    // these names must follow that enum.
    m_TypeList = {STM::Get("T_ROOM_FILTER_TYPE"), STM::Get("T_TYPE_NORMAL"), STM::Get("T_TYPE_PRIVATE")};
    m_privateTypeIndex = 2;
  }
}

void Darez1LobbyManager::RequestListWithBlocker() {
  Loading::On(LobbyReq::kBlocker, nullptr);
  // Remembers that this screen raised the blocker, so that AddRoomList takes down only that one. A
  // periodic refresh does not set it and leaves a blocker raised by quick play standing.
  m_listBlockerShown = true;
  LobbyReq::RoomList(true);
}

void Darez1LobbyManager::AddRoomList(const R_00_ADD_ROOMLIST01& info) {
  m_allList.insert(m_allList.end(), info.lROOMLIST.begin(), info.lROOMLIST.end());
  // A part whose last room still has users means that more follows. An empty part, or one ending
  // in a room without users, completes the list and lets it be drawn.
  if (!info.lROOMLIST.empty() && !info.lROOMLIST.back().lUSERLIST.empty()) return;
  FilterListUpdate(false);
  // The list is whole: the blocker this screen raised for it goes, so the
  // screen does not stay covered until the blocker's time-out.
  if (m_listBlockerShown) {
    m_listBlockerShown = false;
    Loading::Off();
  }
}

void Darez1LobbyManager::FilterListUpdate(bool bIsPositionReset) {
  const Darez1RoomFilter filter = CurrentFilter();
  if (RichTextLabel* label = lbAnteTMP.get()) {
    // A non-zero ante is printed as a shortened amount in the selected look. For 0 the entry's own
    // name is shown instead, with its line breaks removed to keep it on one line.
    if (filter.ante != 0) {
      label->text = NumberUtil::ToStringWithKMBT(filter.ante);
      label->font = anteBetSelectedFont;
      label->color = kSelectedAnteColor;
    } else {
      const st00_GPSANTE01* a = Entry(m_antiList, m_antiListIdx);
      label->text = a ? WithoutBreaks(RichUtil::ConvertBBCodeToHTML(a->szFILTERNAME)) : std::string();
      label->font = anteChooseBetFont;
      label->color = Color::black();
    }
  }
  if (RichTextLabel* label = lbPlayerTMP.get())
    if (const st00_GPSPLAYER01* p = Entry(m_playerList, m_playerIdx))
      label->text = RichUtil::ConvertBBCodeToHTML(p->szFILTERNAME);
  if (RichTextLabel* label = lbTypeTMP.get())
    if (const std::string* type = Entry(m_TypeList, m_typeIdx)) label->text = *type;

  std::vector<st00_ROOM01> rooms = FilterAndOrder(m_allList, filter);
  // Leaves before the merge, so the controller keeps its old rows behind the hidden view; the next
  // list that is not empty is merged into them.
  if (rooms.empty()) {
    if (ScrollRect* s = scrollRect.get()) s->gameObject()->SetActive(false);
    if (GameObject* n = noListImage.get()) n->SetActive(true);
    return;
  }
  if (ScrollRect* s = scrollRect.get()) s->gameObject()->SetActive(true);
  if (GameObject* n = noListImage.get()) n->SetActive(false);
  if (GameRoomListController* list = gameRoomListController.get()) {
    // Merges into the controller's own vector instead of replacing it; ReloadData must follow, or
    // the cells would go on showing the old data.
    MergeInto(list->MutableCellData(), rooms, filter);
    list->ReloadData(false);
  }
  if (RectTransform* c = Content()) c->SetAnchoredPosition({c->anchoredPosition().x, cachedYPosition});
  // The screen may be destroyed during the wait, so the callback holds a Ref and checks it again
  // before touching anything.
  Ref<Darez1LobbyManager> self(this);
  StartChain(this).Wait(0.01f).Call([self, bIsPositionReset] {
    Darez1LobbyManager* m = self.get();
    RectTransform* c = m ? m->Content() : nullptr;
    if (!c) return;
    if (bIsPositionReset) c->SetAnchoredPosition({0, 0});
    else c->SetAnchoredPosition({c->anchoredPosition().x, c->anchoredPosition().y + 0.1f});
    // Raises the scroll event by hand, so that its listeners react to the position just set even
    // though nobody dragged the list.
    if (ScrollRect* s = m->scrollRect.get()) s->onValueChanged.Invoke(s->normalizedPosition());
  });
}

void Darez1LobbyManager::OnAnte(int buttonIndex) {
  // Saved before the index changes, because AnteButtonAnimation compares the two to see whether
  // the selection really moved.
  prevSelectedAnteIndex = m_antiListIdx;
  m_antiListIdx = StoredAnteSelectedIndex = buttonIndex;
  if (ScrollRect* s = scrollRect.get()) s->StopMovement();
  if (RectTransform* c = Content()) {
    Vector3 p = c->position();
    p.y = 0;
    c->SetPosition(p);
  }
  // After an idle close or a lost connection the rooms held here may be old, so a new list is
  // requested; the redraw below still uses the old one meanwhile.
  if (bAfk || GameSocket::GetDisconnect()) RequestListWithBlocker();
  for (int i = 0; i < static_cast<int>(anteButtonList.size()); ++i)
    if (i != buttonIndex) SetAnteLook(i, false);
  StartCoroutine(AnteButtonAnimation(buttonIndex));
  FilterListUpdate(true);
}

// Makes the button hop twice within four moves: with a rest height of 10 and a yModMoveValue of 5
// it goes 10, 15, 10, 15, 10. Each move takes its duration from the stack, which is made for
// exactly four.
Routine Darez1LobbyManager::AnteButtonAnimation(int buttonIndex) {
  TimeContainer::ContainClear(anteAnimTimeKeyString, false);
  TimeContainer::Stack stack(4, moveTime, anteAnimTimeKeyString);
  if (buttonIndex != prevSelectedAnteIndex) SetAnteLook(buttonIndex, true);
  if (buttonIndex < 0 || buttonIndex >= static_cast<int>(anteButtonList.size()) ||
      buttonIndex >= static_cast<int>(anteButtonPosList.size()))
    co_return;
  Ref<Button> button = anteButtonList[static_cast<std::size_t>(buttonIndex)].anteButton;
  const Vector3 o = anteButtonPosList[static_cast<std::size_t>(buttonIndex)];
  const Vector3 u{o.x, o.y + yModMoveValue, o.z};
  for (int step = 0; step < 4; ++step) {
    // Checked before every move, since the button can be destroyed while the previous one is
    // awaited.
    if (!button) co_return;
    Coroutine move = CC::MoveLocal(button.get(), step % 2 == 0 ? o : u, step % 2 == 0 ? u : o, stack.Pop());
    co_await move;
  }
  // Sets the exact rest position, so that small errors from the moves do not add up over many
  // taps.
  if (Button* b = button.get()) b->transform()->SetLocalPosition(o);
}

void Darez1LobbyManager::OnType() {
  // Steps to the next type and wraps: with three types, index 2 goes back to 0. The empty check
  // also prevents a division by zero.
  if (!m_TypeList.empty()) m_typeIdx = (m_typeIdx + 1) % static_cast<int>(m_TypeList.size());
  FilterListUpdate(true);
}

void Darez1LobbyManager::OnPlayer() {
  if (!m_playerList.empty()) m_playerIdx = (m_playerIdx + 1) % static_cast<int>(m_playerList.size());
  FilterListUpdate(true);
}

// Asks for the room-making info with the ante and player count now chosen as filters. A filter
// without an entry leaves the message's default.
void Darez1LobbyManager::MakeRoom() {
  S_00_REQ_MAKEROOMINFO01 r;
  if (const st00_GPSANTE01* a = Entry(m_antiList, m_antiListIdx)) {
    r.nANTEMONEY_H = a->nANTEMONEY_H;
    r.nANTEMONEY_L = a->nANTEMONEY_L;
  }
  if (const st00_GPSPLAYER01* p = Entry(m_playerList, m_playerIdx)) r.nPLAYERCOUNT = p->nCOUNT;
  r.nOPTIONIDX = 0;
  r.send();
}

void Darez1LobbyManager::OnQuickPlay() {
  // This blocker is not noted in m_listBlockerShown, so an incoming room list does not remove it
  // while the join is under way.
  Loading::On(LobbyReq::kBlocker, nullptr);
  const st00_GPSPLAYER01* p = Entry(m_playerList, m_playerIdx);
  const st00_GPSANTE01* a = Entry(m_antiList, m_antiListIdx);
  LobbyReq::QuickJoin(p ? p->nCOUNT : 0, a ? a->nANTEMONEY_H : 0, a ? a->nANTEMONEY_L : 0, 0);
}

void Darez1LobbyManager::Update() {
  if (!gameObject()->activeInHierarchy()) return;
  currentTime += Time::deltaTime();
  AFKCurrentTime += Time::deltaTime();
  // While idle-closed or disconnected the timer keeps growing but nothing is sent, because a
  // request would open the connection again.
  if (currentTime >= updateExecutePeriodTime && !GameSocket::GetDisconnect() && !bAfk) {
    currentTime = 0;
    LobbyReq::RoomList(false);
  }
  CheckAfk();
  if (Input::GetMouseButtonDown(0) || Input::touchCount() > 0) OnActivity();
}

// Acts once per idle spell: bAfk stays set until OnActivity clears it, so the connection is not
// closed again on every frame.
void Darez1LobbyManager::CheckAfk() {
  if (bAfk || AFKCurrentTime < AFKLimitTime) return;
  bAfk = true;
  GameSocket::End();
}

void Darez1LobbyManager::OnActivity() {
  if (!gameObject()->activeInHierarchy()) return;
  const bool wasAfk = bAfk;
  AFKCurrentTime = 0;
  bAfk = false;
  // The idle close left the list stale: the request reopens the connection.
  if (wasAfk) {
    // The period ran on during the idle time; without this restart Update could send a second
    // request right after this one.
    currentTime = 0;
    LobbyReq::RoomList(false);
  }
}

void Darez1LobbyManager::ResetScroll() {
  // Moves the content to the top at once and keeps its horizontal position; the filters and the
  // rows are not touched.
  if (RectTransform* c = Content()) c->SetAnchoredPosition({c->anchoredPosition().x, 0});
}

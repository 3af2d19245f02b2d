/*
 * Plays the emoticons that players send, using two pools of display items that are borrowed and
 * given back. A show message fills the pools on first use, then Play finds the sender's anchor,
 * asks the crowd to bring the sender in if there is none, takes an item, and waits for its
 * animation. An item returns to its stack when its play ends or when it is disabled. The playing
 * maps decide which items are out, and the generation count decides which play may return one.
 */
#include "lobby/chat/LobbyEmoticon.h"

#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "lobby/LobbyReq.h"
#include "lobby/chat/LobbyChat.h"
#include "lobby/chat/LobbyChatLinks.h"
#include "platform/engine/Chain.h"
#include "platform/ui/RectTransform.h"
#include "shell/tween/CC.h"
#include "wire/lobby/LobbyChatMessages.h"
#include "wire/lobby/ProfileMessages.h"

using platform::Transform;

namespace {

// Reparents without keeping the world position, so the item's own local scale survives, then
// centres it on the anchor.
template <class Item>
void Anchor(Item* item, Transform* anchor) {
  item->transform()->SetParent(anchor, false);
  if (auto* rect = item->gameObject()->template GetComponent<platform::RectTransform>())
    rect->SetAnchoredPosition({0, 0});
  else
    item->transform()->SetLocalPosition({0, 0, 0});
}

// The maps are keyed by anchor, so finding an item's anchor means a search; null means the item is
// not playing.
template <class Map, class Item>
Transform* AnchorOf(const Map& playing, const Item* item) {
  for (const auto& [anchor, playingItem] : playing)
    if (playingItem.get() == item) return anchor;
  return nullptr;
}

// The item already playing on the anchor, else one from the free stack (shown
// and recorded for the anchor); none when every item is busy.
template <class Map, class Stack>
auto Take(Map& playing, Stack& stack, Transform* anchor) -> typename Stack::value_type {
  // A second emoticon from the same player reuses the item and replaces the running one. If the
  // recorded item has been destroyed, a fresh one takes over its entry below.
  if (auto it = playing.find(anchor); it != playing.end() && it->second) return it->second;
  while (!stack.empty()) {
    auto item = stack.back();
    stack.pop_back();
    // Items destroyed while on the stack are dropped here and the next one is tried.
    if (!item) continue;
    item->gameObject()->SetActive(true);
    playing[anchor] = item;
    return item;
  }
  return {};
}

template <class Map, class Stack, class Item>
void GiveBack(Map& playing, Stack& stack, Item* item, Transform* parent) {
  Transform* anchor = AnchorOf(playing, item);
  // Several paths may return the same item, so a return for one that is not playing does nothing.
  if (!anchor) return;
  // The entry must go before the item is deactivated. SetActive(false) calls OnDisable, which
  // comes back into this function; with the entry gone that nested call stops at the check above,
  // otherwise the item would land on the stack twice.
  playing.erase(anchor);
  item->transform()->SetParent(parent, false);
  item->gameObject()->SetActive(false);
  stack.emplace_back(item);
}

}  // namespace

// ---- Display items ---------------------------------------------------------------

platform::Coroutine LobbyEmoticonItem::Play(const EmoticonInfoSet& set) {
  StopAllCoroutines();
  ++generation;
  if (!graphic) return {};
  graphic->color = platform::Color::white();
  graphic->skeletonDataAsset = set.spine;
  graphic->material = set.material;
  // True forces a rebuild, needed because a reused item still holds the skeleton of its previous
  // emoticon.
  graphic->Initialize(true);
  if (!graphic->valid()) return {};
  // The animation is started without looping, so that it completes and the wait in Run can end.
  return StartCoroutine(Run(graphic->AnimationState().SetAnimation(0, set.animationName, false)));
}

platform::Routine LobbyEmoticonItem::Run(platform::TrackEntryRef entry) {
  if (entry && entry->Animation()) co_await platform::WaitForSpineAnimationComplete(entry);
}

// Covers an item that is hidden from outside, for example along with the figure it plays on.
void LobbyEmoticonItem::OnDisable() {
  if (LobbyEmoticon* panel = LobbyEmoticon::Instance()) panel->ReturnItem(this);
}

platform::Coroutine LobbyEmoticonItemOld::Play(const EmoticonOldInfoSet& set) {
  StopAllCoroutines();
  ++generation;
  gameObject()->SetActive(true);
  return StartCoroutine(Run(set.sprites));
}

// Takes the frames by value, because the routine outlives the call that started it. With four
// frames it lasts 3 x 4 x 0.1 = 1.2 seconds plus a fade-out of 0.2.
platform::Routine LobbyEmoticonItemOld::Run(std::vector<std::string> sprites) {
  if (!image || sprites.empty()) co_return;
  image->sprite = sprites.front();
  // Sized by the first frame only; later frames are drawn at that size.
  image->SetNativeSize();
  image->SetAlpha(0);
  // Not awaited, so the fade-in overlaps the first frames.
  CC::AlphaTween(image.get(), 1, TimeContainer(kFadeSeconds));
  for (int pass = 0; pass < roopTime; ++pass) {
    for (const std::string& frame : sprites) {
      co_await platform::WaitForSeconds{delayTime};
      // The item can be destroyed during the wait.
      if (!image) co_return;
      image->sprite = frame;
    }
  }
  co_await CC::AlphaTween(image.get(), 0, TimeContainer(kFadeSeconds));
}

void LobbyEmoticonItemOld::OnDisable() {
  if (LobbyEmoticon* panel = LobbyEmoticon::Instance()) panel->ReturnItemOld(this);
}

// ---- Panel -----------------------------------------------------------------------

void LobbyEmoticon::OnEnable() { SetTab(Config::getInt(CONFIGIDX::USER_EMOTICON_TAB)); }

void LobbyEmoticon::OnDisable() { Config::setInt(CONFIGIDX::USER_EMOTICON_TAB, tabidx); }

// The open page's own tab button is disabled. idx must be 0 or 1: any other value hides both pages
// and disables both buttons. The null checks allow a call before the panel is fully built.
void LobbyEmoticon::SetTab(int idx) {
  tabidx = idx;
  if (tab1) tab1->SetInteractable(idx == 1);
  if (tab2) tab2->SetInteractable(idx == 0);
  if (emoticon1) emoticon1->SetActive(idx == 0);
  if (emoticon2) emoticon2->SetActive(idx == 1);
}

// Only sends the request and hides the panel and backdrop. Nothing plays here; that happens when a
// show message reaches PlayEmoticon.
void LobbyEmoticon::EmoticonReq(int idx) {
  LobbyReq::ChatEmoticon(idx);
  gameObject()->SetActive(false);
  if (LobbyChattingPopup* popup = LobbyChattingPopup::Instance())
    if (popup->backPad) popup->backPad->SetActive(false);
}

// Idle items are kept beside the panel, or under it when it has no parent.
Transform* LobbyEmoticon::PoolParent() const {
  Transform* parent = transform()->parent();
  return parent ? parent : transform();
}

void LobbyEmoticon::Initialize() {
  if (m_IsInitialized) return;
  // Set before the pools are filled, so they are built once; a template missing at that time
  // leaves its pool empty.
  m_IsInitialized = true;
  const float s = initEmoticonScale;
  for (int i = 0; i < kPoolSize && itemTemplate; ++i) {
    platform::GameObject* o = platform::Instantiate(itemTemplate, PoolParent());
    auto* item = o ? o->GetComponent<LobbyEmoticonItem>() : nullptr;
    if (!item) continue;
    o->transform()->SetLocalScale({s, s, s});
    o->SetActive(false);
    m_emoticonStack.emplace_back(item);
  }
  for (int i = 0; i < kPoolSize && itemOldTemplate; ++i) {
    platform::GameObject* o = platform::Instantiate(itemOldTemplate, PoolParent());
    auto* item = o ? o->GetComponent<LobbyEmoticonItemOld>() : nullptr;
    if (!item) continue;
    o->SetActive(false);
    m_emoticonOldStack.emplace_back(item);
  }
}

void LobbyEmoticon::PlayEmoticon(const R_00_SHOW_LOBBYEMOTICON01& m) { PlayEmoticon(m.szNICK, m.nEMOTICONIDX); }
void LobbyEmoticon::PlayEmoticon(const R_00_SHOW_LOBBYEMOTICON02& m) { PlayEmoticon(m.stUSER.szNICK, m.nEMOTICONIDX); }

void LobbyEmoticon::PlayEmoticon(const std::string& nick, int index) {
  Initialize();
  platform::Ref<LobbyEmoticon> self(this);
  // Runs on a chain instead of as the panel's coroutine, since EmoticonReq has usually just
  // deactivated the panel. The Ref covers a panel destroyed before the step runs.
  platform::StartChain().Play([self, nick, index]() -> platform::Routine {
    if (LobbyEmoticon* panel = self.get()) return panel->Play(nick, index);
    return {};
  });
}

// An empty nick is never taken for the player's own. Null means that nobody on screen shows this
// player.
Transform* LobbyEmoticon::FindAnchor(const std::string& nick) const {
  const auto& info = cGlobalInfos::GetMainMyInfo();
  if (info && !nick.empty() && info->szNICK == nick) return myTransform.get();
  return LobbyChatLinks::FindCrowdTransform ? LobbyChatLinks::FindCrowdTransform(nick) : nullptr;
}

platform::Routine LobbyEmoticon::Play(std::string nick, int index) {
  platform::Ref<LobbyEmoticon> self(this);
  platform::Ref<Transform> anchor(FindAnchor(nick));
  if (!anchor && LobbyChatLinks::SwapCrowd) {
    // Waits for the crowd to bring the player in, then looks again; the panel may be gone by then.
    co_await LobbyChatLinks::SwapCrowd(nick);
    if (!self) co_return;
    anchor = FindAnchor(nick);
  }
  // Negative indices must stop here, before the casts to an unsigned type below.
  if (!anchor || index < 0) co_return;

  if (index < kSkeletalFrom) {
    if (index >= static_cast<int>(emoticonOldList.size())) co_return;
    platform::Ref<LobbyEmoticonItemOld> item = Take(m_playingOldList, m_emoticonOldStack, anchor.get());
    if (!item) co_return;
    Anchor(item.get(), anchor.get());
    platform::Coroutine play = item->Play(emoticonOldList[static_cast<std::size_t>(index)]);
    // Read after Play, which raises it. If this play gets 1 and a newer one on the same item makes
    // it 2, the check after the wait fails and the item stays with the newer play.
    const int generation = item->generation;
    co_await play;
    if (self && item && item->generation == generation) ReturnItemOld(item.get());
    co_return;
  }

  // Index 14, for example, is entry 2 of emoticonList.
  const std::size_t set = static_cast<std::size_t>(index - kSkeletalFrom);
  if (set >= emoticonList.size()) co_return;
  platform::Ref<LobbyEmoticonItem> item = Take(m_playingList, m_emoticonStack, anchor.get());
  if (!item) co_return;
  Anchor(item.get(), anchor.get());
  platform::Coroutine play = item->Play(emoticonList[set]);
  const int generation = item->generation;
  co_await play;
  if (self && item && item->generation == generation) ReturnItem(item.get());
}

void LobbyEmoticon::ReturnItem(LobbyEmoticonItem* item) { GiveBack(m_playingList, m_emoticonStack, item, PoolParent()); }

void LobbyEmoticon::ReturnItemOld(LobbyEmoticonItemOld* item) {
  GiveBack(m_playingOldList, m_emoticonOldStack, item, PoolParent());
}

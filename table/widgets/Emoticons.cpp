/*
 * Plays emoticons on seats, as sprite frames or skeletal animations, and throws them from one seat
 * to another. The handlers at the end read a message, turn nicks into seat views and pick a player
 * by index; the players run coroutines on pooled items. Items and seats can vanish while a
 * coroutine waits, so Refs are held and tested again afterwards. The seat players map each view to
 * its running item, which lets a new emoticon replace the old one. Throws keep a list of flying
 * objects instead, from which their draw order follows.
 */
#include "table/widgets/Emoticons.h"

#include <algorithm>

#include "core/Config.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/services/Device.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Selectable.h"
#include "comm/socket/SubGameSocket.h"
#include "shell/skeletal/SpineEffect.h"
#include "shell/tween/CC.h"
#include "table/Common_SendPk.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"
#include "wire/room/CommonIdMessages.h"

namespace {

using platform::GameObject;
using platform::Vector3;

constexpr int kSeatOrder = 30;

platform::Routine WaitSeconds(float s) { co_await platform::WaitForSeconds{s}; }

// Needs both the flag from the caller and the player's vibration setting at 1.
void VibrateFor(bool isMe) {
  if (isMe && Config::getInt(CONFIGIDX::VIBRATE) == 1) platform::Device::Vibrate();
}

}  // namespace

// ---- Pooled sprites ------------------------------------------------------------

void SpritePoolItem::Awake() {
  if (!render) render = GetComponent<platform::SpriteRenderer>();
  // The callbacks hold a Ref and not a bare pointer, so a message arriving after the item is gone
  // does nothing.
  platform::Ref<SpritePoolItem> self(this);
  RegisterMessage("OnPop", [self](const platform::Value& v) {
    // A payload that is not a string counts as an empty sprite name.
    if (SpritePoolItem* s = self.get()) s->OnPop(v.is<std::string>() ? v.as<std::string>() : std::string());
  });
  RegisterMessage("Clear", [self](const platform::Value&) {
    if (SpritePoolItem* s = self.get()) s->Clear();
  });
}

void SpritePoolItem::OnPop(const std::string& sprite) {
  if (platform::SpriteRenderer* r = render.get()) r->sprite = sprite;
}

void SpritePoolItem::SetSortingLayer(const std::string& layer, int order) {
  if (platform::SpriteRenderer* r = render.get()) {
    r->sortingLayerName = layer;
    r->sortingOrder = order;
  }
}

void SpritePoolItem::Clear() {
  if (platform::SpriteRenderer* r = render.get()) {
    r->sprite.clear();
    // Fades leave an item at alpha 0; white makes it visible for its next use.
    r->color = platform::Color::white();
  }
}

void SpritePoolItem::Back() { ResourcePool::Push(this); }
void MyPlayerSpritePoolItem::Back() { ResourcePool::Push(this); }

platform::Template SpritePoolItem::MakeTemplate(const std::string& name) {
  // The name is captured by value because the builder can run long after this call has returned.
  return platform::Template(name, [name](platform::Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    auto* r = root->AddComponent<platform::SpriteRenderer>();
    r->sortingLayerName = "WorldForward";
    root->transform()->SetLocalScale({4, 4, 1});
    // Only this exact name builds the player variant; any other name gets the plain item.
    if (name == "MyPlayerSpritePoolItem") root->AddComponent<MyPlayerSpritePoolItem>()->render = r;
    else root->AddComponent<SpritePoolItem>()->render = r;
    return root;
  });
}

// ---- Sprite seat emoticons -----------------------------------------------------

void GameSpriteEmoticon::ClearPrevEmoticon(const std::string& nick) {
  GamePlayer* view = GamePlayer::OfNick(nick);
  // A nick with no seat gives a null view, which is never stored as a key, so the search just
  // misses.
  auto it = m_playing.find(view);
  if (it == m_playing.end()) return;
  // Copied before the erase, which destroys the map's own Ref.
  platform::Ref<MyPlayerSpritePoolItem> item = it->second;
  m_playing.erase(it);
  // An inactive item has already been given back, and must not go to the pool twice.
  if (MyPlayerSpritePoolItem* i = item.get(); i && i->gameObject()->activeSelf()) {
    i->StopAllCoroutines();
    i->Back();
  }
}

void GameSpriteEmoticon::PlaySpriteEmoticon(const std::string& nick, int idx, int) {
  // SpriteRoutine indexes the list without a check of its own, so the range is settled here.
  if (idx < 0 || idx >= static_cast<int>(spriteEmoticonList.size())) {
    platform::Log::Warning("no sprite emoticon " + std::to_string(idx));
    return;
  }
  StartCoroutine(SpriteRoutine(nick, idx));
}

platform::Routine GameSpriteEmoticon::SpriteRoutine(std::string nick, int idx) {
  GamePlayer* view = GamePlayer::OfNick(nick);
  if (!view) co_return;
  // A copy, so the frames stay the same while the routine waits.
  const SpriteActionEmoticonData data = spriteEmoticonList[static_cast<std::size_t>(idx)];
  if (data.startAni.empty()) co_return;
  auto* item = ResourcePool::Pop<MyPlayerSpritePoolItem>(data.startAni[0]);
  item->SetSortingLayer("WorldForward", kSeatOrder);
  item->transform()->SetPosition(view->transform()->position());
  // One sprite emoticon per seat: the earlier item goes back before the new one takes its map
  // entry.
  if (m_playing.count(view)) ClearPrevEmoticon(nick);
  if (!item->gameObject()->activeInHierarchy()) co_return;
  platform::Ref<MyPlayerSpritePoolItem> held(item);
  platform::Ref<GamePlayer> seat(view);
  // The raw pointer serves only as a map key from here on and is not dereferenced, so it still
  // finds the entry if the view is gone.
  const GamePlayer* key = view;
  m_playing[key] = held;
  const int frames = static_cast<int>(data.startAni.size());
  for (int repeat = 0; repeat < REPEAT_COUNT; ++repeat) {
    for (int k = 0; k < frames; ++k) {
      MyPlayerSpritePoolItem* i = held.get();
      // An inactive item was taken back by ClearPrevEmoticon. The map is left alone, since its
      // entry may already belong to a newer emoticon.
      if (!i || !i->gameObject()->activeSelf()) co_return;
      // The fade is not awaited and runs under the last two frames of the last round: with 10
      // frames it starts at k = 8, and at 0.1 s a frame it ends with them. A single frame gets no
      // fade.
      if (repeat == REPEAT_COUNT - 1 && k == frames - 2 && i->render) CC::AlphaTween(i->render.get(), 0.0f, TimeContainer(0.2f));
      i->OnPop(data.startAni[static_cast<std::size_t>(k)]);
      co_await platform::WaitForSeconds{data.fTime};
    }
  }
  if (MyPlayerSpritePoolItem* i = held.get(); i && i->gameObject()->activeSelf()) {
    i->Back();
    // Erased only if the entry still names this item, so that a successor's entry survives.
    if (auto it = m_playing.find(key); it != m_playing.end() && it->second.get() == i) m_playing.erase(it);
  }
}

// ---- Skeletal seat emoticons and the picker ------------------------------------

void GameEmoticon::OnEnable() {
  // The tab is kept in the settings from OnDisable to the next OnEnable, so the picker reopens
  // where it was left.
  tabidx = Config::getInt(CONFIGIDX::USER_EMOTICON_TAB);
  SetTab(tabidx);
}

void GameEmoticon::OnDisable() { Config::setInt(CONFIGIDX::USER_EMOTICON_TAB, tabidx); }

void GameEmoticon::SetTab(int idx) {
  table::PlayEffect("E_CLICK", 1.0f);
  tabidx = idx;
  // The button of the open page is disabled: index 0 shows emoticon1 and leaves only tab2
  // clickable. Any other index than 0 or 1 hides both pages and disables both buttons.
  if (platform::Button* b = tab1.get()) b->SetInteractable(idx == 1);
  if (platform::Button* b = tab2.get()) b->SetInteractable(idx == 0);
  if (GameObject* page = emoticon1.get()) page->SetActive(idx == 0);
  if (GameObject* page = emoticon2.get()) page->SetActive(idx == 1);
}

void GameEmoticon::EmoticonReq(int idx) {
  table::PlayEffect("E_CLICK", 1.0f);
  // This only sends the choice; nothing is played here.
  Common_SendPk::Req_ID_EMOSEND(table::OwnNick(), idx);
  // The picker is the chat panel's emoticon page; picking closes the panel.
  if (GameObject* panel = transform()->parent() ? transform()->parent()->gameObject() : nullptr) panel->SetActive(false);
  else gameObject()->SetActive(false);
}

// Works like the sprite version, except that the item is pushed to the pool directly.
void GameEmoticon::ClearPrevEmoticon(const std::string& nick) {
  GamePlayer* view = GamePlayer::OfNick(nick);
  auto it = m_playing.find(view);
  if (it == m_playing.end()) return;
  platform::Ref<SpineEffectItem> item = it->second;
  m_playing.erase(it);
  if (SpineEffectItem* i = item.get(); i && i->gameObject()->activeSelf()) {
    i->StopAllCoroutines();
    ResourcePool::Push(i);
  }
}

void GameEmoticon::PlayEmoticon(const std::string& nick, int idx, int) {
  // An entry without a spine asset is refused along with a bad index, before the routine reads the
  // list unchecked.
  if (idx < 0 || idx >= static_cast<int>(emoticonList.size()) || !emoticonList[static_cast<std::size_t>(idx)].spine) {
    platform::Log::Warning("no skeletal emoticon " + std::to_string(idx));
    return;
  }
  // The picker may be closed; the emoticon then plays on the seat emoticons' object.
  platform::Behaviour* host = this;
  // A coroutine needs an active host. With no sprite player in the scene the picker itself remains
  // the host.
  if (!gameObject()->activeInHierarchy())
    if (GameSpriteEmoticon* sprites = GameSpriteEmoticon::Instance()) host = sprites;
  host->StartCoroutine(SkeletalRoutine(nick, idx));
}

platform::Routine GameEmoticon::SkeletalRoutine(std::string nick, int idx) {
  GamePlayer* view = GamePlayer::OfNick(nick);
  ClearPrevEmoticon(nick);
  if (!view) co_return;
  // The reference into the list is used only before the first wait.
  const EmoticonInfoSet& set = emoticonList[static_cast<std::size_t>(idx)];
  auto* item = ResourcePool::Pop<SpineEffectItem>(EffectData(set.spine, set.animationName, initEmoticonScale, "emoticon"));
  item->SetSortingLayer(defaultSortingLayer, kSeatOrder);
  item->transform()->SetPosition(view->transform()->position());
  const GamePlayer* key = view;
  platform::Ref<SpineEffectItem> held(item);
  m_playing[key] = held;
  // Waits for the item's own playback; afterwards this routine drops the map entry and does not
  // push the item itself.
  co_await item->Play();
  // If the item was destroyed both sides are null, so its stale entry is still removed; a newer
  // item does not match and stays.
  if (auto it = m_playing.find(key); it != m_playing.end() && it->second.get() == held.get()) m_playing.erase(it);
}

void GameEmoticon::TestEmote(int idx) {
  // Takes only 12 and above, the same split that Common_Emoticon_Rut47 makes.
  if (idx <= 11 || idx >= static_cast<int>(emoticonList.size())) return;
  const EmoticonInfoSet& set = emoticonList[static_cast<std::size_t>(idx)];
  auto* item = ResourcePool::Pop<SpineEffectItem>(EffectData(set.spine, set.animationName, initEmoticonScale, "emoticon"));
  item->SetSortingLayer(defaultSortingLayer, 35);
  item->transform()->SetPosition({1, 1, 1});
  item->Play();
}

// ---- Thrown emoticons ----------------------------------------------------------

GameActionEmoticon* GameActionEmoticon::Find() { return platform::FindObjectOfType<GameActionEmoticon>(true); }

// The running count is added so that, for equal template values, a later throw never gets a lower
// order: with 3 counted, a template value of 50 gives 53 and 0 gives 33.
int GameActionEmoticon::SortingOrder(int templateValue) const {
  return templateValue != 0 ? templateValue + st_currentPlaying : st_currentPlaying + 30;
}

void GameActionEmoticon::Forget(GameObject* o) {
  // Refs whose object is gone are dropped on the same pass.
  std::erase_if(st_playingObject, [o](const platform::Ref<GameObject>& r) { return !r || r.get() == o; });
}

void GameActionEmoticon::SendEmoticon(int idx, platform::Transform* start, platform::Transform* end, bool isMe) {
  std::erase_if(st_playingObject, [](const platform::Ref<GameObject>& r) { return !r || !r->activeSelf(); });
  // The count restarts only when nothing is flying; an earlier reset could put a new throw behind
  // one still on screen.
  if (st_playingObject.empty()) st_currentPlaying = 0;
  const int sprites = static_cast<int>(spriteList.size());
  // One index runs over both lists, sprites first: with 8 sprites, 10 means spine entry 2. A
  // missing start or end is refused here too.
  if (idx < 0 || idx >= sprites + static_cast<int>(spineList.size()) || !start || !end) {
    platform::Log::Warning("no thrown emoticon " + std::to_string(idx));
    return;
  }
  if (idx < sprites) StartCoroutine(SpriteThrow(idx, start, end, isMe));
  else StartCoroutine(SpineThrow(idx - sprites, start, end, isMe));
}

platform::Routine GameActionEmoticon::SpriteThrow(int idx, platform::Ref<platform::Transform> start,
                                                  platform::Ref<platform::Transform> end, bool isMe) {
  const SpriteActionEmoticonData data = spriteList[static_cast<std::size_t>(idx)];
  // The first frame is needed to pop the item, so an empty start list ends the throw.
  if (data.startAni.empty()) co_return;
  auto* item = ResourcePool::Pop<SpritePoolItem>(data.startAni[0]);
  platform::Ref<SpritePoolItem> held(item);
  st_playingObject.emplace_back(item->gameObject());
  // The start may have vanished since the request; the throw then begins at the origin.
  item->transform()->SetPosition(start ? start->position() : Vector3{});
  item->SetSortingLayer(_defaultSortingLayer, SortingOrder(item->sortingLayerValue));
  ++st_currentPlaying;
  for (const std::string& frame : data.startAni) {
    if (!held) co_return;
    held->OnPop(frame);
    co_await platform::WaitForSeconds{data.fTime};
  }
  if (!held || !end) co_return;
  float d = Vector3::Distance(held->transform()->position(), end->position());
  // Not awaited: the move runs while the loop below changes frames and measures the remaining
  // distance.
  CC::Move(held.get(), end.get(), TimeContainer(moveTime));
  std::size_t i = 0;
  // Arrival means within 0.01 of the target. If the target vanishes, the loop ends and the hit
  // frames play where the item is.
  while (d > 0.01f && held && end) {
    d = Vector3::Distance(held->transform()->position(), end->position());
    // Begins with the second frame and wraps: three frames run 1, 2, 0. The empty check also
    // prevents a modulo by zero.
    if (!data.moveAni.empty()) held->OnPop(data.moveAni[(i + 1) % data.moveAni.size()]);
    ++i;
    co_await platform::WaitForSeconds{data.fTime};
  }
  VibrateFor(isMe);
  for (const std::string& frame : data.mainAni) {
    if (!held) co_return;
    held->OnPop(frame);
    co_await platform::WaitForSeconds{data.fTime};
  }
  if (held && held->render) co_await CC::AlphaTween(held->render.get(), 0.0f, TimeContainer(0.2f));
  if (SpritePoolItem* s = held.get()) {
    // Taken off the list before the pool gets the object, which another throw may then reuse under
    // an entry of its own.
    Forget(s->gameObject());
    s->Back();
  }
}

platform::Routine GameActionEmoticon::SpineThrow(int idx, platform::Ref<platform::Transform> start,
                                                 platform::Ref<platform::Transform> end, bool isMe) {
  const SpineActionEmoticonData data = spineList[static_cast<std::size_t>(idx)];
  auto* item = ResourcePool::Pop<SpineEffectItem>(EffectData(data.move, data.moveAnimation, initScale, "AE"));
  platform::Ref<SpineEffectItem> held(item);
  st_playingObject.emplace_back(item->gameObject());
  // Counted before the order is read, while SpriteThrow counts after: as the first throw with
  // template value 0, a spine gets 31 and a sprite 30.
  ++st_currentPlaying;
  item->SetSortingLayer(_defaultSortingLayer, SortingOrder(item->sortingLayerValue));
  item->transform()->SetPosition(start ? start->position() : Vector3{});
  if (platform::SkeletonAnimation* s = item->spine.get()) s->AnimationState().SetAnimation(0, data.moveAnimation, false);
  if (end) co_await CC::Move(item, end.get(), TimeContainer(moveTime));
  if (!held) co_return;
  VibrateFor(isMe);
  if (platform::SkeletonAnimation* s = held->spine.get()) {
    // The "_off" animation belongs to the move asset, so it must finish before the asset is
    // swapped below.
    auto off = s->AnimationState().SetAnimation(0, data.moveAnimation + "_off", false);
    if (off) co_await WaitSeconds(off->AnimationEnd());
  }
  if (!held) co_return;
  if (platform::SkeletonAnimation* s = held->spine.get()) {
    s->skeletonDataAsset = data.main;
    // Rebuilds the skeleton from the new asset; the animation set next is looked up in that one.
    s->Initialize(true);
    s->ClearState();
    auto hit = s->AnimationState().SetAnimation(0, "animation", false);
    if (hit) co_await WaitSeconds(hit->AnimationEnd());
  }
  if (held && held->spine) co_await CC::AlphaTween(held->spine.get(), 0.0f, TimeContainer(0.2f));
  if (SpineEffectItem* s = held.get()) {
    Forget(s->gameObject());
    ResourcePool::Push(s);
  }
}

// ---- AcEmoCol ------------------------------------------------------------------

void AcEmoCol::Start() {
  // A second Start keeps the existing pool.
  if (!pool.empty()) return;
  for (int i = 0; i < initCount; ++i) {
    GameObject* o = GameObject::Create("AcEmo" + std::to_string(i), gameObject());
    auto* s = o->AddComponent<platform::SkeletonAnimation>();
    o->transform()->SetLocalScale(initScale);
    s->meshRenderer().sortingOrder = sortingOrder;
    s->meshRenderer().sortingLayerName = "WorldForward";
    // Inactive means free: PlayActionEmoticon looks for exactly this.
    o->SetActive(false);
    pool.emplace_back(s);
  }
}

platform::Routine AcEmoCol::PlayActionEmoticon(Vector3 sp, Vector3 ep, int idx, int endPlayer) {
  platform::SkeletonAnimation* s = nullptr;
  for (auto& ref : pool)
    if (ref && !ref->gameObject()->activeSelf()) {
      s = ref.get();
      break;
    }
  // With every object busy the emoticon is dropped; the pool does not grow.
  if (!s) co_return;
  platform::Ref<platform::SkeletonAnimation> held(s);
  // Activated before the first wait, so a call arriving meanwhile chooses another object.
  s->gameObject()->SetActive(true);
  s->transform()->SetPosition(sp);
  // An earlier run may have left a hit asset on this object, so the move asset is put back each
  // time.
  s->skeletonDataAsset = move;
  s->Initialize(true);
  s->AnimationState().SetAnimation(0, "animation2", true);
  co_await CC::Move(s, ep, TimeContainer(1.0f));
  if (!held) co_return;
  // An endPlayer of -1 means no vibration.
  if (endPlayer != -1) platform::Device::Vibrate();
  if (auto e = held->AnimationState().SetAnimation(0, "animation", false)) co_await WaitSeconds(e->AnimationEnd());
  // An index outside the list skips only the hit animation; the object is still hidden below and
  // becomes free.
  if (held && idx >= 0 && idx < static_cast<int>(actionList.size())) {
    held->skeletonDataAsset = actionList[static_cast<std::size_t>(idx)];
    held->Initialize(true);
    if (auto e = held->AnimationState().SetAnimation(0, "animation", false)) co_await WaitSeconds(e->AnimationEnd());
  }
  if (held) held->gameObject()->SetActive(false);
}

// ---- Handlers ------------------------------------------------------------------

void Common_Emoticon_Rut47::Func() {
  R_ID_EMOSEND pk(SubGameSocket::m_bytebuffer);
  GameSpriteEmoticon* sprites = GameSpriteEmoticon::Instance();
  GameEmoticon* skeletal = GameEmoticon::Instance();
  // Both players are cleared because the seat's previous emoticon may have been of the other kind.
  if (sprites) sprites->ClearPrevEmoticon(pk.szID);
  if (skeletal) skeletal->ClearPrevEmoticon(pk.szID);
  // Below 12 is a sprite. Higher indexes are passed on unshifted, so 12 reads emoticonList[12] and
  // not its first entry.
  if (pk.nEINDEX < 12) {
    if (sprites) sprites->PlaySpriteEmoticon(pk.szID, pk.nEINDEX);
  } else if (skeletal) {
    skeletal->PlayEmoticon(pk.szID, pk.nEINDEX);
  }
}

void Common_ActionEmoticon::Func() {
  R_ID_EMO_TOSEND pk(SubGameSocket::m_bytebuffer);
  GamePlayer* from = GamePlayer::OfNick(pk.szFROMID);
  GamePlayer* to = GamePlayer::OfNick(pk.szTOID);
  GameActionEmoticon* thrower = GameActionEmoticon::Find();
  // Only the target must be seated; a sender without a seat is dealt with below.
  if (!to || !thrower) {
    platform::Log::Warning("thrown emoticon at a nick with no seat at this table");
    return;
  }
  // The throw aims at the seat's anchor and not at the view, which may still be sliding in.
  GameUserPosition* target = GameUserPosition::At(to->roomIdx);
  platform::Transform* end = target ? target->userPos.get() : nullptr;
  platform::Transform* start = from ? from->transform() : nullptr;
  // A sender with no seat throws from the object registered as "NPC". Without that the start stays
  // null and SendEmoticon logs and refuses the throw.
  if (!start)
    if (GameObject* npc = table::RegisteredObject("NPC")) start = npc->transform();
  // The message counts from 1: 1 becomes entry 0, and 0 becomes -1, which SendEmoticon refuses.
  // The last argument makes only the player who is hit vibrate.
  thrower->SendEmoticon(pk.nEMOINDEX - 1, start, end, table::IsOwnNick(pk.szTOID));
}

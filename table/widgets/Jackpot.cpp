/*
 * Turns three jackpot packets into changes on the table. The preview handler sets flags on the
 * special cards directly, while the opening and position handlers copy their values into actions
 * and hand those to the ActionPlayer. An action pops a JackpotPortrait from the pool and puts it
 * at the centre anchor if the scene has one, otherwise at a seat. The static
 * JackpotPortrait::current carries the centre mark from one action to the next, so a new mark can
 * send the old one back. Routines suspend often, so marks are held through Ref and tested again
 * after waits.
 */
#include "table/widgets/Jackpot.h"

#include "core/DBManager.h"
#include "core/NumberUtil.h"
#include "core/cGlobalFunctions.h"
#include "shell/ui/UiBuild.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Time.h"
#include "platform/media/Skeleton.h"
#include "platform/services/Png.h"
#include "platform/ui/Curves.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "table/GameCard.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"
#include "comm/socket/SubGameSocket.h"
#include "wire/room/CommonMessages.h"

namespace {

using platform::GameObject;
using platform::Vector3;
using ui::At;
using ui::Fill;

// Lies outside the seat range 0 to 12, so SeatAnchor and the lookup in JackpotPos both give null
// for it.
constexpr int kNoSeat = 255;
const std::string kBack = "jackpotBack";

// Returns a reference to the one shared receive buffer. Handlers decode it inside Func and give
// the actions plain copies, so an action never reads the buffer when it runs later.
ReceiveHolder& Body() { return SubGameSocket::m_bytebuffer; }

// The host of the waits that have no object of their own.
platform::Behaviour* ActionHost() { return Kelvane::ActionPlayer::Instance(); }

platform::RectTransform* Anchor(const std::string& id) {
  GameObject* o = table::RegisteredObject(id);
  // Null covers two cases: no object registered under this id, or one whose transform is not a
  // RectTransform.
  return o ? dynamic_cast<platform::RectTransform*>(o->transform()) : nullptr;
}

platform::Transform* SeatAnchor(int position) {
  if (position < 0 || position >= 13) return nullptr;
  GameUserPosition* seat = GameUserPosition::At(position);
  return seat ? seat->userPos.get() : nullptr;
}

std::shared_ptr<platform::Texture> PhotoOf(GamePlayer* view) {
  platform::RawImage* photo = view ? view->userPhoto.get() : nullptr;
  return photo ? photo->texture : nullptr;
}

// The seat view's photo has arrived (or it shows no loading picture).
bool PhotoLoaded(GamePlayer* view) {
  // The view must not be null, because it is dereferenced below when there is no texture. Callers
  // test their Ref first.
  if (PhotoOf(view)) return true;
  DBManager* db = DBManager::Instance();
  return !db || view->photoSprite != db->GetLoadingSprite();
}

}  // namespace

// ---- The mark ------------------------------------------------------------------

void JackpotPortrait::Awake() {
  platform::Ref<JackpotPortrait> self(this);
  // The pool's argument arrives as an untyped Value, so a message that carries anything but
  // JackpotData is ignored. The Ref keeps a late message from touching a destroyed mark.
  RegisterMessage("OnPop", [self](const platform::Value& v) {
    if (JackpotPortrait* p = self.get(); p && v.is<JackpotData>()) p->OnPop(v.as<JackpotData>());
  });
  RegisterMessage("Clear", [self](const platform::Value&) {
    if (JackpotPortrait* p = self.get()) p->Clear();
  });
}

void JackpotPortrait::OnPop(const JackpotData& data) {
  _lGold = data.gold;
  roomIdx = data.roomIdx;
  const std::string money = cGlobalFunctions::GetMoneyStringForUGUI(data.gold, false);
  // The seat form shows only the amount, so it hides the photo by alpha and leaves before nick and
  // guide are touched. Clear sets that alpha back to 1 for the next use.
  if (!data.bMoveJackpot) {
    if (platform::RawImage* photo = texture.get()) photo->SetAlpha(0);
    if (bg1) bg1->gameObject()->SetActive(false);
    if (bg2) bg2->gameObject()->SetActive(true);
    if (gold2) gold2->text = money;
    return;
  }
  if (platform::RawImage* photo = texture.get()) photo->texture = data.texture ? data.texture : defaultPortrait;
  if (bg2) bg2->gameObject()->SetActive(false);
  if (bg1) bg1->gameObject()->SetActive(true);
  if (gold1) {
    gold1->text = money;
    // An amount beside a name gets size 26, and one standing alone gets 32.
    gold1->fontSize = static_cast<int>(data.name ? FONT_PLAYER_OCCUPYING_SIZE : FONT_DEFAULT_SIZE);
  }
  if (nick) {
    nick->gameObject()->SetActive(data.name.has_value());
    if (data.name) nick->text = *data.name;
  }
  // A guide registered by the scene replaces the one built in the template. From then on this
  // mark's fades and tap catching act on the shared object.
  if (GameObject* shared = table::RegisteredObject("JackpotGuide")) {
    if (auto* image = shared->GetComponent<platform::Image>()) {
      guide = image;
      guideText = shared->GetComponentInChildren<platform::Text>(true);
    }
  }
  if (data.msg && guideText) guideText->text = *data.msg;
}

void JackpotPortrait::RollingGold(std::int64_t toGold) {
  // Only one of the two forms is on view, so the roll goes to the label the player can see.
  platform::Text* label = gold1 && gold1->gameObject()->activeInHierarchy() ? gold1.get() : gold2.get();
  if (label) {
    CC::NumberTween(
        label, _lGold, toGold, [](std::int64_t v) { return NumberUtil::ToStringWithKMB(v, false, 3, true, false); },
        TimeContainer(0.5f));
  }
  // Set at once, not when the tween ends. After a roll from 1000 to 10000, the next roll starts at
  // 10000 even if the label is still counting.
  _lGold = toGold;
}

void JackpotPortrait::PlayAnimation() {
  platform::SkeletonGraphic* s = spine.get();
  if (!s) return;
  // Rebuilds the skeleton so that a reused mark does not start from the pose of its last use;
  // clearing track 0 then drops a leftover idle loop.
  s->Initialize(true);
  s->AnimationState().ClearTrack(0);
  s->AnimationState().SetAnimation(0, "start", false);
}

void JackpotPortrait::PlayIdleAnimation() {
  if (platform::SkeletonGraphic* s = spine.get()) s->AnimationState().SetAnimation(0, "idle", true);
}

void JackpotPortrait::SetGuideAlpha(float alpha) { UGUIUtil::SetAlpha(guide.get(), alpha, true); }
void JackpotPortrait::SetGuideCatches(bool catches) {
  if (platform::Image* g = guide.get()) g->raycastTarget = catches;
}

void JackpotPortrait::GuideOff() {
  if (platform::Button* b = guideBtn.get()) b->SetInteractable(false);
  SetGuideAlpha(0);
  SetGuideCatches(false);
}

void JackpotPortrait::GuideReady() {
  // Unlike GuideOff, this leaves the guide invisible but still catching taps, with its button
  // enabled.
  if (platform::Button* b = guideBtn.get()) b->SetInteractable(true);
  SetGuideAlpha(0);
  SetGuideCatches(true);
}

void JackpotPortrait::ShowGuide() {
  // Disabled for the whole run, so a second tap cannot restart the fade. GuideRoutine enables it
  // again at the end.
  if (platform::Button* b = guideBtn.get()) b->SetInteractable(false);
  platform::Image* g = guide.get();
  if (!g) return;
  // The routine is hosted on the guide image, so stopping everything there leaves the mark's own
  // coroutines, such as BackRoutine, alone.
  g->StopAllCoroutines();
  g->StartCoroutine(GuideRoutine());
}

platform::Routine JackpotPortrait::GuideRoutine() {
  platform::Ref<JackpotPortrait> self(this);
  // With the default times this takes four seconds: one to fade in, two on view, one to fade out.
  // The mark can be destroyed during each wait, so self is tested before members are read again.
  if (platform::Image* g = guide.get()) co_await CC::AlphaTween(g, 1.0f, TimeContainer(guideAlphaTime), true);
  if (!self) co_return;
  co_await platform::WaitForSeconds{guideShowTime};
  if (platform::Image* g = self ? guide.get() : nullptr) co_await CC::AlphaTween(g, 0.0f, TimeContainer(guideAlphaTime), true);
  if (!self) co_return;
  if (platform::Button* b = guideBtn.get()) b->SetInteractable(true);
  SetGuideCatches(true);
}

void JackpotPortrait::Back() {
  // A fade still running finishes at once; of several marks going back in one frame only the last fades visibly.
  TimeContainer::Clear(kBack, false);
  TimeContainer::Stack stack(kBack, 0.5f, 4);
  StartCoroutine(BackRoutine(stack));
}

platform::Routine JackpotPortrait::BackRoutine(TimeContainer::Stack stack) {
  // Background and spine fades are started without waiting; only the photo's fade is awaited. In
  // the seat form the photo is already transparent, yet its tween still holds the mark back until
  // the others have had their time. Without a photo the mark goes to the pool immediately.
  platform::Image* shown = bg1 && bg1->gameObject()->activeSelf() ? bg1.get() : bg2.get();
  if (shown) CC::AlphaTween(shown, 0.0f, stack.Pop(), true);
  if (platform::SkeletonGraphic* s = spine.get()) CC::AlphaTween(s, 0.0f, stack.Pop());
  if (platform::RawImage* photo = texture.get()) co_await CC::AlphaTween(photo, 0.0f, stack.Pop());
  if (shown) shown->gameObject()->SetActive(false);
  ResourcePool::Push(this);
}

void JackpotPortrait::Clear() {
  // Undoes what the fade in BackRoutine and the seat form left behind. Without it a reused mark
  // would come up transparent.
  if (platform::Text* t = nick.get()) t->SetAlpha(1);
  if (platform::Text* t = gold1.get()) t->SetAlpha(1);
  // An idle mark must not match the search by seat in JackpotPos.
  roomIdx = -1;
  if (platform::RawImage* photo = texture.get()) photo->SetAlpha(1);
  UGUIUtil::SetAlpha(bg1.get(), 1, true);
  UGUIUtil::SetAlpha(bg2.get(), 1, true);
  if (platform::SkeletonGraphic* s = spine.get()) s->Skeleton().SetA(1);
  GuideOff();
  // GuideOff has just disabled the button, so this has to come after it.
  if (platform::Button* b = guideBtn.get()) b->SetInteractable(true);
}

platform::Template JackpotPortrait::MakeTemplate() {
  return platform::Template("JackpotPortrait", [](platform::Transform* parent) {
    GameObject* root = ui::Node("JackpotPortrait", table::ParentObject(parent), At(0.5f, 0.5f, 0, 0, 240, 140));
    auto* mark = root->AddComponent<JackpotPortrait>();
    GameObject* spineObject = ui::Node("Spine", root, Fill());
    auto* spine = spineObject->AddComponent<platform::SkeletonGraphic>();
    spine->skeletonDataAsset = platform::SkeletonDataAsset::Load("JackpotPortrait");
    mark->spine = spine;
    mark->texture = ui::Node("Photo", root, At(0.5f, 0.5f, 0, 24, 72, 72))->AddComponent<platform::RawImage>();
    mark->defaultPortrait = std::make_shared<platform::Texture>(72, 72);
    mark->defaultPortrait->name = "default_portrait";
    // Both forms are built as siblings, each with its own amount label, and OnPop activates one of
    // them.
    mark->bg1 = ui::ImageNode("Bg1", root, At(0.5f, 0, 0, 30, 220, 60), "jackpot_bg1");
    mark->nick = ui::TextNode("Nick", mark->bg1->gameObject(), At(0.5f, 1, 0, -14, 200, 24), 18);
    mark->gold1 = ui::TextNode("Gold", mark->bg1->gameObject(), At(0.5f, 0, 0, 18, 200, 32), 32,
                                    platform::Color(1, 0.85f, 0.2f, 1));
    mark->bg2 = ui::ImageNode("Bg2", root, At(0.5f, 0, 0, 20, 160, 36), "jackpot_bg2");
    mark->gold2 = ui::TextNode("Gold", mark->bg2->gameObject(), Fill(), 22, platform::Color(1, 0.85f, 0.2f, 1));
    mark->guide = ui::ImageNode("Guide", root, At(0.5f, 1, 0, 40, 260, 64), "jackpot_guide");
    mark->guideText = ui::TextNode("Text", mark->guide->gameObject(), Fill(), 16, platform::Color::black());
    mark->guideBtn = ui::ButtonNode("GuideButton", root, At(1, 1, -16, -16, 32, 32), "btn_jackpot_guide");
    // The listener holds a Ref, not the raw pointer, so a click after the mark is destroyed does
    // nothing.
    mark->guideBtn->onClick.Add([g = platform::Ref<JackpotPortrait>(mark)] {
      if (JackpotPortrait* m = g.get()) m->ShowGuide();
    });
    mark->GuideOff();
    return root;
  });
}

// ---- Actions -------------------------------------------------------------------

platform::Routine JackpotOpen::ActionRoutine() {
  GameObject* openingObject = table::RegisteredObject("JackpotOpening");
  platform::SkeletonGraphic* opening = openingObject ? openingObject->GetComponent<platform::SkeletonGraphic>() : nullptr;
  if (opening) {
    // The show is seen only while it plays.
    openingObject->SetActive(true);
    platform::TrackEntryRef show = opening->AnimationState().SetAnimation(0, "animation", false);
    // The completion callback can fire after the scene object is gone, hence a Ref in place of the
    // pointer.
    platform::Ref<GameObject> shown(openingObject);
    if (show)
      show->Complete.Add([shown](platform::TrackEntry*) {
        if (GameObject* o = shown.get()) o->SetActive(false);
      });
  }
  table::PlayEffect("E_JACKSTART", 1.0f);
  // The wait needs a behaviour to run on: the opening's graphic when there is one, otherwise the
  // ActionPlayer.
  platform::Behaviour* host = opening ? static_cast<platform::Behaviour*>(opening) : ActionHost();
  if (host) co_await CC::Wait(host, _wait);

  platform::RectTransform* centre = Anchor("Jackpot");
  platform::RectTransform* parent = Anchor("jackpotParent");
  std::shared_ptr<platform::Texture> photo;
  std::optional<std::string> name;
  // Photo and name are fetched only for the centre form, since the seat form shows neither.
  if (roomIdx != -1 && centre) {
    if (GamePlayer* view = GamePlayer::Shown(roomIdx)) {
      platform::Ref<GamePlayer> held(view);
      double waited = 0;
      // Polls once per frame and gives up after ten seconds of frame time. A photo still missing
      // then stays null, and OnPop falls back to the default portrait.
      while (held && !PhotoLoaded(held.get()) && waited < 10.0) {
        co_await platform::NextFrame{};
        waited += platform::Time::deltaTime();
      }
      if (GamePlayer* v = held.get()) {
        photo = PhotoOf(v);
        name = v->Nick();
      }
    }
  }
  // Neither a seat nor a centre means there is nowhere to put a mark.
  if (roomIdx == -1 && !centre) co_return;
  // Anchors may have gone while the photo loaded.
  centre = Anchor("Jackpot");
  parent = Anchor("jackpotParent");

  // The last field selects the form: with a centre anchor it is true and OnPop takes the photo
  // branch.
  JackpotData data{photo, gold, name, roomIdx, msg, centre != nullptr};
  auto* mark = ResourcePool::Pop<JackpotPortrait>(data);
  mark->GuideOff();
  platform::Ref<JackpotPortrait> held(mark);
  table::PlayEffect("E_JACKMARKCENTERMOVE", 0.7f);
  if (!centre) {
    if (platform::Transform* seat = SeatAnchor(roomIdx)) mark->transform()->SetPosition(seat->position());
    mark->PlayAnimation();
    // The idle loop replaces the start clip on the same track, so it is held back for 1.667
    // seconds.
    platform::StartChain(mark).Wait(1.667f).Call([held] {
      if (JackpotPortrait* m = held.get()) m->PlayIdleAnimation();
    });
  } else {
    if (parent) {
      mark->transform()->SetParent(parent, true);
      mark->transform()->SetPosition(parent->position());
    } else {
      mark->transform()->SetPosition(centre->position());
    }
    // Set after SetParent, because reparenting with the world placement kept recalculates the
    // local scale and would overwrite this one.
    mark->transform()->SetLocalScale(mark->waitSize);
    mark->PlayAnimation();
    platform::StartChain(mark).Wait(1.0f).Call([held] {
      if (JackpotPortrait* m = held.get()) m->ShowGuide();
    });
    platform::StartChain(mark).Wait(1.667f).Call([held] {
      if (JackpotPortrait* m = held.get()) m->PlayIdleAnimation();
    });
  }
  // Remembered so that the next JackpotPos can send this mark back when its own has taken the
  // centre.
  JackpotPortrait::current = mark;
}

platform::Routine JackpotPos::ActionRoutine() {
  GamePlayer* view = to >= 0 && to < 13 ? GamePlayer::Shown(to) : nullptr;
  // The holder is unchanged, so only the amount rolls: from 3, to 3 and gold 10000 makes the
  // active mark of seat 3 count to 10000. Two kNoSeat values are not the same holder and go on to
  // place a mark.
  if (from != kNoSeat && from == to) {
    if (JackpotPortrait* mark = ResourcePool::Find<JackpotPortrait>([this](JackpotPortrait* p) {
          return p->gameObject()->activeSelf() && p->roomIdx == from;
        }))
      mark->RollingGold(gold);
    co_return;
  }
  platform::RectTransform* centre = Anchor("Jackpot");
  platform::Transform* seat = SeatAnchor(to);
  if (!centre && !seat) {
    ResourcePool::ClearAll<JackpotPortrait>();
    co_return;
  }
  std::optional<std::string> name;
  if (view && view->lbNickname) name = view->lbNickname->text;
  // The message comes from the last opening, because this action is given none of its own.
  JackpotData data{PhotoOf(view), gold, name, to, Common_JackpotOpen::st_JackpotMsg, centre != nullptr};
  if (!centre) {
    ResourcePool::ClearAll<JackpotPortrait>();
    auto* mark = ResourcePool::Pop<JackpotPortrait>(data);
    mark->GuideOff();
    // The seat cannot be null here: without a centre, the check above has already left when the
    // seat was missing too.
    mark->transform()->SetPosition(seat->position());
    mark->transform()->SetAsLastSibling();
    table::PlayEffect("E_JACKMARKMOVE", 1.0f);
    mark->PlayAnimation();
    platform::Ref<JackpotPortrait> held(mark);
    co_await CC::Wait(mark, _wait);
    if (JackpotPortrait* m = held.get()) m->PlayIdleAnimation();
    co_return;
  }
  auto* mark = ResourcePool::Pop<JackpotPortrait>(data);
  mark->GuideOff();
  platform::Ref<JackpotPortrait> held(mark);
  platform::RectTransform* parent = Anchor("jackpotParent");
  if (seat) {
    mark->transform()->SetPosition(seat->position());
    mark->transform()->SetAsLastSibling();
    table::PlayEffect("E_JACKMARKMOVE", 1.0f);
    mark->PlayAnimation();
    // Hides the name and amount panel while the mark starts at the seat and flies; it fades in
    // again on arrival.
    UGUIUtil::SetAlpha(mark->bg1.get(), 0, true);
    co_await CC::Wait(mark, _wait);
    if (!held) co_return;
    // Not awaited, so the shrink to 0.69 runs alongside the move. Both last half a second and end
    // together.
    CC::Scale(mark, mark->waitSize, _scale);
    platform::Ref<platform::RectTransform> target(centre);
    if (target) co_await CC::Move(mark, target.get(), _move, platform::AnimationCurve::EaseInOut(0, 0, 1, 1));
    if (!held) co_return;
    mark->GuideReady();
    if (platform::Image* bg = mark->bg1.get()) CC::AlphaTween(bg, 1.0f, _alpha, true);
    mark->PlayIdleAnimation();
    // Looked up again because the scene may have changed during the waits. Keeping the world
    // placement stops the mark from jumping as its parent changes.
    if (platform::RectTransform* p = Anchor("jackpotParent")) mark->transform()->SetParent(p, true);
  } else {
    mark->transform()->SetPosition(centre->position());
    mark->PlayIdleAnimation();
    mark->GuideReady();
    mark->transform()->SetAsLastSibling();
    mark->transform()->SetLocalScale(mark->waitSize);
    if (platform::Button* b = mark->guideBtn.get()) b->SetInteractable(true);
    (void)parent;
  }
  // The old mark leaves only now, so the centre is not empty while the new one is on its way. The
  // pool may hand out the same object again, and sending that back would remove the mark just
  // placed.
  if (JackpotPortrait* old = JackpotPortrait::current.get(); old && old != mark) old->Back();
  JackpotPortrait::current = mark;
}

// ---- Handlers ------------------------------------------------------------------

void Common_JackpotPreview::Apply(int per) {
  GameCardManager* cards = GameCardManager::Instance();
  if (!cards || cards->m_specialMem.empty()) return;
  // Pairs of a card index and the percentage that must be exceeded. At 85 the cards 1 and 40 are
  // lit (above 79 and 84) while 14 and 27 are not; at exactly 79 none is. The flag is assigned
  // either way, so a falling percentage also puts cards out.
  const std::pair<int, int> aces[] = {{1, 79}, {14, 89}, {27, 94}, {40, 84}};
  for (const auto& [index, above] : aces) {
    auto it = cards->m_specialMem.find(index);
    if (it != cards->m_specialMem.end() && it->second) it->second->currentUse = per > above;
  }
}

void Common_JackpotPreview::Func() {
  R_97_JACKPOTPREVIEW pk(Body());
  Apply(pk.nPER);
}

void Common_JackpotOpen::Func() {
  R_97_JACKPOTOPEN pk(Body());
  // Kept beyond this packet because JackpotPos shows the same text in its guide.
  st_JackpotMsg = pk.szMSG;
  Kelvane::ActionPlayer::Play(
      std::make_shared<JackpotOpen>(GameUtils::ConvertToRoomIdx(pk.nTO_POS), pk.stMONEY.ToInt64(), pk.szMSG));
}

void Common_JackpotOpen::Test(int to) { Kelvane::ActionPlayer::Play(std::make_shared<JackpotOpen>(to, 1000, "test")); }

void Common_JackpotPos::Func() {
  R_97_JACKPOTPOS pk(Body());
  auto convert = [](std::int32_t serial) {
    // Serials that are not seats are mapped to kNoSeat here and never reach ConvertToRoomIdx.
    return R_97_JACKPOTPOS::IsSeat(serial) ? GameUtils::ConvertToRoomIdx(serial) : kNoSeat;
  };
  Kelvane::ActionPlayer::Play(std::make_shared<JackpotPos>(convert(pk.nFROM_POS), convert(pk.nTO_POS), pk.stMONEY.ToInt64()));
}

// Takes room indexes directly, without the conversion Func applies to the packet's serials.
void Common_JackpotPos::Test(int from, int to) { Kelvane::ActionPlayer::Play(std::make_shared<JackpotPos>(from, to, 10000)); }

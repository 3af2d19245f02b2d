/*
 * Runs one seat of the table: its cards, card count, pass mark, money label and effects. Build
 * creates the seat's objects and gives it an id, under which handlers find it through At and Start
 * finds the framework's anchor. Seat 0 leaves card positions and opening to the own hand, while
 * the other seats lay their cards in a fan computed from each card's sibling index. Fades and
 * rolls run over time, so the methods that reset the seat first stop them or make their later
 * writes ineffective.
 */
#include "games/banting/BantingPlayerPos.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingTimer.h"
#include "games/banting/BantingViewCard.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// std::sin and std::cos take radians while the fan works in degrees: 90 becomes about 1.5708.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kPassFadeTime = 0.5f;
constexpr float kWinEffFadeTime = 0.3f;
constexpr int kSeats = 4;

// Seat parts in world units (the camera shows 80 units high), beside the
// framework's seat anchors; the right seat's pad (19 units wide) ends left of
// the gift panel's handle on the right edge (8 units wide, from 63.1).
const Vector3 kSeatAt[kSeats] = {{0, -30, 0}, {53, 0, 0}, {0, 28, 0}, {-56, 0, 0}};
// The fan's pivot, from the seat: the other seats' cards lie towards the
// table's centre.
const Vector3 kFanPivot[kSeats] = {{0, 0, 0}, {-24, 0, 0}, {0, -14, 0}, {24, 0, 0}};
// Card-count badge and counter, towards the centre from the seat.
const Vector3 kBadgeAt[kSeats] = {{-14, 6, 0}, {-13, 10, 0}, {13, -8, 0}, {13, 10, 0}};
// The money label, clear of the seat view (16 x 19 units) and the cards.
const Vector3 kMoneyAt[kSeats] = {{19, 0, 0}, {0, -12, 0}, {19, 0, 0}, {0, -12, 0}};
// The seat view's photo, where the ring goes round it.
const Vector3 kPhotoAt{0, 3.3f, 0};
// Build divides world offsets by this to get canvas pixels; a 126 pixel ring is 12.6 units wide.
constexpr float kUiScale = 0.1f;  // a tenth of a world unit per canvas pixel
// Pad and highlight lie under the framework's seat view (whose canvas draws
// at order 0 of the first layer).
constexpr int kPadOrder = -12;
// Lies behind the pad. Build makes the highlight 2 units larger each way, 21 x 24 against 19 x 22,
// so it shows as a rim 1 unit wide round the pad.
constexpr int kPadOverOrder = -13;
constexpr int kSeatUiOrder = 5;
const platform::Vector2 kPadSize{19, 22};

// The fan radius of the other seats' face-down cards.
constexpr float kCardDistance = 5.0f;

GameObject* SpriteObject(const std::string& name, GameObject* parent, Vector3 local, const std::string& sprite,
                         platform::Vector2 size, const std::string& layer, int order, platform::Color color) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(local);
  auto* s = go->AddComponent<platform::SpriteRenderer>();
  s->sprite = sprite;
  // Sliced drawing stretches the middle of the sprite to the size and keeps its corners in shape.
  s->drawMode = platform::SpriteDrawMode::Sliced;
  s->size = size;
  s->sortingLayerName = layer;
  s->sortingOrder = order;
  s->color = color;
  return go;
}

GameObject* UiObject(const std::string& name, GameObject* parent, Vector3 local, platform::Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rect = go->AddComponent<platform::RectTransform>();
  rect->SetSizeDelta(size);
  go->transform()->SetLocalPosition(local);
  return go;
}

BantingMyHand* OwnHand() { return ResourceContainer::Get<BantingMyHand>(); }

// A card's slot comes from its order under its parent, not from its place in cardList. No card
// counts as slot 0.
int SiblingIndex(const BantingCard* card) { return card ? card->transform()->GetSiblingIndex() : 0; }

}  // namespace

// ---- BantingCardScore ----------------------------------------------------------

void BantingCardScore::SetScore(int s) {
  // A score of 0 is still shown; hiding the label takes Clear.
  score = s;
  if (platform::Text* l = label.get()) l->text = std::to_string(s);
  gameObject()->SetActive(true);
}

void BantingCardScore::Clear() {
  score = 0;
  if (platform::Text* l = label.get()) l->text.clear();
  gameObject()->SetActive(false);
}

BantingCardScore* BantingCardScore::Build(GameObject* parent) {
  GameObject* go = UiObject("CardScore", parent, {}, {48, 48});
  auto* bgImage = go->AddComponent<platform::Image>();
  bgImage->sprite = "banting_cardscore_bg";
  bgImage->raycastTarget = false;
  GameObject* digits = UiObject("Score", go, {}, {48, 48});
  auto* text = digits->AddComponent<platform::Text>();
  text->fontSize = 28;
  text->alignment = platform::TextAnchor::MiddleCenter;
  text->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
  text->raycastTarget = false;
  auto* score = go->AddComponent<BantingCardScore>();
  score->label = text;
  // Hidden until the first SetScore switches it on.
  go->SetActive(false);
  return score;
}

// ---- BantingPlayerPos ------------------------------------------------------------

BantingPlayerPos* BantingPlayerPos::At(int position) { return ResourceContainer::Get<BantingPlayerPos>(position); }

platform::Vector3 BantingPlayerPos::SeatAt(int position) {
  // Position 1 gives (53, 0, 0); a position outside 0 to 3 gives the table's centre.
  return position >= 0 && position < kSeats ? kSeatAt[position] : Vector3::zero();
}

void BantingPlayerPos::Awake() {
  // Registered at creation, so the handlers find the seat before the first frame.
  if (!id.empty()) ResourceContainer::Register(id, this);
}

// The position Build chose is only a fallback: an anchor registered under the same id replaces it.
// An own seat that was built before the hand existed also gets its card parent here.
void BantingPlayerPos::Start() {
  ResourceItemBase::Start();
  // The part sits where the framework shows the seat's player view.
  if (const ResourceContainer::TypeTable* parts = ResourceContainer::GetAllByID(id)) {
    auto it = parts->find(std::type_index(typeid(GameUserPosition)));
    if (it != parts->end())
      if (auto* anchor = static_cast<GameUserPosition*>(it->second.get()); anchor && anchor->userPos)
        transform()->SetPosition(anchor->userPos->position());
  }
  // The own seat's cards are the hand's children.
  if (index == 0 && !cardTrans)
    if (BantingMyHand* h = OwnHand()) cardTrans = h->transform();
}

// Null and duplicates are ignored, so a card counts once in the score. The order of adding
// matters, because OpenCards pairs records with cards by list position.
void BantingPlayerPos::AddCard(BantingCard* card) {
  if (!card) return;
  if (std::any_of(cardList.begin(), cardList.end(), [card](const auto& c) { return c == card; })) return;
  cardList.emplace_back(card);
}

// Searches from the back for the exact number and suit and otherwise returns the last card
// present. With 3/1 and two unknown cards, asking for 3/1 finds the first card and asking for 5/2
// gives the last. Null comes back only when the seat holds no card.
BantingCard* BantingPlayerPos::GetCard(const stCARD& info) const {
  BantingCard* last = nullptr;
  for (auto it = cardList.rbegin(); it != cardList.rend(); ++it) {
    BantingCard* c = it->get();
    if (!c) continue;
    if (!last) last = c;
    if (c->info.nTYPE == info.nTYPE && c->info.nNO == info.nNO) return c;
  }
  return last;
}

// Neighbours lie 15 degrees apart, centred on the seat's direction. For seat 2 with three cards, h
// is 1.5 and the angles are 165, 180 and 195. bFor13 fixes h at 6.5, so a slot stays where a full
// hand has it, however many cards are held. Seats 1 and 3 are mirrored by the sign change.
float BantingPlayerPos::FanAngle(int index, int k, int n, bool bFor13) {
  const float h = bFor13 ? 6.5f : static_cast<float>(n) / 2.0f;
  float a = static_cast<float>(4 - index) * 90.0f + (static_cast<float>(k) + 0.5f - h) * 15.0f;
  if (index == 1 || index == 3) a = -a;
  return a;
}

// For the fan, z is not a depth but the card's rotation in degrees. The middle of three cards at
// seat 2 with radius 5 gives (0, -5, 180). The own seat asks the hand instead.
platform::Vector3 BantingPlayerPos::GetCardPos(BantingCard* card, bool bFor13) const {
  if (index == 0) {
    if (BantingMyHand* h = OwnHand()) return h->GetCardPos(card, bFor13);
  }
  const float a = FanAngle(index, SiblingIndex(card), static_cast<int>(cardList.size()), bFor13);
  return {cardDistance * std::sin(a * kDegToRad), cardDistance * std::cos(a * kDegToRad), a};
}

// Places the cards at once, without animation. It has to be called again whenever the list
// changes, because the fan is centred on the number of cards.
void BantingPlayerPos::SetCardPos() {
  for (const auto& ref : cardList) {
    BantingCard* card = ref.get();
    if (!card) continue;
    const Vector3 pos = GetCardPos(card, false);
    platform::Transform* t = card->transform();
    // The depth is set to 0 because pos.z holds the angle, which goes into the rotation below. The
    // x and y angles are kept, so a turn of the card about those axes survives.
    t->SetLocalPosition({pos.x, pos.y, 0});
    Vector3 angles = t->localEulerAngles();
    angles.z = pos.z;
    t->SetLocalEulerAngles(angles);
  }
}

// Only fades the pad between full and inactive alpha; the seat's object stays switched on.
void BantingPlayerPos::SetActive(bool b, float t) {
  if (platform::SpriteRenderer* p = pad.get())
    CC::AlphaTween(p, b ? 1.0f : inactivePadAlpha, TimeContainer("PLAYERPOS_PAD", t, false));
}

void BantingPlayerPos::PassOn() {
  // The voice follows the passing player's sex.
  bool male = true;
  // Without a player at this seat the male voice is used.
  if (GamePlayer* player = ResourcePool::FindPlayer<GamePlayer>(index)) male = player->isMale;
  table::PlayVoice(std::string(male ? "M" : "F") + "_PASS_" + std::to_string(platform::Random::Range(1, 3)), 1.0f);
  if (platform::SpriteRenderer* p = pass.get())
    CC::AlphaTween(p, 1.0f, TimeContainer("PLAYERPOS_PASS", kPassFadeTime, false));
}

// Harmless for a seat that did not pass, whose mark is already at alpha 0; the pattern clear
// relies on this when it calls every seat.
void BantingPlayerPos::PassOff() {
  if (platform::SpriteRenderer* p = pass.get())
    CC::AlphaTween(p, 0.0f, TimeContainer("PLAYERPOS_PASS", kPassFadeTime, false));
}

// Adding or removing cards does not refresh the number, so callers run this after changing the
// list.
void BantingPlayerPos::SetScore() {
  if (BantingCardScore* s = cardScore.get()) s->SetScore(static_cast<int>(cardList.size()));
}

// The data is taken by value because the routine outlives the caller's loop entry. The own hand
// gets a reference to this copy, which stays alive because the hand's routine is awaited here.
platform::Routine BantingPlayerPos::OpenCards(st41_OPENDATA data, TimeContainer::Stack tcStackCardOpen,
                                              TimeContainer::Stack tcStackCardDelay, bool bSound) {
  if (bSound) table::PlayEffect("E_CARDSORT", 1.0f);
  if (index == 0) {
    if (BantingMyHand* h = OwnHand()) {
      platform::Routine open = h->OpenCards(data, tcStackCardOpen, tcStackCardDelay);
      co_await open;
    }
    co_return;
  }
  platform::Coroutine last;
  // Record k goes to card k, up to the shorter list. The list size is checked on each pass, since
  // cards may leave during the waits.
  for (std::size_t k = 0; k < data.lCARDS.size() && k < cardList.size(); ++k) {
    BantingCard* card = cardList[k].get();
    if (!card) continue;
    const stCARD& record = data.lCARDS[k];
    if (record.nNO < 1 || record.nNO > 13 || record.nTYPE < 1 || record.nTYPE > 4) {
      // A card the table cannot draw stays face down; the rest still open.
      platform::Log::Warning("BantingPlayerPos " + std::to_string(index) + ": the open lists an unknown card " +
                             std::to_string(record.nNO) + "/" + std::to_string(record.nTYPE) + "; card " +
                             std::to_string(k) + " stays face down");
      // Skips the delay as well, so the next card follows without a gap.
      continue;
    }
    card->SetCard(record, false);
    // Not awaited: the next card starts after one delay, while this one may still be turning.
    last = card->StartCoroutine(card->Open(tcStackCardOpen, false));
    platform::Coroutine wait = CC::Wait(this, tcStackCardDelay.Pop());
    co_await wait;
  }
  // When no card was opened the handle is empty and not running, so there is nothing to wait for.
  if (last.running()) co_await last;
}

void BantingPlayerPos::PlayWinEff() {
  platform::SkeletonGraphic* s = winSpine.get();
  if (!s) return;
  // Build leaves the effect switched off, so it is activated before it plays.
  s->gameObject()->SetActive(true);
  SpineUtil::Play(s, "effect_top", true, 0);
}

// Does nothing when the effect is not showing, so Clear can call it every time.
void BantingPlayerPos::StopWinEff() {
  platform::SkeletonGraphic* s = winSpine.get();
  if (!s || !s->gameObject()->activeSelf()) return;
  CC::AlphaTween(s, 0.0f, TimeContainer("PLAYERPOS_WINEFF", kWinEffFadeTime, false));
  platform::Ref<platform::SkeletonGraphic> ref(s);
  // Runs after a wait as long as the fade. Alpha goes back to 1 there, since the next PlayWinEff
  // does not set it and would otherwise stay invisible.
  platform::StartChain(this).Wait(kWinEffFadeTime).Call([ref] {
    platform::SkeletonGraphic* spine = ref.get();
    if (!spine) return;
    spine->Skeleton().SetA(1);
    spine->Skeleton().SetToSetupPose();
    spine->gameObject()->SetActive(false);
  });
}

void BantingPlayerPos::RollMoneyText(std::int64_t money, TimeContainer tc) {
  StartCoroutine(MoneyTextRoutine(money, std::move(tc)));
}

// Counts the label from resultMoney to the new amount. Each roll takes a ticket, and a roll whose
// ticket is no longer the current one may not write resultMoney any more.
platform::Routine BantingPlayerPos::MoneyTextRoutine(std::int64_t money, TimeContainer tc) {
  platform::Text* label = moneyText.get();
  if (!label) co_return;
  const std::uint64_t ticket = ++moneyTicket_;
  // ClearMoneyText hides the label's parent, so each roll has to show it again.
  if (platform::Transform* panel = label->transform()->parent()) panel->gameObject()->SetActive(true);
  // An amount of 0 uses the win font.
  label->font = money < 0 ? loseMoneyFont : winMoneyFont;
  // resultMoney follows the amount shown, so a roll that is cut short leaves
  // the next one to count on from what the player saw.
  // Named, not a temporary of the co_await (a temporary there can be
  // destroyed twice).
  platform::Ref<BantingPlayerPos> self(this);
  // Called with the values on the way, it both records the amount and returns the text to show. An
  // outdated roll still gets its text but records nothing.
  CC::InterProcessor show = [self, ticket](std::int64_t v) {
    BantingPlayerPos* seat = self.get();
    if (seat && ticket == seat->moneyTicket_) seat->resultMoney = v;
    return NumberUtil::ToStringWithKMB(v, false, 3, false, true);
  };
  // If a roll from 0 to 2000 is cut short at 1200, the next one starts from 1200.
  platform::Coroutine roll = CC::NumberTween(label, resultMoney, money, std::move(show), std::move(tc));
  co_await roll;
  // A clear while it counted keeps its own amount (0).
  if (ticket == moneyTicket_) resultMoney = money;
}

void BantingPlayerPos::ClearMoneyText() {
  platform::Text* label = moneyText.get();
  if (!label) return;
  // A roll still counting would show the label again.
  ++moneyTicket_;
  // Stops what runs on the label. MoneyTextRoutine runs on the seat and is not stopped here, which
  // is why the ticket had to change first.
  label->StopAllCoroutines();
  label->text.clear();
  if (platform::Transform* panel = label->transform()->parent()) panel->gameObject()->SetActive(false);
}

void BantingPlayerPos::TestRollMoneyText(std::int64_t money) { RollMoneyText(money, TimeContainer(0.5f)); }

// A second call starts the effect over: the earlier routine is stopped, so it cannot switch to
// "idle" in the middle of the new "start".
void BantingPlayerPos::PlayAllinEff() {
  bAllin = true;
  SetAllinEffSpineActive(true);
  if (allinEff_.running()) StopCoroutine(allinEff_);
  allinEff_ = StartCoroutine(PlayAllinEffRoutine());
}

platform::Routine BantingPlayerPos::PlayAllinEffRoutine() {
  platform::SkeletonAnimation* s = allinEffSpine.get();
  if (!s) co_return;
  platform::WaitForSpineAnimationComplete start = SpineUtil::Play(s, "start", false, 0);
  co_await start;
  // The spine is checked again because it may have gone while "start" played.
  if (allinEffSpine) SpineUtil::Play(allinEffSpine.get(), "idle", false, 0);
}

void BantingPlayerPos::SetAllinEffSpineActive(bool b) {
  if (platform::SkeletonAnimation* s = allinEffSpine.get()) s->gameObject()->SetActive(b);
}

void BantingPlayerPos::StopAllinEff() {
  bAllin = false;
  // Stopped before the spine is hidden, so no pending "idle" starts on the hidden object.
  if (allinEff_.running()) StopCoroutine(allinEff_);
  allinEff_ = {};
  SetAllinEffSpineActive(false);
}

// Puts the seat back to an empty state. The card objects are only let go of, not returned to the
// pool here, and the all-in effect is left to StopAllinEff.
void BantingPlayerPos::Clear() {
  if (platform::SpriteRenderer* over = padOver.get()) over->gameObject()->SetActive(false);
  if (platform::SpriteRenderer* p = pass.get()) {
    // A pass fade still running would overwrite the colour set on the next line, so it is stopped
    // first.
    CC::StopAllCoroutines(p);
    p->color = platform::Color(1, 1, 1, 0);
  }
  cardList.clear();
  if (BantingCardScore* s = cardScore.get()) s->Clear();
  StopWinEff();
  ClearMoneyText();
  // Comes after ClearMoneyText, whose new ticket keeps a running roll from writing its amount over
  // this 0.
  resultMoney = 0;
}

BantingPlayerPos* BantingPlayerPos::Build(GameObject* parent, int position, GameObject* uiParent) {
  // The clamp serves only the table lookups: position 7 would use the offsets of seat 3 but keep
  // index 7 and the id "Player7".
  const int p = std::clamp(position, 0, kSeats - 1);
  GameObject* root = GameObject::Create("BantingSeat" + std::to_string(position), parent);
  root->transform()->SetPosition(SeatAt(position));
  auto* seat = root->AddComponent<BantingPlayerPos>();
  seat->index = position;
  seat->id = "Player" + std::to_string(position);
  seat->cardDistance = kCardDistance;
  seat->inactivePadAlpha = 0.4f;
  seat->winMoneyFont = "banting_win_money";
  seat->loseMoneyFont = "banting_lose_money";

  seat->pad = SpriteObject("Pad", root, {}, "banting_seat_panel", kPadSize, "Default", kPadOrder,
                           platform::Color(1, 1, 1, seat->inactivePadAlpha))
                  ->GetComponent<platform::SpriteRenderer>();
  GameObject* over = SpriteObject("PadOver", root, {}, "banting_seat_frame_on", kPadSize + platform::Vector2{2, 2},
                                  "Default", kPadOverOrder, platform::Color(1, 0.85f, 0.2f, 1));
  // Off until the seat's turn, when the turn action switches it on.
  over->SetActive(false);
  seat->padOver = over->GetComponent<platform::SpriteRenderer>();

  if (position != 0) {
    GameObject* cards = GameObject::Create("Cards", root);
    cards->transform()->SetLocalPosition(kFanPivot[p]);
    seat->cardTrans = cards->transform();
  } else if (BantingMyHand* hand = OwnHand()) {
    // If the hand does not exist yet, Start makes this link later.
    seat->cardTrans = hand->transform();
  }

  // Starts switched on but fully transparent, because PassOn and PassOff change only the alpha.
  seat->pass = SpriteObject("Pass", root, {0, -1, 0}, "banting_pass", {12, 5}, "GameUI", 20, platform::Color(1, 1, 1, 0))
                   ->GetComponent<platform::SpriteRenderer>();

  GameObject* heartPos = GameObject::Create("HeartPos", root);
  heartPos->transform()->SetLocalPosition({-8, 6, 0});
  seat->heartTrans = heartPos->transform();

  GameObject* badge = GameObject::Create("ViewCardPos", root);
  badge->transform()->SetLocalPosition(kBadgeAt[p]);
  seat->viewCard = BantingViewCard::Build(badge);

  GameObject* allin = GameObject::Create("AllinEff", root);
  auto* allinSpine = allin->AddComponent<platform::SkeletonAnimation>();
  allinSpine->skeletonDataAsset = platform::SkeletonDataAsset::Load("BantingAllinEff");
  // Same layer as the pass mark but a lower order, 15 against 20, so the pass mark stays readable
  // on top.
  allinSpine->meshRenderer().sortingLayerName = "GameUI";
  allinSpine->meshRenderer().sortingOrder = 15;
  allin->SetActive(false);
  seat->allinEffSpine = allinSpine;

  // The seat's UI on a world canvas just in front of the seat view (whose
  // canvas draws at order 0 of the first layer) and behind every card: the
  // ring round the photo, the counter, the win effect and the money label.
  platform::Camera* camera = nullptr;
  if (uiParent)
    if (platform::Canvas* table = uiParent->GetComponent<platform::Canvas>()) camera = table->worldCamera.get();
  // The camera of the table's canvas is preferred; the main camera serves when there is no such
  // canvas or it has none set.
  if (!camera) camera = platform::Camera::main();
  auto makeCanvas = [&](const std::string& name, const std::string& layer, int order) {
    GameObject* go = GameObject::Create(name, root);
    go->AddComponent<platform::RectTransform>();
    auto* canvas = go->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::WorldSpace;
    canvas->worldCamera = camera;
    canvas->sortingLayerName = layer;
    canvas->sortingOrder = order;
    go->transform()->SetLocalScale({kUiScale, kUiScale, 1});
    return go;
  };
  GameObject* canvasObject = makeCanvas("SeatCanvas", "Default", kSeatUiOrder);

  // The photo's offset of 3.3 units becomes 33 pixels on this canvas.
  GameObject* ringAt = UiObject("TimerPos", canvasObject, kPhotoAt * (1 / kUiScale), {126, 126});
  seat->timer = BantingTimer::Build(ringAt, position == 0, "");

  // Sits 45 pixels, or 4.5 units, below the badge: for seat 0 the badge offset (-14, 6) becomes
  // (-140, 60) and the counter lands at (-140, 15).
  GameObject* scoreAt = UiObject("CardScorePos", canvasObject, kBadgeAt[p] * (1 / kUiScale) + Vector3(0, -45, 0),
                                 {48, 48});
  seat->cardScore = BantingCardScore::Build(scoreAt);

  GameObject* win = UiObject("WinEff", canvasObject, {}, {220, 250});
  auto* winSpine = win->AddComponent<platform::SkeletonGraphic>();
  winSpine->skeletonDataAsset = platform::SkeletonDataAsset::Load("BantingWinEff");
  win->SetActive(false);
  seat->winSpine = winSpine;

  GameObject* moneyPanel = UiObject("MoneyPanel", canvasObject, kMoneyAt[p] * (1 / kUiScale), {200, 44});
  auto* panelImage = moneyPanel->AddComponent<platform::Image>();
  panelImage->sprite = "banting_money_bg";
  panelImage->raycastTarget = false;
  // Has to stay a direct child of the panel, since the money methods show and hide the label's
  // parent.
  GameObject* money = UiObject("Money", moneyPanel, {}, {220, 44});
  auto* label = money->AddComponent<platform::Text>();
  label->fontSize = 30;
  label->alignment = platform::TextAnchor::MiddleCenter;
  label->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
  label->raycastTarget = false;
  label->font = seat->winMoneyFont;
  // Hidden until the first roll shows the panel.
  moneyPanel->SetActive(false);
  seat->moneyText = label;
  return seat;
}

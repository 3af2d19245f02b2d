/*
 * Runs the screen on which the player arranges a dealt hand into three lines and submits it.
 * Pointer events on a card become taps or drags, and these end in a swap of two slots followed by
 * a relayout. The relayout moves the cards, scores the lines again and thereby decides whether the
 * complete button may be pressed. Three parallel lists hold the cards, their touch parts and the
 * cards to be scored; the same index means the same slot in each, so they have to change together.
 * In auto mode a coroutine makes the swaps towards the server's arrangement and submits through
 * the same path as the button. The screen ends either with an animated close, which hands the
 * cards back to the seat, or with an immediate shutdown that drops them.
 */
#include "games/darez/DarezMyCardMod.h"

#include <algorithm>
#include <limits>

#include "core/ResourceContainer.h"
#include "games/darez/DarezCards.h"
#include "games/darez/DarezSeats.h"
#include "games/darez/DarezTable.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/media/KeyframeAnimation.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/Loading.h"
#include "shell/tween/CC.h"
#include "table/GameCard.h"
#include "table/TableSupport.h"

namespace {

constexpr float kDragFade = 0.1f;
constexpr float kCloseTint = 0.1f;
constexpr int kRightButton = -2;
const platform::Vector3 kSeatScale(0.9624374f, 0.980408f, 1.0f);

// One announcement for a code returned by GetSPJokboScore. JokboCheck also lets code 5 through,
// but the table has no row for it, so that code shows no notice.
struct Notice {
  TraceJokbo_Darez::uint code;
  const char* voice;
  const char* picture;  // none: the notice keeps its picture
  bool randomVariant;
};
constexpr Notice kNotices[] = {
    {1, "DRAGONSTRAIGH", "F_JSP14", true},
    {2, "2LINE_FULLHOUSE", "F_JSP7", false},
    {6, "TWO_ROTAL_FLUSH", nullptr, false},
    {9, "TWO_FOURCARD", "FOURCARD_2SET", false},
    {10, "3LINE_TRIPLE", "F_JSP3", false},
};

const Notice* NoticeOf(TraceJokbo_Darez::uint code) {
  for (const Notice& n : kNotices)
    if (n.code == code) return &n;
  return nullptr;
}

platform::SpriteRenderer* RenderOf(DarezGameCard* card) { return card ? card->render.get() : nullptr; }

}  // namespace

// ---- DarezCard ------------------------------------------------------------

void DarezCard::Start() {
  // Open assigns the screen as well; the lookup only fills a reference that is still empty.
  if (!myCardMod) myCardMod = ResourceContainer::Get<DarezMyCardMod>();
}

DarezGameCard* DarezCard::GameCard() const { return gameObject()->GetComponent<DarezGameCard>(); }

// A card showing picture 53 keeps the flag it already had, whether the call enables or disables.
void DarezCard::SetInput(bool enable) {
  DarezGameCard* card = GameCard();
  if (card && card->render && card->render->sprite == "53") return;
  isEnable = enable;
}

void DarezCard::Clear() {
  isDrag = false;
  isEnable = false;
  isBankerSelectCard = false;
  offset = {};
  pointerDownPos = {};
}

// Measures how far the card itself has moved since the press, not the pointer. The limit is
// exclusive, and without a screen it is 0, so then even the smallest movement counts.
bool DarezCard::CheckIsOverMinDisToDrag() const {
  const DarezMyCardMod* screen = myCardMod.get();
  const float min = screen ? screen->minDistanceToSwap : 0.0f;
  return platform::Vector3::Distance(transform()->position(), pointerDownedPos) > min;
}

// Shared gate of the pointer handlers. It also proves that the screen reference is set, so
// handlers must call it before they dereference myCardMod, as the order of their conditions does.
bool DarezCard::Accepts(const platform::PointerEventData& data) const {
  const DarezMyCardMod* screen = myCardMod.get();
  return screen && screen->isOpen && isEnable && screen->gameObject()->activeInHierarchy() &&
         data.pointerId != kRightButton;
}

// Turns the pointer into a world point on the card's own depth plane, so a drag never changes the
// card's z. Without a camera the raycast's world position is used instead.
platform::Vector3 DarezCard::PointerPoint(const platform::PointerEventData& data) const {
  const float z = transform()->position().z;
  platform::Camera* cam = data.pressEventCamera();
  if (!cam) cam = platform::Camera::main();
  if (!cam) return {data.pointerCurrentRaycast.worldPosition.x, data.pointerCurrentRaycast.worldPosition.y, z};
  // ScreenToWorldPoint takes the distance from the camera as its z, not a world z: a card at z 0
  // seen by a camera at z -10 needs 10.
  const float depthFromCamera = z - cam->transform()->position().z;
  platform::Vector3 world = cam->ScreenToWorldPoint({data.position.x, data.position.y, depthFromCamera});
  return {world.x, world.y, z};
}

void DarezCard::OnPointerDown(platform::PointerEventData& data) {
  // A press on a second card is ignored while another one is being dragged.
  if (!Accepts(data) || myCardMod->IsDraging) return;
  downTime = platform::Time::time();
  pointerDownPos = PointerPoint(data);
  // Keeps the grabbed spot under the pointer. A card at (2, 1) pressed at (2.5, 1.5) gets the
  // offset (-0.5, -0.5), which OnDrag adds to each later point, so the card doesn't jump to the
  // pointer.
  offset = transform()->position() - pointerDownPos;
  pointerDownedPos = transform()->position();
}

void DarezCard::OnBeginDrag(platform::PointerEventData& data) {
  if (!Accepts(data) || myCardMod->IsDraging) return;
  isDrag = true;
  myCardMod->DragStart(this);
}

void DarezCard::OnDrag(platform::PointerEventData& data) {
  if (!Accepts(data)) return;
  const platform::Vector3 point = PointerPoint(data);
  platform::BoxCollider2D* area = moveRect.get();
  // Leaving the drag area ends the drag as a drop without a swap. Since isDrag is then false,
  // coming back into the area doesn't resume it; a new drag has to begin.
  if (area && !area->OverlapPoint({point.x, point.y})) {
    if (isDrag) {
      isDrag = false;
      myCardMod->OnPointerUpCardCheck(this, false);
    }
    return;
  }
  if (!isDrag) return;
  transform()->SetPosition(point + offset);
  myCardMod->DraggingCardUpdate(this);
}

void DarezCard::OnPointerUp(platform::PointerEventData& data) {
  if (!Accepts(data)) return;
  if (isDrag) {
    isDrag = false;
    myCardMod->OnPointerUpCardCheck(this, true);
    return;
  }
  // A release without a drag is a tap only if it comes within kTapTime of the press and no other
  // card is being dragged.
  if (platform::Time::time() - downTime < kTapTime && !myCardMod->IsDraging) myCardMod->SelectCard(this);
}

// ---- DarezCompleteButton ----------------------------------------------------

void DarezCompleteButton::Show(const std::string& sprite) {
  if (platform::Image* i = image.get()) i->sprite = sprite;
}

void DarezCompleteButton::SetActive(bool b) {
  bPointerEnable = b;
  Show(b ? defaultSprite : disabledSprite);
}

// Fades the label and the picture with separate times. Only the picture's coroutine is returned,
// and it is empty when there is no picture, so the caller has to test it before awaiting.
platform::Coroutine DarezCompleteButton::AlphaTween(bool b, TimeContainer tc1, TimeContainer tc2) {
  const float end = b ? 1.0f : 0.0f;
  if (platform::Text* t = text.get()) CC::AlphaTween(t, end, std::move(tc1));
  platform::Image* i = image.get();
  if (!i) return {};
  return CC::AlphaTween(i, end, std::move(tc2));
}

void DarezCompleteButton::OnPointerDown(platform::PointerEventData&) {
  if (bPointerEnable) Show(overSprite);
}
void DarezCompleteButton::OnPointerEnter(platform::PointerEventData&) {
  if (bPointerEnable) Show(overSprite);
}
void DarezCompleteButton::OnPointerExit(platform::PointerEventData&) {
  if (bPointerEnable) Show(defaultSprite);
}
void DarezCompleteButton::OnPointerUp(platform::PointerEventData&) {
  if (bPointerEnable) Show(defaultSprite);
}
void DarezCompleteButton::OnPointerClick(platform::PointerEventData&) {
  // A disabled button ignores all pointer events, which also keeps its disabled picture from being
  // replaced by the hover or default one.
  if (!bPointerEnable) return;
  Show(defaultSprite);
  if (DarezMyCardMod* screen = ResourceContainer::Get<DarezMyCardMod>()) screen->OnCompleteButton();
}

// ---- DarezMyCardMod ---------------------------------------------------------

void DarezMyCardMod::Start() {
  ResourceItemBase::Start();
  traceJokbo = TraceJokbo_Darez();
  GameIdx.clear();
  IsDraging = false;
}

// Maps a touch part to its current slot. The answer changes with each swap, so it must not be
// kept; -1 means the card is not on the screen.
int DarezMyCardMod::SlotOf(const DarezCard* card) const {
  for (std::size_t i = 0; i < _bgCards.size(); ++i)
    if (_bgCards[i].get() == card) return static_cast<int>(i);
  return -1;
}

int DarezMyCardMod::CardValueOf(const DarezGameCard* card) const {
  // 0 stands for no card, the same value JokboCheck writes for a slot beyond the end of the list.
  if (!card) return 0;
  const int value = card->CardValue();
  if (value > 52) {
    // A special face picture: the card's own record names it.
    const stCARD& info = card->cardInfo();
    // Same index as st36_BCARD::CardIndex: number 5 of type 2 gives 5 + 26 - 13 = 18.
    return info.nNO + info.nTYPE * 13 - 13;
  }
  return value;
}

bool DarezMyCardMod::IsDealtThisHand() const {
  return dealt_ || std::find(GameIdx.begin(), GameIdx.end(), 0) != GameIdx.end();
}

// Unlike Shut alone, this also forgets that the hand was dealt. After a plain Shut,
// IsDealtThisHand still answers true.
void DarezMyCardMod::ClearHand() {
  GameIdx.clear();
  dealt_ = false;
  Shut();
}

// Ends the screen at once, without tweens, and may be called in any state. Clearing isOpen also
// makes a relayout that is still waiting for its moves give up when it resumes.
void DarezMyCardMod::Shut() {
  if (_autoroutine.running()) StopCoroutine(_autoroutine);
  _autoSet.clear();
  hasAutoSet = false;
  // Read before isOpen is cleared. Only a screen that was shown gives UI input back at the end, so
  // shutting one that was not leaves the current input setting alone.
  const bool wasShown = isOpen || gameObject()->activeSelf();
  isOpen = false;
  submitPending_ = false;
  if (DarezCompleteButton* complete = completeButton.get()) complete->SetActive(false);
  if (platform::Image* swap = swaplineButton.get())
    if (auto* button = swap->GetComponent<platform::Button>()) button->SetInteractable(false);
  // The cards are back in the pool: the screen keeps none of them.
  SelectCancel();
  // This call and SelectCancel walk _bgCards, so both have to come before the lists are emptied.
  SetAllInput(false);
  _cards.clear();
  _bgCards.clear();
  _checkCards.clear();
  ShowNotice(false);
  if (platform::GameObject* wrong = WrongObj.get()) wrong->SetActive(false);
  for (auto& raycaster : uiRayCaster)
    if (platform::BaseRaycaster* r = raycaster.get()) r->SetEnabled(true);
  if (platform::GameObject* timer = TiemrObj.get()) timer->SetActive(false);
  if (platform::Canvas* canvas = ChangeCanvas.get()) {
    canvas->sortingLayerName = "GameUI";
    if (auto* raycaster = canvas->GetComponent<platform::GraphicRaycaster>()) raycaster->SetEnabled(true);
  }
  if (wasShown) InputBlocker::SetUIInput(true);
  gameObject()->SetActive(false);
}

void DarezMyCardMod::SetAllInput(bool enable) {
  for (auto& touch : _bgCards)
    if (DarezCard* c = touch.get()) c->SetInput(enable);
}

// Does nothing when the object, its animation component or the named clip is missing.
void DarezMyCardMod::PlayAnimation(platform::GameObject* on, const std::string& clip) {
  if (!on) return;
  if (auto* animation = on->GetComponent<platform::Animation>(); animation && (*animation)[clip]) animation->Play(clip);
}

void DarezMyCardMod::ShowNotice(bool shown) {
  if (platform::SpriteRenderer* notice = ModJokboImage.get()) notice->gameObject()->SetActive(shown);
}

// Takes over the cards in the order given, which becomes the slot order. The returned coroutine
// lasts as long as AlphaRoutine, which takes four times from the stack: dim, swap button, button
// label and button picture.
platform::Coroutine DarezMyCardMod::Open(const std::vector<DarezGameCard*>& cards, TimeContainer::Stack seven,
                                         float /*modTime*/) {
  if (platform::GameObject* timer = TiemrObj.get()) timer->SetActive(true);
  if (platform::SpriteRenderer* notice = ModJokboImage.get()) notice->sprite.clear();
  ShowNotice(false);
  if (platform::Canvas* canvas = ChangeCanvas.get()) {
    canvas->sortingLayerName = "WorldForward";
    if (auto* raycaster = canvas->GetComponent<platform::GraphicRaycaster>()) raycaster->SetEnabled(false);
  }
  if (platform::GameObject* xo = XOObj.get()) xo->SetActive(false);
  gameObject()->SetActive(true);
  if (platform::Image* swap = swaplineButton.get())
    if (auto* button = swap->GetComponent<platform::Button>()) button->SetInteractable(true);
  if (DarezCompleteButton* complete = completeButton.get()) complete->SetActive(false);
  InputBlocker::SetUIInput(false);
  ruleSetStarted = false;
  submitPending_ = false;
  dealt_ = true;

  // Take the cards.
  ResultCount = 0;
  _cards.assign(cards.begin(), cards.end());
  _checkCards.assign(cards.begin(), cards.end());
  _bgCards.clear();
  // The screen's own box is the drag area of its cards.
  platform::BoxCollider2D* dragArea = GetComponent<platform::BoxCollider2D>();
  for (DarezGameCard* card : cards) {
    DarezCard* touch = card ? card->card.get() : nullptr;
    if (touch) {
      touch->myCardMod = this;
      touch->moveRect = dragArea;
    }
    // A card without a touch part still gets an empty entry; skipping it would shift the later
    // indexes against _cards.
    _bgCards.emplace_back(touch);
  }
  _autoSet.clear();
  hasAutoSet = false;
  StartCoroutine(UpdateView(false, kRelayout, true));

  for (auto& raycaster : uiRayCaster)
    if (platform::BaseRaycaster* r = raycaster.get()) r->SetEnabled(false);
  isOpen = true;
  // Forgets the last special code, so the first special hand of this arranging is announced even
  // if the previous one had the same code.
  SJ = 0;
  return StartCoroutine(AlphaRoutine(0, 1, std::move(seven)));
}

// The direction follows from the two values: Open passes 0 and 1, which dims the background from 0
// to 0.5, and CloseRoutine passes 1 and 0 for the reverse. A missing widget still has its time
// popped, so the following ones get the times meant for them. Only the button's picture is
// awaited.
platform::Routine DarezMyCardMod::AlphaRoutine(float start, float end, TimeContainer::Stack stack) {
  const bool opening = start < end;
  if (platform::SpriteRenderer* dim = fade.get())
    CC::AlphaTween(dim, opening ? 0.0f : 0.5f, opening ? 0.5f : 0.0f, stack.Pop());
  else
    stack.Pop();
  if (platform::GameObject* rules = RuleCheckObj.get()) rules->SetActive(opening);
  if (platform::Image* swap = swaplineButton.get())
    CC::AlphaTween(swap, start, end, stack.Pop());
  else
    stack.Pop();
  TimeContainer third = stack.Pop();
  TimeContainer fourth = stack.Pop();
  if (DarezCompleteButton* complete = completeButton.get()) {
    platform::Coroutine fadeOfButton = complete->AlphaTween(opening, third, fourth);
    if (fadeOfButton) co_await fadeOfButton;
  }
}

// Brings the view in line with the lists and scores them again. Swaps change only the lists, so
// each has to be followed by this call. With updatePosition false the cards stay where they are
// and the check follows on the next frame.
platform::Routine DarezMyCardMod::UpdateView(bool updatePosition, float cardMoveTime, bool IsResult) {
  if (!isOpen) co_return;
  if (DarezCompleteButton* complete = completeButton.get()) complete->SetActive(false);
  TimeContainer::Stack moves(13, cardMoveTime, "CARDMOVE");
  // The depth change takes two thirds of the move, for example 0.2 s of 0.3 s. The id is the one
  // SelectCancel and CloseRoutine use to clear these moves.
  TimeContainer::Stack depths(13, cardMoveTime * 2 / 3, "CARDMOVE");
  // Input stays off while the cards travel, so a card can't be grabbed between two slots.
  SetAllInput(false);
  platform::Coroutine lastMove;
  for (std::size_t i = 0; i < _cards.size() && i < cardSlotPositionList.size(); ++i) {
    DarezGameCard* card = _cards[i].get();
    platform::Transform* slot = cardSlotPositionList[i].get();
    if (!card || !slot) continue;
    if (updatePosition) lastMove = card->MoveAndDepth(slot->position(), depth[i], moves.Pop(), depths.Pop());
    if (platform::SpriteRenderer* select = card->select.get()) select->color = platform::Color(1, 1, 1, 0);
    if (platform::SpriteRenderer* picture = card->render.get()) picture->color.a = 1;
  }
  table::PlayEffect("e_card", 1.0f);
  if (lastMove)
    co_await lastMove;
  else
    co_await platform::NextFrame{};
  // The screen may have been shut during the wait, and its lists are then empty.
  if (!isOpen) co_return;
  JokboCheck();
  // IsResult marks relayouts after which an automatic arrangement keeps the cards locked. Player
  // moves pass false and get input back.
  if (!(DarezGameClear::IsAuto() && IsResult)) SetAllInput(true);
  IsDraging = false;
  for (auto& c : _cards)
    if (platform::SpriteRenderer* picture = RenderOf(c.get())) picture->color.a = 1;
}

void DarezMyCardMod::UpdateHitCards(int selLine) {
  static constexpr int kCount[4] = {5, 5, 3, 13};
  static constexpr int kFirstSlot[4] = {0, 5, 10, 0};
  if (selLine < 0 || selLine > 3) return;
  for (int pos = 0; pos < kCount[selLine]; ++pos) {
    const std::size_t slot = static_cast<std::size_t>(kFirstSlot[selLine] + pos);
    if (slot >= _cards.size()) break;
    if (platform::SpriteRenderer* picture = RenderOf(_cards[slot].get()))
      picture->color = traceJokbo.isHitCard(pos) ? hitColor : platform::Color::white();
  }
}

void DarezMyCardMod::EnableRuleChecker(bool /*onOff*/, bool set1_ox, bool set2_ox, bool set3_ox) {
  const bool all = set1_ox && set2_ox && set3_ox;
  // In auto mode the button is left as it is, and a pending submission keeps it off even when the
  // lines are valid.
  if (!DarezGameClear::IsAuto())
    if (DarezCompleteButton* complete = completeButton.get()) complete->SetActive(all && !submitPending_);
  if (platform::GameObject* wrong = WrongObj.get()) {
    wrong->SetActive(!all);
    if (!all) PlayAnimation(wrong, "BingLung");
  }
  const bool verdicts[3] = {set1_ox, set2_ox, set3_ox};
  for (std::size_t i = 0; i < 3; ++i)
    if (platform::SpriteRenderer* mark = OXRender[i].get()) mark->sprite = OXSprite[verdicts[i] ? 0 : 1];
}

// Scores the current slots and updates everything that depends on them: hit colours, sorted line
// copies, line marks, complete button and special-hand notice. The scoring of each line must be
// directly followed by its UpdateHitCards, because the next scoring replaces the marks.
void DarezMyCardMod::JokboCheck() {
  if (platform::GameObject* xo = XOObj.get()) xo->SetActive(true);
  for (std::size_t slot = 0; slot < 13; ++slot)
    playerPocket[slot] = slot < _checkCards.size() ? static_cast<uint>(CardValueOf(_checkCards[slot].get())) : 0;
  const std::span<const uint> pocket(playerPocket.data(), 13);

  std::array<uint, 3> score{};
  score[0] = traceJokbo.GetJokboScore(pocket.subspan(0, 5), 5);
  std::copy_n(playerPocket.begin(), 5, m_cardATop.begin());
  TraceJokbo_Darez::SortCardsTopBottm(m_cardATop, 5);
  UpdateHitCards(0);
  score[1] = traceJokbo.GetJokboScore(pocket.subspan(5, 5), 5);
  std::copy_n(playerPocket.begin() + 5, 5, m_cardBTop.begin());
  TraceJokbo_Darez::SortCardsTopBottm(m_cardBTop, 5);
  UpdateHitCards(1);
  score[2] = traceJokbo.GetJokboScore(pocket.subspan(10, 3), 3);
  std::copy_n(playerPocket.begin() + 10, 3, m_cardCTop.begin());
  TraceJokbo_Darez::SortCardsTopBottm3(m_cardCTop, 3);
  UpdateHitCards(2);
  // True means the line scored above the high-card floor.
  for (std::size_t i = 0; i < 3; ++i) noJokbo[i] = score[i] > TraceJokbo_Darez::kHighCardFloor;

  std::array<bool, 3> ok = traceJokbo.CheckLines(score, pocket);
  // The verdicts go in reverse order, so the first mark shows ok[2] and the last one ok[0].
  EnableRuleChecker(false, ok[2], ok[1], ok[0]);

  const uint sp = traceJokbo.GetSPJokboScore(pocket, 13);
  // Codes 1 and 5 pass whatever the first line holds; others need its score to reach the limit.
  // This return leaves SJ unchanged, so the same code coming back later is not announced by voice
  // again.
  if (!(score[0] >= 0x20000 || sp == 1 || sp == 5)) {
    ShowNotice(false);
    return;
  }
  const bool changed = sp != SJ;
  SJ = sp;
  if (SJ == 1) {
    // Code 1 counts as a valid arrangement even if the line comparison refused it, so the verdicts
    // are overwritten and the button is enabled through a second call.
    ok = {true, true, true};
    EnableRuleChecker(false, true, true, true);
  }
  const Notice* notice = NoticeOf(SJ);
  if (notice) {
    // The check runs after every relayout; without this test the voice would repeat on each move
    // that keeps the same special hand.
    if (changed) {
      const int variant = notice->randomVariant ? platform::Random::Range(0, 3) : 0;
      table::PlayVoice(SoundKey::GetVoiceKey(notice->voice, variant), 1.0f);
    }
    if (notice->picture)
      if (platform::SpriteRenderer* image = ModJokboImage.get()) {
        // A picture name not in the screen's own list is replaced by an empty one.
        const bool known = std::find(JokboSpriteList.begin(), JokboSpriteList.end(), notice->picture) !=
                           JokboSpriteList.end();
        image->sprite = known ? notice->picture : "";
      }
  }
  if (notice && ok[0] && ok[1] && ok[2]) {
    // The last scoring by line covered three cards; the marks are now wanted for all 13 slots.
    traceJokbo.cardsEntry = 13;
    UpdateHitCards(3);
    ShowNotice(true);
    if (platform::SpriteRenderer* image = ModJokboImage.get()) PlayAnimation(image->gameObject(), "SpecialJokbo");
  } else {
    ShowNotice(false);
  }
}

// Lists the cards in slot order. A missing card becomes a default record, so list positions still
// equal slot numbers.
std::vector<st36_BCARD> DarezMyCardMod::GetCurrentCardData() const {
  std::vector<st36_BCARD> out;
  for (std::size_t slot = 0; slot < 13 && slot < _checkCards.size(); ++slot) {
    st36_BCARD card;
    if (const DarezGameCard* c = _checkCards[slot].get()) {
      card.stINFO.nNO = c->cardInfo().nNO;
      card.stINFO.nTYPE = c->cardInfo().nTYPE;
    }
    out.push_back(card);
  }
  return out;
}

void DarezMyCardMod::SendCurrentCardInfo() {
  std::vector<st36_BCARD> info = GetCurrentCardData();
  DarezSender::Req_CardInfo(static_cast<int>(GAME_STEP_DAREZ::IS_CARDINFO), info);
  // Built anew, so whatever the first request does to its list can't reach the second one.
  std::vector<st36_BCARD> jokbo = GetCurrentCardData();
  DarezSender::Req_SetJokbo(jokbo);
}

void DarezMyCardMod::OnCompleteButton() {
  // Only an arranging under way submits: the server asked for no other.
  if (!isOpen) return;
  table::PlayEffect("E_CLICK", 1.0f);
  // One submission per answer from the server.
  if (submitPending_) return;
  // Stays set until SubmitRefused, a close, a shut or the next Open, and keeps EnableRuleChecker
  // from enabling the button again in the meantime.
  submitPending_ = true;
  if (DarezCompleteButton* complete = completeButton.get()) complete->SetActive(false);
  SendCurrentCardInfo();
}

// The mark has to be cleared before the check, which then enables the button again if the lines
// are valid.
void DarezMyCardMod::SubmitRefused() {
  submitPending_ = false;
  if (isOpen && !DarezGameClear::IsAuto()) JokboCheck();
}

void DarezMyCardMod::ChangeLineButton() {
  if (!isOpen) return;
  table::PlayEffect("E_CLICK", 1.0f);
  if (DarezGameClear::IsAuto()) return;
  // Exchanges slots 0-4 with 5-9. The third line has only three cards and takes no part.
  for (int i = 0; i < 5; ++i) SwapCard(i, i + 5);
  StartCoroutine(UpdateView(true, kRelayout, false));
}

// Replaces only the pictures; the card records, and so the data that GetCurrentCardData sends,
// stay as they were.
void DarezMyCardMod::CardResultSet(const std::vector<int>& cards) {
  GameCardManager* faces = GameCardManager::Instance();
  for (std::size_t i = 0; i < cards.size() && i < _cards.size(); ++i)
    if (platform::SpriteRenderer* picture = RenderOf(_cards[i].get()); picture && faces)
      picture->sprite = faces->GetCardImage(cards[i]);
  if (DarezPlayerPos* seat = DarezPlayerPos::At(0)) {
    std::vector<DarezGameCard*> list;
    for (auto& c : _cards) list.push_back(c.get());
    seat->ResultSetCard(list);
  }
}

void DarezMyCardMod::SetAutoSet(std::vector<st36_BCARD> cards) {
  _autoSet = std::move(cards);
  // A flag of its own lets an empty arrangement count as an answer: no slot then differs, and
  // AutoRoutine goes straight on to submitting.
  hasAutoSet = true;
}

void DarezMyCardMod::OnAuto(bool isAuto) {
  // Stopping the old run first means that switching auto on twice never leaves two routines
  // swapping the same cards.
  if (_autoroutine.running()) StopCoroutine(_autoroutine);
  if (isAuto) {
    SetAllInput(false);
    if (platform::Image* swap = swaplineButton.get())
      if (auto* button = swap->GetComponent<platform::Button>()) button->SetInteractable(false);
    if (DarezCompleteButton* complete = completeButton.get()) complete->SetActive(false);
    if (gameObject()->activeInHierarchy()) _autoroutine = StartCoroutine(AutoRoutine());
  } else {
    SetAllInput(true);
    if (platform::Image* swap = swaplineButton.get())
      if (auto* button = swap->GetComponent<platform::Button>()) button->SetInteractable(true);
    if (isOpen) JokboCheck();
    // The stored arrangement is dropped, so switching auto on again waits for a new one.
    _autoSet.clear();
    hasAutoSet = false;
  }
}

// Finds the first slot that differs from the stored arrangement, comparing number and type; -1
// means that no compared slot differs.
int DarezMyCardMod::FindNoMatchCardIdx() const {
  for (std::size_t i = 0; i < 13 && i < _autoSet.size() && i < _cards.size(); ++i) {
    const DarezGameCard* card = _cards[i].get();
    if (!card) continue;
    if (card->cardInfo().nNO != _autoSet[i].stINFO.nNO || card->cardInfo().nTYPE != _autoSet[i].stINFO.nTYPE)
      return static_cast<int>(i);
  }
  return -1;
}

int DarezMyCardMod::FindCard(const st36_BCARD& target) const {
  for (std::size_t i = 0; i < 13 && i < _cards.size(); ++i)
    if (const DarezGameCard* card = _cards[i].get();
        card && card->cardInfo().nNO == target.stINFO.nNO && card->cardInfo().nTYPE == target.stINFO.nTYPE)
      return static_cast<int>(i);
  return -1;
}

// Waits for the arrangement, then repairs the leftmost wrong slot once per pass. With A B C wanted
// and C A B held, swapping slots 0 and 1 gives A C B, and swapping 1 and 2 gives A B C. Slots
// further left already match, so later swaps don't disturb them.
platform::Routine DarezMyCardMod::AutoRoutine() {
  while (!hasAutoSet) co_await platform::NextFrame{};
  co_await platform::WaitForSeconds{AutoCompleteWaitTime};
  while (true) {
    const int m = FindNoMatchCardIdx();
    if (m == -1) break;
    const int s = FindCard(_autoSet[static_cast<std::size_t>(m)]);
    if (s != -1) {
      SwapCard(m, s);
      StartCoroutine(UpdateView(true, kRelayout, true));
    }
    co_await platform::WaitForSeconds{AutoSetDelayTime};
  }
  co_await platform::WaitForSeconds{AutoCompleteWaitTime};
  // Goes through the button's handler, so a hand that was already submitted is not sent twice.
  OnCompleteButton();
}

// Only makes the dim and the complete button transparent; the hand and the open state are
// untouched.
void DarezMyCardMod::Clear() {
  if (platform::SpriteRenderer* dim = fade.get()) dim->color.a = 0;
  if (DarezCompleteButton* complete = completeButton.get()) {
    if (platform::Image* i = complete->image.get()) i->color.a = 0;
    if (platform::Text* t = complete->text.get()) t->color.a = 0;
  }
}

void DarezMyCardMod::ReleaseCard() {
  SetAllInput(false);
  // Input returns at the end of this relayout because the last argument is false.
  StartCoroutine(UpdateView(true, kRelayout, false));
}

void DarezMyCardMod::AllHitCards() {
  for (auto& c : _cards)
    if (platform::SpriteRenderer* picture = RenderOf(c.get())) picture->color = hitColor;
}

platform::Routine DarezMyCardMod::AutoPlay(int a, int b) {
  SwapCard(a, b);
  co_await UpdateView(true, kRelayout, true);
}

platform::Routine DarezMyCardMod::AutoEnd() { co_await platform::WaitForSeconds{0.3f}; }

const DarezMyCardMod::uint* DarezMyCardMod::GetTopCard(int resultNum) const {
  switch (resultNum) {
    case 1: return m_cardATop.data();
    case 2: return m_cardBTop.data();
    case 3: return m_cardCTop.data();
    default: return nullptr;
  }
}

// Changes the lists only; nothing moves until UpdateView runs. An index outside the shortest list,
// such as the -1 from SlotOf, makes the call do nothing.
void DarezMyCardMod::SwapCard(int a, int b) {
  const auto n = static_cast<int>(std::min({_cards.size(), _bgCards.size(), _checkCards.size()}));
  if (a < 0 || b < 0 || a >= n || b >= n) return;
  std::swap(_cards[static_cast<std::size_t>(a)], _cards[static_cast<std::size_t>(b)]);
  std::swap(_bgCards[static_cast<std::size_t>(a)], _bgCards[static_cast<std::size_t>(b)]);
  std::swap(_checkCards[static_cast<std::size_t>(a)], _checkCards[static_cast<std::size_t>(b)]);
}

// The first tap selects, a tap on the same card cancels, and a tap on another card swaps the two.
// Tapping slot 3 and then slot 8 exchanges those slots and clears the selection.
void DarezMyCardMod::SelectCard(DarezCard* touch) {
  if (!isOpen) return;
  const int i = SlotOf(touch);
  if (i < 0) return;
  if (platform::SpriteRenderer* mark = touch->selectedEffect.get()) {
    mark->sortingOrder = depth[static_cast<std::size_t>(i)] + 1;
    mark->color = platform::Color::white();
  }
  if (i == selectedIdx) {
    SelectCancel();
  } else if (selectedIdx == -1) {
    selectedIdx = i;
  } else {
    SwapCard(i, selectedIdx);
    SelectCancel();
    StartCoroutine(UpdateView(true, kRelayout, false));
  }
}

// Besides the selection this ends the drag mark and clears running card moves, so a caller in the
// middle of a drag has to set IsDraging again.
void DarezMyCardMod::SelectCancel() {
  selectedIdx = -1;
  IsDraging = false;
  TimeContainer::Clear("CARDMOVE", false);
  for (auto& touch : _bgCards)
    if (DarezCard* c = touch.get())
      if (platform::SpriteRenderer* mark = c->selectedEffect.get()) mark->color = platform::Color(1, 1, 1, 0);
}

// Raises the card above the others and fades it to half, so the slot beneath stays visible. The
// next relayout restores its opacity.
void DarezMyCardMod::DragStart(DarezCard* touch) {
  if (DarezGameCard* card = touch->GameCard()) {
    card->SetOrderInLayer(kDragOrder);
    if (platform::SpriteRenderer* picture = card->render.get()) CC::AlphaTween(picture, 0.5f, TimeContainer(kDragFade));
  }
  IsDraging = true;
}

// Finds the slot a drop would swap with and leaves it in _currentNearestIdx for
// OnPointerUpCardCheck.
void DarezMyCardMod::DraggingCardUpdate(DarezCard* touch) {
  if (selectedIdx != -1) SelectCancel();
  // SelectCancel ends the drag mark as well; the drag itself goes on.
  IsDraging = true;
  const int own = SlotOf(touch);
  const platform::Vector3 at = touch->transform()->position();
  float bound = std::numeric_limits<float>::infinity();
  if (platform::SpriteRenderer* mark = touch->selectedEffect.get()) {
    platform::Vector2 size;
    if (platform::SpriteCatalog::TryGetSize(mark->sprite, size))
      bound = platform::Vector3::Distance(at, {size.x / 2, size.y / 2, 0});
  }
  int target = -1;
  for (int i = 0; i < 13 && i < static_cast<int>(cardSlotPositionList.size()); ++i) {
    if (i == own) continue;
    platform::Transform* slot = cardSlotPositionList[static_cast<std::size_t>(i)].get();
    if (!slot) continue;
    const float d = platform::Vector3::Distance(at, slot->position());
    if (d < bound) {
      bound = d;
      target = i;
    }
  }
  // No target while the card has barely left its place, or when the nearest slot is farther away
  // than the swap limit.
  if (!touch->CheckIsOverMinDisToDrag() || bound > maxDistanceToSwap) target = -1;
  shortDis = bound;
  // The highlights are repainted only when the target changes, not on each pointer move.
  if (target == _currentNearestIdx) return;
  _currentNearestIdx = target;
  for (std::size_t slot = 0; slot < _cards.size(); ++slot)
    if (DarezGameCard* card = _cards[slot].get())
      if (platform::SpriteRenderer* highlight = card->select.get()) {
        highlight->sortingOrder = depth[slot] + 1;
        highlight->color = static_cast<int>(slot) == target ? platform::Color::white() : platform::Color(1, 1, 1, 0);
      }
}

// Ends a drag. With or without a swap the relayout sends the card to the slot it now belongs to.
void DarezMyCardMod::OnPointerUpCardCheck(DarezCard* touch, bool swap) {
  if (!isOpen) return;
  const int i = SlotOf(touch);
  TimeContainer::Clear("CardTween", false);
  if (swap && _currentNearestIdx != -1 && _currentNearestIdx != i) SwapCard(i, _currentNearestIdx);
  _currentNearestIdx = -1;
  StartCoroutine(UpdateView(true, kRelayout, false));
  // A drag that hardly moved the card is treated as a tap.
  if (!touch->CheckIsOverMinDisToDrag()) SelectCard(touch);
}

platform::Coroutine DarezMyCardMod::Close(TimeContainer::Stack closeTC, TimeContainer::Stack scaleTC,
                                          TimeContainer::Stack moveTC) {
  return StartCoroutine(CloseRoutine(std::move(closeTC), std::move(scaleTC), std::move(moveTC)));
}

platform::Routine DarezMyCardMod::CloseRoutine(TimeContainer::Stack closeTC, TimeContainer::Stack scaleTC,
                                               TimeContainer::Stack moveTC) {
  InputBlocker::SetUIInput(true);
  SelectCancel();
  ShowNotice(false);
  if (platform::GameObject* wrong = WrongObj.get()) wrong->SetActive(false);
  if (platform::Image* swap = swaplineButton.get())
    if (auto* button = swap->GetComponent<platform::Button>()) button->SetInteractable(false);
  SetAllInput(false);
  TimeContainer::Clear("CARDMOVE", false);
  submitPending_ = false;
  // Has to run while isOpen is still true, since UpdateView returns at once on a closed screen.
  // Time 0 puts the cards into their slots before they set off for the seat.
  co_await UpdateView(true, 0, true);

  isOpen = false;
  DarezPlayerPos* seat = DarezPlayerPos::At(0);
  for (std::size_t i = 0; i < _cards.size(); ++i) {
    DarezGameCard* card = _cards[i].get();
    if (!card) continue;
    // Slot i goes to the seat's card position i, so the arrangement keeps its order on the table.
    if (seat) CC::Move(card, seat->GetCardPosition(static_cast<int>(i)), moveTC.Pop());
    CC::Scale(card, kSeatScale, scaleTC.Pop());
    if (platform::SpriteRenderer* picture = card->render.get())
      CC::ColorTween(picture, platform::Color::white(), TimeContainer(kCloseTint));
    if (platform::SpriteRenderer* highlight = card->select.get())
      CC::ColorTween(highlight, platform::Color(1, 1, 1, 0), TimeContainer(kCloseTint));
  }
  for (auto& raycaster : uiRayCaster)
    if (platform::BaseRaycaster* r = raycaster.get()) r->SetEnabled(true);
  if (platform::GameObject* timer = TiemrObj.get()) timer->SetActive(false);
  co_await AlphaRoutine(1, 0, std::move(closeTC));

  // The relayout above scores the hand again and can bring the notice back, so it is hidden a
  // second time.
  ShowNotice(false);
  // The cards keep their sorting layer until the fade is over. Unlike Shut, this path leaves the
  // card lists filled.
  for (auto& c : _cards)
    if (DarezGameCard* card = c.get()) card->SetSortingLayer("World");
  SetAllInput(false);
  if (platform::Canvas* canvas = ChangeCanvas.get()) {
    canvas->sortingLayerName = "GameUI";
    if (auto* raycaster = canvas->GetComponent<platform::GraphicRaycaster>()) raycaster->SetEnabled(true);
  }
  gameObject()->SetActive(false);
}

/*
 * Turns the state of the own hand, the turn and auto play into button states, and passes presses
 * on to the hand or the request senders. SetBtn is the common filter: callers pass a wish, which
 * it weighs against bAuto, sideButtonAvailability and the finished board, so those flags must be
 * set before the call. SetSideBtnEnable opens and closes the turn and drives the Pass blink. The
 * pattern row is filled separately and packed leftward from one anchor.
 */
#include "games/banting/BantingGameButtons.h"

#include "games/banting/BantingBoard.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingSendPk.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/ui/UiBuild.h"

namespace {

// Where the pattern buttons sit on the canvas: the first offered takes the
// list's last place and each further one goes one spacing to its left. The
// row lies below the hand's left half, between the hand and the sort button,
// left of the own seat: six buttons fit there without covering a card, a seat
// or another button (the card-count button, which shares the line, shows only
// with three cards or fewer, when no five-card pattern is offered).
constexpr float kJokboRowY = -193.0f;
constexpr float kJokboRowRight = -135.0f;
constexpr float kJokboBtnWidth = 86.0f;
constexpr float kJokboBtnHeight = 44.0f;

// The order fixes the places Build gives the buttons: the last entry gets the right end and
// becomes the anchor. PT_STRAIGHT_MT has no button, so an offer under that pattern finds no match
// and is dropped.
const Banting::E_PATTERN kJokboPatterns[] = {
    Banting::E_PATTERN::PT_ROYAL_SF, Banting::E_PATTERN::PT_NORMAL_SF, Banting::E_PATTERN::PT_STRAIGHT,
    Banting::E_PATTERN::PT_FLUSH,    Banting::E_PATTERN::PT_FULLHOUSE, Banting::E_PATTERN::PT_QUADRUPLE,
};

const char* JokboSprite(Banting::E_PATTERN pat) {
  switch (pat) {
    case Banting::E_PATTERN::PT_ROYAL_SF: return "btn_banting_jokbo_royal";
    case Banting::E_PATTERN::PT_NORMAL_SF: return "btn_banting_jokbo_sf";
    case Banting::E_PATTERN::PT_STRAIGHT: return "btn_banting_jokbo_straight";
    case Banting::E_PATTERN::PT_FLUSH: return "btn_banting_jokbo_flush";
    case Banting::E_PATTERN::PT_FULLHOUSE: return "btn_banting_jokbo_fullhouse";
    default: return "btn_banting_jokbo_four";
  }
}

}  // namespace

void BantingGameButtons::Start() {
  ResourceItemBase::Start();
  if (!hand) hand = platform::FindObjectOfType<BantingMyHand>(true);
}

bool BantingGameButtons::BoardFinished() const {
  BantingMyHand* h = hand.get();
  return h && h->BoardFinished();
}

void BantingGameButtons::OnCardShowBtnClicked() { Banting::Banting_SendPK::ReqViewCardCount(); }

void BantingGameButtons::OnCardLinetBtnClicked() {
  BantingMyHand* h = hand.get();
  if (!h) return;
  // The hand is sorted by the current type before the type moves on, so presses cycle through 0, 1
  // and 2; after a sort by 2 the next one uses 0.
  h->SortBySortType(h->sortType);
  h->sortType = (h->sortType + 1) % 3;
}

void BantingGameButtons::OnCardDownBtnClicked() {
  if (BantingMyHand* h = hand.get()) h->AlignCards();
}

void BantingGameButtons::OnHintBtnClicked() {
  if (BantingMyHand* h = hand.get()) h->SelectHighestPattern();
}

void BantingGameButtons::OnPlaceBtnClicked() {
  if (BantingMyHand* h = hand.get()) h->Place();
}

void BantingGameButtons::OnPassBtnClicked() { Banting::Banting_SendPK::ReqGamePass(); }

void BantingGameButtons::OnJokboBtnClicked(BantingJokboBtn* btn) {
  BantingMyHand* h = hand.get();
  if (!h || !btn) return;
  h->SelectCards(btn->cardList);
}

// The sort button is hidden without cards or with a finished board, and greyed when sorting is not
// possible. Card count and cards down are either usable or hidden. Hint, Place and Pass are not
// hidden here: with b true but sideButtonAvailability false they get 2. A button outside these
// groups is left as it is.
void BantingGameButtons::SetBtn(platform::Button* btn, bool b) {
  if (!btn) return;
  const bool finished = BoardFinished();
  if (btn == cardLineBtn.get()) {
    BantingMyHand* h = hand.get();
    int state = 1;
    if (finished || !h || h->cardList.empty()) state = 0;
    else if (!b || bAuto || !h->CheckICanSort()) state = 2;
    UGUIUtil::SetState(btn, state);
  } else if (btn == cardShowBtn.get() || btn == cardDownBtn.get()) {
    UGUIUtil::SetState(btn, b && !bAuto && !finished ? 1 : 0);
  } else if (btn == hintBtn.get() || btn == placeBtn.get() || btn == passBtn.get()) {
    int state = 2;
    if (b && !bAuto && sideButtonAvailability) state = finished ? 2 : 1;
    UGUIUtil::SetState(btn, state);
  }
}

void BantingGameButtons::SetSideBtnEnable(bool b) {
  BantingMyHand* h = hand.get();
  if (!b) ClearJokboBtns();
  const bool any = h && !h->SelectedCards().empty();
  SetBtn(cardLineBtn.get(), !any);
  SetBtn(cardDownBtn.get(), any);
  // Has to be stored before hintBtn is set below, because SetBtn reads it; with the old value a
  // new turn would leave Hint at 2.
  sideButtonAvailability = b;
  const bool can = h && h->CheckICanPlaceCard();
  SetBtn(hintBtn.get(), can);
  if (h) h->SetBtns();
  // An earlier blink is ended first, so that two do not run on the same button and swap its sprite
  // against each other.
  StopPassBtnBlink();
  // The blink belongs to a turn that has nothing to beat the board; a turn's
  // end (b false) never starts it.
  if (b && !can && !bAuto) {
    if (platform::Button* pass = passBtn.get(); pass && pass->gameObject()->activeInHierarchy())
      blink_ = pass->StartCoroutine(PassBtnBlink());
  }
}

platform::Routine BantingGameButtons::PassBtnBlink() {
  platform::Button* pass = passBtn.get();
  platform::Image* image = pass ? pass->image() : nullptr;
  if (!image) co_return;
  // Taken once, before the first highlighted sprite is set; later blinks reuse it. The loop below
  // has no exit of its own and relies on StopPassBtnBlink.
  if (passBtnDefaultSprite.empty()) passBtnDefaultSprite = image->sprite;
  for (;;) {
    image->sprite = pass->spriteState.highlightedSprite;
    co_await platform::WaitForSeconds{kBlinkTime};
    image->sprite = passBtnDefaultSprite;
    co_await platform::WaitForSeconds{kBlinkTime};
  }
}

void BantingGameButtons::StopPassBtnBlink() {
  platform::Button* pass = passBtn.get();
  if (!pass) return;
  // This ends whatever coroutine was started on the Pass button, not just the blink, so another
  // effect placed there would stop too.
  if (pass->gameObject()->activeInHierarchy()) pass->StopAllCoroutines();
  blink_ = {};
  // A blink stopped on its highlighted half would leave the button lit.
  if (platform::Image* image = pass->image(); image && !passBtnDefaultSprite.empty())
    image->sprite = passBtnDefaultSprite;
}

bool BantingGameButtons::PassBtnBlinking() const { return blink_.running(); }

void BantingGameButtons::SetCardShowBtn(int cardCount) {
  // This can show the button but not hide it: with 4 cards, or after a use, nothing changes, and
  // hiding is left to SetBtn and Clear.
  if (cardCount >= 1 && cardCount <= 3 && cardShowCount == 0) UGUIUtil::SetState(cardShowBtn.get(), 1);
}

void BantingGameButtons::OnAuto(bool b) {
  // Stored first because the SetBtn calls below read it. When auto play ends, the call for Hint
  // still respects sideButtonAvailability, so outside the own turn it yields 2.
  bAuto = b;
  BantingMyHand* h = hand.get();
  if (b) {
    if (h) h->AlignCards();
    ClearJokboBtns();
    SetBtn(cardLineBtn.get(), false);
    SetBtn(cardDownBtn.get(), false);
    SetBtn(hintBtn.get(), false);
    SetBtn(placeBtn.get(), false);
    SetBtn(passBtn.get(), false);
  } else if (h && !h->cardList.empty()) {
    SetBtn(hintBtn.get(), h->CheckICanPlaceCard());
    h->SetBtns();
  }
}

void BantingGameButtons::ClearJokboBtns() {
  enabledJokboBtnCount = 0;
  for (const auto& ref : jokboBtnList)
    if (BantingJokboBtn* btn = ref.get()) {
      btn->cardList.clear();
      btn->gameObject()->SetActive(false);
    }
}

// Adds one offer to those already shown. Cards are appended and the count goes up, so a second
// call for the same pattern without ClearJokboBtns in between would hold both sets and use two
// places. The third button, placed at a count of 2, stands 180 left of the anchor.
void BantingGameButtons::SetJokboBtn(Banting::E_PATTERN pat, const std::vector<BantingCard*>& cList) {
  if (cList.size() < 5 || bAuto || jokboBtnList.empty()) return;
  for (const auto& ref : jokboBtnList) {
    BantingJokboBtn* btn = ref.get();
    if (!btn || btn->pat != pat) continue;
    btn->cardList.insert(btn->cardList.end(), cList.begin(), cList.end());
    const platform::Vector3 at = jokboBtnAnchor;
    btn->transform()->SetLocalPosition({at.x - jokboBtnDistance * static_cast<float>(enabledJokboBtnCount), at.y, at.z});
    btn->gameObject()->SetActive(true);
    ++enabledJokboBtnCount;
    return;
  }
}

void BantingGameButtons::SetJokboBtns(const std::vector<JokboOffer>& offers) {
  enabledJokboBtnCount = 0;
  // Visibility is gathered here and applied in one pass at the end, so a button offered before and
  // again now is not switched off in between. With auto play on, the flags stay false and the row
  // is hidden.
  std::vector<bool> shown(jokboBtnList.size(), false);
  for (const auto& ref : jokboBtnList)
    if (BantingJokboBtn* btn = ref.get()) btn->cardList.clear();
  if (!jokboBtnList.empty() && !bAuto) {
    const platform::Vector3 at = jokboBtnAnchor;
    for (const JokboOffer& offer : offers) {
      if (offer.cards.size() < 5) continue;
      for (std::size_t i = 0; i < jokboBtnList.size(); ++i) {
        BantingJokboBtn* btn = jokboBtnList[i].get();
        if (!btn || btn->pat != offer.pat) continue;
        btn->cardList.insert(btn->cardList.end(), offer.cards.begin(), offer.cards.end());
        btn->transform()->SetLocalPosition(
            {at.x - jokboBtnDistance * static_cast<float>(enabledJokboBtnCount), at.y, at.z});
        shown[i] = true;
        ++enabledJokboBtnCount;
        break;
      }
    }
  }
  for (std::size_t i = 0; i < jokboBtnList.size(); ++i)
    if (BantingJokboBtn* btn = jokboBtnList[i].get()) btn->gameObject()->SetActive(shown[i]);
}

// States are written directly, so they do not depend on the hand, the turn or auto play; bAuto and
// sideButtonAvailability keep their values. Resetting cardShowCount lets SetCardShowBtn offer its
// button again.
void BantingGameButtons::Clear() {
  StopPassBtnBlink();
  cardShowCount = 0;
  UGUIUtil::SetState(cardShowBtn.get(), 0);
  UGUIUtil::SetState(cardLineBtn.get(), 0);
  UGUIUtil::SetState(cardDownBtn.get(), 0);
  UGUIUtil::SetState(hintBtn.get(), 2);
  UGUIUtil::SetState(placeBtn.get(), 2);
  UGUIUtil::SetState(passBtn.get(), 2);
  ClearJokboBtns();
}

BantingGameButtons* BantingGameButtons::Build(platform::GameObject* canvas) {
  platform::GameObject* root = ui::Node("BantingGameButtons", canvas, ui::Fill());
  auto* buttons = root->AddComponent<BantingGameButtons>();
  buttons->id = "BantingGameButtons";
  platform::Ref<BantingGameButtons> held(buttons);
  // The click handler keeps a reference and not the raw pointer, so a click after the component is
  // gone does nothing. Each sprite name passed in also needs its _over and _off variants.
  auto make = [&](const std::string& name, float x, float y, const std::string& sprite,
                  void (BantingGameButtons::*press)()) {
    platform::Button* b = ui::ButtonNode(name, root, ui::At(0.5f, 0.5f, x, y, 120, 56), sprite);
    b->transition = platform::Transition::SpriteSwap;
    b->spriteState.highlightedSprite = sprite + "_over";
    b->spriteState.disabledSprite = sprite + "_off";
    b->onClick.Add([held, press] {
      if (BantingGameButtons* self = held.get()) (self->*press)();
    });
    return b;
  };
  buttons->cardShowBtn = make("CardShowBtn", -450, -180, "btn_banting_cardshow", &BantingGameButtons::OnCardShowBtnClicked);
  buttons->cardLineBtn = make("CardLineBtn", -450, -250, "btn_banting_sort", &BantingGameButtons::OnCardLinetBtnClicked);
  buttons->cardDownBtn = make("CardDownBtn", -320, -250, "btn_banting_down", &BantingGameButtons::OnCardDownBtnClicked);
  buttons->hintBtn = make("HintBtn", 430, -250, "btn_banting_hint", &BantingGameButtons::OnHintBtnClicked);
  buttons->placeBtn = make("PlaceBtn", 560, -180, "btn_banting_place", &BantingGameButtons::OnPlaceBtnClicked);
  buttons->passBtn = make("PassBtn", 560, -250, "btn_banting_pass", &BantingGameButtons::OnPassBtnClicked);

  platform::GameObject* row = ui::Node("JokboBtns", root, ui::At(0.5f, 0.5f, 0, kJokboRowY, 10, 10));
  buttons->jokboBtnTrans = row->transform();
  const int count = static_cast<int>(std::size(kJokboPatterns));
  for (int i = 0; i < count; ++i) {
    const Banting::E_PATTERN pat = kJokboPatterns[i];
    // With six buttons 90 apart, i = 0 starts at -135 - 450 = -585 and i = 5 at -135.
    const float x = kJokboRowRight - buttons->jokboBtnDistance * static_cast<float>(count - 1 - i);
    platform::Button* b = ui::ButtonNode("JokboBtn" + std::to_string(i), row, ui::At(0.5f, 0.5f, x, 0, kJokboBtnWidth, kJokboBtnHeight),
                                         JokboSprite(pat));
    auto* jokbo = b->gameObject()->AddComponent<BantingJokboBtn>();
    jokbo->pat = pat;
    jokbo->button = b;
    platform::Ref<BantingJokboBtn> heldBtn(jokbo);
    b->onClick.Add([held, heldBtn] {
      if (BantingGameButtons* self = held.get()) self->OnJokboBtnClicked(heldBtn.get());
    });
    b->gameObject()->SetActive(false);
    buttons->jokboBtnList.emplace_back(jokbo);
    // Overwritten on each pass, so the last button's position remains: the right end of the row.
    buttons->jokboBtnAnchor = b->transform()->localPosition();
  }
  buttons->Clear();
  return buttons;
}

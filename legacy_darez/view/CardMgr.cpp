/*
 * Keeps the table's 52 cards in one flat array of slots, seat * 13 + place, with seat 0 as the own
 * hand, and holds their numbers in playerPocket while the cCard objects show them. Callers fill
 * playerPocket first, then start a mode; Update runs a step for each bit set in activeMode: deal,
 * fake shuffle, special-hand blink or pointer. The deal walks playerPocket and reports its end to
 * the scene loop. Pointer input picks own cards by tag and ends in RayCardChange, which swaps two
 * numbers and calls UpdateRuleCheck. That check refreshes the scores, the line marks and
 * hitCardFlag, from which the tints and the blink are drawn.
 */
#include "legacy_darez/view/CardMgr.h"

#include <cmath>
#include <span>

#include "legacy_darez/lobby_panels/LegacySceneLoop.h"
#include "legacy_darez/media/SOUND.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "legacy_darez/view/PlayerInfo.h"
#include "legacy_darez/view/TableEffects.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/ui/Input.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kTint[4] = {0.7f, 0.8f, 1, 1};
// Factor for red, green and blue on a line without a saved win; alpha stays 1, so the card darkens
// but does not turn transparent.
constexpr float kLost = 0.6f;

// Places of a line: line 1 is 5 to 9, line 2 is 10 to 12, any other 0 to 4.
void LineRange(int line, int& from, int& count) {
  if (line == 1) {
    from = 5;
    count = 5;
  } else if (line == 2) {
    from = 10;
    count = 3;
  } else {
    from = 0;
    count = 5;
  }
}

void PlayGround(SOUNDIDX idx) {
  if (SOUND* sound = SOUND::Instance.get()) sound->playGround(idx, false);
}

platform::Template CardTemplate() {
  return platform::Template("Card", [](Transform* parent) {
    GameObject* go = GameObject::Create("Card", parent);
    auto* s = go->AddComponent<platform::WidgetSprite>();
    s->atlas = "Darez1Card";
    s->spriteName = cCard::kBackSprite;
    s->width = 138;
    s->height = 192;
    go->AddComponent<platform::BoxCollider>()->size = Vector3(138, 192, 1);
    go->AddComponent<cCard>();
    return go;
  });
}

platform::WidgetCamera* UiCamera() { return platform::WidgetCamera::main(); }

}  // namespace

// Awake puts the cards under the two panels made here and falls back to the manager's own
// transform for a panel that is not set by then.
CardMgr* CardMgr::Build(Transform* parent) {
  platform::BuildScope scope;
  GameObject* root = GameObject::Create("CardMgr", parent);
  auto* mgr = root->AddComponent<CardMgr>();
  GameObject* table = GameObject::Create("upCardTable", root->transform());
  table->transform()->SetLocalPosition(Vector3(0, 20, 0));
  table->AddComponent<platform::WidgetPanel>()->depth = 6;
  GameObject* mine = GameObject::Create("upCardMainTable", root->transform());
  mine->transform()->SetLocalPosition(Vector3(-60, 0, 0));
  // MainPlayerExtendMode sets this depth back to 7 when the enlarged layout ends, so the two
  // values have to agree.
  mine->AddComponent<platform::WidgetPanel>()->depth = 7;
  mgr->upCardTable = table;
  mgr->upCardMainTable = mine;
  return mgr;
}

// "C7" gives 107 and "C13" gives 113, while "C0", "C14" and "C1x" give 0. At most two digits are
// read, so n cannot overflow.
int CardMgr::PhasingTagID(const std::string& tag) {
  if (tag.size() < 2 || tag.size() > 3 || tag[0] != 'C') return 0;
  int n = 0;
  for (size_t i = 1; i < tag.size(); ++i) {
    if (tag[i] < '0' || tag[i] > '9') return 0;
    n = n * 10 + (tag[i] - '0');
  }
  return n >= 1 && n <= 13 ? 100 + n : 0;
}

// ---- lifecycle ----

void CardMgr::Awake() {
  Instance = this;
  ILegacyCardArranger::current = this;
  // cCard gets a pointer to this object's own flag, which is why OnDestroy has to clear it before
  // the memory goes away.
  cCard::arrangerExit = &isExit_;
  // EnableCardsDealay invokes the deal by this same string, so a change of name has to be made in
  // both places.
  RegisterMessage("EnableCardsDeal", [this] { EnableCardsDeal(); });
  if (!pfCard) pfCard = CardTemplate();
  for (int slot = 0; slot < kCards; ++slot) {
    // Slots 0 to 12 are the own hand. This code gives tags to them alone, and the tag is how a
    // pointer hit is traced back to a card.
    const bool mine = slot < 13;
    GameObject* parent = mine ? upCardMainTable.get() : upCardTable.get();
    GameObject* go = platform::Instantiate(pfCard, parent ? parent->transform() : transform());
    Cards[slot] = go;
    cCard* card = go->GetComponent<cCard>();
    cCards[slot] = card;
    if (mine) {
      const std::string tag = std::string("C").append(std::to_string(slot + 1));
      go->SetTag(tag);
      // Named as tagged, so that each own card can be found by its path.
      go->SetName(tag);
      card->SetColliderTagID(tag);
      card->SetMyCard(true);
    }
  }
  playerState.fill(0);
}

void CardMgr::OnDestroy() {
  // Each global is cleared only if it still points here, so a manager that has already taken over
  // keeps its registration.
  if (Instance.get() == this) Instance.reset();
  if (ILegacyCardArranger::current == this) ILegacyCardArranger::current = nullptr;
  if (cCard::arrangerExit == &isExit_) cCard::arrangerExit = nullptr;
}

void CardMgr::Start() { ApplyLayout(); }

void CardMgr::ApplyLayout() {
  for (int seat = 0; seat < 4; ++seat) {
    for (int line = 0; line < 3; ++line) {
      int from = 0, count = 0;
      LineRange(line, from, count);
      // Front line first in depth: line 2 takes depths 0 to 2, line 1 3 to 7,
      // line 0 8 to 12.
      const int firstDepth = line == 2 ? 0 : line == 1 ? 3 : 8;
      // These defaults are the own hand's values; the branch for the other seats replaces all of
      // them except y's start, which both branches set.
      float x = 17, y = 0, step = 60, w = 138, h = 192;
      if (seat == 0) {
        y = line == 2 ? -28.0f : line == 1 ? -118.0f : -208.0f;
      } else {
        // The three seats' blocks of lines stand one above the other between
        // the room title and the table's bottom edge, with room between them
        // for each seat's hand name: each line 26 below the next, cards of
        // 52 x 72, right of the seats' scores.
        static constexpr float kTop[4] = {0, 206, 33, -140};
        x = -290;
        step = 24;
        w = 52;
        h = 72;
        y = kTop[seat] - static_cast<float>(2 - line) * 26;
      }
      for (int i = 0; i < count; ++i) {
        const int slot = seat * 13 + from + i;
        cCard* card = cCards[slot].get();
        if (!card) continue;
        const int depth = firstDepth + i;
        card->SetPosition(x + step * static_cast<float>(i), y, -static_cast<float>(depth) / 100.0f);
        card->SetDepth(depth);
        card->SetScale(w, h, 1);
        // The collider follows the card's new size; otherwise it would keep the template's 138 x
        // 192.
        if (auto* box = Cards[slot]->GetComponent<platform::BoxCollider>()) box->size = Vector3(w, h, 1);
        card->SetFrame(seat == 0 ? from + i + 1 : 53);
        card->EnableObject(false);
      }
    }
  }
}

void CardMgr::Update() {
  const float dt = platform::Time::deltaTime();
  // The bits are independent, so several modes can run in one frame. activeMode is read afresh for
  // each test, so a bit changed by an earlier step counts at once for the later ones.
  if (activeMode & activeDeal) DealStep();
  if (activeMode & activeFake) FakeStep(dt);
  if (activeMode & activeSPAni) SPAniStep(dt);
  if (activeMode & activeRay) RayStep(dt);
}

void CardMgr::OnApplicationFocus(bool focus) {
  // Does nothing until the first deal step has set bDivide. After that, losing focus raises the
  // exit flag and sends the other seats' cards to their places.
  if (!focus || !bDivide) return;
  isExit_ = true;
  ReSetExitCard();
}

// ---- hand state ----

void CardMgr::ResetCards() {
  for (auto& c : cCards) {
    if (cCard* card = c.get()) {
      card->SetTintColor(1, 1, 1, 1);
      card->EnableObject(false);
    }
  }
  // 0 stands for an empty place: DealSlot hides such a card, and UpdateRuleCheck does nothing
  // while the first own place holds 0.
  playerPocket.fill(0);
  playerState.fill(0);
  saveWinLose.fill(0);
  lastJokboScore.fill(0);
  // Until the first check has run, the lines count as being in order.
  lastOXRule.fill(true);
  SPJScore = 0;
  bDivide = false;
  isExit_ = false;
}

void CardMgr::SetPlayerCards(int player, int pos, int cardInx) {
  if (cardInx == 729) cardInx = 53;  // face down, sent as number 53 and suit 53
  // Valid numbers run from 0 for an empty place to 53 for the card back; anything else is dropped
  // and the slot keeps its number. The card's picture does not change until UpdateCardFrame or the
  // deal.
  if (pos < 0 || pos > 12 || player < 0 || player > 3 || cardInx < 0 || cardInx > 53) return;
  playerPocket[player * 13 + pos] = cardInx;
}

void CardMgr::UpdateCardFrame(int player, int sPos, int count) {
  if (player < 0 || player > 3) return;
  // The range is clipped to the hand rather than refused: sPos -2 with count 5 updates places 0 to
  // 2.
  for (int p = std::max(sPos, 0); p < sPos + count && p < 13; ++p) {
    const int slot = player * 13 + p;
    if (cCard* card = cCards[slot].get()) card->SetFrame(playerPocket[slot]);
  }
}

void CardMgr::EnableCardsDealay() {
  playerForCardDeal = 0;
  pocketForCardDeal = 0;
  Invoke("EnableCardsDeal", 0.1f);
}

void CardMgr::EnableCardsDeal() {
  // The cursors go back to the first card, so a call during a running deal starts it over.
  playerForCardDeal = 0;
  pocketForCardDeal = 0;
  frameSubTick = 0;
  activeMode |= activeDeal;
}

void CardMgr::SetMyCardSprite() {
  for (int i = 0; i < 13; ++i)
    if (cCard* card = cCards[i].get()) card->SetCardSprite();
}

void CardMgr::resetPos() {
  for (auto& c : cCards) {
    if (cCard* card = c.get()) {
      // The same pair of calls with which DealSlot puts a card at its place without animation.
      card->AniCountSet(0);
      card->AutoMove(0, 0, 0);
    }
  }
}

void CardMgr::EnableCardsCollider(bool onOff) {
  // This has to come before the fields are cleared: ResetRay reads rayDragMode to choose how the
  // pressed card is released, and the next line still needs rayPickedSel_1.
  ResetRay();
  if (cCard* first = OwnCard(rayPickedSel_1)) first->OnClickUpToEnable();
  rayPickedSel_1 = rayPickedSel_2 = 0;
  rayMouseMode = 0;
  rayMouseDownTick = 0;
  rayDragMode = false;
  for (int i = 0; i < 13; ++i) {
    if (cCard* card = cCards[i].get()) {
      card->RestoreDepth();
      card->BlendCount = 0;
      card->Blending(1);
      card->ScaleRate(1, 1, 1);
    }
  }
  activeMode = onOff ? activeMode | activeRay : activeMode & ~activeRay;
}

void CardMgr::DisableCardsColliderPre() {
  // Forgets the press, focus and selection without calling the cards, unlike
  // EnableCardsCollider(false), which also releases them and restores their look.
  rayPickIndex = rayFocusIndex = 0;
  rayPickedSel_1 = rayPickedSel_2 = 0;
  rayMouseMode = 0;
  rayMouseDownTick = 0;
  rayDragMode = false;
  activeMode &= ~activeRay;
}

void CardMgr::SetMyCardCollider(bool bEnable) {
  for (int i = 0; i < 13; ++i)
    if (cCard* card = cCards[i].get()) card->SetColliderWithoutPosition(bEnable);
}

int CardMgr::GetMyCardIndex(int pos) const { return pos >= 0 && pos <= 12 ? playerPocket[pos] : 0; }

void CardMgr::GetCardIndex(int player, uint32_t* buf, int sPos, int count) const {
  // A request that reaches outside the hand is refused as a whole and buf is left untouched. The
  // callers here pass zeroed buffers, so they would then see empty places.
  if (!buf || player < 0 || player > 3 || sPos < 0 || count < 0 || sPos + count > 13) return;
  for (int i = 0; i < count; ++i) buf[i] = static_cast<uint32_t>(playerPocket[player * 13 + sPos + i]);
}

int CardMgr::GetTopCardScore(int player, int stepLevel) const {
  if (player < 0 || player > 3) return 0;
  int from = 0, count = 0;
  LineRange(stepLevel, from, count);
  uint32_t cards[5] = {};
  GetCardIndex(player, cards, from, count);
  return traceJokbo.GetTopCardScore(std::span<const uint32_t>(cards, count), count);
}

uint32_t CardMgr::GetLastJokboScore(int line) const { return line >= 0 && line < 3 ? lastJokboScore[line] : 0; }
bool CardMgr::GetLastOXRule(int line) const { return line >= 0 && line < 3 && lastOXRule[line]; }
bool CardMgr::isAllRuleTrue() const { return lastOXRule[0] && lastOXRule[1] && lastOXRule[2]; }
// Not the opposite of isAllRuleTrue: with marks false, false, true both return false.
bool CardMgr::isAllRuleFalse() const { return !lastOXRule[0] && !lastOXRule[1] && !lastOXRule[2]; }

uint32_t CardMgr::GetSPJokboScore(int player) const {
  if (player < 0 || player > 3) return 0;
  uint32_t cards[13] = {};
  GetCardIndex(player, cards, 0, 13);
  // A local tracer keeps the hit marks held in SPJokbo as they are.
  TraceJokbo tracer;
  return tracer.GetSPJokboScore(cards, 13);
}

void CardMgr::SetPlayerState(int player, int state) {
  if (player >= 0 && player <= 3) playerState[player] = state;
}

int CardMgr::GetPlayerState(int player) const { return player >= 0 && player <= 3 ? playerState[player] : 0; }

// ---- the rule check ----

void CardMgr::UpdateRuleCheck() {
  // Without a hand the last scores and marks stay as they were.
  if (playerPocket[0] == 0) return;
  uint32_t own[13];
  for (int i = 0; i < 13; ++i) own[i] = static_cast<uint32_t>(playerPocket[i]);
  // Two separate measures: score is kept for GetLastJokboScore, while grade decides the order of
  // the lines.
  std::array<uint32_t, 3> score{}, grade{};
  for (int line = 0; line < 3; ++line) {
    int from = 0, count = 0;
    LineRange(line, from, count);
    std::span<const uint32_t> cards(own + from, count);
    score[line] = traceJokbo.GetJokboScore(cards, count);
    grade[line] = JokboChecker.Get_DarezJokboGrade(cards);
    for (int i = 0; i < count; ++i) {
      const bool hit = traceJokbo.isHitCard(i);
      hitCardFlag[from + i] = hit ? 1 : 0;
      Tint(from + i, hit);
    }
  }
  const uint32_t whole = JokboChecker.Get_DarezJokboGrade(std::span<const uint32_t>(own, 13));
  if (whole == _SPECIAL_ST13 || whole == _SPECIAL_ST_FL13) grade = {16, 100, 100};

  // Equal grades are broken by comparing the cards.
  std::span<const uint32_t> l0(own, 5), l1(own + 5, 5), l2(own + 10, 3);
  auto& g = grade;
  if (g[0] == g[1] && g[1] == g[2]) {
    const std::span<const uint32_t> lines[3] = {l0, l1, l2};
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b) {
        if (JokboChecker.isBigAforNumAndType(lines[a], lines[b])) ++g[a];
        if (JokboChecker.isBigAforNumAndType(lines[b], lines[a])) ++g[b];
      }
  } else if (g[0] == g[1]) {
    if (JokboChecker.isBigAforNumAndType(l0, l1)) ++g[0];
    else ++g[1];
  } else if (g[1] == g[2]) {
    if (JokboChecker.isBigAforNumAndType(l1, l2)) ++g[1];
    else ++g[2];
  }
  const bool o0 = !(g[0] < g[1] || g[0] < g[2]);
  const bool o1 = !(g[0] < g[1] || g[1] < g[2]);
  const bool o2 = !(g[0] < g[2] || g[1] < g[2]);
  // Stored before the special check, which may replace the marks but leaves the scores.
  lastJokboScore = score;
  lastOXRule = {o0, o1, o2};
  ILegacyTableView* view = ILegacyTableView::current;
  if (view) {
    view->EnableRuleChecker(true, o0, o1, o2);
    view->SetRuleOut(0, !(o0 && o1 && o2));
  }
  if (score[0] < 0x20000) return;
  const uint32_t sp = SPJokbo.GetSPJokboScore(std::span<const uint32_t>(own, 13), 13);
  // For these four results the whole hand counts as in order, whatever the line grades said.
  if (sp == 1 || sp == 3 || sp == 5 || sp == 13) {
    lastOXRule = {true, true, true};
    if (view) {
      view->EnableRuleChecker(true, true, true, true);
      view->SetRuleOut(0, false);
    }
  }
  if (sp == 0) return;
  SPJScore = sp;
  // hitCardFlag has two halves: 0 to 12 mark the cards of the three lines, 13 to 25 those of the
  // special hand.
  for (int i = 0; i < 13; ++i) hitCardFlag[13 + i] = SPJokbo.isHitCard(i) ? 1 : 0;
  // Lets the blink start once and not again on each swap while it runs; SPAniStep sets the flag
  // again when the blink has ended.
  if (bActiveSpAni) {
    bActiveSpAni = false;
    EnableSPAni(true);
  }
}

void CardMgr::DragonSetSort() {
  uint32_t own[13];
  for (int i = 0; i < 13; ++i) own[i] = static_cast<uint32_t>(playerPocket[i]);
  const uint32_t whole = JokboChecker.Get_DarezJokboGrade(std::span<const uint32_t>(own, 13));
  if (whole != _SPECIAL_ST13 && whole != _SPECIAL_ST_FL13) return;
  traceJokbo.SortCardsDragon(std::span<uint32_t>(own, 13), 13);
  for (int i = 0; i < 13; ++i) {
    // Only the pictures are sorted; playerPocket keeps its own order.
    if (cCard* card = cCards[i].get()) card->SetFrame(static_cast<int>(own[i]));
    hitCardFlag[i] = 1;
    Tint(i, true);
  }
}

// ---- tints and result marks ----

void CardMgr::Tint(int slot, bool marked) {
  cCard* card = cCards[slot].get();
  if (!card) return;
  if (marked) card->SetTintColor(kTint[0], kTint[1], kTint[2], kTint[3]);
  else card->SetTintColor(1, 1, 1, 1);
}

void CardMgr::TintByLineMarks() {
  for (int i = 0; i < 13; ++i) Tint(i, hitCardFlag[i] != 0);
}

void CardMgr::TintBySpecialMarks() {
  for (int i = 0; i < 13; ++i) Tint(i, hitCardFlag[13 + i] != 0);
}

void CardMgr::ResetJustColorCards() {
  for (auto& c : cCards)
    if (cCard* card = c.get()) card->SetTintColor(1, 1, 1, 1);
}

void CardMgr::SaveMarkWinLosePart(int player, int set123, bool isLose) {
  // Only wins are recorded. MarkWinLosePart dims a line without a record, so the wins have to be
  // saved before it is called.
  if (player < 0 || player > 3 || set123 < 0 || set123 > 3 || isLose) return;
  saveWinLose[player] |= 1u << (8 * set123);
}

void CardMgr::MarkWinLosePart(int player, int set123) {
  if (player < 0 || player > 3) return;
  int from = 0, count = 0;
  LineRange(set123, from, count);
  const int byte = set123 == 1 || set123 == 2 ? set123 : 0;
  const bool kept = (saveWinLose[player] >> (8 * byte)) & 0xFF;
  for (int i = 0; i < count; ++i) {
    cCard* card = cCards[player * 13 + from + i].get();
    if (!card) continue;
    if (kept) card->SetTintColor(1, 1, 1, 1);
    else card->SetTintColor(kLost, kLost, kLost, 1);
  }
}

// ---- the special-hand blink ----

void CardMgr::EnableSPAni(bool onOff) {
  PlayerInfo* seat = PlayerInfo0::Instance.get();
  if (onOff) {
    TintBySpecialMarks();
    activeMode |= activeSPAni;
    // SPJScore has to be set before the blink starts, since the seat's label is shown from it and
    // stays off for 0.
    if (SPJScore != 0 && seat) seat->EnableSPJokboOnMaking(true, static_cast<int>(SPJScore));
  } else {
    TintByLineMarks();
    activeMode &= ~activeSPAni;
    if (seat) seat->EnableSPJokboOnMaking(false, 0);
    // Set by ResultSPResultAni alone. It is cleared on the first stop, so the closing effects play
    // once per result and not after a blink seen while arranging.
    if (spResultAniFlag) {
      spResultAniFlag = false;
      if (seat) seat->ActionAniEJokbo(static_cast<int>(SPJScore));
      if (PCereTest* cere = PCereTest::Instance.get()) cere->EnableMaubinh(0, true);
    }
  }
  spAniTick = 0;
  spAniCount = 0;
}

void CardMgr::ResultSPResultAni(uint32_t spJokbo) {
  // The given result is what gets shown. The local scoring below is run for its hit marks and its
  // return value is not used.
  SPJScore = spJokbo;
  uint32_t own[13];
  for (int i = 0; i < 13; ++i) own[i] = static_cast<uint32_t>(playerPocket[i]);
  SPJokbo.GetSPJokboScore(std::span<const uint32_t>(own, 13), 13);
  for (int i = 0; i < 13; ++i) hitCardFlag[13 + i] = SPJokbo.isHitCard(i) ? 1 : 0;
  spResultAniFlag = true;
  if (PlayerInfo* seat = PlayerInfo0::Instance.get()) seat->ReadyAniEJokbo(static_cast<int>(spJokbo));
  // Comes last because it tints from the marks and reads SPJScore set above.
  EnableSPAni(true);
}

void CardMgr::SPAniStep(float dt) {
  spAniTick += dt;
  // At most one count per frame and per 0.02 seconds. The marks go off at count 21, on at 41, off
  // at 61 and on at 81, and the blink ends at 100, so it lasts at least about 2 seconds.
  if (spAniTick < 0.02f) return;
  spAniTick = 0;
  ++spAniCount;
  PlayerInfo* seat = PlayerInfo0::Instance.get();
  platform::WidgetSprite* label = seat ? seat->uSPJokbo.get() : nullptr;
  if (spAniCount == 21 || spAniCount == 61) {
    for (int i = 0; i < 13; ++i) Tint(i, false);
    if (label) label->SetEnabled(false);
  } else if (spAniCount == 41 || spAniCount == 81) {
    TintBySpecialMarks();
    if (label) label->SetEnabled(true);
  } else if (spAniCount >= 100) {
    EnableSPAni(false);
    bActiveSpAni = true;
  }
}

// ---- the enlarged layout ----

void CardMgr::MainPlayerExtendMode(bool onOff) {
  if (GameObject* panel = upCardMainTable.get()) {
    const Vector3 p = panel->transform()->localPosition();
    panel->transform()->SetLocalPosition(Vector3(p.x, p.y, onOff ? -30.0f : 0.0f));
    if (auto* w = panel->GetComponent<platform::WidgetPanel>()) w->depth = onOff ? 24 : 7;
  }
  for (int i = 0; i < 13; ++i) {
    cCard* card = cCards[i].get();
    if (!card) continue;
    // Read before the layout call, so that SetAniMove gets the place the card had until now.
    const float oldX = card->orgPosX, oldY = card->orgPosY;
    if (onOff) {
      const int r = i / 5;
      // Five cards to a row, each row 150 above the one before. Card 7 is in row 1: x = 700 - 500
      // - 150 = 50 and y = 150 - 165 = -15.
      card->AutoSRAndSetPosition(true, 100.0f * i - 500.0f * r - 150, 150.0f * r - 165, card->orgPosZ);
      card->SetAniMove(20, oldX, oldY);
    } else {
      card->AutoSRAndSetPosition(false, 0, 0, 0);
      card->SetAniMove(15, oldX, oldY);
    }
  }
  if (gPTBuffer::isPlatformAndroid() || gPTBuffer::isPlatformIOS())
    for (auto& box : PlayerAvata)
      if (auto* b = box.get()) b->SetEnabled(!onOff);
  if (ILegacyTableView* view = ILegacyTableView::current) view->RuleCheckerExtendMode(onOff);
}

void CardMgr::ReSetExitCard() {
  // Starts after the own hand, whose cards are left alone.
  for (int slot = 13; slot < kCards; ++slot) {
    if (cCard* card = cCards[slot].get()) {
      card->AniCountSet(0);
      card->AutoMove(0, 0, 0);
    }
  }
}

// ---- the deal ----

void CardMgr::DealSlot(int slot, bool animated) {
  cCard* card = cCards[slot].get();
  if (!card) return;
  const int face = playerPocket[slot];
  if (face == 0) {
    card->EnableObject(false);
    return;
  }
  const bool mine = slot < 13;
  if (animated) {
    // An animated card starts with its back up. An own card is told the face to show afterwards;
    // another seat's card stays face down, whatever number its slot holds.
    card->SetFrame(53);
    if (mine) card->SetAfterAniFrame(true, face);
    card->SetAniRotation(10, 90);
    if (!mine) card->SetAniScale(10, 2);
    card->SetAniMove(15, 0, 400);
  } else {
    // Joined under way: the cards are at their places at once.
    card->SetFrame(mine ? face : 53);
    card->AniCountSet(0);
    card->AutoMove(0, 0, 0);
  }
  card->EnableObject(true);
  if (mine) card->SetColliderWithoutPosition(true);
}

void CardMgr::DealStep() {
  frameSubTick += platform::Time::deltaTime();
  // At most one step per frame and per 0.01 seconds. An animated step deals one card, so a full
  // deal takes at least about half a second.
  if (frameSubTick < 0.01f) return;
  frameSubTick = 0;
  bDivide = true;
  const ILegacySceneLoop* loop = ILegacySceneLoop::current;
  if (loop && loop->has_r_gameStart()) {
    // Goes round the table: place 0 for seats 0 to 3, then place 1, with one sound after every
    // fourth card.
    DealSlot(playerForCardDeal * 13 + pocketForCardDeal, true);
    if (++playerForCardDeal < 4) return;
    PlayGround(NS_MOVE_DIV);
    playerForCardDeal = 0;
    if (++pocketForCardDeal < 13) return;
  } else {
    for (int place = 0; place < 13; ++place) {
      for (int seat = 0; seat < 4; ++seat) DealSlot(seat * 13 + place, false);
      PlayGround(NS_MOVE_DIV);
    }
  }
  playerForCardDeal = 0;
  pocketForCardDeal = 0;
  // The mode is ended before the scene loop is told, so whatever CardsDealEnd starts is not
  // switched off again here.
  activeMode &= ~activeDeal;
  if (ILegacySceneLoop* l = ILegacySceneLoop::current) l->CardsDealEnd();
}

// ---- the fake shuffle ----

void CardMgr::EnableFake(bool onOff) {
  if (onOff) {
    fakeDelay = platform::Random::Range(1.0f, 3.0f);
    fakeSQ = platform::Random::Range(1, 3);
    activeMode |= activeFake;
  } else {
    activeMode &= ~activeFake;
  }
}

// Moves two cards of one seat for show: neither their frames nor playerPocket change.
void CardMgr::FakeSwap(int seat) {
  const int a = platform::Random::Range(0, 12);
  int b = platform::Random::Range(0, 11);
  // The second draw covers one place fewer and skips over a. With a = 4, a draw of 3 stays 3 and a
  // draw of 4 becomes 5.
  if (b >= a) ++b;  // a different place, never place 12
  cCard* ca = cCards[seat * 13 + a].get();
  cCard* cb = cCards[seat * 13 + b].get();
  if (!ca || !cb) return;
  const float ax = ca->orgPosX, ay = ca->orgPosY;
  ca->SetAniMove(10, cb->orgPosX, cb->orgPosY);
  cb->SetAniMove(10, ax, ay);
}

void CardMgr::FakeStep(float dt) {
  fakeDelay -= dt;
  if (fakeDelay > 0) return;
  fakeDelay = platform::Random::Range(1.0f, 3.0f);
  isExit_ = false;
  const ILegacySceneLoop* loop = ILegacySceneLoop::current;
  bool shuffled = false;
  int seat = fakeSQ;
  for (int visit = 0; visit < 3; ++visit) {
    // A seat joins in only while its state is 1 and the scene loop has not flagged it as removed.
    if (seat >= 1 && seat <= 3 && playerState[seat] == 1 && !(loop && loop->isRemovePlayerCheckFlag(seat))) {
      FakeSwap(seat);
      shuffled = true;
      // A low draw ends the round early, so the number of seats that move varies.
      if (platform::Random::Range(1, 100) < 30) break;
    }
    // Wraps within seats 1 to 3: from 2 the visits go 2, 3, 1.
    seat = seat % 3 + 1;
  }
  if (shuffled) fakeSQ = platform::Random::Range(1, 3);
  else activeMode &= ~activeFake;
}

// ---- the pointer ----

cCard* CardMgr::OwnCard(int tag) const { return tag >= 101 && tag <= 113 ? cCards[tag - 101].get() : nullptr; }

int CardMgr::CardTagAt(Vector2 screen) const {
  platform::WidgetCamera* cam = UiCamera();
  if (!cam || !cam->camera()) return 0;
  platform::RaycastHit hit;
  const float reach = cam->camera()->farClipPlane - cam->camera()->nearClipPlane;
  if (!cam->Raycast(screen, reach, hit) || !hit.collider) return 0;
  // Whatever is hit without an own card's tag counts as nothing, 0.
  return PhasingTagID(hit.collider->gameObject()->tag());
}

void CardMgr::ResetRay() {
  if (cCard* pressed = OwnCard(rayPickIndex)) {
    // The way of release depends on rayDragMode, so a caller that ends a drag has to clear that
    // flag after this call.
    if (rayDragMode) pressed->OnClickDragUp();
    else pressed->OnClickUpToEnable();
  }
  rayPickIndex = 0;
  if (cCard* focused = OwnCard(rayFocusIndex)) focused->OnFocusLeave();
  rayFocusIndex = 0;
  for (int i = 0; i < 13; ++i) {
    if (cCard* card = cCards[i].get()) {
      card->BlendCount = 0;
      card->Blending(1);
    }
  }
}

void CardMgr::EventMouseDown(int tag) {
  ResetRay();
  if (cCard* card = OwnCard(tag)) {
    rayPickIndex = tag;
    card->OnClickDown();
  }
}

void CardMgr::UpdateFocus(int tag) {
  // Staying on the same card changes nothing, so the sound plays once per newly entered card. The
  // dragged card itself is never a target.
  if (tag == rayFocusIndex || tag == rayPickIndex) return;
  if (cCard* old = OwnCard(rayFocusIndex)) old->OnFocusLeave();
  rayFocusIndex = 0;
  if (cCard* card = OwnCard(tag)) {
    PlayGround(NS_MOVE);
    rayFocusIndex = tag;
    card->OnFocusEnter();
  }
}

void CardMgr::EventMouseUp(int tag) {
  if (tag == rayPickIndex) tag = 0;
  // The target of a drop is the focused card, found from the dragged card's corner, and not the
  // card under the pointer.
  if (rayPickIndex != 0 && rayFocusIndex != 0 && rayFocusIndex != rayPickIndex) {
    const int pick = rayPickIndex, focus = rayFocusIndex;
    OwnCard(pick)->OnClickDragUp();
    OwnCard(focus)->OnFocusLeave();
    if (cCard* under = OwnCard(tag)) under->OnClickUpToEnable();
    // Cleared once both cards have been released, so that the ResetRay below does not release them
    // a second time; the swap works from the copies.
    rayPickIndex = rayFocusIndex = 0;
    RayCardChange(true, pick, focus);
    ResetRay();
    return;
  }
  ResetRay();
  if (cCard* under = OwnCard(tag)) under->OnClickUpToEnable();
}

void CardMgr::RayCardChange(bool aniOn, int sInx, int dInx) {
  cCard* a = OwnCard(sInx);
  cCard* b = OwnCard(dInx);
  if (!a || !b || a == b) return;
  const int fa = a->cFrame, fb = b->cFrame;
  a->SetFrame(fb);
  b->SetFrame(fa);
  // A tag is the place plus 101, so tag 103 writes place 2.
  playerPocket[sInx - 101] = fb;
  playerPocket[dInx - 101] = fa;
  if (aniOn) {
    const float ax = a->orgPosX, ay = a->orgPosY;
    a->SetAniMove(10, b->orgPosX, b->orgPosY);
    b->SetAniMove(10, ax, ay);
  }
  PlayGround(NS_MOVE);
  // Has to follow the two writes above, because the check reads playerPocket and not the cards.
  UpdateRuleCheck();
}

void CardMgr::RayStep(float dt) {
  using platform::Input;
  // While a finger is down the first touch is used and the mouse is ignored. A cancelled touch
  // counts as a release, so a drag cannot be left hanging.
  const bool touch = Input::touchCount() > 0;
  const Vector2 pos = touch ? Input::GetTouch(0).position : Vector2(Input::mousePosition());
  const bool down = touch ? Input::GetTouch(0).phase == platform::TouchPhase::Began : Input::GetMouseButtonDown(0);
  const bool up = touch ? (Input::GetTouch(0).phase == platform::TouchPhase::Ended ||
                           Input::GetTouch(0).phase == platform::TouchPhase::Canceled)
                        : Input::GetMouseButtonUp(0);
  if (down) {
    rayDragMode = false;
    rayMouseMode = 1;
    rayMouseDownTick = 0;
    EventMouseDown(CardTagAt(pos));
    rayMousePosX = pos.x;
    rayMousePosY = pos.y;
    if (ILegacySceneLoop* loop = ILegacySceneLoop::current) loop->SetUserActionInput();
  }
  if (rayMouseMode == 1) rayMouseDownTick += dt;
  // A card counts as pressed only while the pointer is held.
  if (rayMouseMode == 1 && rayPickIndex != 0) {
    cCard* card = OwnCard(rayPickIndex);
    const float dx = pos.x - rayMousePosX, dy = pos.y - rayMousePosY;
    if (rayDragMode) {
      platform::WidgetCamera* cam = UiCamera();
      platform::Camera* c = cam ? cam->camera() : nullptr;
      // The card's upper-left corner before this frame's move, on screen.
      Vector2 corner(card->GetEdgeX() + 480, card->GetEdgeY() + 320);
      Vector3 moved(dx, dy, 0);
      if (c) {
        const Transform* parent = card->transform()->parent();
        const Vector3 origin = parent ? parent->position() : Vector3();
        const Vector3 world = origin + Vector3(card->GetEdgeX(), card->GetEdgeY(), 0);
        const Vector3 screen = c->WorldToScreenPoint(world);
        corner = Vector2(screen.x, screen.y);
        // The distance in the world between the press point and the pointer, both taken at the
        // same depth. It is the whole way since the press, as rayMousePosX and rayMousePosY stay
        // fixed during a drag.
        moved = c->ScreenToWorldPoint({pos.x, pos.y, 10}) - c->ScreenToWorldPoint({rayMousePosX, rayMousePosY, 10});
      }
      card->AutoMove(1, moved.x, moved.y);
      UpdateFocus(CardTagAt(corner));
    } else if (rayMouseDownTick > 1 || std::fabs(dx) > 20 || std::fabs(dy) > 20) {
      // A press becomes a drag after more than 1 second or more than 20 pixels on either axis; 15
      // by 15 pixels after 0.3 seconds is still a tap. The card starts to move on the next frame.
      rayDragMode = true;
      PlayGround(NS_MOVE);
      card->OnClickDragDown();
    }
  }
  if (up && rayMouseMode == 1) {
    rayMouseMode = 0;
    rayMouseDownTick = 0;
    if (rayDragMode) {
      // rayDragMode is still set here because ResetRay, called inside, needs it to end the drag
      // properly.
      EventMouseUp(CardTagAt(pos));
      rayDragMode = false;
    } else if (rayPickedSel_1 != 0) {
      // The second tap. Another card is swapped with the first; the same card again, or a tap
      // beside the cards, only drops the selection.
      rayPickedSel_2 = rayPickIndex;
      const int first = rayPickedSel_1, second = rayPickedSel_2;
      if (cCard* c1 = OwnCard(first)) c1->OnClickUpToEnable();
      if (second != 0 && second != first) {
        if (cCard* c2 = OwnCard(second)) c2->OnClickUpToEnable();
        RayCardChange(true, first, second);
      }
      rayPickedSel_1 = rayPickedSel_2 = 0;
    } else if (rayPickIndex != 0) {
      // The first tap. The card stays selected after the release and waits for the second one.
      rayPickedSel_1 = rayPickIndex;
      if (cCard* c1 = OwnCard(rayPickedSel_1)) c1->OnClickUpToDisable();
    }
  }
}

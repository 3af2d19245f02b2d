/*
 * Keeps the four seat views in step with the hand: the scene's calls switch widgets on or off, and
 * those that need motion set a bit in activeMode, which Update reads each frame. Build makes the
 * widgets; Awake then fills the score cells and saves the exit mark's pose, and Start finishes
 * with ResetContents, so a seat begins empty. The own seat and the side seats share this code and
 * branch on own() for layout and art. Foul must be set before the rank title, because the title
 * methods look at whether the foul mark is showing.
 */
#include "legacy_darez/view/PlayerInfo.h"

#include <limits>

#include "legacy_darez/lobby_panels/LegacySceneLoop.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "legacy_darez/view/AniTickMgr.h"
#include "legacy_darez/view/ILegacyTableView.h"
#include "legacy_darez/view/VaruGameMain.h"
#include "legacy_darez/view/ViewBuild.h"
#include "platform/engine/Time.h"
#include "platform/services/Device.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;
using namespace legacyview;

namespace {

// The own seat's special-hand banner and its line's win, lose or tie mark lie
// beside the own cards, which they would hide at their first places
// ((4, 127) and (300, -30)): the banner above the top line, the mark right of
// the cards, where the submit button stood while arranging.
constexpr float kOwnSpecialBannerY = 187;
// Goes on a side seat's panelScore, so the 30-unit step between figures in EnableScore covers 21
// units at the table.
constexpr float kSideScoreScale = 0.7f;
const Vector3 kOwnResultMark{450, 30, -5};

// Each language but Indonesian counts as English here, so a newly added one gets the "_en" art.
bool English() { return gPTBuffer::curLanguage != LANGUAGE::INDONESIA; }

// Used only when pfNum was left empty. Depth 30 is above the 25 that is the highest the seat
// builders give a widget.
platform::Template CellTemplate() {
  return platform::Template("Num", [](Transform* parent) {
    GameObject* go = GameObject::Create("Num", parent);
    auto* s = go->AddComponent<platform::WidgetSprite>();
    s->atlas = kAtlas;
    s->width = 40;
    s->height = 52;
    s->depth = 30;
    go->AddComponent<GameCellNum>();
    return go;
  });
}

// A clock that steps every `every` seconds: true on the frame it reaches it.
bool Step(float& clock, float dt, float every) {
  // The overshoot is dropped, not carried over: with every = 0.1 and frames of 0.06 s the steps
  // come 0.12 s apart. A long frame still gives a single step.
  clock += dt;
  if (clock < every) return false;
  clock = 0;
  return true;
}

}  // namespace

// ---- text helpers ----

std::string PlayerInfo::LangName(const std::string& plain) { return English() ? plain + "_en" : plain; }

std::string PlayerInfo::MoneyText(int64_t money) {
  const bool negative = money < 0;
  // Negating as unsigned keeps the smallest int64 from overflowing, since its magnitude does not
  // fit the signed type.
  uint64_t v = negative ? 0 - static_cast<uint64_t>(money) : static_cast<uint64_t>(money);
  std::string digits = std::to_string(v);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come form whole groups of three: "1234567" gets
    // one at i = 1 and i = 4, giving 1,234,567. The i > 0 test keeps "123" from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string PlayerInfo::ScoreText(int64_t score) {
  // Zero counts as a gain and reads "+0G"; -1500 reads "-1,500G".
  std::string t = score < 0 ? "-" : "+";
  if (score == std::numeric_limits<int64_t>::min()) return t;
  const uint64_t magnitude = score < 0 ? 0 - static_cast<uint64_t>(score) : static_cast<uint64_t>(score);
  std::string digits = std::to_string(magnitude);
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) t += ',';
    t += digits[i];
  }
  // EnableScore has no case of its own for this letter and so draws it as the gold icon.
  return t + "G";
}

// Gives null for a number outside 0 to 3, and also for a seat whose view has not yet woken or is
// already destroyed, so callers have to check.
PlayerInfo* PlayerInfo::OfSeat(int seat) {
  switch (seat) {
    case 0: return PlayerInfo0::Instance.get();
    case 1: return PlayerInfo1::Instance.get();
    case 2: return PlayerInfo2::Instance.get();
    case 3: return PlayerInfo3::Instance.get();
    default: return nullptr;
  }
}

// ---- lifecycle ----

void PlayerInfo::Awake() {
  if (!pfNum) pfNum = CellTemplate();
  // Cell positions are relative to this parent, which is how the scale on a side seat's panelScore
  // shrinks the whole score.
  Transform* parent = panelScore ? panelScore->transform() : transform();
  for (int i = 0; i < kCells; ++i) {
    GameObject* go = platform::Instantiate(pfNum, parent);
    Score[i] = go;
    cScore[i] = go->GetComponent<GameCellNum>();
  }
  // The pose as built, saved before an animation can change it. SetAvataExitReserveMark hands it
  // to AniObjectTypeB each time the mark is shown.
  if (auto* mark = mExitMark.get()) {
    exitmarkinitpos = mark->transform()->localPosition();
    exitmarkinitscale = mark->transform()->localScale();
    exitmarkinitrotation = mark->transform()->localRotation();
  }
}

void PlayerInfo::Start() {
  Name(mAvata.get(), "CT4");
  for (auto* l : {mID.get(), mLevel.get(), mMoney.get()})
    if (l) l->text.clear();
  Show(goldMark.get(), false);
  // Only side seats have an invite button; it stays hidden until a caller turns it on.
  if (!own()) EnableInviteButton(false);
  for (int i = 0; i < kCells; ++i) {
    if (GameCellNum* c = cScore[i].get()) {
      // The modulo lays the second fifteen cells over the first: cell 17 gets the place of cell 2,
      // scoreX + 52. EnableScore moves the cells it uses again, since its spacing depends on the
      // text.
      c->SetPosition(scoreX + 26.0f * static_cast<float>(i % kShownCells), scoreY, 0);
      c->SetScale(40, 52, 1);
    }
  }
  // Wipes the hand state, so anything shown on the seat before Start has run is lost.
  ResetContents();
}

void PlayerInfo::Update() {
  // A seat with no bit set has nothing moving and costs no more than this test.
  if (activeMode == 0) return;
  const float dt = platform::Time::deltaTime();
  if (activeMode & actionWaiting) PulseStep(dt);
  if ((activeMode & aniTEJokbo) && Step(frameTick, dt, 0.1f)) {
    ++aniTEJokboFrame;
    if (auto* s = mTEJokboAni.get(); s && !s->spriteName.empty()) {
      // The own banner loops through five frames of 0.1 s; the side seats hold each of four frames
      // for two steps, so their loop takes 0.8 s.
      const int frame = own() ? aniTEJokboFrame % 5 : (aniTEJokboFrame / 2) % 4;
      // Swaps the last character for the frame number, so each banner name must end in a one-digit
      // frame: "TEJokbo_13_0" becomes "TEJokbo_13_3". The test for an empty name above keeps
      // size() - 1 from wrapping.
      s->spriteName = s->spriteName.substr(0, s->spriteName.size() - 1) + std::to_string(frame);
    }
  }
  if ((activeMode & aniAllKill) && Step(frameAllKillTick, dt, 0.02f)) {
    ++aniAllKillFrame;
    // Sixteen steps on, then sixteen off, at 0.02 s or more a step: about a third of a second each
    // at high frame rates, longer when frames are slower than the step.
    Show(mAllKillAni.get(), (aniAllKillFrame / 16) % 2 == 0);
  }
  // Tie, win and lose share one clock.
  if (activeMode & (aniTie | aniWin | aniLose)) {
    // Only tie and lose blink; the win mark stays steady. The first step makes aniRFrame odd, so a
    // blinking mark starts visible and is hidden first.
    if (Step(frameRTick, dt, 0.4f)) {
      ++aniRFrame;
      const bool on = aniRFrame % 2 == 0;
      if (activeMode & aniTie) Show(mTie.get(), on);
      if (activeMode & aniLose) Show(mLose.get(), on);
    }
  }
}

// Fades the waiting or disconnect notice out and in. From full alpha it takes 24 steps of 0.04 to
// fall below 0.05, where vectorWait flips the direction.
void PlayerInfo::PulseStep(float dt) {
  frameWaitTick += dt;
  // This test also makes the pause at full alpha: a clock set to -2 has to climb back past 0.02
  // before the next step. EnableWaiting starts it at 0, so the first fade begins without that
  // pause.
  if (frameWaitTick < 0.02f) return;
  frameWaitTick = 0;
  if (!vectorWait) {
    blendWaitVal -= 0.04f;
    if (blendWaitVal < 0.05f) vectorWait = true;
  } else {
    blendWaitVal += 0.04f;
    if (blendWaitVal >= 1) {
      blendWaitVal = 1;
      vectorWait = false;
      frameWaitTick = -2;  // holds the full alpha for 2 s
    }
  }
  if (auto* w = mWaiting.get()) w->color = platform::Color{1, 1, 1, blendWaitVal};
}

// Clears what belongs to the hand and picks the art for the current language again. Picture, nick,
// level, money, host mark and invite button stay, since they belong to the player.
void PlayerInfo::ResetContents() {
  activeMode = 0;
  ResetScore();
  SetAvataExitReserveMark(false);
  Show(mMyTurn.get(), false);
  if (auto* s = mSetOK.get()) {
    Name(s, LangName("Tsetok"));
    s->SetEnabled(false);
  }
  setOKClip.clear();
  Show(mTEJokboAni.get(), false);
  Show(mTELightAni.get(), false);
  Show(mAllKillAni.get(), false);
  Name(mTie.get(), "TIE");
  Name(mWin.get(), LangName("WIN"));
  Name(mLose.get(), LangName("LOSE"));
  // The own seat hides these marks by switching off their objects and leaves the sprites enabled;
  // the side seats switch off the sprite alone. ShowMark follows the same split.
  for (auto* s : {mTie.get(), mWin.get(), mLose.get()}) {
    if (!s) continue;
    if (own()) s->gameObject()->SetActive(false);
    s->SetEnabled(!own() ? false : true);
  }
  Show(uSPJokbo.get(), false);
  Show(mJokbo.get(), false);
  Show(mStepBox.get(), false);
  Show(mWaiting.get(), false);
  Show(mExitMark.get(), false);
  if (!own()) {
    Show(mAuto.get(), false);
    autoClip.clear();
  }
  if (auto* s = mRuleOut.get()) {
    Name(s, LangName("T_ruleout"));
    s->SetEnabled(false);
  }
}

// EnableScore begins with this, so a short score leaves no characters of a longer one behind.
void PlayerInfo::ResetScore() {
  AniTickMgr* mgr = AniTickMgr::Instance.get();
  for (int i = 0; i < kCells; ++i) {
    GameCellNum* c = cScore[i].get();
    if (!c) continue;
    // A cleared label's pending hops go with it.
    if (mgr) mgr->UTIL_Remove(Score[i].get());
    c->SetFontType(i < kShownCells ? 0 : 1);
    c->EnableObject(false);
  }
}

// ---- every seat ----

void PlayerInfo::SetAvata(int index) {
  // Indexes 0 to 19 only take the built-in picture away and leave the photo widgets as they are.
  // 20 to 23 show CT1 to CT4 and hide both photo widgets; other values change nothing.
  if (index < 0 || index > 23) return;
  if (index <= 19) {
    Show(mAvata.get(), false);
    return;
  }
  if (auto* s = mAvata.get()) {
    Name(s, "CT" + std::to_string(index - 19));
    s->SetEnabled(true);
  }
  Show(mAvataTex.get(), false);
  Show(mAvataDefault.get(), false);
}

// sMoney decides whether money is shown at all, while the figures come from money: any non-empty
// string with 1500000 shows "1,500,000". An empty string hides the gold mark and clears a side
// seat's label, but leaves the own label's text alone.
void PlayerInfo::SetUserInfoMoney(const std::string& sMoney, int64_t money) {
  if (!own())
    if (auto* l = mMoney.get()) l->text = sMoney;
  if (sMoney.empty()) {
    Show(goldMark.get(), false);
    Show(ulSilverMoney.get(), false);
    Show(ussilverMark.get(), false);
    return;
  }
  // Silver and gold widgets are built at the same places, so silver has to go before gold is
  // shown.
  Show(ulSilverMoney.get(), false);
  Show(ussilverMark.get(), false);
  Show(mMoney.get(), true);
  Show(goldMark.get(), true);
  if (auto* l = mMoney.get()) l->text = MoneyText(money);
}

void PlayerInfo::SetHostMark(bool onOff) { Show(usHOST.get(), onOff); }

void PlayerInfo::SetAvataExitReserveMark(bool onOff) {
  auto* mark = mExitMark.get();
  if (!mark) return;
  mark->SetEnabled(onOff);
  if (onOff)
    VaruGameMain::AniObjectTypeB(mark->gameObject(), exitmarkinitscale, exitmarkinitpos, exitmarkinitrotation);
}

// No separate flag exists: the mark's visibility is the record, so ResetContents also cancels the
// reservation shown here.
bool PlayerInfo::isAvataExitReserveMark() const { return Shown(mExitMark.get()); }

// Shares the mWaiting widget and the actionWaiting bit with EnableDisconnect. The last call wins,
// and switching either one off removes whichever notice is up.
void PlayerInfo::EnableWaiting(bool onOff) {
  if (onOff) {
    Name(mWaiting.get(), LangName("waiting"));
    blendWaitVal = 1;
    vectorWait = false;
    frameWaitTick = 0;
    if (auto* w = mWaiting.get()) w->color = platform::Color{1, 1, 1, 1};
    activeMode |= actionWaiting;
    // Side seats have one place for each of the two notices, so it is set on every showing; the
    // own notice stays where it was built.
    if (!own()) Place(mWaiting.get(), waitingPos);
  } else {
    activeMode &= ~actionWaiting;
  }
  Show(mWaiting.get(), onOff);
}

// Besides the notice this empties the seat: picture CT4, no nick, level or money. Switching it off
// does not bring them back, so the caller has to fill them in again.
void PlayerInfo::EnableDisconnect(bool onOff) {
  if (onOff) {
    Name(mWaiting.get(), "K_DISCONNECT");
    blendWaitVal = 1;
    vectorWait = false;
    frameWaitTick = 0;
    if (auto* w = mWaiting.get()) w->color = platform::Color{1, 1, 1, 1};
    activeMode |= actionWaiting;
    if (!own()) Place(mWaiting.get(), disconnectPos);
    SetAvata(23);
    for (auto* l : {mID.get(), mLevel.get(), mMoney.get()})
      if (l) l->text.clear();
    Show(goldMark.get(), false);
  } else {
    activeMode &= ~actionWaiting;
  }
  Show(mWaiting.get(), onOff);
  if (!own()) EnableAuto(onOff);
}

void PlayerInfo::SetRuleOut(bool onOff) {
  if (own() && onOff) {
    const ILegacyTableView* view = ILegacyTableView::current;
    // With no view registered the mark takes (28, 145), the place it was built at.
    Place(mRuleOut.get(), view && view->isExtendMode() ? Vector3(-60, 260, 0) : Vector3(28, 145, 0));
  }
  Show(mRuleOut.get(), onOff);
}

void PlayerInfo::EnableStepBox(bool onOff, int step) {
  // An out-of-range step is ignored even when switching off, so hiding the box needs a valid step
  // too.
  if (step < 0 || step > 2) return;
  auto* box = mStepBox.get();
  if (!box) return;
  if (onOff) {
    // Step 2 is the top line and step 0 the lowest. On the own seat step 0 gives 17 - 2 * 88 =
    // -159, and on seat 1, with base 230, it gives 230 - 2 * 26 = 178. The top line has its own
    // narrower box.
    const float fromTop = static_cast<float>(2 - step);
    if (own()) {
      Place(box, Vector3(step == 2 ? 80.0f : 140.0f, 17 - fromTop * 88, -1));
      box->spriteName = step == 2 ? "CA1" : "CA0";
      box->width = step == 2 ? 274 : 392;
      box->height = 100;
    } else {
      Place(box, Vector3(step == 2 ? -258.0f : -235.0f, stepBoxBaseY - fromTop * 26, -1));
      box->spriteName = step == 2 ? "CA3" : "CA2";
      box->width = step == 2 ? 130 : 175;
      box->height = 44;
    }
  }
  box->SetEnabled(onOff);
}

void PlayerInfo::EnableJokbo(bool onOff, int level) {
  auto* title = mJokbo.get();
  if (!title) return;
  // A foul hand gets no rank title. The test is made only at this moment, so a foul mark shown
  // later does not remove a title already up.
  const bool shown = onOff && !Shown(mRuleOut.get());
  if (shown) {
    if (!own()) {
      title->spriteName = "JB" + std::to_string(level);
      title->width = 180;
      title->height = 28;
    } else if (level >= 0 && level <= 9) {
      // The own title keeps its built size, and a level outside 0 to 9 leaves the former name in
      // place.
      title->spriteName = "JB" + std::to_string(level);
    }
  }
  title->SetEnabled(shown);
}

// Clearing all three first means at most one mark shows: 0 is tie, 1 win, 2 lose, and any other
// index leaves none.
void PlayerInfo::EnableTieWinLose(bool onOff, int index) {
  EnableAniTie(false);
  EnableAniWin(false);
  EnableAniLose(false);
  if (!onOff) return;
  if (index == 0) EnableAniTie(true);
  if (index == 1) EnableAniWin(true);
  if (index == 2) EnableAniLose(true);
}

namespace {
void ShowMark(platform::WidgetSprite* s, bool ownSeat, bool on) {
  if (!s) return;
  if (ownSeat) {
    s->gameObject()->SetActive(on);
    // The blink in Update may have left the sprite disabled, and then the active object alone
    // would show nothing.
    s->SetEnabled(true);
  } else {
    s->SetEnabled(on);
  }
}
}  // namespace

void PlayerInfo::EnableAniTie(bool onOff) {
  ShowMark(mTie.get(), own(), onOff);
  aniRFrame = 0;
  activeMode = onOff ? activeMode | aniTie : activeMode & ~aniTie;
}

void PlayerInfo::EnableAniWin(bool onOff) {
  ShowMark(mWin.get(), own(), onOff);
  aniRFrame = 0;
  activeMode = onOff ? activeMode | aniWin : activeMode & ~aniWin;
  // Animates the rank title along with the win mark. EnableAniJokbo does nothing while the title
  // is hidden, so EnableJokbo has to come first.
  if (onOff) EnableAniJokbo();
}

void PlayerInfo::EnableAniLose(bool onOff) {
  ShowMark(mLose.get(), own(), onOff);
  aniRFrame = 0;
  activeMode = onOff ? activeMode | aniLose : activeMode & ~aniLose;
}

void PlayerInfo::EnableAniJokbo() {
  if (auto* title = mJokbo.get(); title && title->enabled())
    VaruGameMain::AniObjectTypeA(title->gameObject(), 12, 2, 0, 20, 1, 2);
}

// Lays the score text out one character to a cell. Example "+50G": the own seat puts G at 450,
// then 0 at 420, 5 at 390 and + at 360; a side seat puts + at -445 and ends with G at -355, before
// its panel's scale.
void PlayerInfo::EnableScore(bool onOff, int64_t score) {
  ResetScore();
  if (!onOff) return;
  const std::string t = ScoreText(score);
  // Fifteen cells are just enough for a sign, ten digits with three commas, and the G.
  const int k = std::min<int>(static_cast<int>(t.size()), kShownCells);
  AniTickMgr* mgr = AniTickMgr::Instance.get();
  float pen = scoreX;
  // The own label is laid from its last character back, right-aligned at
  // scoreX; the others from the first, left-aligned.
  for (int n = 0; n < k; ++n) {
    const int p = own() ? k - 1 - n : n;  // position in the text
    // The own seat fills cells from 14 downwards, so its last character is in cell 14 whatever the
    // length.
    const int cellIndex = own() ? kShownCells - 1 - n : n;
    GameCellNum* cell = cScore[cellIndex].get();
    if (!cell) continue;
    const char ch = t[p];
    float x = pen;
    if (ch == ',') {
      // A comma is narrow: it moves 6 back towards the figure already laid and the pen goes on
      // only 19, so the figures on either side of it stand 43 apart, not 60.
      x = own() ? pen + 6 : pen - 6;
      pen = own() ? x - 19 : x + 19;
    } else {
      pen = own() ? pen - 30 : pen + 30;
    }
    // Digits come from the NG set for gains and losses alike; only the minus sign is taken from
    // NB.
    if (ch >= '0' && ch <= '9') cell->SetFrame("NG", ch - '0');
    else if (ch == ',') cell->SetFrame("NG", 10);
    else if (ch == '+') cell->SetFrame("NG", 11);
    else if (ch == '-') cell->SetFrame("NB", 12);
    else cell->SetFrame(13);  // the gold icon
    cell->SetPosition(x, scoreY, 0);
    cell->SetAniScale(15, 4);
    cell->SetAniBlend(15, 0.4f, 1);
    cell->EnableObject(true);
    // Without the manager the score still shows, only without the hop.
    if (mgr) {
      const int64_t serial = mgr->AddAniObject(Score[cellIndex].get(), false);
      mgr->SetAniMoveSeek(serial, 10, 0, 20, AniTickCore::aniEx_OneTurn);
      // The delay grows with the position in the text, not the order of laying, so the hop runs
      // from the sign to the G on every seat. On a side seat the third character gets 1.2 + 0.2 =
      // 1.4 s; the own seat runs 0.1 s later.
      const float delay = 1.2f + 0.1f * static_cast<float>(own() ? p + 1 : p);
      mgr->EnableActiveTimerMode(serial, true, AniTickCore::aniAutoDel, delay);
    }
  }
}

void PlayerInfo::EnableAniAllKill(bool onOff) {
  if (auto* s = mAllKillAni.get()) {
    Name(s, LangName(own() ? "All_kill1" : "All_kill2"));
    s->SetEnabled(onOff);
  }
  // Counting from zero starts the blink with its visible half.
  aniAllKillFrame = 0;
  frameAllKillTick = 0;
  activeMode = onOff ? activeMode | aniAllKill : activeMode & ~aniAllKill;
}

// English has one banner for all special hands. Otherwise only the four listed values have a name,
// and any other keeps the former one. Each name ends in frame 0, the character Update replaces.
void PlayerInfo::NameTEJokbo(int spJokbo) {
  auto* s = mTEJokboAni.get();
  if (!s) return;
  if (English()) {
    s->spriteName = "TEJokbo0";
    return;
  }
  switch (spJokbo) {
    case 1: s->spriteName = "TEJokbo_0_0"; break;
    case 3: s->spriteName = "TEJokbo_2_0"; break;
    case 5: s->spriteName = "TEJokbo_4_0"; break;
    case 13: s->spriteName = "TEJokbo_13_0"; break;
    default: break;
  }
}

void PlayerInfo::EnableAniEJokbo(bool onOff, int spJokbo) {
  // Above the own cards' top line, which it would hide at (4, 127).
  if (own() && onOff) Place(mTEJokboAni.get(), Vector3(4, kOwnSpecialBannerY, 0));
  Show(mTEJokboAni.get(), onOff);
  // On a side seat the special hand's title uses the same mJokbo widget as the rank title and so
  // replaces it. Value 0 means there is no title to name, and the widget is hidden.
  if (!own()) EnableSPJokbo(spJokbo != 0 ? onOff : false, spJokbo);
  aniTEJokboFrame = 0;
  frameTick = 0;
  activeMode = onOff ? activeMode | aniTEJokbo : activeMode & ~aniTEJokbo;
  // Runs after the frame count is zeroed, so the name and the count both start at frame 0.
  NameTEJokbo(spJokbo);
}

// ---- seats 1 to 3 ----

void PlayerInfo::EnableSPJokbo(bool onOff, int level) {
  auto* title = mJokbo.get();
  if (!title) return;
  const bool shown = onOff && !Shown(mRuleOut.get());
  if (shown) {
    // The art counts from zero: level 1 is F_JSP0.
    title->spriteName = English() ? "F_Jackpot" : "F_JSP" + std::to_string(level - 1);
    title->width = 180;
    title->height = 28;
  }
  title->SetEnabled(shown);
  if (shown) VaruGameMain::AniObjectTypeA(title->gameObject(), 12, 2, 0, 20, 1, 2);
}

void PlayerInfo::EnableAuto(bool bOnOff) {
  autoClip = bOnOff ? "Auto" : "";
  Show(mAuto.get(), bOnOff);
}

void PlayerInfo::EnableInviteButton(bool onOff) {
  if (GameObject* b = mInvite.get()) b->SetActive(onOff);
}

void PlayerInfo::EnableInviteButtonInteractable(bool onOff) {
  // Only the collider decides whether the button takes clicks; EnableInviteButton decides whether
  // it is seen.
  if (auto* c = mInviteCollider.get()) c->SetEnabled(onOff);
  // The colour is set to white for on and off alike, so a button that takes no clicks does not
  // look different.
  if (GameObject* b = mInvite.get())
    if (auto* s = b->GetComponent<platform::WidgetSprite>()) s->color = platform::Color::white();
}

// ---- the own seat ----

void PlayerInfo::ReadyAniEJokbo(int spJokbo) {
  // Shows the banner without setting the aniTEJokbo bit, so if it was not already running it rests
  // on its first frame until EnableAniEJokbo starts the steps.
  NameTEJokbo(spJokbo);
  Show(mTEJokboAni.get(), true);
  EnableSPJokboOnMaking(true, spJokbo);
}

void PlayerInfo::EnableSPJokboOnMaking(bool onOff, int level) {
  auto* title = uSPJokbo.get();
  if (!title) return;
  // Levels 1 to 13 map to F_JSP0 to F_JSP12. The English name is set afterwards and overrides the
  // choice.
  if (onOff && level >= 1 && level <= 13) title->spriteName = "F_JSP" + std::to_string(level - 1);
  if (onOff && English()) title->spriteName = "F_Jackpot";
  title->SetEnabled(onOff);
  if (!onOff) return;
  const ILegacySceneLoop* loop = ILegacySceneLoop::current;
  Place(title, loop && loop->isExtendModeMake() ? Vector3(30, -20, -34) : Vector3(140, -80, -34));
  VaruGameMain::AniObjectTypeA(title->gameObject(), 10, 2, 0, 20, 0.1f, 0.9f);
}

// Depends on the foul mark being visible, so it has to be called after SetRuleOut(true).
void PlayerInfo::CheckVibrationOfRuleOut() {
  const ILegacySceneLoop* loop = ILegacySceneLoop::current;
  if (Shown(mRuleOut.get()) && loop && loop->vibeFlag()) platform::Device::Vibrate();
}

// ---- the seat classes and their widgets ----

namespace {
// A seat as the scene holds it before anyone sits: the picture and the
// labels only.
void HideUnused(PlayerInfo* v) {
  // The element type is spelled out because the list mixes sprites, labels and a texture.
  // ussLevelExp is empty on a side seat, so Show is relied on to accept null.
  for (platform::Widget* w : std::initializer_list<platform::Widget*>{
           v->mAvataTex.get(), v->mAvataDefault.get(), v->usHOST.get(), v->usIN_ICON.get(), v->ussilverMark.get(),
           v->ulSilverMoney.get(), v->ussLevelExp.get(), v->mMyTurn.get(), v->goldMark.get()})
    Show(w, false);
}
}  // namespace

PlayerInfo0::PlayerInfo0() : PlayerInfo(0) {
  // The right end of the score: EnableScore puts the last character here and works to the left.
  scoreX = 450;
  scoreY = -69;
}

void PlayerInfo0::Awake() {
  Instance = this;
  PlayerInfo::Awake();
}

void PlayerInfo0::OnDestroy() {
  // Clears the slot only if it still holds this view, so a successor that woke before this one was
  // destroyed stays registered.
  if (Instance.get() == this) Instance.reset();
}

PlayerInfo0* PlayerInfo0::Build(Transform* parent) {
  // The widgets are assigned only after AddComponent below, yet Awake reads panelScore and
  // mExitMark, so it must not run before they are set.
  platform::BuildScope scope;
  GameObject* root = GameObject::Create("PlayerInfo0", parent);
  // The own view sits with the own cards: its rows line up with the card lines.
  root->transform()->SetLocalPosition(Vector3(-60, -50, 0));
  root->AddComponent<platform::WidgetPanel>()->depth = 10;
  auto* v = root->AddComponent<PlayerInfo0>();
  Transform* t = root->transform();
  GameObject* score = GameObject::Create("panelScore", t);
  v->panelScore = score;
  // Default picture, photo and built-in picture lie in one place at depths 1, 2 and 3, so the
  // built-in one covers the others when enabled.
  v->mAvataDefault = MakeSprite("AvataDefault", t, Vector3(440, -150, 0), "", 90, 90, 1);
  GameObject* tex = GameObject::Create("AvataTex", t);
  tex->transform()->SetLocalPosition(Vector3(440, -150, 0));
  auto* texture = tex->AddComponent<platform::WidgetTexture>();
  texture->width = 90;
  texture->height = 90;
  texture->depth = 2;
  v->mAvataTex = texture;
  v->mAvata = MakeSprite("Avata", t, Vector3(440, -150, 0), "CT4", 90, 90, 3);
  v->mID = MakeLabel("ID", t, Vector3(440, -210, 0), 4);
  v->mLevel = MakeLabel("Level", t, Vector3(440, -232, 0), 4, 16);
  v->ussLevelExp = MakeSprite("LevelExp", t, Vector3(400, -244, 0), "level_bar", 10, 6, 4);
  v->goldMark = MakeSprite("GoldMark", t, Vector3(380, -262, 0), "i_gold", 20, 20, 4);
  v->mMoney = MakeLabel("Money", t, Vector3(450, -262, 0), 4, 16);
  v->ulSilverMoney = MakeLabel("SilverMoney", t, Vector3(450, -262, 0), 4, 16);
  v->ussilverMark = MakeSprite("SilverMark", t, Vector3(380, -262, 0), "i_silver", 20, 20, 4);
  v->usHOST = MakeSprite("Host", t, Vector3(395, -100, 0), "host", 36, 36, 5);
  v->usIN_ICON = MakeSprite("InIcon", t, Vector3(485, -100, 0), "", 28, 28, 5);
  v->mMyTurn = MakeSprite("MyTurn", t, Vector3(440, -150, 0), "myturn", 100, 100, 5);
  // The "_en" names here are starting values. ResetContents, or the method that shows the widget,
  // sets the name for the current language.
  v->mSetOK = MakeSprite("SetOK", t, Vector3(140, 60, -5), "Tsetok_en", 200, 80, 20);
  v->mTEJokboAni = MakeSprite("TEJokboAni", t, Vector3(4, kOwnSpecialBannerY, 0), "TEJokbo0", 300, 120, 22);
  v->mAllKillAni = MakeSprite("AllKillAni", t, Vector3(140, 60, -6), "All_kill1_en", 300, 120, 23);
  // Tie, win and lose share one place, which works because EnableTieWinLose never leaves two of
  // them up.
  v->mTie = MakeSprite("Tie", t, kOwnResultMark, "TIE", 120, 60, 21);
  v->mWin = MakeSprite("Win", t, kOwnResultMark, "WIN_en", 120, 60, 21);
  v->mLose = MakeSprite("Lose", t, kOwnResultMark, "LOSE_en", 120, 60, 21);
  // Above the own top card row, clear of its cards' corners.
  v->mJokbo = MakeSprite("Jokbo", t, Vector3(140, 150, -5), "JB0", 220, 34, 21);
  v->uSPJokbo = MakeSprite("SPJokbo", t, Vector3(140, -80, -34), "F_JSP0", 260, 40, 24);
  v->mStepBox = MakeSprite("StepBox", t, Vector3(140, -159, -1), "CA0", 392, 100, 9);
  v->mWaiting = MakeSprite("Waiting", t, Vector3(140, -60, -5), "waiting_en", 200, 50, 21);
  v->mExitMark = MakeSprite("ExitMark", t, Vector3(400, -190, -5), "exit_mark", 40, 40, 6);
  v->mRuleOut = MakeSprite("RuleOut", t, Vector3(28, 145, 0), "T_ruleout_en", 160, 50, 25);
  HideUnused(v);
  return v;
}

PlayerInfoSide::PlayerInfoSide(int seat, float scoreY_, float stepBase, Vector3 waiting, Vector3 disconnect)
    : PlayerInfo(seat) {
  // The left end of the score, the same for all side seats: the first character goes here and the
  // rest to its right.
  scoreX = -445;
  scoreY = scoreY_;
  stepBoxBaseY = stepBase;
  waitingPos = waiting;
  disconnectPos = disconnect;
}

void PlayerInfoSide::BuildWidgets(PlayerInfoSide* v, Transform* t) {
  // Moving waitingPos therefore moves most of the seat with it. For seat 1 the row is 220, which
  // puts the picture at 230, the nick at 184 and the money at 148. The score, step box and hand
  // name have their own heights.
  const float y = v->waitingPos.y;  // the seat's row
  GameObject* score = GameObject::Create("panelScore", t);
  v->panelScore = score;
  // The score's figures at seven tenths, from its first figure's place, so
  // that a score reads between the seat's labels and its cards.
  const Vector3 first(v->scoreX, v->scoreY, 0);
  score->transform()->SetLocalScale(Vector3(kSideScoreScale, kSideScoreScale, 1));
  // Scaling about the parent's origin would pull the score inwards; this offset keeps its first
  // figure still. For seat 1 in x: 0.7 * -445 = -311.5, plus the offset of -133.5, is -445 again.
  score->transform()->SetLocalPosition(first * (1 - kSideScoreScale));
  v->mAvataDefault = MakeSprite("AvataDefault", t, Vector3(-420, y + 10, 0), "", 70, 70, 1);
  GameObject* tex = GameObject::Create("AvataTex", t);
  tex->transform()->SetLocalPosition(Vector3(-420, y + 10, 0));
  auto* texture = tex->AddComponent<platform::WidgetTexture>();
  texture->width = 70;
  texture->height = 70;
  texture->depth = 2;
  v->mAvataTex = texture;
  v->mAvata = MakeSprite("Avata", t, Vector3(-420, y + 10, 0), "CT4", 70, 70, 3);
  v->mID = MakeLabel("ID", t, Vector3(-420, y - 36, 0), 4, 16);
  v->mLevel = MakeLabel("Level", t, Vector3(-420, y - 54, 0), 4, 14);
  v->goldMark = MakeSprite("GoldMark", t, Vector3(-455, y - 72, 0), "i_gold", 16, 16, 4);
  v->mMoney = MakeLabel("Money", t, Vector3(-405, y - 72, 0), 4, 14);
  v->ulSilverMoney = MakeLabel("SilverMoney", t, Vector3(-405, y - 72, 0), 4, 14);
  v->ussilverMark = MakeSprite("SilverMark", t, Vector3(-455, y - 72, 0), "i_silver", 16, 16, 4);
  v->usHOST = MakeSprite("Host", t, Vector3(-450, y + 40, 0), "host", 28, 28, 5);
  v->usIN_ICON = MakeSprite("InIcon", t, Vector3(-390, y + 40, 0), "", 24, 24, 5);
  v->mMyTurn = MakeSprite("MyTurn", t, Vector3(-420, y + 10, 0), "myturn", 80, 80, 5);
  v->mSetOK = MakeSprite("SetOK", t, Vector3(-250, y + 30, -5), "Tsetok_en", 120, 48, 20);
  v->mTEJokboAni = MakeSprite("TEJokboAni", t, Vector3(-250, y + 30, -5), "TEJokbo0", 200, 80, 22);
  v->mTELightAni = MakeSprite("TELightAni", t, Vector3(-250, y + 30, -5), "TELight0", 200, 80, 21);
  v->mAllKillAni = MakeSprite("AllKillAni", t, Vector3(-250, y + 30, -6), "All_kill2_en", 200, 80, 23);
  v->mTie = MakeSprite("Tie", t, Vector3(-140, y + 10, -5), "TIE", 90, 44, 21);
  v->mWin = MakeSprite("Win", t, Vector3(-140, y + 10, -5), "WIN_en", 90, 44, 21);
  v->mLose = MakeSprite("Lose", t, Vector3(-140, y + 10, -5), "LOSE_en", 90, 44, 21);
  // The hand name in the room below the seat's cards, clear of the room
  // title and of the next seat's cards.
  static constexpr float kJokboY[4] = {0, 113, -60, -225};
  v->mJokbo = MakeSprite("Jokbo", t, Vector3(-240, kJokboY[v->seat()], -5), "JB0", 180, 28, 21);
  v->mStepBox = MakeSprite("StepBox", t, Vector3(-245, v->stepBoxBaseY, -1), "CA2", 175, 56, 9);
  v->mWaiting = MakeSprite("Waiting", t, v->waitingPos, "waiting_en", 140, 40, 21);
  v->mExitMark = MakeSprite("ExitMark", t, Vector3(-380, y - 20, -5), "exit_mark", 32, 32, 6);
  v->mAuto = MakeSprite("Auto", t, Vector3(-420, y + 10, -5), "auto", 60, 30, 22);
  v->mRuleOut = MakeSprite("RuleOut", t, Vector3(-250, y + 30, -5), "T_ruleout_en", 140, 44, 25);
  auto* invite = MakeSprite("Invite", t, Vector3(-420, y + 10, -2), "btn_invite_seat", 70, 70, 6);
  GameObject* inviteGo = invite->gameObject();
  auto* box = inviteGo->AddComponent<platform::BoxCollider>();
  box->size = Vector3(70, 70, 1);
  v->mInviteCollider = box;
  inviteGo->AddComponent<platform::WidgetButton>()->onClick.Add([] {
    // The loop is looked up at the click and not captured when building, so the button holds no
    // pointer that could outlive it, and a click with no loop running does nothing.
    if (ILegacySceneLoop* loop = ILegacySceneLoop::current) loop->OnClickInvite();
  });
  v->mInvite = inviteGo;
  HideUnused(v);
}

// The side seats' rows, each with its score below its money and above the
// next seat, the lowest one's on the screen; a score rises 20 as it shows.
PlayerInfo1::PlayerInfo1() : PlayerInfoSeat(1, 92, 230, Vector3(-246, 220, 0), Vector3(-396, 220, 0)) {}
// The seats' rows are 190 apart (220, 30, -160), but the step box bases only 173 (230, 57, -116),
// so a change of row has to be carried into each number separately.
PlayerInfo2::PlayerInfo2() : PlayerInfoSeat(2, -98, 57, Vector3(-246, 30, 0), Vector3(-396, 30, 0)) {}
// Here the disconnect notice sits 8 higher than the waiting one and nearer in z, unlike on the
// other two side seats, where both share a height.
PlayerInfo3::PlayerInfo3() : PlayerInfoSeat(3, -290, -116, Vector3(-246, -160, 0), Vector3(-396, -152, -1)) {}

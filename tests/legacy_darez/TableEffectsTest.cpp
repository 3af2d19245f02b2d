/*
 * Runs the table's star cells and ceremony marks on a bare object tree, with small templates that
 * build named objects. The star tests take single cells through their modes: switching on sets a
 * bit in activeMode, and after switching off the bit stays until the current life has ended. The
 * ceremony tests connect Panel_Effect and PCereTest to the same four seats and judge results by
 * the clones found under each panel. Frames have to be stepped between a call and its check
 * wherever a delay, a life or a removal is involved.
 */
#include "legacy_darez/view/TableEffects.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Random.h"
#include "tests/support/EngineFixture.h"

using platform::GameObject;
using platform::Vector3;

namespace {

// The tests never assign the cell's spr. The sprite is added ahead of CellStar, so it is already
// there whenever the cell looks for it.
platform::Template StarTemplate() {
  return platform::Template("Star", [](platform::Transform* parent) {
    auto* go = GameObject::Create("Star", parent);
    auto* s = go->AddComponent<platform::WidgetSprite>();
    s->width = 20;
    s->height = 20;
    go->AddComponent<CellStar>();
    return go;
  });
}

// Builds an empty object that can be told apart only by its name. The lambda keeps the pointer and
// not the text, so pass a string literal or something else that outlives the template.
platform::Template Mark(const char* name) {
  return platform::Template(name, [name](platform::Transform* parent) { return GameObject::Create(name, parent); });
}

int ChildrenNamed(GameObject* panel, const std::string& name) {
  int n = 0;
  // Instantiated copies carry "(Clone)" after the template's name, so objects created directly are
  // not counted. The comparison adds 0 or 1.
  for (const auto& child : panel->children()) n += child->name() == name + "(Clone)";
  return n;
}

class StarTest : public testsupport::EngineTest {
 protected:
  CellStar* NewStar() {
    GameObject* go = platform::Instantiate(StarTemplate());
    Frames(1);
    return go->GetComponent<CellStar>();
  }
};

TEST_F(StarTest, AStarShowsAfterItsDelayLivesAndEndsAfterSwitchingOff) {
  platform::Random::InitState(7);
  CellStar* star = NewStar();
  auto* s = star->spr.get();
  EXPECT_FALSE(s->enabled());
  star->EnableStar(true, 0, 160);
  EXPECT_GE(star->frameTimer, 0.01f);
  EXPECT_LE(star->frameTimer, 1.49f);
  EXPECT_FALSE(s->enabled());
  const int delayFrames = FramesUntil([&] { return s->enabled(); }, 200);
  EXPECT_GE(delayFrames, 1);
  // The longest delay, 1.49 s, is 89.4 frames at 60 a second; 91 leaves room for rounding.
  EXPECT_LE(delayFrames, 91);
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(s->spriteName.rfind("cSTAR", 0), 0u);
  EXPECT_NEAR(star->orgy, 160, 5);

  // Stepping: alpha falls and never below 0; lives repeat while on.
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    EXPECT_GE(s->color.a, 0);
  }
  EXPECT_TRUE(star->activeMode & CellStar::aniStar);

  // Off: the current life ends, then the cell hides and clears its bit.
  star->EnableStar(false, 0, 0);
  EXPECT_TRUE(star->activeMode & CellStar::aniStar);
  // The number of frames is not looked at: if the limit of 200 runs out, the expectation on the
  // next line fails.
  FramesUntil([&] { return star->activeMode == 0; }, 200);
  EXPECT_EQ(star->activeMode, 0u);
  EXPECT_FALSE(s->enabled());
}

TEST_F(StarTest, TheOtherModesRunAndEnd) {
  platform::Random::InitState(3);
  // The Enable methods take different arguments; lambdas without captures turn into plain function
  // pointers and give them one common form.
  struct Mode {
    uint32_t bit;
    const char* prefix;
    void (*on)(CellStar*, bool);
  } modes[] = {
      {CellStar::aniPokjuk, "cSTAR", [](CellStar* c, bool on) { c->EnablePokjuk(on, 0, 0, true); }},
      {CellStar::aniCoin, "eCoin", [](CellStar* c, bool on) { c->EnableCoin(on, 0, 0); }},
      {CellStar::aniNStar, "NStar", [](CellStar* c, bool on) { c->EnableNStar(on, 0, 0); }},
      {CellStar::aniEFond, "EFond", [](CellStar* c, bool on) { c->EnableEFond(on, 0, 0, 50, false); }},
      {CellStar::aniFire, "Fire", [](CellStar* c, bool on) { c->EnableFire(on, 0, 0, 40); }},
      {CellStar::aniBoom, "boom", [](CellStar* c, bool on) { c->EnableBoom(on, 0, 0, 40); }},
  };
  for (const auto& m : modes) {
    SCOPED_TRACE(m.prefix);
    // A new cell for each mode, so activeMode can be compared with a single bit for equality.
    CellStar* cell = NewStar();
    m.on(cell, true);
    EXPECT_EQ(cell->activeMode, m.bit);
    // About 3.3 s, enough for a start delay to pass and a sprite of the mode to be chosen.
    Frames(200);
    EXPECT_EQ(cell->spr->spriteName.rfind(m.prefix, 0), 0u);
    m.on(cell, false);
    FramesUntil([&] { return cell->activeMode == 0; }, 2000);
    EXPECT_EQ(cell->activeMode, 0u);
    EXPECT_FALSE(cell->spr->enabled());
  }
  // Fire frames advance one a step and stop at the last.
  CellStar* fire = NewStar();
  fire->EnableFire(true, 0, 0, 10);
  // Ends the start delay at once. With tBlend at 0.01 s, shorter than a frame of about 0.0167 s,
  // each frame makes one step and no more: five frames last 0.083 s, yet the index is 5 and not 8.
  fire->frameTimer = 0;
  fire->tBlend = 0.01f;
  Frames(5);
  EXPECT_EQ(fire->fireIndex, 5);
}

// Works without the fixture, so it resets the engine itself at both ends. Only x and z are set; y
// has to stay 2.
TEST(LogicHelper, ChangesOneCoordinate) {
  platform::Engine::Reset();
  auto* go = GameObject::Create("Obj");
  go->transform()->SetLocalPosition({1, 2, 3});
  LogicHelper::SetXtoLocalPosition(go->transform(), 9);
  LogicHelper::SetZtoLocalPosition(go->transform(), -4);
  EXPECT_EQ(go->transform()->localPosition(), (Vector3{9, 2, -4}));
  EXPECT_EQ(LogicHelper::ConvertToFloatArray({1, 2, 3}), (std::array<float, 3>{1, 2, 3}));
  platform::Engine::Reset();
}

// Both components share the seat objects. Seat 0 is special: its win and hit marks go to the own
// panel and its Maubinh mark to the dragon panel, while the other seats get theirs on their own
// object.
class CeremonyTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    testsupport::EngineTest::SetUp();
    auto* root = GameObject::Create("Effects");
    low = GameObject::Create("Low", root);
    for (int p = 0; p < 4; ++p) seats[p] = GameObject::Create("Seat" + std::to_string(p), root);
    own = GameObject::Create("Own", root);
    dragon = GameObject::Create("Dragon", root);
    start = GameObject::Create("Start", root);

    effect = root->AddComponent<Panel_Effect>();
    // Templates and panels must be set before the frame at the end of SetUp, in which the forty
    // stars are created under the low panel.
    effect->pfStar = StarTemplate();
    effect->uPanelLow = low;
    effect->pfLevelUP = Mark("LevelUp");
    for (int p = 0; p < 4; ++p) effect->upPlayerPos[p] = seats[p];

    cere = root->AddComponent<PCereTest>();
    for (int p = 0; p < 4; ++p) cere->upPlayers[p] = seats[p];
    cere->upPlayer0 = own;
    cere->myPlayerDragonStraightTrans = dragon;
    cere->upStart = start;
    cere->pfAllKill = Mark("AllKill");
    cere->pfMaubinh = Mark("Maubinh");
    cere->pfWin = Mark("Win");
    cere->pfMainHit5 = Mark("MainHit5");
    cere->pfMainHit3 = Mark("MainHit3");
    cere->pfOtherHit5 = Mark("OtherHit5");
    cere->pfOtherHit3 = Mark("OtherHit3");
    cere->pfStart = Mark("StartMark");
    Frames(1);
  }
  GameObject* low = nullptr;
  GameObject* own = nullptr;
  GameObject* dragon = nullptr;
  GameObject* start = nullptr;
  std::array<GameObject*, 4> seats{};
  Panel_Effect* effect = nullptr;
  PCereTest* cere = nullptr;
};

TEST_F(CeremonyTest, FortyStarsStartAndStop) {
  EXPECT_EQ(Panel_Effect::Instance.get(), effect);
  EXPECT_EQ(low->transform()->childCount(), 40);
  effect->EnableStars(true);
  std::set<float> places;
  for (int i = 0; i < 40; ++i) {
    CellStar* star = effect->cStars[i].get();
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->activeMode & CellStar::aniStar);
    EXPECT_GE(star->startX, -100);
    EXPECT_LE(star->startX, 100);
    EXPECT_GE(star->startY, 160);
    EXPECT_LE(star->startY, 169);
    places.insert(star->startX);
  }
  // A few of the forty may share an x, so more than 30 different ones is enough to show that each
  // star draws its own place.
  EXPECT_GT(places.size(), 30u);
  const float firstX = effect->cStars[0]->startX;
  effect->EnableStars(true);  // again: new places
  EXPECT_NE(effect->cStars[0]->startX, firstX);
  effect->EnableStars(false);
  // Waits until the last cell is idle, as the stars end their lives at different times.
  FramesUntil([&] {
    for (int i = 0; i < 40; ++i)
      if (effect->cStars[i]->activeMode != 0) return false;
    return true;
  }, 400);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(effect->cStars[i]->activeMode, 0u) << i;
}

TEST_F(CeremonyTest, AllKillBurstsComeHalfASecondApart) {
  cere->CeremonyAllKill(2);
  std::vector<int> burstFrames;
  for (int f = 1; f <= 160; ++f) {
    // Counted anew before each frame, so a burst shows as a rise whatever the total is by then.
    const int before = ChildrenNamed(seats[2], "AllKill");
    Frames(1);
    if (ChildrenNamed(seats[2], "AllKill") > before) burstFrames.push_back(f);
    if (f == 40) cere->CeremonyAllKill(2);  // a second call during the bursts restarts at three
  }
  // 1, 31, then the restart at 40: 41, 71, 101.
  ASSERT_EQ(burstFrames.size(), 5u);
  EXPECT_EQ(burstFrames[0], 1);
  // Half a second is 30 frames; one frame either way is left for rounding.
  EXPECT_NEAR(burstFrames[1] - burstFrames[0], 30, 1);
  EXPECT_EQ(burstFrames[2], 41);
  EXPECT_NEAR(burstFrames[4] - burstFrames[2], 60, 2);
  EXPECT_EQ(cere->activeMode, 0u);
  EXPECT_EQ(ChildrenNamed(seats[1], "AllKill"), 0);
  cere->CeremonyAllKill(4);  // no such seat
  EXPECT_EQ(cere->activeMode, 0u);
}

TEST_F(CeremonyTest, MarksPerSeat) {
  cere->CeremonyStart();
  ASSERT_EQ(ChildrenNamed(start, "StartMark"), 1);
  EXPECT_EQ(start->children()[0]->transform()->localPosition(), (Vector3{0, 0, -5}));

  cere->EnableMaubinh(0, true);
  cere->EnableMaubinh(0, true);  // a second call adds none
  cere->EnableMaubinh(3, true);
  EXPECT_EQ(ChildrenNamed(dragon, "Maubinh"), 1);
  EXPECT_EQ(ChildrenNamed(seats[3], "Maubinh"), 1);
  // The mark is turned a quarter about x for this seat.
  EXPECT_NEAR(cere->mauObjs[3]->transform()->localEulerAngles().x, 90, 0.01);
  cere->EnableMaubinh(3, false);
  // A removed mark gets a frame to leave its panel before the children are counted.
  Frames(1);
  EXPECT_EQ(ChildrenNamed(seats[3], "Maubinh"), 0);
  cere->Reset();
  Frames(1);
  EXPECT_EQ(ChildrenNamed(dragon, "Maubinh"), 0);
  // If the reset only removed the object and still held the seat as marked, this call would be
  // ignored like the repeated one above.
  cere->EnableMaubinh(0, true);  // placed again after the reset
  EXPECT_EQ(ChildrenNamed(dragon, "Maubinh"), 1);

  cere->CeremonyWinnner(0);
  ASSERT_EQ(ChildrenNamed(own, "Win"), 1);
  // On the own panel the win mark is shown at half size.
  EXPECT_EQ(own->children()[0]->transform()->localScale(), (Vector3{0.5f, 0.5f, 0.5f}));

  struct Hit {
    int seat, line;
    GameObject* panel;
    const char* mark;
    Vector3 at;
  } hits[] = {
      {0, 2, own, "MainHit3", {-180, 50, 0}},     {0, 1, own, "MainHit5", {-270, -50, 0}},
      {0, 0, own, "MainHit5", {-270, -150, 0}},   {1, 2, seats[1], "OtherHit3", {120, 85, 0}},
      {2, 1, seats[2], "OtherHit5", {150, 35, 0}}, {3, 0, seats[3], "OtherHit5", {145, -25, 0}},
  };
  for (const auto& h : hits) {
    SCOPED_TRACE(std::to_string(h.seat) + "/" + std::to_string(h.line));
    cere->CeremonyHitLine(h.seat, h.line);
    // New children are appended, so the last one is the mark just placed, even with the win mark
    // and earlier hits still there.
    GameObject* last = h.panel->children().back().get();
    EXPECT_EQ(last->name(), std::string(h.mark) + "(Clone)");
    EXPECT_EQ(last->transform()->localPosition(), h.at);
  }
  const int before = own->transform()->childCount();
  // Lines run from 0 to 2 and seats from 0 to 3. These three calls fall outside and must add
  // nothing to the own panel.
  cere->CeremonyHitLine(0, 3);
  cere->CeremonyWinnner(-1);
  effect->EnableLevelUp(5);
  EXPECT_EQ(own->transform()->childCount(), before);
  effect->EnableLevelUp(1);
  EXPECT_EQ(ChildrenNamed(seats[1], "LevelUp"), 1);
}

}  // namespace

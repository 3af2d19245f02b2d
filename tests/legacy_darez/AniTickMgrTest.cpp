#include "legacy_darez/view/AniTickMgr.h"

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

using platform::GameObject;
using platform::Vector3;

namespace {

template <class Mgr>
class AniTickTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    testsupport::EngineTest::SetUp();
    mgr = GameObject::Create("AniTick")->template AddComponent<Mgr>();
    Frames(1);
  }
  GameObject* Object(Vector3 at = {0, 0, 5}) {
    auto* go = GameObject::Create("Obj");
    go->transform()->SetLocalPosition(at);
    return go;
  }
  // One value per frame, read after the frame.
  template <class F> std::vector<float> Trace(int frames, F read) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      out.push_back(read());
    }
    return out;
  }
  Mgr* mgr = nullptr;
};

using Managers = ::testing::Types<AniTickMgr, AniTickMgrMain>;
TYPED_TEST_SUITE(AniTickTest, Managers);

constexpr uint32_t kAuto = AniTickCore::aniAutoDel;

TYPED_TEST(AniTickTest, MovesPlainOneTurnLoopingAndCurved) {
  TypeParam* m = this->mgr;
  EXPECT_EQ(TypeParam::Instance.get(), m);
  GameObject* go = this->Object({0, 0, 5});
  auto y = [&] { return go->transform()->localPosition().y; };

  // Plain: from (0, 8) back to where it was registered, in 4 steps.
  int64_t s = m->AddAniObject(go, false);
  m->SetAniMove(s, 4, 0.0f, 8.0f, 0u);
  EXPECT_EQ(go->transform()->localPosition(), (Vector3{0, 8, 5}));
  EXPECT_EQ(this->Trace(2, y), (std::vector<float>{8, 8}));  // switched off: nothing moves
  m->EnableActiveMode(s, true, kAuto);
  EXPECT_EQ(this->Trace(5, y), (std::vector<float>{6, 4, 2, 0, 0}));
  EXPECT_EQ(m->FindObjectIndex(s), -1);  // removed with its last mark

  // One turn: a seek of (0, 20) over 10 steps a leg, up and back.
  m->UTIL_MoveSeekOneTurnTimer(go, 10, 0, 20, 0);
  auto trace = this->Trace(21, y);
  EXPECT_FLOAT_EQ(trace[0], 2);
  EXPECT_FLOAT_EQ(trace[8], 18);
  EXPECT_FLOAT_EQ(trace[9], 20);
  EXPECT_FLOAT_EQ(trace[18], 2);
  EXPECT_FLOAT_EQ(trace[19], 0);
  EXPECT_FALSE(m->isThereAniList(go));
  EXPECT_EQ(go->transform()->localPosition().z, 5);

  // Looping: there and back for ever.
  s = m->AddAniObject(go, false);
  m->SetAniMoveSeek(s, 2, 0.0f, 10.0f, AniTickCore::aniEx_Loop);
  m->EnableActiveMode(s, true, kAuto);
  EXPECT_EQ(this->Trace(8, y), (std::vector<float>{5, 10, 5, 0, 5, 10, 5, 0}));
  m->DelAniObject(go);

  // Curved: lands on the registered position on its last step.
  go->transform()->SetLocalPosition({0, 0, 5});
  s = m->AddAniObject(go, false);
  m->SetAniMove(s, 4, 8.0f, 0.0f, AniTickCore::aniEx_Graby);
  const float startX = go->transform()->localPosition().x;
  auto x = [&] { return go->transform()->localPosition().x; };
  m->EnableActiveMode(s, true, kAuto);
  trace = this->Trace(4, x);
  EXPECT_NE(startX, 0);
  EXPECT_NE(trace[0], startX);
  EXPECT_EQ(trace[3], 0);
  EXPECT_FALSE(m->isThereAniList(go));

  // One step lands at once; a move onto the registered position stays put.
  m->UTIL_Move(go, 1, 3, 3);
  EXPECT_EQ(go->transform()->localPosition(), (Vector3{3, 3, 5}));
  this->Frames(1);
  EXPECT_EQ(go->transform()->localPosition(), (Vector3{0, 0, 5}));
  m->UTIL_Move(go, 3, 0, 0);
  EXPECT_EQ(this->Trace(3, y), (std::vector<float>{0, 0, 0}));
  EXPECT_FALSE(m->isThereAniList(go));
}

TYPED_TEST(AniTickTest, ScalesRotationsAndTurnFlips) {
  TypeParam* m = this->mgr;
  GameObject* go = this->Object();
  auto sx = [&] { return go->transform()->localScale().x; };

  m->UTIL_Scale(go, 4, 3.0f);
  EXPECT_FLOAT_EQ(sx(), 3);
  EXPECT_EQ(this->Trace(4, sx), (std::vector<float>{2.5f, 2, 1.5f, 1}));

  // One turn out to 2 and back; X left alone with DisX.
  auto* sprite = go->AddComponent<platform::WidgetSprite>();
  sprite->spriteName = "front";
  m->UTIL_ScaleOneTurnFlipEx(go, 2, 2.0f, sprite, "back", AniTickCore::aniEx_DisX);
  auto sy = [&] { return go->transform()->localScale().y; };
  EXPECT_EQ(this->Trace(4, sy), (std::vector<float>{1.5f, 2, 1.5f, 1}));
  EXPECT_EQ(sx(), 1);
  EXPECT_EQ(sprite->spriteName, "back");  // flipped at the turn
  EXPECT_FALSE(m->isThereAniList(go));

  // A sprite entry scales the widget's size.
  sprite->width = 100;
  sprite->height = 40;
  int64_t s = m->AddAniObject(go, true);
  m->SetAniScale(s, 2, 2.0f, AniTickCore::aniEx_OneTurn);
  m->EnableActiveMode(s, true, kAuto);
  auto w = [&] { return static_cast<float>(sprite->width); };
  EXPECT_EQ(this->Trace(4, w), (std::vector<float>{150, 200, 150, 100}));
  EXPECT_EQ(sprite->height, 40);

  // Rotation back from 90 degrees over 20 steps.
  s = m->AddAniObject(go, false);
  m->SetAniRotation(s, 20, 90.0f);
  EXPECT_NEAR(go->transform()->localEulerAngles().z, 90, 1e-3);
  m->EnableActiveMode(s, true, kAuto);
  auto rz = [&] { return go->transform()->localEulerAngles().z; };
  auto trace = this->Trace(20, rz);
  EXPECT_NEAR(trace[0], 85.5, 1e-3);
  EXPECT_NEAR(trace[18], 4.5, 1e-3);
  EXPECT_NEAR(trace[19], 0, 1e-3);
}

TYPED_TEST(AniTickTest, FadesPlainOneTurnAndLooping) {
  TypeParam* m = this->mgr;
  GameObject* go = this->Object();
  auto* sprite = go->AddComponent<platform::WidgetSprite>();
  sprite->color = {0.2f, 0.4f, 0.6f, 1};
  auto a = [&] { return sprite->color.a; };

  m->UTIL_Blend(go, sprite, 4, 0.0f, 0.8f);
  EXPECT_EQ(a(), 0);
  auto trace = this->Trace(4, a);
  EXPECT_FLOAT_EQ(trace[0], 0.2f);
  EXPECT_FLOAT_EQ(trace[3], 0.8f);
  EXPECT_FLOAT_EQ(sprite->color.g, 0.4f);

  // One turn with aniAutoDel alone: removed at the end of the first leg, at tB.
  m->UTIL_Blend(go, sprite, 2, 0.0f, 1.0f, AniTickCore::aniEx_OneTurn);
  EXPECT_EQ(this->Trace(3, a), (std::vector<float>{0.5f, 1, 1}));
  EXPECT_FALSE(m->isThereAniList(go));

  // One turn kept on: its way back runs as a plain fade and ends at sB.
  int64_t s = m->AddAniObject(go, false);
  m->SetAniBlend(s, sprite, 2, 0.0f, 1.0f, AniTickCore::aniEx_OneTurn);
  m->EnableActiveMode(s, true, 0u);
  EXPECT_EQ(this->Trace(5, a), (std::vector<float>{0.5f, 1, 0.5f, 0, 0}));
  m->DelAniObject(s);

  // Looping goes on.
  s = m->AddAniObject(go, false);
  m->SetAniBlend(s, sprite, 2, 0.0f, 1.0f, AniTickCore::aniEx_Loop);
  m->EnableActiveMode(s, true, kAuto);
  EXPECT_EQ(this->Trace(8, a), (std::vector<float>{0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0}));
  EXPECT_TRUE(m->isThereAniList(go));
}

TYPED_TEST(AniTickTest, DelaysAlarmsAndAutoDelete) {
  TypeParam* m = this->mgr;
  GameObject* go = this->Object();
  auto* receiver = go->AddComponent<platform::Behaviour>();
  std::vector<std::pair<int, uint64_t>> calls;  // id, frame
  GameObject* other = this->Object({1, 1, 0});
  // The receiver registers a new entry and deletes another one during the pass.
  receiver->RegisterMessage("AlramEvent", [&](const platform::Value& v) {
    calls.emplace_back(v.template as<int>(), platform::Time::frameCount());
    m->UTIL_Move(other, 2, 5, 5);
    m->UTIL_Remove(go);
  });
  const int64_t keep = m->AddAniObject(go, false);  // an older entry of the same object
  m->UTIL_TimeCallBack(go, "AlramEvent", 9009, 0.5f);
  EXPECT_EQ(m->objCheckCount, 2);
  const uint64_t start = platform::Time::frameCount();
  this->Frames(40);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, 9009);
  EXPECT_NEAR(static_cast<double>(calls[0].second - start), 30, 1);  // the first step after 0.5 s
  EXPECT_EQ(m->FindObjectIndex(keep), -1);  // deleted by the receiver
  EXPECT_FALSE(m->isThereAniList(go));
  EXPECT_FALSE(m->isThereAniList(other));  // the receiver's move ran and ended
  EXPECT_EQ(other->transform()->localPosition(), (Vector3{1, 1, 0}));
  EXPECT_EQ(m->objCheckCount, 1);  // three added, two deleted by call; auto-deletion is not counted

  // Switched on with aniAutoDel but no kind: gone in the first pass.
  const int64_t bare = m->AddAniObject(go, false);
  m->EnableActiveMode(bare, true, kAuto);
  EXPECT_EQ(m->Count(), 1);
  this->Frames(1);
  EXPECT_EQ(m->Count(), 0);

  // A sprite switched on after its delay.
  auto* sprite = go->AddComponent<platform::WidgetSprite>();
  m->UTIL_SpriteTimerON(go, sprite, 0.25f, true);
  EXPECT_FALSE(sprite->enabled());
  this->Frames(14);
  EXPECT_FALSE(sprite->enabled());
  this->Frames(2);
  EXPECT_TRUE(sprite->enabled());
  EXPECT_FALSE(m->isThereAniList(go));

  // A set-up of 0 steps applies its start value and is never removed.
  m->UTIL_Move(go, 0, 7, 7);
  this->Frames(3);
  EXPECT_EQ(go->transform()->localPosition().x, 7);
  EXPECT_TRUE(m->isThereAniList(go));
}

TYPED_TEST(AniTickTest, FreezeResumeFpsAndAddressing) {
  TypeParam* m = this->mgr;
  GameObject* go = this->Object();
  auto y = [&] { return go->transform()->localPosition().y; };

  const int64_t older = m->AddAniObject(go, false);
  const int64_t newer = m->AddAniObject(go, false);
  EXPECT_EQ(m->GetSerial(go), older);
  EXPECT_EQ(newer, older + 1);
  m->SetAniMoveSeek(go, 4, 0.0f, 8.0f, AniTickCore::aniEx_OneTurn);  // by object: the older
  EXPECT_EQ(m->At(m->FindObjectIndex(older))->AniCount, 4);
  EXPECT_EQ(m->At(m->FindObjectIndex(newer))->AniCount, 0);
  m->SetAniScale(newer, 2, 2.0f);
  EXPECT_EQ(m->At(m->FindObjectIndex(newer))->ScaleCount, 2);

  m->EnableActiveTimerMode(older, true, kAuto, 0.1f);
  this->Frames(3);
  m->EnableActiveTimerMode(older, false, 0u, 0.0f);  // frozen inside its delay
  EXPECT_EQ(this->Trace(10, y), std::vector<float>(10, 0));
  m->EnableActiveTimerMode(older, true, kAuto, 0.1f);
  auto trace = this->Trace(8, y);
  EXPECT_EQ(trace[5], 0);
  EXPECT_EQ(trace[6], 2);
  m->EnableActiveMode(older, false, 0u);
  const float frozen = y();
  EXPECT_EQ(this->Trace(3, y), std::vector<float>(3, frozen));
  m->EnableActiveMode(older, true, 0u);
  this->Frames(1);
  EXPECT_EQ(y(), frozen + 2);

  // 0.05 s a step at 30 frames a second: a step every second frame.
  m->UTIL_Remove(go);
  EXPECT_EQ(m->Count(), 0);
  EXPECT_EQ(m->objCheckCount, 0);
  go->transform()->SetLocalPosition({0, 0, 5});
  m->UTIL_Move(go, 10, 0, 10);
  m->SetFPS(go, 0.05f);
  std::vector<float> slow;
  for (int i = 0; i < 6; ++i) {
    this->Frames(1, 1.0 / 30);
    slow.push_back(y());
  }
  EXPECT_EQ(slow, (std::vector<float>{10, 9, 9, 8, 8, 7}));
  m->DelAniObject(go);
  m->DelObject(5);  // nothing there
  m->SetAniMove(go, 2, 1.0f, 1.0f, 0u);  // no entry: nothing happens
  EXPECT_EQ(m->Count(), 0);
}

TYPED_TEST(AniTickTest, FinishAniAllObjRunsAPassPerEntry) {
  TypeParam* m = this->mgr;
  GameObject* a = this->Object();
  GameObject* b = this->Object();
  m->UTIL_Move(a, 10, 0, 10);
  m->UTIL_Scale(b, 3, 2.0f);
  m->FinishAniAllObj();
  // The move's count is dropped, so it stops where it stands; the scale took
  // one step in each of the two passes.
  EXPECT_EQ(a->transform()->localPosition().y, 10);
  EXPECT_TRUE(m->isThereAniList(a));
  EXPECT_NEAR(b->transform()->localScale().x, 2 - 2.0f / 3, 1e-5);
}

}  // namespace

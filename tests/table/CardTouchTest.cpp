// The world-unit touch of a pooled card: through the table scene's camera and
// a 2D raycaster, a card pressed off its centre follows the finger by the
// same offset, in the card's own plane, and a disabled collider takes no touch.

#include <gtest/gtest.h>

#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Physics.h"
#include "table/CardTouch.h"
#include "tests/table/TableFixture.h"

namespace tabletest {
namespace {

using platform::Vector3;

// A card that goes where the touch path says and records the calls.
class FollowCard : public CardTouch {
 public:
  int downs = 0, drags = 0, ups = 0;
  void Back() override {}
  void OnPointerDown(platform::PointerEventData& data) override {
    ++downs;
    BeginTouch(data);
  }
  void OnDrag(platform::PointerEventData& data) override {
    ++drags;
    transform()->SetPosition(DragWorldPoint(data));
  }
  void OnPointerUp(platform::PointerEventData&) override { ++ups; }
};

class CardTouchTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    BuildTable(Parts(4));
    platform::BuildScope scope;
    platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
    platform::Camera::main()->gameObject()->AddComponent<platform::Physics2DRaycaster>();
    auto* go = platform::GameObject::Create("Card");
    go->transform()->SetPosition({10, -5, 3});
    auto* box = go->AddComponent<platform::BoxCollider2D>();
    box->size = {6, 8};
    go->AddComponent<platform::SpriteRenderer>()->sortingLayerName = "World";
    card = go->AddComponent<FollowCard>();
    card->col = box;
  }
  static void MouseAt(Vector3 world) {
    const Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
    platform::Input::QueueMousePosition({s.x, s.y});
    Frames(1);
  }
  FollowCard* card = nullptr;
};

TEST_F(CardTouchTest, ACardPressedOffItsCentreFollowsTheFingerByTheSameOffset) {
  Frames(1);
  MouseAt({11, -3, 3});  // 1 right of and 2 above the centre
  platform::Input::QueueMouseDown(0);
  Frames(1);
  ASSERT_EQ(card->downs, 1);
  EXPECT_EQ(card->dragStartPos, Vector3(10, -5, 3));
  EXPECT_NEAR(card->offset.x, -1, 1e-3f);
  EXPECT_NEAR(card->offset.y, -2, 1e-3f);
  for (float x : {13.0f, 16.0f, 21.0f}) MouseAt({x, 1, 3});
  platform::Input::QueueMouseUp(0);
  Frames(1);
  EXPECT_GT(card->drags, 0);
  EXPECT_EQ(card->ups, 1);
  const Vector3 at = card->transform()->position();
  EXPECT_NEAR(at.x, 20, 1e-3f);
  EXPECT_NEAR(at.y, -1, 1e-3f);
  EXPECT_NEAR(at.z, 3, 1e-3f);  // stays in its own plane

  card->EnableCollider(false);
  EXPECT_FALSE(card->ColliderEnabled());
  MouseAt(at);
  platform::Input::QueueMouseDown(0);
  Frames(1);
  platform::Input::QueueMouseUp(0);
  Frames(1);
  EXPECT_EQ(card->downs, 1);
}

}  // namespace
}  // namespace tabletest

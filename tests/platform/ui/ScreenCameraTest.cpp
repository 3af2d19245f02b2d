/*
 * Checks screen sizing, platform facts, camera projection, physics rays and sprite sorting against
 * small scenes built in code. The fixture resets the device state around each test, so a test sets
 * just the values it depends on. Camera tests build a tagged camera, then either compare projected
 * points with hand-worked coordinates or send points to world space and back. Depth runs along +z
 * from a camera that usually sits at z -10.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/ui/Physics.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

class ScreenCameraTest : public uitest::UiTest {};

// Compares by component with non-fatal checks, so one call can report x, y and z together. The
// default tolerance suits world units and pixels alike in the orthographic tests.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// The tag is what lets Camera::main find this camera. The size is half the view's height in world
// units: 3.6 on a 720-pixel screen gives 7.2 units, or 100 pixels a unit.
Camera* MakeCamera(Vector3 position, float size) {
  auto* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition(position);
  auto* cam = go->AddComponent<Camera>();
  cam->orthographicSize = size;
  return cam;
}

}  // namespace

TEST_F(ScreenCameraTest, SetResolutionCutsTowardZeroAndRefusesEmptySizes) {
  Screen::SetNativeResolution(2400, 1080);
  // 720 / 1080 * 2400 comes to 1600. The float quotient lies slightly above two thirds, so cutting
  // the product toward zero does not lose a pixel.
  float width = 720.0f / static_cast<float>(Screen::height()) * static_cast<float>(Screen::width());
  Screen::SetResolution(width, 720, true);
  EXPECT_EQ(Screen::width(), 1600);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_TRUE(Screen::fullScreen());

  Screen::SetResolution(480.0f / 720 * 1600, 480, false);  // 1066.67
  EXPECT_EQ(Screen::width(), 1066);
  EXPECT_EQ(Screen::height(), 480);
  EXPECT_FALSE(Screen::fullScreen());
  EXPECT_EQ(Screen::currentResolution().width, 2400);  // the device itself is unchanged

  // A width of 0.5 cuts to 0, so the whole request is refused: the earlier 1066 stays and the
  // refusal is logged.
  Screen::SetResolution(0.5f, 100, true);
  EXPECT_EQ(Screen::width(), 1066);
  EXPECT_TRUE(Log::Contains("Screen.SetResolution: refused"));
}

TEST_F(ScreenCameraTest, PlatformFactsAreConfigurable) {
  Application::SetPlatform(RuntimePlatform::Android);
  EXPECT_TRUE(Application::isMobilePlatform());
  EXPECT_FALSE(Application::isPCBuild());
  Application::SetPlatform(RuntimePlatform::WindowsPlayer);
  EXPECT_TRUE(Application::isPCBuild());
  EXPECT_FALSE(Application::isEditor());
  Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  // Pins the enum's numeric value, so reordering its members fails here.
  EXPECT_EQ(static_cast<int>(Application::internetReachability()), 1);
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), -1);
}

TEST_F(ScreenCameraTest, OrthographicScreenWorldRoundTrip) {
  Screen::SetNativeResolution(1280, 720);
  Camera* cam = MakeCamera({2, 1, -10}, 3.6f);
  ASSERT_EQ(Camera::main(), cam);
  EXPECT_EQ(cam->pixelWidth(), 1280);
  EXPECT_EQ(cam->pixelHeight(), 720);
  // One world unit is 100 pixels: the top-right pixel lies 6.4 right and 3.6 up.
  ExpectNear(cam->ScreenToWorldPoint({1280, 720, 10}), {8.4f, 4.6f, 0});
  // The centre pixel maps to the camera's own x and y; the third component is the distance ahead
  // of the camera, so -10 + 5 gives -5.
  ExpectNear(cam->ScreenToWorldPoint({640, 360, 5}), {2, 1, -5});
  for (Vector3 s : {Vector3{0, 0, 10}, Vector3{123.5f, 700, 3}, Vector3{1280, 0, 42}}) {
    ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s);
  }
  // A viewport on the right half keeps the vertical scale and halves the width.
  cam->rect = {0.5f, 0, 0.5f, 1};
  EXPECT_EQ(cam->pixelWidth(), 640);
  // The viewport now covers pixels 640 to 1280, so its centre is 960. Its right edge lies 320
  // pixels, or 3.2 units, from there.
  ExpectNear(cam->ScreenToWorldPoint({960, 360, 10}), {2, 1, 0});
  ExpectNear(cam->ScreenToWorldPoint({1280, 720, 10}), {2 + 3.2f, 4.6f, 0});
  ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint({700, 50, 1})), {700, 50, 1});
}

TEST_F(ScreenCameraTest, RotatedAndPerspectiveCamerasRoundTrip) {
  // Sets no resolution: the pixel coordinates below rely on the fixture's 1280 × 720 screen.
  Camera* cam = MakeCamera({0, 0, -10}, 5);
  cam->transform()->SetEulerAngles({0, 0, 90});
  // Rotated a quarter turn about z, screen-right points world-up.
  Vector3 right = cam->ScreenToWorldPoint({1280, 360, 10});
  EXPECT_NEAR(right.x, 0, 1e-3f);
  EXPECT_GT(right.y, 0);
  ExpectNear(cam->WorldToScreenPoint(right), {1280, 360, 10});

  cam->orthographic = false;
  cam->fieldOfView = 60;
  cam->transform()->SetEulerAngles({10, 20, 0});
  // Depth matters here, since under perspective a pixel's world offset grows with distance. The
  // tolerance is ten times wider than the default.
  for (Vector3 s : {Vector3{100, 200, 5}, Vector3{1000, 700, 50}}) ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 1e-2f);
}

TEST_F(ScreenCameraTest, CopyFromTakesSettingsAndPlacement) {
  Camera* a = MakeCamera({1, 2, -10}, 3);
  // The rect, mask and size are set before the copy, and the position is off the origin, so the
  // checks compare deliberately chosen values.
  a->rect = {0.1f, 0, 0.8f, 1};
  a->cullingMask = 0;
  auto* b = GameObject::Create("Bar")->AddComponent<Camera>();
  b->CopyFrom(*a);
  EXPECT_EQ(b->rect, a->rect);
  EXPECT_EQ(b->cullingMask, 0);
  EXPECT_FLOAT_EQ(b->orthographicSize, 3);
  EXPECT_EQ(b->transform()->position(), a->transform()->position());
  EXPECT_EQ(Camera::allCamerasCount(), 2);
}

TEST_F(ScreenCameraTest, UiCameraRayReachesBoxCollidersWithinReach) {
  Camera* cam = MakeCamera({0, 0, -10}, 3.6f);
  auto* near = GameObject::Create("Near");
  near->SetTag("Card");
  near->transform()->SetPosition({0, 0, -9});
  // The front face is at -9 - 0.1 = -9.1, which is the hit depth expected below and well within a
  // reach of 2.
  near->AddComponent<BoxCollider>()->size = {1, 1, 0.2f};
  auto* far = GameObject::Create("Far");
  far->SetTag("Table");
  far->transform()->SetPosition({0, 0, 5});
  far->AddComponent<BoxCollider>()->size = {10, 10, 1};

  Ray ray = cam->ScreenPointToRay({640, 360, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit, 2));
  EXPECT_EQ(hit.transform()->gameObject()->tag(), "Card");
  EXPECT_NEAR(hit.point.z, -9.1f, 1e-4f);

  // Off the small box, the only box lies beyond a reach of 2.
  Ray aside = cam->ScreenPointToRay({900, 360, 0});
  EXPECT_FALSE(Physics::Raycast(aside, hit, 2));
  ASSERT_TRUE(Physics::Raycast(aside, hit));
  EXPECT_EQ(hit.collider->gameObject()->tag(), "Table");

  // Disabling the collider alone, with its object still active, lets the ray pass through to the
  // box behind.
  near->GetComponent<BoxCollider>()->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Far");
}

TEST_F(ScreenCameraTest, SortingLayersRankInTheirOrder) {
  EXPECT_LT(SortingLayer::GetLayerValueFromName("Default"), SortingLayer::GetLayerValueFromName("World"));
  EXPECT_LT(SortingLayer::GetLayerValueFromName("WorldForward"), SortingLayer::GetLayerValueFromName("GameUI"));
  auto* go = GameObject::Create("Card");
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sortingLayerName = "GameUI";
  sr->sortingOrder = 30;
  EXPECT_EQ(EffectiveSortKey(*sr).order, 30);
  auto* group = GameObject::Create("Hand")->AddComponent<SortingGroup>();
  // Parenting under the group changes the result: the sprite keeps its own GameUI and 30, yet its
  // effective key becomes the group's World and 2.
  go->transform()->SetParent(group->transform());
  group->sortingLayerName = "World";
  group->sortingOrder = 2;
  EXPECT_EQ(EffectiveSortKey(*sr).layer, SortingLayer::GetLayerValueFromName("World"));
  EXPECT_EQ(EffectiveSortKey(*sr).order, 2);
}

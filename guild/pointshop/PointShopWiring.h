#pragma once
// What the point shop adds to the client: its window in the scene "Main", its
// popups under their ids, and its reply handlers on the main dispatcher.

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

struct PointShopWiring {
  static void Install();
  static void BuildWindow(platform::Transform* canvas);
  static void PlaceHandlers(platform::GameObject* holder);
};

#pragma once
// Cameras, sorting layers, sprite renderers and sorting groups.
//
// A camera looks along its transform's forward (+z) axis. Screen points are
// pixels with the origin bottom-left; a screen point's z is the distance from
// the camera along its forward axis.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Color.h"

namespace platform {

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
 public:
  Camera() { TrackEnabled(EnabledSetOf<Camera>()); }
  bool orthographic = true;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  int cullingMask = -1;  // every layer
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor = Color::black();
  // Normalised viewport on the screen.
  Rect rect{0, 0, 1, 1};

  // The first enabled camera tagged "MainCamera" in the loaded scenes.
  static Camera* main();
  // Enabled cameras, lowest depth first.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // Copies every setting and the world placement of other.
  void CopyFrom(const Camera& other);

 private:
  // Half extents of the view at distance z from the camera.
  Vector2 HalfExtentsAt(float z) const;
};

// Sorting layers, drawn in list order (later above earlier).
class SortingLayer {
 public:
  static const std::vector<std::string>& layers();
  // The draw rank of a layer name; 0 ("Default") for an unknown name.
  static int GetLayerValueFromName(std::string_view name);
  static bool Exists(std::string_view name);
  // Appends a layer (at the top) when it is not yet known.
  static void Add(std::string name);
  static void ResetForTests();
};

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Something drawn in the world, with a sorting layer and order.
class Material;

class Renderer : public Behaviour {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::Off;
  bool receiveShadows = false;
  // The material the renderer is drawn with; none: the default one. The
  // software renderer draws every sprite the same way and keeps it as data.
  std::shared_ptr<Material> sharedMaterial;
  int sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingLayerName); }
};

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
 public:
  std::string sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // Drawn size in world units (sliced and tiled modes).
  Vector2 size{1, 1};
};

// A scene light. The software renderer draws no lighting; a light keeps its
// kind and its shadow setting for the parts that switch them.
enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
 public:
  LightType type = LightType::Directional;
  LightShadows shadows = LightShadows::None;
  Color color = Color::white();
  float intensity = 1.0f;
};

// Draws its subtree as one unit at its own layer and order.
class SortingGroup : public Behaviour {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
};

// Where a renderer draws: its nearest sorting group's layer and order, else its own.
struct SortKey {
  int layer = 0;
  int order = 0;
};
SortKey EffectiveSortKey(const Renderer& renderer);

// Sprite sizes in pixels by name (the atlas data a build supplies).
class SpriteCatalog {
 public:
  static void Register(std::string name, Vector2 size);
  static bool TryGetSize(std::string_view name, Vector2& size);
  static void Clear();
};

// Pictures are the decoded textures of platform/services/Png.h.
struct Texture;

}  // namespace platform

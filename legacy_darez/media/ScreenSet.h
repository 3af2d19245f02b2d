#pragma once
// The legacy client's screen size, and the table scene's full-screen cover:
// a white sprite with a touch blocker that fades away when the table opens,
// dims the table by half while the player arranges cards and starts the
// arranging controls once that dim is in place.

#include "legacy_darez/scene/ILegacyTableCover.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Physics.h"
#include "platform/ui/Widgets.h"

// Only the two sizes are used: the main client's screen manager and the table
// scene apply them on Android.
struct ScreenSet {
  static inline int nUserScreenSetX = 960;
  static inline int nUserScreenSetY = 640;
  // What the screen manager reads as the legacy screen size.
  static void InstallLinks();
};

class WallScreen : public platform::Behaviour, public ILegacyTableCover {
 public:
  static inline platform::Ref<WallScreen> Instance;

  platform::Ref<platform::WidgetSprite> wScreen;
  // The touch blocker on the cover's own object.
  platform::Ref<platform::BoxCollider> blocker;
  // 0 none, 1 full fade-out, 2 full fade-in, 3 half fade-out, 4 half fade-in.
  int activeMode = 1;
  float frameTick = 0;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void SetupPlayScreen(bool onOff);
  // Ends the room connection and goes back to the lobby.
  void GoLobby() override;

  static WallScreen* Build(platform::Transform* parent);

 private:
  void SetCover(bool on);
  void SetAlpha(float a);
};

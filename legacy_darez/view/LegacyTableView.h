#pragma once
// The view side of the legacy table scene, built in code on the sprite
// toolkit: the frame-step animation manager, the arranging timer bar, the
// four seat views, the cards, the controller and the full-screen cover. The
// scene adds the camera, the sound manager, the effect panels and the panels.

#include <array>

#include "platform/engine/GameObject.h"

class AniTickMgr;
class CardMgr;
class PlayerInfo;
class TimerMgr0;
class VaruGameMain;
class WallScreen;

struct LegacyTableView {
  platform::GameObject* root = nullptr;
  AniTickMgr* ani = nullptr;
  TimerMgr0* timer = nullptr;
  std::array<PlayerInfo*, 4> seats{};
  CardMgr* cards = nullptr;
  VaruGameMain* main = nullptr;
  WallScreen* wall = nullptr;

  // Everything under one root of the table's 960 x 640 layout, centred on
  // the parent's origin.
  static LegacyTableView Build(platform::Transform* parent);
};

#pragma once
// The legacy table's two effect panels. Panel_Effect owns the 40 stars shown
// while the first player of a hand is chosen; PCereTest places the ceremony
// marks (start, all-kill bursts, special-hand, winner and line-hit marks) as
// template instances under the seat panels.

#include <array>
#include <cstdint>
#include <vector>

#include "legacy_darez/view/CellStar.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

class Panel_Effect : public platform::Behaviour {
 public:
  static constexpr int kStarSlots = 752;
  static constexpr int kStarsUsed = 40;
  static constexpr uint32_t aniJackpot = 1, aniBoom1 = 16, aniBoom2 = 32, aniBoom3 = 64, aniBoom4 = 128;

  static inline platform::Ref<Panel_Effect> Instance;
  platform::Template pfStar;
  platform::Ref<platform::GameObject> uPanelLow, uPanelMid, uPanelHigh;
  platform::Ref<platform::WidgetSprite> uJackpot;
  platform::Template pfLevelUP, pfGoldUP;
  std::array<platform::Ref<platform::GameObject>, 4> upPlayerPos;
  std::array<platform::Ref<platform::GameObject>, kStarSlots> objStars;
  std::array<platform::Ref<CellStar>, kStarSlots> cStars;
  uint32_t activeMode = 0;
  float frameTick = 0;
  std::array<float, 4> aniBoomTimer{};

  void Awake() override;
  // The templates are bound after waking: the stars are made here, once.
  void Start() override;
  void OnDestroy() override;

  // The 40 stars on or off, each at a new random place.
  void EnableStars(bool onOff);
  void EnableLevelUp(int player);
  void EnableGoldUp(int player);
  void EnableJackpot() {}
  void EnableBoom() {}
  void EnablePokjuk() {}
  void EnableNStar() {}
  void EnableEFond() {}
  void EnableFire() {}

 private:
  void MakeStars();
  bool starsMade_ = false;
};

class PCereTest : public platform::Behaviour {
 public:
  static constexpr uint32_t activeAllKill = 65536;
  static constexpr int nPlayers = 4;

  static inline platform::Ref<PCereTest> Instance;
  std::array<platform::Ref<platform::GameObject>, nPlayers> upPlayers;
  platform::Ref<platform::GameObject> upPlayer0;
  platform::Template pfAllKill, pfMaubinh, pfWin, pfMainHit5, pfMainHit3, pfOtherHit5, pfOtherHit3, pfStart;
  platform::Ref<platform::GameObject> upStart;
  platform::Ref<platform::GameObject> myPlayerDragonStraightTrans;
  uint32_t activeMode = 0;
  std::array<int, nPlayers> aniAllKill{};
  float aniAllKillTick = 0;
  std::array<platform::Ref<platform::GameObject>, nPlayers> mauObjs;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void CeremonyStart();
  // Three bursts over the seat, 0.5 s apart.
  void CeremonyAllKill(int player);
  void EnableMaubinh(int player, bool on);
  void Reset();
  void CeremonyWinnner(int player);
  void CeremonyHitLine(int player, int hitLine);

 private:
  // A template's instance under a seat panel, kept so that Reset takes it away
  // should it outlive the table's hand.
  platform::GameObject* Mark(const platform::Template& t, const platform::Ref<platform::GameObject>& panel,
                             platform::Vector3 at);
  std::vector<platform::Ref<platform::GameObject>> marks_;
};

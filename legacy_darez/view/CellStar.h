#pragma once
// One particle of the legacy table's sprite effects: a sprite that lives a few
// dozen short steps, moves, fades and scales, then respawns near its centre or
// disappears. The table starts only the star mode; the firework, coin, spiral,
// fountain, fire and explosion modes are the same particle with other motions.

#include <array>
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

class CellStar : public platform::Behaviour {
 public:
  static constexpr uint32_t aniStar = 1;
  static constexpr uint32_t aniPokjuk = 16;
  static constexpr uint32_t aniCoin = 256;
  static constexpr uint32_t aniNStar = 4096;
  static constexpr uint32_t aniEFond = 65536;
  static constexpr uint32_t aniFire = 1048576;
  static constexpr uint32_t aniBoom = 16777216;

  platform::Ref<platform::WidgetSprite> spr;
  int starKind = 0, starIndex = 0;
  int pokjukIndex = 0, efondIndex = 0, fireIndex = 0, boomIndex = 0;
  float alphaBlend = 1;
  float orgx = 0, orgy = 0, orgz = 0;
  float scalex = 0, scaley = 0, scalez = 1;
  float Qx = 0, Qy = 0, Qz = 0, Qw = 1;
  float startX = 0, startY = 0;
  float cWidth = 0;
  float curPosX = 0, curPosY = 0;
  float stepx = 0, stepy = 0;
  float curScale = 1, stepScale = 0;
  float curRot = 0, stepRot = 0;
  float curBlend = 1, tBlend = 0, stepBlend = 0;
  bool bigScaleCalc = false;
  int lifeCount = 0;
  uint32_t activeMode = 0;
  bool activeRunStar = false, activeRunPokjuk = false, activeRunCoin = false, activeRunNStar = false,
       activeRunEFond = false, activeRunFire = false, activeRunBoom = false;
  float frameTick = 0, frameTimer = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  // On: a new life around (x, y) after a random delay. Off lets the life end.
  void EnableStar(bool onOff, float x, float y);
  void EnablePokjuk(bool onOff, float x, float y, bool bigScale);
  void EnableCoin(bool onOff, float x, float y);
  void EnableNStar(bool onOff, float x, float y);
  void EnableEFond(bool onOff, float x, float y, float width, bool bigScale);
  void EnableFire(bool onOff, float x, float y, float width);
  void EnableBoom(bool onOff, float x, float y, float width);

  void ResetStar();
  void ResetPokjuk();
  void ResetCoin();
  void ResetNStar();
  void ResetEFond();
  void ResetFire() { fireIndex = 0; }
  void ResetBoom() { boomIndex = 0; }

  void SetBlend(float per);
  void SetPosition(float x, float y, float z);
  void SetScale(float x, float y, float z);
  void SetScaleRate(float scale);

 private:
  void Enable(uint32_t mode, bool onOff, float x, float y);
  bool& RespawnFlag(uint32_t mode);
  void NewLife(uint32_t mode);
  void Advance(uint32_t mode);
  void Show(const char* prefix, int number);
  void SetSize(float w, float h);
  void Place();
  float fall_ = 0;   // the held falling speed of the firework and fountain
  int side_ = 1;     // the side a coin or fountain spark starts on
};

// Small static helpers of the legacy views for positions.
struct LogicHelper {
  static std::array<float, 3> ConvertToFloatArray(platform::Vector3 v);
  static void SetXtoLocalPosition(platform::Transform* t, float x);
  static void SetZtoLocalPosition(platform::Transform* t, float z);
};

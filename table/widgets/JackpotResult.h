/*
 * Splits the win show among three behaviours and a packet handler. JackpotResult owns the order of
 * events and drives its JackpotSlot reels directly, while the JackpotGoldEff cloud is a separate
 * object looked up by type, so a table without one still gets the panel. The public fields are
 * settings with defaults, some of them filled in by the code that builds the objects, and the
 * private Pending record carries the seat's money from the start of a show to its end.
 */
#pragma once
// The jackpot win show every table plays: a panel with the winner's photo and
// nick, twelve digit reels that roll and stop on the amount from the units
// leftwards, a gold burst and a cloud of coins that hovers and then flies into
// the winner's seat; at the end the seat's win/lose amount and money take the
// values the server sent.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Curves.h"
#include "table/CommonHandlers.h"

namespace platform {
class Image;
class RawImage;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace platform

// Forward declarations are enough here, since these types appear below only as pointers or inside
// Ref.
class GamePlayer;
class CoinMoveArea;

// One digit reel. It is either rolling, moved by Update, or stopped, placed by Settle or
// SetNumber; updateStop tells which.
class JackpotSlot : public platform::Behaviour {
 public:
  // Height of one digit: the 432-high strip divided by ten. It has to change together with the
  // strip image.
  static constexpr float kDigit = 43.2f;

  platform::Ref<platform::RectTransform> number1, number2;
  float speed = 100;
  // Distance travelled. It may grow past cycle, since Place takes the remainder.
  float _counting = 0;
  float cycle = 852;
  // Subtracted after the wrap, so a strip's y runs from -200 to just under 652.
  float offset = 200;
  float diff = 432;
  bool updateStop = false;
  // Travel at which digit 0 rests; with offset 200 it puts number1 at y = 10.
  float numberOffset = 210;
  float coilTime = 0.4f;
  float coilAmp = 1;
  platform::AnimationCurve coilCurve;
  float number9Offset = 2;

  void OnEnable() override;
  void Update() override;
  void SetNumber(int n);
  void StopNumber(int n);
  int CurrentNumber() const;
  // The reel position of a digit.
  float PositionOf(int n) const;

 private:
  void Place(float t);
  platform::Routine Settle(int n);
  // Handle of the running settle, kept so that a new StopNumber can stop it.
  platform::Coroutine settle_;
};

// The coin cloud. Its curves, areas and coin template must be set before StartCoinEff;
// ReceivePlayerPosSet must run before ReturnCoinEff, which sends the coins to m_EndPos.
class JackpotGoldEff : public platform::Behaviour {
 public:
  platform::Template pf_Coin;
  // Coins spawned and not yet returned. Return removes its own coin.
  std::vector<platform::Ref<platform::GameObject>> coinList;
  std::vector<platform::Ref<CoinMoveArea>> coinMoveAreaList;
  float minMoveTime = 0.4f, maxMoveTime = 0.7f;
  float minReturnMoveTime = 0.5f, maxReturnMoveTime = 0.9f;
  // Range of the angle added per frame, before the spin curve scales it.
  float minRotateSpeed = 4, maxRotateSpeed = 10;
  float spinRotateSpeed = 2;
  float holdMove1 = 0.3f, holdMove2 = 0.2f;
  float holdMoveSpeed = 0.05f;
  // Spawn size. Outward doubles it, giving 1.2 to 2.0 in the air, and Return brings the coin back
  // into this range.
  float minScale = 0.6f, maxScale = 1.0f;
  // Dealt out in turn: 30 coins over four areas make 8, 8, 7 and 7.
  int coinCount = 30;
  platform::AnimationCurve moveCurve1, moveCurve2, spinCurve1, spinCurve2, moveScaleCurve1, moveScaleCurve2;
  platform::Ref<platform::Transform> m_StartPos;
  platform::Ref<platform::Transform> tr_BezierPos;
  platform::Vector3 m_EndPos;

  static JackpotGoldEff* Find();

  platform::Coroutine StartCoinEff();
  platform::Routine ReturnCoinEff();
  void ReceivePlayerPosSet(platform::Vector3 pos);
  void SetStartPos(platform::Transform* t) { m_StartPos = t; }
  void SetBezierPos(platform::Transform* t) { tr_BezierPos = t; }
  void SetAreaList(std::vector<platform::Ref<CoinMoveArea>> list) { coinMoveAreaList = std::move(list); }

 private:
  // Held by shared_ptr because two coroutines, SpinRoutine and Outward, turn the same coin one
  // after the other.
  struct Spin {
    float r = 0;
  };
  platform::Routine Outward(platform::Ref<platform::GameObject> coin, platform::Vector3 target, float time, bool left);
  platform::Routine Return(platform::Ref<platform::GameObject> coin, float time);
  platform::Routine SpinRoutine(platform::Ref<platform::GameObject> coin, float duration, float speed,
                                const platform::AnimationCurve* curve, std::shared_ptr<Spin> spin);
};

class JackpotResult : public ResourceItemBase {
 public:
  platform::Ref<platform::Image> bg, bgOver;
  platform::Ref<platform::RawImage> photo;
  platform::Ref<platform::Text> nick;
  // Left to right, with the units last.
  std::vector<platform::Ref<JackpotSlot>> slots;
  float slotWait = 0.1f;
  // Amount of the current show, set by Prepare and read by ReelStop.
  std::int64_t _gold = 0;
  platform::Ref<platform::SkeletonGraphic> shadow, lightEf, goldBomb1, goldBomb2;
  std::string bgSprite = "jackpot_result_bg", bgOverSprite = "jackpot_result_over";
  std::string sysBgSprite = "jackpot_result_sys_bg", sysBgOverSprite = "jackpot_result_sys_over";
  platform::Ref<platform::Image> BackFade;
  float alphaTime = 1;
  float fadeOutWaitTime = 1.3f;
  platform::Ref<platform::Image> overImage;
  int overPPCount = 2;
  float overIn = 1, overOut = 0.5f;
  // The pop starts at smallScale, peaks at big and ends at 1.
  platform::Vector3 big{1.5f, 1.5f, 1}, smallScale{0.7f, 0.7f, 1};
  float scaleTime = 0.4f, smallScaleTime = 0.3f;
  platform::AnimationCurve bigCurve, smallCurve;

  JackpotResult() { id = "JackpotResult"; }
  static JackpotResult* Find();
  // Reels an amount takes: its decimal digits, at least 1, at most 12.
  static int DigitCount(std::int64_t gold);

  void StartResult(GamePlayer* player, const std::string& nickName, std::int64_t gold, std::int64_t gapGold,
                   std::int64_t haveGold, platform::Vector3 end, bool bClearPortraits);
  platform::Routine StartResultRoutine(GamePlayer* player, std::string nickName, std::int64_t gold,
                                       std::int64_t gapGold, std::int64_t haveGold, platform::Vector3 end,
                                       bool bClearPortraits);
  void StartSystemResult(GamePlayer* player, const std::string& nickName, std::int64_t gold, std::int64_t gapGold,
                         std::int64_t haveGold, platform::Vector3 end);
  void DisableSlot(std::int64_t gold);

  static platform::Template MakeTemplate();

 private:
  // The seat is held by Ref, so one destroyed during the show is skipped at the payout.
  struct Pending {
    platform::Ref<GamePlayer> player;
    std::int64_t gap = 0, have = 0;
  };
  platform::Coroutine Prepare(GamePlayer* player, const std::string& nickName, std::int64_t gold,
                              std::int64_t gapGold, std::int64_t haveGold, platform::Vector3 end,
                              bool bClearPortraits, bool system);
  platform::Routine Show();
  platform::Routine PopRoutine();
  platform::Routine Blink();
  platform::Routine ReelStop();
  // Set from Prepare until Show pays out; still being set at the next Prepare means the show was
  // cut off.
  std::shared_ptr<Pending> pending_;
};

class Common_ResultJackpot : public PacketHandler {
 public:
  static constexpr std::int32_t kNumber = 970044;
  std::int32_t GetNumber() override { return kNumber; }
  void Func() override;
};

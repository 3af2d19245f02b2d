#pragma once
// The two bonus boxes of a table. The time box counts down to the next free
// bonus and offers its receive button when the server says it can be opened;
// the gold box plays a payout: it opens, shows the amount, flies coins from
// the box to the seat's money and closes again.

#include <cstdint>
#include <string>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "wire/room/CommonIdReplies.h"

namespace platform {
class Image;
class SkeletonGraphic;
class Text;
}  // namespace platform

struct R_ID_ADD_SUBMONEY;

class GameTimeBonusBox : public ResourceItemBase {
 public:
  enum class E_BOXKIND { bronze = 1, silver = 2, gold = 3 };
  static std::string KindName(int types);

  platform::Ref<platform::GameObject> timer;
  platform::Ref<platform::Text> timerText;
  platform::Ref<platform::GameObject> receiveButton, readyButton;
  platform::Ref<platform::SkeletonGraphic> box;
  platform::Ref<platform::Text> gold;
  platform::Ref<platform::Image> goldBg;
  platform::Ref<platform::Image> balloon;
  R_ID_TIMEBONUS_BOX _info;
  int current = -1;
  bool isOpen = false;
  bool bIsUpperFlagSet = false;
  bool bIsThisUpperOrDisabled = false;
  bool bMiddleOfOpening = false;
  bool bHasBeenInterrupted = false;
  float boxCloseDelayTime = 1;
  float BalloonAlphaTime = 1;
  platform::Coroutine m_timerRoutine;

  static GameTimeBonusBox* Find();
  // The countdown text: whole minutes, " : ", seconds as two digits.
  static std::string CountdownText(int seconds);

  void SetupBox(const R_ID_TIMEBONUS_BOX& info);
  void OnReceive();
  void UpdateSubMoney(std::int64_t money);
  void SetVisual(int types);
  platform::Routine SetVisualRoutine(int types);
  void OpenBox(int index);
  void OpenBox();
  void OpenBoxAndMoveCoin(platform::Vector3 toCoinPos);
  void ShowBalloon();
  void SetCurrentValue(int value) { current = value; }

  static platform::Template MakeTemplate();

 private:
  platform::Routine Countdown(int waitSec);
  platform::Routine OpenRoutine();
  platform::Routine OpenAndMoveCoinRoutine(platform::Vector3 toCoinPos, bool curActive);
  platform::Routine BalloonRoutine();
  void PlayKind(const std::string& name);
  void SetBoxAlpha(float alpha);
  bool OpenPlaying() const;
};

class GameGoldBonusBox : public ResourceItemBase {
 public:
  platform::Ref<platform::SkeletonGraphic> spineBox;
  platform::Ref<platform::Image> goldBg;
  platform::Ref<platform::Text> lbGold;
  float addsubmoneyTime = 0.5f;
  float waitBoxTime = 0.5f;
  bool isOpen = false;
  int takeGiftCount = 0;

  static GameGoldBonusBox* Find();

  void Awake() override;
  void AddSubMoney(const R_ID_ADD_SUBMONEY& rec);
  void AddSubMoney(const R_ID_ADD_SUBMONEY& rec, platform::Vector3 coinEndPos);
  void AddSubMoney(int roomIdx, const stINT64& subMoney, platform::Vector3 coinEndPos);
  void SubMoney(const R_ID_SUBMONEY& rec);
  void UpdateMoney(std::int64_t money);
  void Clear();
  bool GetIsOpne() const { return isOpen; }
  void TestAddSubMoney(int money);
  void TestSubMoney(int money);

  static platform::Template MakeTemplate();

 private:
  platform::Routine Opening();
  platform::Routine Payout(std::int64_t subMoney, platform::Vector3 coinEndPos, TimeContainer first,
                           TimeContainer second);
  platform::Routine SubMoneyRoutine(std::int64_t money);
};

// Where the bonus coins start: the transform registered as "TBPos".
platform::Vector3 BonusCoinStart();

#pragma once
// The legacy table's view controller: the start, submit and auto buttons, the
// turn banner of the result stages, the rule checker beside the own lines,
// the enlarged arranging layout, and the four seat views addressed by screen
// seat. The scene loop, its handlers and the card arranger change the table
// only through it.

#include <array>
#include <cstdint>
#include <string>

#include "legacy_darez/view/ILegacyTableView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Widgets.h"

class PlayerInfo;

class VaruGameMain : public platform::Behaviour, public ILegacyTableView {
 public:
  static inline platform::Ref<VaruGameMain> Instance;
  static constexpr const char* ALPHA_TIME_DELAY = "SetOkAlphaTime";

  platform::Ref<platform::GameObject> mBtnGStart, mBtnSetOK, mBtnAuto, panSetOKBtn;
  platform::Ref<platform::WidgetSprite> mSprTurnLevel;
  platform::Ref<platform::GameObject> mRuleCheck;
  platform::Ref<platform::WidgetSprite> m_RuleSet1, m_RuleSet2, m_RuleSet3;
  platform::Ref<platform::GameObject> panChat;
  platform::Ref<platform::GameObject> mExitBtn, panMainPlayer;
  platform::Ref<platform::WidgetSprite> mExitSkin;
  bool mainExtendMode = false;
  std::array<int, 4> savePlayerLevel{};
  std::array<int64_t, 4> savePlayerMoney{};
  float alphaDelayTime_ = 0.2f;
  // The clip the banner's and the own submit mark's animations play.
  std::string turnLevelClip, setOKClip;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The table view.
  void ResetContents() override;
  void OnStop() override;
  void EnableGameStartButton(bool onOff) override;
  void EnableSetOKButton(bool onOff) override;
  void SetOKButtonExtendMode(bool onOff) override;
  void EnableAutoButton(bool onOff) override;
  void ShowTurnLevel(bool onOff, int level) override;
  void EnableRuleChecker(bool onOff, bool set1_ox, bool set2_ox, bool set3_ox) override;
  void RuleCheckerExtendMode(bool onOff) override;
  void SetRuleOut(int player, bool onOff) override;
  void MainPlayerExtendMode(bool onOff) override;
  bool isExtendMode() const override { return mainExtendMode; }
  void SetAniAllKill(int player, bool onOff) override;
  void SetAniEJokbo(int player, bool onOff) override;
  void SetAniTieWinLose(int player, bool onOff, int index) override;
  void SetAniWinLoseScore(int player, bool onOff, int64_t score) override;
  void SetPlayerAvata(int player, int index) override;
  void SetPlayerExitReserveMark(int player, bool onOff) override;
  bool isPlayerExitReserveMark(int player) const override;
  void SetHostMark(int player) override;
  void SetPlayerJokbo(int player, bool onOff, int index) override;
  void SetPlayerStepBox(int player, bool onOff, int step) override;
  void SetPlayerInviteButton(int player, bool onOff) override;
  void SetPlayerInviteButtonInteractable(int player, bool onOff) override;
  void ShowWaiting(int player, bool onOff) override;
  void ShowDisconnect(int player, bool onOff) override;
  void SetPlayerID(int player, const std::string& sID, int inType) override;
  void SetPlayerLevel(int player, const std::string& szLevel, int exp) override;
  void SetPlayerMoney(int player, const std::string& szMoney, int64_t money) override;
  bool CheckPlayerIsInGame(int playerIndex) const override;
  void SetPlayerSetOK(int player, bool onOff) override;
  void SetPlayerSetOKWithAlphaDelay(int player, bool onOff, float alphaDisappearTime) override;
  void SetPhotoAvatar(int player, const std::string& fname, bool isPhoto, int man_woman) override;
  void SetDirectAvatar(int player, const std::string& fname, bool isPhoto, int man_woman) override;
  float alphaDelayTime() const override { return alphaDelayTime_; }
  void EnableAuto(int player, bool bOnOff) override;
  void CheckVibrationOfRuleOut() override;
  void GoLobby() override;

  // Animation shortcuts on the frame-step animation manager. A: a pop, a
  // one-turn scale and a one-turn hop. B: the exit mark's spin, nudge and pulse
  // from its placement.
  static void AniObjectTypeA(platform::GameObject* obj, int frame, float scale, float jX, float jY, float delay1,
                             float delay2);
  static void AniObjectTypeB(platform::GameObject* obj, platform::Vector3 initscale, platform::Vector3 initpos,
                             platform::Quaternion initrot);
  // A legacy sound after 0.5 s.
  void PlaySound(int idx);
  // Developer shortcuts, bound to no control: a seat's all-kill display, and
  // the own special-hand ceremony.
  void TestAllkillAnim(int paramIndex) { SetAniAllKill(paramIndex, true); }
  void TestMyPlayerDragonStraight();

  // The controller, its buttons, banner and rule checker under parent.
  static VaruGameMain* Build(platform::Transform* parent);

 private:
  static PlayerInfo* Seat(int player);
  void LoadPhoto(int player, const std::string& fname, bool withDefault, int sexFlag);
  // Bumped by every picture request of a seat, and when the seat is emptied
  // or its player's connection lost: a late answer for an older request is
  // dropped.
  std::array<uint64_t, 4> photoTicket_{};
  // The running fade of each seat's submit mark.
  std::array<platform::Coroutine, 4> setOkFades_{};
};

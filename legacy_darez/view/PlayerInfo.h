#pragma once
// The four seat views of the legacy table: who sits there (picture, nick,
// level, money, host mark), the player's state in the hand (waiting,
// disconnected, exit reserved, arrangement done, foul) and the hand's results
// (step box, rank title, win/lose/tie, the hopping money label, special-hand
// and all-kill marks). PlayerInfo0 is the own seat, bottom right; PlayerInfo1
// to PlayerInfo3 are the other seats stacked on the left.

#include <array>
#include <cstdint>
#include <string>

#include "legacy_darez/view/GameCellNum.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Physics.h"
#include "platform/ui/Widgets.h"

class PlayerInfo : public platform::Behaviour {
 public:
  static constexpr uint32_t aniTEJokbo = 1;
  static constexpr uint32_t aniAllKill = 2;
  static constexpr uint32_t aniTie = 4;
  static constexpr uint32_t aniWin = 8;
  static constexpr uint32_t aniLose = 16;
  static constexpr uint32_t actionWaiting = 0x20000;
  static constexpr int kCells = 30;
  static constexpr int kShownCells = 15;

  // Widgets, set by Build (or a test). Those of one kind of seat only stay
  // empty on the other.
  platform::Ref<platform::GameObject> panelScore;
  platform::Template pfNum;
  platform::Ref<platform::WidgetSprite> mAvata;
  platform::Ref<platform::WidgetTexture> mAvataTex;
  // The default picture under the photo, shown while the photo has no texture.
  platform::Ref<platform::WidgetSprite> mAvataDefault;
  platform::Ref<platform::WidgetLabel> mID, mLevel, mMoney;
  platform::Ref<platform::WidgetSprite> mMyTurn, mSetOK, mTEJokboAni, mTELightAni, mAllKillAni;
  platform::Ref<platform::WidgetSprite> mTie, mWin, mLose;
  platform::Ref<platform::WidgetSprite> mJokbo, uSPJokbo, mStepBox;
  platform::Ref<platform::GameObject> mInvite;
  platform::Ref<platform::WidgetSprite> mWaiting, mExitMark, mAuto, mRuleOut, goldMark, usHOST;
  platform::Ref<platform::WidgetLabel> ulSilverMoney;
  platform::Ref<platform::WidgetSprite> ussilverMark, ussLevelExp, usIN_ICON;
  platform::Ref<platform::BoxCollider> mInviteCollider;

  // Runtime state.
  std::array<platform::Ref<platform::GameObject>, kCells> Score;
  std::array<platform::Ref<GameCellNum>, kCells> cScore;
  uint32_t activeMode = 0;
  float frameTick = 0;
  int aniTEJokboFrame = 0;
  float frameAllKillTick = 0;
  int aniAllKillFrame = 0;
  float frameRTick = 0;
  int aniRFrame = 0;
  float frameWaitTick = 0;
  float blendWaitVal = 1;
  bool vectorWait = false;  // true while fading in
  float scoreX = 0, scoreY = 0;
  platform::Vector3 exitmarkinitpos, exitmarkinitscale{1, 1, 1};
  platform::Quaternion exitmarkinitrotation;
  // The clip the animation of mSetOK, mAuto plays ("" when stopped).
  std::string setOKClip, autoClip;

  // Screen seat 0 to 3.
  int seat() const { return seat_; }
  bool own() const { return seat_ == 0; }

  void Awake() override;
  void Start() override;
  void Update() override;

  // Every seat.
  void SetAvata(int index);
  void SetUserInfoMoney(const std::string& sMoney, int64_t money);
  void SetHostMark(bool onOff);
  void SetAvataExitReserveMark(bool onOff);
  bool isAvataExitReserveMark() const;
  void EnableWaiting(bool onOff);
  void EnableDisconnect(bool onOff);
  void SetRuleOut(bool onOff);
  void EnableStepBox(bool onOff, int step);
  void EnableJokbo(bool onOff, int level);
  void EnableTieWinLose(bool onOff, int index);
  void EnableAniTie(bool onOff);
  void EnableAniWin(bool onOff);
  void EnableAniLose(bool onOff);
  void EnableAniJokbo();
  void EnableScore(bool onOff, int64_t score);
  void EnableAniAllKill(bool onOff);
  void EnableAniEJokbo(bool onOff, int spJokbo);
  void ResetContents();
  void ResetScore();

  // Seats 1 to 3.
  void EnableSPJokbo(bool onOff, int level);
  void EnableAuto(bool bOnOff);
  void EnableInviteButton(bool onOff);
  void EnableInviteButtonInteractable(bool onOff);

  // The own seat.
  void ReadyAniEJokbo(int spJokbo);
  void EnableSPJokboOnMaking(bool onOff, int level);
  void ActionAniEJokbo(int spJokbo) { EnableAniEJokbo(true, spJokbo); }
  void CheckVibrationOfRuleOut();

  // The score label's text for a score: sign, digits with commas, "G".
  static std::string ScoreText(int64_t score);
  // The name with "_en" unless the language is Indonesian.
  static std::string LangName(const std::string& plain);
  // Digits with a comma between groups of three ("0" for 0).
  static std::string MoneyText(int64_t money);

  // The seat view of a screen seat, or none.
  static PlayerInfo* OfSeat(int seat);

 protected:
  explicit PlayerInfo(int seat) : seat_(seat) {}
  // Layout of seats 1 to 3.
  float stepBoxBaseY = 0;
  platform::Vector3 waitingPos, disconnectPos;

 private:
  void NameTEJokbo(int spJokbo);
  void PulseStep(float dt);
  int seat_;
};

class PlayerInfo0 : public PlayerInfo {
 public:
  static inline platform::Ref<PlayerInfo0> Instance;
  PlayerInfo0();
  void Awake() override;
  void OnDestroy() override;
  // The own seat's widgets under parent, at its place on the table.
  static PlayerInfo0* Build(platform::Transform* parent);
};

// Seats 1 to 3 share their code; only the layout numbers differ.
class PlayerInfoSide : public PlayerInfo {
 public:
  static void BuildWidgets(PlayerInfoSide* view, platform::Transform* root);

 protected:
  PlayerInfoSide(int seat, float scoreY_, float stepBase, platform::Vector3 waiting, platform::Vector3 disconnect);
};

// A side seat's class: its own Instance and builder.
template <class Self>
class PlayerInfoSeat : public PlayerInfoSide {
 public:
  static inline platform::Ref<Self> Instance;
  void Awake() override {
    Instance = static_cast<Self*>(this);
    PlayerInfo::Awake();
  }
  void OnDestroy() override {
    if (Instance.get() == this) Instance.reset();
  }
  static Self* Build(platform::Transform* parent, const char* name) {
    platform::BuildScope scope;
    platform::GameObject* root = platform::GameObject::Create(name, parent);
    root->AddComponent<platform::WidgetPanel>()->depth = 10;
    auto* v = root->AddComponent<Self>();
    BuildWidgets(v, root->transform());
    return v;
  }

 protected:
  using PlayerInfoSide::PlayerInfoSide;
};

class PlayerInfo1 : public PlayerInfoSeat<PlayerInfo1> {
 public:
  PlayerInfo1();
  static PlayerInfo1* Build(platform::Transform* parent) { return PlayerInfoSeat::Build(parent, "PlayerInfo1"); }
};

class PlayerInfo2 : public PlayerInfoSeat<PlayerInfo2> {
 public:
  PlayerInfo2();
  static PlayerInfo2* Build(platform::Transform* parent) { return PlayerInfoSeat::Build(parent, "PlayerInfo2"); }
};

class PlayerInfo3 : public PlayerInfoSeat<PlayerInfo3> {
 public:
  PlayerInfo3();
  static PlayerInfo3* Build(platform::Transform* parent) { return PlayerInfoSeat::Build(parent, "PlayerInfo3"); }
};

#pragma once
// The panels that hand out or sell gold: the free-gold spinner "FreeGold",
// the reward popup "Reward" (and its copy on the mini-games' front canvas),
// the limited-time offer's banner with its countdown and the offer popup
// "LimitedGold", bought through the store.

#include <cstdint>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/media/Audio.h"
#include "platform/media/Particles.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/ShopMessages.h"

class MonoFade;

class PanelFreeGold : public Popup<R_00_SHOW_FREECHARGEFORM01> {
 public:
  R_00_SHOW_FREECHARGEFORM01 _info;
  platform::Text* l_Money = nullptr;
  platform::Text* l_RemainTime = nullptr;
  platform::GameObject* objArrow = nullptr;  // carries the spin component
  platform::Image* imgButton = nullptr;
  std::vector<std::string> spriteBtns;  // blink 0, blink 1, pressed
  platform::ParticleSystem* particleGold = nullptr;
  platform::Image* imgEff = nullptr;
  std::vector<std::string> spriteEffs;
  float minMoney = 0;
  float maxMoney = 0;
  float remainTime = 0;
  bool isPossibleReceive = false;
  platform::AudioSource* audioSource = nullptr;
  std::int64_t curMoney = 0;

  PanelFreeGold();
  void Initialize(R_00_SHOW_FREECHARGEFORM01 info) override;
  void OnReceive();
  void Success();
  // The amount under an arrow at angle degrees (0 up to 360).
  static std::int64_t MoneyAt(float minMoney, float maxMoney, float angle);
  // Whole minutes (not limited) and seconds, two digits each.
  static std::string WaitText(float seconds);

  static platform::GameObject* Build(platform::Transform* parent);

 private:
  platform::Routine MoneyRoutine();
  platform::Routine RemainRoutine();
  platform::Routine BlinkRoutine();
  platform::Routine EffectRoutine();
  platform::Button* button() const;
  void StopRoutine(platform::Coroutine& c);
  platform::Coroutine money_, remain_, blink_, effect_;
};

class PanelReward : public Popup<RewardInfo> {
 public:
  platform::RichTextLabel* l_Title = nullptr;
  platform::RichTextLabel* l_Content = nullptr;
  RewardInfo _info;
  // The front-canvas copy's dim layer.
  MonoFade* fade = nullptr;

  void Initialize(RewardInfo info) override;
  void OnEnable() override;
  void OnOk();
  void OnOkForward();
  // The content as shown: colour codes as tags, the gold grouped.
  static std::string ContentText(const RewardInfo& info);

  static platform::GameObject* Build(platform::Transform* parent);

 private:
  platform::Routine ScaleIn();
};

// "HH:MM:SS" of a whole number of seconds.
std::string HourText(std::int64_t t);

class LimitedSendInfo : public MonoSingleton<LimitedSendInfo> {
 public:
  platform::GameObject* buttonObjects = nullptr;
  platform::Text* timeText = nullptr;
  platform::SkeletonGraphic* spineAni = nullptr;
  bool isCanPurchase = false;

  void OnBanner(const R_00_LIMITED_GOODS_BANNER& rec);
  void Click();
  void OffBanner();

  // The banner in the home view of the scene "Main", run from host: the
  // offer's time goes on while a game's lobby hides the home view, so its
  // countdown lives on an object that stays active.
  static LimitedSendInfo* Build(platform::GameObject* parent, platform::GameObject* host);

 private:
  platform::Routine Countdown(std::int64_t seconds);
  platform::Coroutine countdown_;
};

class Panel_LimitedGold : public Popup<R_00_LIMITED_GOODS> {
 public:
  platform::Image* BGImage = nullptr;
  std::string BGSpriteENG;
  std::string BGSpriteINDO;
  platform::Text* timerText = nullptr;
  platform::RichTextLabel* goldText = nullptr;
  platform::Text* payText = nullptr;
  platform::Text* availableText = nullptr;
  R_00_LIMITED_GOODS _info;

  void Initialize(R_00_LIMITED_GOODS info) override;
  void Click();
  // The amount as the glyphs of the label's sprite sheet (10 is the separator).
  static std::string GoldGlyphs(std::int64_t gold);

  static platform::GameObject* Build(platform::Transform* parent);

 private:
  platform::Routine Countdown(std::int64_t seconds);
};

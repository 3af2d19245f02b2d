/*
 * Declares a popup, a behaviour and two pooled items, each holding its widgets as public Ref
 * fields. The popup is obtained through the static Open and filled through Init with one
 * R_ID_USERINFO record. The pooled items share a shape: Awake, then OnPop with the values for this
 * use, then Back to leave the table. Both pooled items also offer a static MakeTemplate, as the
 * popup does.
 */
#pragma once
// The profile popup of a player at the table, opened by the room server's
// answer to a tap on a seat's photo; the dealer-tip button; the tip amount
// that flies to the dealer; the level-up burst over a seat.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ResourcePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "table/GamePopupManager.h"
#include "wire/room/CommonIdReplies.h"

namespace platform {
class Button;
class Image;
class ParticleSystem;
class RawImage;
class RichTextLabel;
class SpriteRenderer;
class Text;
struct Texture;
}  // namespace platform

class GrayScaleApplier;
class UGUIButtonChildImageSwap;

class GameUserInfo : public GamePopupBase {
 public:
  platform::Ref<platform::Text> lbNick, lbStatusMsg, lbGold, lbLike, lbLv;
  platform::Ref<platform::Image> lbProgress;
  platform::Ref<platform::RawImage> photo, bigPhoto;
  platform::Ref<platform::GameObject> goBigPhoto, bigGuide;
  platform::Ref<platform::GameObject> actionEmoticon;
  std::vector<platform::Ref<platform::Button>> actionEmoticonButtonList;
  platform::Ref<UGUIButtonChildImageSwap> vipFrame;
  platform::Ref<platform::Button> addFriend, block, like;
  platform::Ref<platform::Image> addFriendIcon, blockIcon, likeIcon;
  platform::Ref<platform::GameObject> verifyIcon;
  // A fraction of full opacity: 0.4 leaves an icon 40 percent visible.
  float disabledBtnIconAlpha = 0.4f;
  platform::Ref<GrayScaleApplier> grayScaleApplier;
  platform::Ref<platform::Button> tab1, tab2;
  platform::Ref<platform::GameObject> tabC1, tabC2;
  // Held by value, so the full definition of the record is needed here, not a forward declaration.
  R_ID_USERINFO _info;
  platform::Ref<platform::Button> btnApply, btnInvite;
  platform::Ref<platform::RichTextLabel> guildName;
  platform::Ref<platform::GameObject> guildObj;
  platform::Ref<platform::Image> guildBack;
  std::string noGuildBackSprite = "guild_back_none", guildBackSprite = "guild_back";

  static GameUserInfo* Open();

  void Init(const R_ID_USERINFO& info);
  void SetupProfile(const std::shared_ptr<platform::Texture>& texture);
  void OnLike();
  void OnFriendAdd();
  void OnBlock();
  void OnActionEmoticon(int no);
  void OnTab1(bool sound);
  void OnTab2(bool sound);
  void OnBigPhoto();
  void OnBigPhotoWithScript();
  void OnInvite();
  void OnApply();
  // Static and fed only by its arguments, so it can be called without an open popup.
  static float GetLevelGagePer(std::int64_t cur, std::int64_t min, std::int64_t max);

  static platform::Template MakeTemplate();

 private:
  void ShowBigPhoto(bool guideOnlyWithPhoto);
  void ButtonState(const platform::Ref<platform::Button>& button, const platform::Ref<platform::Image>& icon, int state,
                   bool refreshChild);
};

class GameTip : public platform::Behaviour {
 public:
  platform::Ref<platform::Button> tipButton;
  void SendTip();
  void SetUse(bool use);
  // Inverts its argument and forwards it: SetNotUse(true) ends as SetUse(false), so SetUse stays
  // the one place that applies the state.
  void SetNotUse(bool notUse) { SetUse(!notUse); }
};

class GameTipItem : public PoolItemBase {
 public:
  platform::Ref<platform::Text> text;
  platform::Ref<platform::SpriteRenderer> back;

  void Awake() override;
  void OnPop(std::int64_t gold);
  void Back() override;
  void Clear();
  static platform::Template MakeTemplate();

 private:
  // A coroutine can suspend, so its steps may run on after the call that started it has returned.
  platform::Routine BackRoutine();
};

class LevelUpItem : public PoolItemBase {
 public:
  float lifeTime = 4;
  platform::Ref<platform::ParticleSystem> p1, p2;

  void Awake() override;
  void OnPop();
  // Goes to the pool at once, with no fade or wait, so the caller must not use the item as a live
  // one afterwards.
  void Back() override { ResourcePool::Push(this); }
  static platform::Template MakeTemplate();
};

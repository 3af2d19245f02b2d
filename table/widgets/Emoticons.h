/*
 * Declares the data sets, pooled sprites and players that put emoticons on the table, plus two
 * handlers that are each bound to one message id by their template argument. The two seat players
 * are singletons addressed by a nick and an emoticon index, and each has a map with one slot per
 * GamePlayer. Thrown emoticons are addressed by index and by a start and an end, and their
 * bookkeeping is static. Work that lasts over several frames is declared as a Routine, which takes
 * its strings and references by value.
 */
#pragma once
// The table's emoticons. Seat emoticons (17) play over the sender's seat:
// indexes 0 to 11 are sprite frame animations, 12 and up skeletal ones.
// Thrown emoticons (19) fly from the sender's seat to the target's and play
// their hit there; the target's own device vibrates when the setting is on.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/ResourceItemBase.h"
#include "core/ResourcePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "table/CommonHandlers.h"

namespace platform {
class Button;
class SkeletonAnimation;
class SkeletonDataAsset;
class SpriteRenderer;
}  // namespace platform

class GamePlayer;
class SpineEffectItem;

struct SpriteActionEmoticonData {
  std::vector<std::string> startAni, moveAni, mainAni;
  float fTime = 0.1f;
};

struct SpineActionEmoticonData {
  std::string moveAnimation = "1";
  std::shared_ptr<platform::SkeletonDataAsset> move, main;
};

// A set that names no animation falls back to "animation", so a skeleton without one of that name
// needs animationName filled in.
struct EmoticonInfoSet {
  std::shared_ptr<platform::SkeletonDataAsset> spine;
  std::string material;
  std::string animationName = "animation";
};

class SpritePoolItem : public PoolItemBase {
 public:
  platform::Ref<platform::SpriteRenderer> render;
  int sortingLayerValue = 0;
  void Awake() override;
  void OnPop(const std::string& sprite);
  void SetSortingLayer(const std::string& layer, int order);
  void Clear();
  void Back() override;
  static platform::Template MakeTemplate(const std::string& name);
};

// The sprite seat emoticons' own pool.
class MyPlayerSpritePoolItem : public SpritePoolItem {
 public:
  // Only the return step differs from the base; everything else, including MakeTemplate, is
  // inherited. Changes to SpritePoolItem therefore reach the seat sprites too, except in Back.
  void Back() override;
};

class GameSpriteEmoticon : public MonoSingleton<GameSpriteEmoticon> {
 public:
  static constexpr int REPEAT_COUNT = 3;
  std::vector<SpriteActionEmoticonData> spriteEmoticonList;
  // Keyed by the player's address, so a player has at most one entry. The key does not own the
  // player or keep it alive, and must not be dereferenced once the player is gone.
  std::map<const GamePlayer*, platform::Ref<MyPlayerSpritePoolItem>> m_playing;

  void PlaySpriteEmoticon(const std::string& nick, int idx, int sortingLayer = 0);
  void ClearPrevEmoticon(const std::string& nick);

 private:
  // The nick is taken by value because the routine outlives the call that starts it; a reference
  // could dangle after the first wait.
  platform::Routine SpriteRoutine(std::string nick, int idx);
};

class GameEmoticon : public MonoSingleton<GameEmoticon> {
 public:
  platform::Ref<platform::Button> tab1, tab2;
  platform::Ref<platform::GameObject> emoticon1, emoticon2;
  std::vector<EmoticonInfoSet> emoticonList;
  int tabidx = 0;
  float initEmoticonScale = 3;
  std::string defaultSortingLayer = "WorldForward";
  std::map<const GamePlayer*, platform::Ref<SpineEffectItem>> m_playing;

  void OnEnable() override;
  void OnDisable() override;
  void EmoticonReq(int idx);
  void SetTab(int idx);
  void PlayEmoticon(const std::string& nick, int idx, int sortingLayer = 0);
  void ClearPrevEmoticon(const std::string& nick);
  void TestEmote(int idx);

 private:
  platform::Routine SkeletalRoutine(std::string nick, int idx);
};

class GameActionEmoticon : public ResourceItemBase {
 public:
  std::vector<SpriteActionEmoticonData> spriteList;
  std::vector<SpineActionEmoticonData> spineList;
  float initScale = 3;
  float moveTime = 2;
  // The list and the counter are shared by all instances and outlive any one of them, so they must
  // be kept in step across instances.
  static inline std::vector<platform::Ref<platform::GameObject>> st_playingObject;
  static inline int st_currentPlaying = 0;
  std::string _defaultSortingLayer = "WorldForward";

  static GameActionEmoticon* Find();
  void SendEmoticon(int idx, platform::Transform* start, platform::Transform* end, bool isMe);
  // Resets both statics together, since they would otherwise carry over from one test to the next.
  // It only drops the references and does not destroy the objects.
  static void ResetForTests() {
    st_playingObject.clear();
    st_currentPlaying = 0;
  }

 private:
  int SortingOrder(int templateValue) const;
  // Start and end come as Ref copies, not raw pointers, so the routine can check after a wait
  // whether a transform still exists.
  platform::Routine SpriteThrow(int idx, platform::Ref<platform::Transform> start, platform::Ref<platform::Transform> end,
                                bool isMe);
  platform::Routine SpineThrow(int idx, platform::Ref<platform::Transform> start, platform::Ref<platform::Transform> end,
                               bool isMe);
  static void Forget(platform::GameObject* o);
};

// A further thrown-emoticon player with its own pool of ten skeletons, made once.
class AcEmoCol : public MonoSingleton<AcEmoCol> {
 public:
  int initCount = 10;
  platform::Vector3 initScale{0.1f, 0.1f, 0.1f};
  int sortingOrder = 1;
  std::shared_ptr<platform::SkeletonDataAsset> move;
  std::vector<std::shared_ptr<platform::SkeletonDataAsset>> actionList;
  std::vector<platform::Ref<platform::SkeletonAnimation>> pool;

  void Start() override;
  // Takes fixed positions rather than transforms, so the flight's end points are those given at
  // the call, even if a seat moves meanwhile.
  platform::Routine PlayActionEmoticon(platform::Vector3 sp, platform::Vector3 ep, int idx, int endPlayer);
};

class Common_Emoticon_Rut47 : public FixedHandler<COMMON_ID_PK::R_ID_EMOSEND> {
 public:
  void Func() override;
};

class Common_ActionEmoticon : public FixedHandler<COMMON_ID_PK::R_ID_EMO_TOSEND> {
 public:
  void Func() override;
};

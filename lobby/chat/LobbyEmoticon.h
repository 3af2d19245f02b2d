#pragma once
// The emoticon panel of a game's lobby: its two tabs of buttons, and the
// emoticons players send, played over their crowd figures from two fixed
// pools of display items (frame-by-frame sets 0 to 11, skeletal sets from 12).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

struct R_00_SHOW_LOBBYEMOTICON01;
struct R_00_SHOW_LOBBYEMOTICON02;

struct EmoticonInfoSet {
  std::shared_ptr<platform::SkeletonDataAsset> spine;
  std::string material;
  std::string animationName;
};

struct EmoticonOldInfoSet {
  std::vector<std::string> sprites;
};

// A skeletal display item.
class LobbyEmoticonItem : public platform::Behaviour {
 public:
  platform::Ref<platform::SkeletonGraphic> graphic;
  // Counts the plays started on this item, so that a play that was taken
  // over by a newer one does not give the item back.
  int generation = 0;

  platform::Coroutine Play(const EmoticonInfoSet& set);
  void OnDisable() override;

 private:
  platform::Routine Run(platform::TrackEntryRef entry);
};

// A frame-by-frame display item.
class LobbyEmoticonItemOld : public platform::Behaviour {
 public:
  static constexpr int roopTime = 3;
  static constexpr float delayTime = 0.1f;
  static constexpr float kFadeSeconds = 0.2f;

  platform::Ref<platform::Image> image;
  int generation = 0;

  platform::Coroutine Play(const EmoticonOldInfoSet& set);
  void OnDisable() override;

 private:
  platform::Routine Run(std::vector<std::string> sprites);
};

class LobbyEmoticon : public MonoSingleton<LobbyEmoticon> {
 public:
  static constexpr int kPoolSize = 10;
  static constexpr int kSkeletalFrom = 12;

  platform::Ref<platform::Transform> myTransform;
  platform::Ref<platform::Button> tab1;
  platform::Ref<platform::Button> tab2;
  platform::Ref<platform::GameObject> emoticon1;
  platform::Ref<platform::GameObject> emoticon2;
  std::vector<EmoticonInfoSet> emoticonList;
  platform::Template itemTemplate;
  std::vector<platform::Ref<LobbyEmoticonItem>> m_emoticonStack;
  std::map<platform::Transform*, platform::Ref<LobbyEmoticonItem>> m_playingList;
  std::vector<EmoticonOldInfoSet> emoticonOldList;
  platform::Template itemOldTemplate;
  std::map<platform::Transform*, platform::Ref<LobbyEmoticonItemOld>> m_playingOldList;
  std::vector<platform::Ref<LobbyEmoticonItemOld>> m_emoticonOldStack;
  int tabidx = 0;
  float initEmoticonScale = 0.5f;
  bool m_IsInitialized = false;

  void OnEnable() override;
  void OnDisable() override;

  void SetTab(int idx);
  void EmoticonReq(int idx);
  void PlayEmoticon(const R_00_SHOW_LOBBYEMOTICON01& m);
  void PlayEmoticon(const R_00_SHOW_LOBBYEMOTICON02& m);
  void PlayEmoticon(const std::string& nick, int index);
  void ReturnItem(LobbyEmoticonItem* item);
  void ReturnItemOld(LobbyEmoticonItemOld* item);
  void Initialize();

 private:
  platform::Routine Play(std::string nick, int index);
  platform::Transform* FindAnchor(const std::string& nick) const;
  platform::Transform* PoolParent() const;
};

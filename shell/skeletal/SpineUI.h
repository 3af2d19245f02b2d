#pragma once
// Skeletal pieces of UI screens: named one-shot effects drawn as UI skeleton
// graphics and kept for reuse, a skeletal button with named states and a
// cool-down, a skeletal background fitted to the canvas and to wide screens,
// and a data asset mapping ids to skeleton assets.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/RectTransform.h"
#include "core/DataAssets.h"

class EffectManager : public MonoSingleton<EffectManager> {
 public:
  struct EffectSet {
    std::string id;
    std::string material;
    std::shared_ptr<platform::SkeletonDataAsset> spine;
  };

  std::vector<EffectSet> effectList;
  std::map<std::string, std::pair<std::string, std::shared_ptr<platform::SkeletonDataAsset>>> m_effectDic;
  std::vector<std::pair<std::string, platform::Ref<platform::SkeletonGraphic>>> m_cachedEffect;

  // Builds the map; an id listed twice raises std::invalid_argument.
  void Start() override;
  // Reuses the first finished graphic of the id, else makes one; an id that
  // is neither cached nor listed raises std::out_of_range and shows nothing.
  platform::SkeletonGraphic* PlayEffect(const std::string& id, platform::Vector3 worldPosition, float scale);

 private:
  platform::Routine PlayAndCache(std::string id, platform::SkeletonGraphic* graphic);
};

class SpineAnimationHandler : public platform::Behaviour {
 public:
  bool useCoolTime = false;
  float maxTime = 3;
  bool m_block = false;
  float m_timer = 0;

  platform::SkeletonAnimation* Spine();
  void Start() override;
  void SetIdle();
  void SetAnimation();
  void SetNormal();
  void Click();
  // One use costs a second of charge; the use that drives it below 0 is
  // refused and blocks uses for maxTime seconds.
  bool UseTime();

 private:
  platform::Routine Charge();
  platform::Ref<platform::SkeletonAnimation> m_spine;
};

class SpineBgUpdaterUGUI : public platform::Behaviour {
 public:
  platform::Ref<platform::RectTransform> _canvasRect;
  float defaultHeight = 720;
  float scale = 1;
  platform::Vector3 m_currentValue;
  float baseRatio = 2.2222223f;

  void Start() override;
  void Update() override;
};

struct SkeletonData {
  std::string id;
  std::shared_ptr<platform::SkeletonDataAsset> data;
  SkeletonData(std::string i, std::shared_ptr<platform::SkeletonDataAsset> d) : id(std::move(i)), data(std::move(d)) {}
};

class SpineItemObj : public DataAsset {
 public:
  std::vector<SkeletonData> list;
  std::map<std::string, std::shared_ptr<platform::SkeletonDataAsset>> m_dic;

  // An id not stored raises std::out_of_range "해당하는 id가 없습니다. id : " + id.
  std::shared_ptr<platform::SkeletonDataAsset> GetValue(const std::string& id) const;
  void OnBeforeSerialize() override;
  // Repeated ids are kept under "Dummy Data_1", "Dummy Data_2", …
  void OnAfterDeserialize() override;
};

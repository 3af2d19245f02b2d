#pragma once
// Helpers over the skeletal runtime: play, queue and wait for animations, move
// a skeleton while it loops, read an animation's length, set the playback
// speed; and a stack pool of world skeletons made up front.

#include <memory>
#include <stack>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/media/Skeleton.h"

class SpineUtil {
 public:
  // Replaces what plays on track `layer`; the wait ends when that entry
  // completes (one play-through, or the first cycle of a loop).
  static platform::WaitForSpineAnimationComplete Play(platform::SkeletonRendererBase* animation,
                                                      const std::string& animationName, bool loop, int layer = 0);
  // Play, then wait for the completion; not started.
  static platform::Routine PlayC(platform::SkeletonRendererBase* animation, std::string animationName, bool loop,
                                 int layer = 0);
  // Queues after the current entry with delay 0.
  static void Push(platform::SkeletonGraphic* target, const std::string& animation, bool isLoop, int layer);
  static void Push(platform::SkeletonAnimation* target, const std::string& animation, bool isLoop);
  // Loops the animation and moves the skeleton's object; not started.
  static platform::Routine PlayLoopAndMove(platform::SkeletonAnimation* animation, std::string animationName,
                                           platform::Vector3 end, float time, int layer);
  static platform::Routine PlayLoopAndMove(platform::SkeletonAnimation* animation, std::string animationName,
                                           platform::Transform* end, float time, int layer);
  // Linear world move from where the object stands at the first step; the end
  // is written exactly once, on the step that reaches it.
  static platform::Routine Move(platform::Transform* trans, platform::Vector3 end, float time);
  // The named animation's duration in the target's skeleton data; an unknown
  // name raises std::invalid_argument.
  static float GetAniTime(platform::SkeletonRendererBase* target, const std::string& aniName);
  static void SetTimeScale(platform::SkeletonRendererBase* target, float timeScale);

  // A stack pool of world skeletons owned by its caller. Skeletons it created
  // are never destroyed by it; their names carry a running number never reused.
  class Pool {
   public:
    Pool(int count, platform::Vector3 scale, int sortingOrder, int layer)
        : _count(count), _scale(scale), _sortingOrder(sortingOrder), _layer(layer) {}
    void Init();
    platform::SkeletonAnimation* Spawn();
    void Despawn(platform::SkeletonAnimation* animation);

    std::stack<platform::Ref<platform::SkeletonAnimation>> m_pool;
    int _count;
    platform::Vector3 _scale;
    int _sortingOrder;
    int _max = 0;
    int _layer;

   private:
    platform::SkeletonAnimation* Create();
  };
};

#pragma once
// Sliced updates: objects in bucket A run on one frame, those in bucket B on
// the next, those registered Always on every frame.

#include <vector>

#include "platform/engine/GameObject.h"

class IBatchUpdate {
 public:
  virtual ~IBatchUpdate() = default;
  virtual void BatchUpdate() = 0;
};

enum class UpdateMode { BucketA = 0, BucketB = 1, Always = 2 };

class UpdateManager : public platform::Behaviour {
 public:
  // The persistent manager, made on first use.
  static UpdateManager* Instance();
  static void ResetForTests() { instance_.reset(); }

  void RegisterSlicedUpdate(IBatchUpdate* obj, UpdateMode mode);
  void DeregisterSlicedUpdate(IBatchUpdate* obj);

  void Update() override;

 private:
  static inline platform::Ref<UpdateManager> instance_;
  std::vector<IBatchUpdate*> m_setA;
  std::vector<IBatchUpdate*> m_setB;
  bool m_useA = true;
};

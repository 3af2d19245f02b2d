#pragma once
// The home view's banner strip: the main server's banner list (237) as pages
// of a paging view that turns to the next page every moveDelay seconds, each
// page's picture from the disk image cache and a click by its link type.

#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ScrollSnap.h"
#include "wire/lobby/RankingMessages.h"  // R_00_MINI_EVENT_VIEW

class MainEventBanner : public MonoSingleton<MainEventBanner> {
 public:
  platform::Ref<platform::ScrollSnap> scrollSnap;
  platform::Template bannerObj;
  std::vector<platform::Ref<platform::GameObject>> bannerList;
  platform::Template pageObj;
  platform::Ref<platform::Transform> pageParent;
  std::vector<platform::Ref<platform::GameObject>> pageList;
  float moveDelay = 5;
  float moveTime = 0;
  bool bSet = false;

  // The first call builds the banners; every later one only restarts the
  // automatic paging (a later list is not applied).
  void Initialize(const R_00_MINI_EVENT_VIEW& rec);
  void SetBannerList(const std::vector<st00_NOTICE_ITEM>& list);
  void ResetAutoMoveTime() { moveTime = 0; }

  // Builds the banner strip into the home view.
  static MainEventBanner* Build(platform::GameObject* home);

 private:
  void RestartAutoMove();
  platform::Coroutine autoMove_;
};

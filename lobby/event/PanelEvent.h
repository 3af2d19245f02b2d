#pragma once
// The popup "Event": two tabs, events as pages of a paging view that turns
// by itself, and notices as a vertical list of picture rows; each item acts
// by its link type. Each kind is built once per opening, the first time its
// list arrives.

#include <string>
#include <vector>

#include "dispatch/handlers/EventHandlers.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/EventMessages.h"

class PanelEvent : public Popup<NoticeInfo> {
 public:
  static constexpr int INDEXER_GAP = 30;

  platform::Ref<platform::Button> eventTab, noticeTab;
  platform::Ref<platform::GameObject> newEvent, newNotice;
  platform::Ref<platform::ScrollSnap> eventScrollSnap;
  platform::Ref<platform::ScrollRect> noticeScrollView;
  platform::Ref<platform::RectTransform> noticeParent;
  platform::Template eventObj, noticeObj;
  platform::Template pageObj;
  platform::Ref<platform::Transform> pageParent;
  platform::Ref<platform::HorizontalLayoutGroup> pageHorizontalSet;
  std::vector<platform::Ref<platform::GameObject>> pageIndexerList;
  int noticeHeight = 160;
  // Where the template's row stands; row k sits k × noticeHeight below it.
  platform::Vector2 noticeTemplatePosition;
  bool bSetEvent = false, bSetNotice = false;
  float moveDelay = 5;
  float moveTime = 0;

  PanelEvent();
  void Initialize(NoticeInfo info) override;
  void SetEvent(const NoticeInfo& info);
  void SetNotice(const NoticeInfo& info);
  // "Notice" asks for the notices, "Event" for the events, anything else for tab 0.
  void ClickTab(const std::string& type);
  void ResetAutoMoveTime() { moveTime = 0; }
  // Closes this popup, also when another one lies over it.
  void PopupClose() override;

 private:
  void SetMarksAndTabs(const NoticeInfo& info, bool showEvents);
  void RestartAutoMove();
  std::function<void()> ActionOf(const st00_NOTICE_ITEM& item, bool withDeviceId);

  platform::Vector2 eventTabPosition_, noticeTabPosition_;
  bool tabPlacesKept_ = false;
  bool viewBound_ = false;
  platform::Coroutine autoMove_;
};

// Builds the popup "Event" under parent.
platform::GameObject* BuildEventPopup(platform::Transform* parent);

#pragma once
// What the home banners, the event pages and the notice rows share: the
// action of an item's link type, the link with the device id, a page showing
// a downloaded picture, and the automatic paging of a paging view.

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Selectable.h"
#include "shell/ui/UiBuild.h"
#include "wire/lobby/LobbyRecords.h"

// Where an item is clicked: the popups it closes depend on it.
enum class EventLinkPlace { HomeBanner, EventPopup };

// The click action of an item of linkType; empty when the picture takes no
// click (types 10, 19 and any type outside 1 to 21). closeThis closes the
// event popup, for the types that close it there.
std::function<void()> EventLinkAction(int linkType, const std::string& link, EventLinkPlace place,
                                      std::function<void()> closeThis = nullptr);

// A banner or event-page link: one holding "html?" on the operator's web host
// gets "&accuniqid=" and the device's unique id; any other stays unchanged.
std::string EventLinkAddress(const std::string& link);

// One page or row: a picture from the disk image cache, a turning loading
// mark until the download ends, and a button running the item's action.
class EventPageItem : public platform::Behaviour {
 public:
  platform::Ref<platform::RawImage> picture;
  platform::Ref<platform::GameObject> loading;
  platform::Ref<platform::Button> button;

  // Binds the action (none: the page takes no click) and loads the picture.
  void Setup(const std::string& imageUrl, std::function<void()> action);
  bool clickable() const { return button && button->enabled() && button->interactable(); }

 private:
  void LoadPicture(const std::string& url);
};

// Moves the view to its next page, or back to the first after the last, once
// *moveTime passes *moveDelay; the view's page selection resets the count.
// Runs once per frame until its host ends or it is stopped.
platform::Routine AutoPaging(platform::Ref<platform::ScrollSnap> view, float* moveTime, const float* moveDelay);

// A picture page or row of the given size: picture, turning loading mark and
// a button over the whole item.
platform::GameObject* BuildEventPictureItem(platform::Transform* parent, const std::string& name, platform::Vector2 size);
// A page indicator: a toggle whose mark shows while its page is on show.
platform::GameObject* BuildPageIndicator(platform::Transform* parent);
// A paging view over rect r, clipped to its window, with its strip.
platform::ScrollSnap* BuildPagingView(platform::GameObject* parent, const std::string& name, const ui::Rect& r);
// The indicator row of a paging view, kept in step with its page. Centred
// indicators 10 apart, or, with shareWidth, slots that share the row's width
// out (the caller sets the spacing).
platform::HorizontalLayoutGroup* BuildIndicatorRow(platform::GameObject* parent, const ui::Rect& r,
                                                   platform::ScrollSnap* view, bool shareWidth = false);

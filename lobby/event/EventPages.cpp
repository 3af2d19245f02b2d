/*
 * Turns link types into click actions, builds the picture pages that run them, and turns paging
 * views on a timer. A caller makes an action with EventLinkAction, passing the link through
 * EventLinkAddress first where the device id is wanted, and hands it to Setup on a page made by
 * BuildEventPictureItem. Setup also starts the picture's download, which ends in a callback.
 * AutoPaging counts in a float owned by its host, and the host has to reset that float when a page
 * is selected.
 */
#include "lobby/event/EventPages.h"

#include "comm/web/ImageCaches.h"
#include "dispatch/handlers/EventHandlers.h"
#include "lobby/MainReq.h"
#include "lobby/event/EventLinks.h"
#include "lobby/main/GameButtons.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/Device.h"
#include "shell/effects/Rotation.h"
#include "shell/popup/PopupManager.h"
#include "shell/ui/UiBuild.h"
#include "wire/lobby/LobbyLinks.h"

namespace {

void CloseAll() {
  if (PopupManager* popups = PopupManager::Instance()) popups->AllClose();
}

void EnterLobby(const std::string& code) {
  if (GameBtnManager* games = GameBtnManager::Instance()) games->EnterLobbyReq(code);
}

// The link may be unset; a click on type 8 or 9 then only closes the popups.
void OpenMiniGame(const std::string& code) {
  if (EventLinks::OpenMiniGame) EventLinks::OpenMiniGame(code);
}

// Type 18: the system browser on every platform, web addresses only.
void OpenInBrowser(const std::string& url) {
  // The address is checked at the click, not when the item is built. A refused link only logs, and
  // in the event popup the popup still closes, since closingThis runs its close after this
  // returns.
  if (!wire::MayOpenLink(url)) {
    platform::Log::Warning("An event link that is not a web address was not opened");
    return;
  }
  platform::Device::OpenURL(url);
}

}  // namespace

// The link is captured by value, so an action can outlive the list it came from. Type 1 closes
// nothing in either place. For example, type 12 in the event popup calls ShopInfo and then
// closeThis; on the home banner it calls ShopInfo alone.
std::function<void()> EventLinkAction(int linkType, const std::string& link, EventLinkPlace place,
                                      std::function<void()> closeThis) {
  // Types 2 to 9 close every popup; types 11 to 21 close the event popup when
  // clicked there and nothing on the home banner.
  auto closingAll = [](std::function<void()> f) -> std::function<void()> {
    // f is moved into the returned function because the helper's parameter is gone once the helper
    // returns.
    return [f = std::move(f)] {
      f();
      CloseAll();
    };
  };
  auto closingThis = [&](std::function<void()> f) -> std::function<void()> {
    if (place != EventLinkPlace::EventPopup || !closeThis) return f;
    // closeThis is copied here: the helper sees it by reference, but the returned function runs
    // after EventLinkAction has ended.
    return [f = std::move(f), close = closeThis] {
      f();
      close();
    };
  };
  switch (linkType) {
    case 1: return [link] { EventHandlers::OpenPage(link); };
    case 2: return closingAll([] { EnterLobby("36"); });
    case 3: return closingAll([] { EnterLobby("37"); });
    case 4: return closingAll([] { EnterLobby("38"); });
    case 5: return closingAll([] { EnterLobby("39"); });
    case 6: return closingAll([] { EnterLobby("41"); });
    case 7: return closingAll([] { EnterLobby("42"); });
    case 8: return closingAll([] { OpenMiniGame("52"); });
    case 9: return closingAll([] { OpenMiniGame("51"); });
    case 11:
    case 12: return closingThis([] { MainReq::ShopInfo(); });
    case 13: return closingThis([] { MainReq::Quest(); });
    case 14: return closingThis([] { MainReq::SaveMoney(); });
    case 15: return closingThis([] { MainReq::SafeOpenCheck(); });
    case 16: return closingThis([] { MainReq::FriendShow(); });
    case 17: return closingThis([] { MainReq::GiftInfo(0); });
    case 18: return closingThis([link] { OpenInBrowser(link); });
    case 20: return closingThis([] {
      if (EventLinks::GuildPointShop) EventLinks::GuildPointShop(0);
    });
    case 21: return closingThis([] {
      if (EventLinks::Guild) EventLinks::Guild();
    });
    default: return nullptr;  // 10, 19 and unknown types: no action
  }
}

std::string EventLinkAddress(const std::string& link) {
  return wire::BannerLinkAddress(link, platform::Device::deviceUniqueIdentifier(), EventHandlers::OperatorHost());
}

// Can be called again on the same item: the old action is cleared first, so one click does not run
// two.
void EventPageItem::Setup(const std::string& imageUrl, std::function<void()> action) {
  if (platform::Button* b = button.get()) {
    b->onClick.Clear();
    // Without an action the picture takes no click and keeps its normal look.
    b->SetEnabled(static_cast<bool>(action));
    // The move has to come after SetEnabled, which still reads action.
    if (action) b->onClick.Add(std::move(action));
  }
  LoadPicture(imageUrl);
  gameObject()->SetActive(true);
}

// The picture shows once it arrives; a failed download stops the loading
// mark and leaves the page empty (and clickable).
void EventPageItem::LoadPicture(const std::string& url) {
  if (platform::RawImage* p = picture.get()) p->SetEnabled(false);
  if (platform::GameObject* mark = loading.get()) mark->SetActive(true);
  LocalImageCache* cache = LocalImageCache::Instance();
  // Without the cache no callback will come, so the mark turned on above has to be hidden here.
  if (!cache) {
    platform::Log::Warning("no disk image cache: an event picture was not loaded");
    if (platform::GameObject* mark = loading.get()) mark->SetActive(false);
    return;
  }
  // The page may be destroyed while the download runs, so the callback holds a Ref and looks the
  // page up again instead of using this.
  cache->LoadTexture(url, [self = platform::Ref<EventPageItem>(this)](const TexturePtr& texture) {
    EventPageItem* item = self.get();
    if (!item) return;
    // Comes before the texture test, so that a failed download, which gives a null texture, hides
    // the mark too.
    if (platform::GameObject* mark = item->loading.get()) mark->SetActive(false);
    platform::RawImage* p = item->picture.get();
    if (!p || !texture) return;
    p->texture = texture;
    p->SetEnabled(true);
  });
}

// The host passes pointers to its own members, which must live as long as the routine runs. The
// delay is read through its pointer every frame, so a change takes effect during a wait. The loop
// ends when the view is gone.
platform::Routine AutoPaging(platform::Ref<platform::ScrollSnap> view, float* moveTime, const float* moveDelay) {
  *moveTime = 0;
  while (view) {
    *moveTime += platform::Time::deltaTime();
    if (*moveTime > *moveDelay) {
      platform::ScrollSnap* v = view.get();
      const int count = v->ChildCount();
      // Pages count from 0: with 3 pages, page 1 goes to 2, and page 2 goes to 0 because 2 + 1 >=
      // 3. The count is not reset here, so the host must do it in onSelectionPageChanged;
      // otherwise GoToScreen would be called again on each frame.
      if (count > 0) v->GoToScreen(v->CurrentPage() + 1 >= count ? 0 : v->CurrentPage() + 1);
      // The view's page selection resets the count; without pages nothing does.
      if (count == 0) *moveTime = 0;
    }
    co_await platform::NextFrame{};
  }
}

// ---- Layout ----------------------------------------------------------------------

// A picture page or row: the picture, a turning loading mark, a button over it.
platform::GameObject* BuildEventPictureItem(platform::Transform* parent, const std::string& name, platform::Vector2 size) {
  platform::GameObject* item = platform::GameObject::Create(name, parent);
  auto* rt = item->AddComponent<platform::RectTransform>();
  rt->SetSizeDelta(size);
  auto* back = item->AddComponent<platform::Image>();
  back->sprite = "event_page_back";
  auto* page = item->AddComponent<EventPageItem>();
  page->button = item->AddComponent<platform::Button>();
  page->button->targetGraphic = back;
  auto* picture = ui::Node("Picture", item, ui::Fill())->AddComponent<platform::RawImage>();
  // Picture and mark take no raycasts, so they do not block the back image, which is the button's
  // target.
  picture->raycastTarget = false;
  picture->SetEnabled(false);
  page->picture = picture;
  platform::Image* mark = ui::ImageNode("Loading", item, ui::At(0.5f, 0.5f, 0, 0, 72, 72), "loading_spinner");
  mark->raycastTarget = false;
  auto* turn = mark->gameObject()->AddComponent<Rotation>();
  turn->rotateEuler = {0, 0, -1};
  turn->m_Speed = 360;
  page->loading = mark->gameObject();
  return item;
}

platform::GameObject* BuildPageIndicator(platform::Transform* parent) {
  platform::GameObject* dot = platform::GameObject::Create("Indicator", parent);
  dot->AddComponent<platform::RectTransform>()->SetSizeDelta({20, 20});
  auto* back = dot->AddComponent<platform::Image>();
  back->sprite = "page_dot_off";
  // With raycasts off on both images a dot only displays the page; a click cannot switch it.
  back->raycastTarget = false;
  auto* toggle = dot->AddComponent<platform::Toggle>();
  toggle->targetGraphic = back;
  toggle->graphic = ui::ImageNode("On", dot, ui::Fill(), "page_dot_on");
  toggle->graphic->raycastTarget = false;
  return dot;
}


platform::ScrollSnap* BuildPagingView(platform::GameObject* parent, const std::string& name, const ui::Rect& r) {
  platform::GameObject* window = ui::Node(name, parent, r);
  window->AddComponent<platform::RectMask2D>();
  auto* view = window->AddComponent<platform::ScrollSnap>();
  // Pages go under this strip, not under the window, which stays in place and clips them.
  view->content = dynamic_cast<platform::RectTransform*>(ui::Node("Contents", window, ui::Fill())->transform());
  return view;
}

platform::HorizontalLayoutGroup* BuildIndicatorRow(platform::GameObject* parent, const ui::Rect& r,
                                                   platform::ScrollSnap* view, bool shareWidth) {
  platform::GameObject* dots = ui::Node("Pages", parent, r);
  auto* row = dots->AddComponent<platform::HorizontalLayoutGroup>();
  row->childControlWidth = false;
  row->childControlHeight = false;
  row->childForceExpandWidth = shareWidth;
  row->childForceExpandHeight = false;
  row->childAlignment = shareWidth ? platform::TextAnchor::MiddleLeft : platform::TextAnchor::MiddleCenter;
  row->spacing = shareWidth ? 0 : 10;
  // The view switches the toggles under its pagination node; with a null view the row stays
  // unlinked.
  if (view) view->pagination = dots->transform();
  return row;
}

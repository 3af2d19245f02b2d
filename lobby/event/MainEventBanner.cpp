/*
 * Fills the home banner strip from the first record and keeps it turning. Initialize builds the
 * pages once through SetBannerList; after that a record only starts the wait afresh. AutoPaging
 * counts in moveTime, which the view's two events set back to 0.
 */
#include "lobby/event/MainEventBanner.h"

#include "lobby/event/EventPages.h"

void MainEventBanner::Initialize(const R_00_MINI_EVENT_VIEW& rec) {
  if (!bSet) {
    SetBannerList(rec.lEVENT);
    return;
  }
  RestartAutoMove();
}

void MainEventBanner::SetBannerList(const std::vector<st00_NOTICE_ITEM>& list) {
  bSet = true;
  platform::ScrollSnap* view = scrollSnap.get();
  if (!view || !bannerObj) return;
  // A move the player starts, and every page selection, restart the count.
  view->onSelectionChangeStart.Add([this] { ResetAutoMoveTime(); });
  view->onSelectionPageChanged.Add([this](int) { ResetAutoMoveTime(); });
  for (std::size_t i = 0; i < list.size(); ++i) {
    const st00_NOTICE_ITEM& item = list[i];
    // One indicator is made per page and in the same order, so the n-th dot belongs to the n-th
    // page.
    if (pageObj && pageParent) pageList.emplace_back(platform::Instantiate(pageObj, pageParent.get()));
    platform::GameObject* page = platform::Instantiate(bannerObj, view->content.get());
    view->AddChild(page, static_cast<int>(i));
    bannerList.emplace_back(page);
    if (auto* shown = page->GetComponent<EventPageItem>())
      shown->Setup(item.szIMG_LINK,
                   EventLinkAction(item.nLINKTYPE, EventLinkAddress(item.szURL_LINK), EventLinkPlace::HomeBanner));
  }
  // An empty list starts no paging here.
  if (!bannerList.empty()) RestartAutoMove();
}

void MainEventBanner::RestartAutoMove() {
  // The old routine has to stop first: two at once would both add to moveTime and turn the pages
  // in half the time.
  StopCoroutine(autoMove_);
  autoMove_ = StartCoroutine(AutoPaging(scrollSnap, &moveTime, &moveDelay));
}

MainEventBanner* MainEventBanner::Build(platform::GameObject* home) {
  // The strip is 230 high: 200 for the pages, 20 for the indicators and 10 left over.
  constexpr float kWidth = 320, kHeight = 200;
  // Between the host on the left and the game list on the right, under the top bar.
  platform::GameObject* root = ui::Node("EventBanner", home, ui::At(0, 0, 585, 510, kWidth, kHeight + 30));
  auto* banner = root->AddComponent<MainEventBanner>();
  platform::ScrollSnap* snap = BuildPagingView(root, "Banners", ui::At(0.5f, 1, 0, -kHeight / 2, kWidth, kHeight));
  banner->scrollSnap = snap;
  banner->bannerObj = platform::Template("Banner", [](platform::Transform* parent) {
    return BuildEventPictureItem(parent, "Banner", {kWidth, kHeight});
  });
  banner->pageParent = BuildIndicatorRow(root, ui::At(0.5f, 0, 0, 10, kWidth, 20), snap)->transform();
  banner->pageObj = platform::Template("Indicator", BuildPageIndicator);
  return banner;
}

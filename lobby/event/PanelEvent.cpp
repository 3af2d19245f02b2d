/*
 * Runs the event popup, which shows either event pages or notice rows, with a tab for each. A
 * NoticeInfo comes in through Initialize or one of two messages and goes to SetEvent or SetNotice.
 * Both first refresh the marks, tabs and visible view, then build their own list if it is not
 * built yet. BuildEventPopup creates the nodes and sets the references and templates, which have
 * to be in place before the first NoticeInfo arrives.
 */
#include "lobby/event/PanelEvent.h"

#include "lobby/MainReq.h"
#include "lobby/event/EventPages.h"
#include "shell/ui/UiBuild.h"

using platform::GameObject;
using ui::At;
using ui::Fill;

PanelEvent::PanelEvent() {
  // A message whose value is not a NoticeInfo is ignored.
  RegisterMessage("SetEvent", [this](const platform::Value& v) {
    if (v.is<NoticeInfo>()) SetEvent(v.as<NoticeInfo>());
  });
  RegisterMessage("SetNotice", [this](const platform::Value& v) {
    if (v.is<NoticeInfo>()) SetNotice(v.as<NoticeInfo>());
  });
}

void PanelEvent::Initialize(NoticeInfo info) {
  if (info.isEvent) SetEvent(info);
  else SetNotice(info);
}

// The link is settled when the item is built, not at the click. The close goes through a Ref,
// because the action is stored in a button and must not reach a panel that is gone.
std::function<void()> PanelEvent::ActionOf(const st00_NOTICE_ITEM& item, bool withDeviceId) {
  const std::string link = withDeviceId ? EventLinkAddress(item.szURL_LINK) : item.szURL_LINK;
  return EventLinkAction(item.nLINKTYPE, link, EventLinkPlace::EventPopup,
                         [self = platform::Ref<PanelEvent>(this)] {
                           if (PanelEvent* panel = self.get()) panel->PopupClose();
                         });
}

// Runs on every SetEvent and SetNotice, also when the list is already built, so marks and tabs
// follow the latest counts and states.
void PanelEvent::SetMarksAndTabs(const NoticeInfo& info, bool showEvents) {
  if (GameObject* mark = newEvent.get()) mark->SetActive(info.newEventCount > 0);
  if (GameObject* mark = newNotice.get()) mark->SetActive(info.newNoticeCount > 0);
  if (platform::ScrollSnap* events = eventScrollSnap.get()) events->gameObject()->SetActive(showEvents);
  if (platform::ScrollRect* notices = noticeScrollView.get()) notices->gameObject()->SetActive(!showEvents);

  auto* eventRect = eventTab ? dynamic_cast<platform::RectTransform*>(eventTab->transform()) : nullptr;
  auto* noticeRect = noticeTab ? dynamic_cast<platform::RectTransform*>(noticeTab->transform()) : nullptr;
  // The places are kept once, before the notice tab is first moved below. Read again later, the
  // moved place would be taken for its own and the tab could not go back.
  if (!tabPlacesKept_ && eventRect && noticeRect) {
    eventTabPosition_ = eventRect->anchoredPosition();
    noticeTabPosition_ = noticeRect->anchoredPosition();
    tabPlacesKept_ = true;
  }
  // State 1 shown and clickable, 2 shown and not clickable, others hidden.
  auto setTab = [](platform::Button* tab, int state) {
    if (!tab) return;
    tab->gameObject()->SetActive(state == 1 || state == 2);
    tab->SetInteractable(state == 1);
  };
  setTab(noticeTab.get(), info.btnNotice);
  setTab(eventTab.get(), info.btnEvent);
  if (noticeRect && tabPlacesKept_) {
    // The notice tab fills the gap of a hidden event tab. As built, the tabs stand at x 130 and
    // 340: with btnEvent 0 the notice tab goes to 130, and with 1 or 2 it returns to 340. A hidden
    // notice tab moves nothing, as the event tab is already first.
    const bool eventHidden = info.btnEvent != 1 && info.btnEvent != 2;
    noticeRect->SetAnchoredPosition(eventHidden ? eventTabPosition_ : noticeTabPosition_);
  }
}

void PanelEvent::SetEvent(const NoticeInfo& info) {
  pageIndexerList.clear();
  SetMarksAndTabs(info, true);
  // The pages come from the first list; a later call has only refreshed the marks and tabs.
  if (bSetEvent) return;
  platform::ScrollSnap* view = eventScrollSnap.get();
  if (!view) return;
  if (!viewBound_) {
    view->onSelectionChangeStart.Add([this] { ResetAutoMoveTime(); });
    // AutoPaging relies on this reset: without it the count would stay above the delay after the
    // first turn.
    view->onSelectionPageChanged.Add([this](int) { ResetAutoMoveTime(); });
    viewBound_ = true;
  }
  for (std::size_t i = 0; i < info.noticeItem.size(); ++i) {
    const st00_NOTICE_ITEM& item = info.noticeItem[i];
    if (pageObj && pageParent) pageIndexerList.emplace_back(platform::Instantiate(pageObj, pageParent.get()));
    if (!eventObj) continue;
    GameObject* page = platform::Instantiate(eventObj, view->content.get());
    view->AddChild(page, static_cast<int>(i));
    // Event pages get the device id added to their link where EventLinkAddress applies it.
    if (auto* shown = page->GetComponent<EventPageItem>()) shown->Setup(item.szIMG_LINK, ActionOf(item, true));
  }
  // The indicator template is not used again.
  pageObj = {};
  bSetEvent = true;
  RestartAutoMove();
  // Indicators INDEXER_GAP apart: the row shares its width out with this spacing.
  if (platform::HorizontalLayoutGroup* row = pageHorizontalSet.get()) {
    auto* rt = dynamic_cast<platform::RectTransform*>(row->transform());
    const float width = rt ? rt->rect().width : 0.0f;
    // With n dots sharing width W, each slot is (W - (n - 1) * spacing) / n wide, and slot plus
    // spacing comes to (W + spacing) / n, which this makes equal to the gap. For example, 4 dots,
    // W 300 and a gap of 40 give a spacing of -140, slots of 180 and a step of 40. A negative
    // value is therefore normal.
    row->spacing = static_cast<float>(info.noticeItem.size()) * INDEXER_GAP - width;
    row->SetLayout();
  }
}

void PanelEvent::SetNotice(const NoticeInfo& info) {
  SetMarksAndTabs(info, false);
  // As with the events, the rows are built once, from the first list.
  if (bSetNotice) return;
  platform::RectTransform* content = noticeParent.get();
  if (content && noticeObj) {
    for (std::size_t k = 0; k < info.noticeItem.size(); ++k) {
      const st00_NOTICE_ITEM& item = info.noticeItem[k];
      GameObject* row = platform::Instantiate(noticeObj, content);
      // Rows are placed by hand, downwards from the template's place. With a height of 160 and a
      // start at -80, rows 0, 1 and 2 stand at -80, -240 and -400.
      if (auto* rt = dynamic_cast<platform::RectTransform*>(row->transform()))
        rt->SetAnchoredPosition(noticeTemplatePosition -
                                platform::Vector2{0, static_cast<float>(k) * static_cast<float>(noticeHeight)});
      // Notice rows open their links as they stand.
      if (auto* shown = row->GetComponent<EventPageItem>()) shown->Setup(item.szIMG_LINK, ActionOf(item, false));
    }
    // The height gives the scroll range: 3 rows of 160 make 480. The anchors stretch the content
    // across its window, so the 9 is added to the window's width and is not the width itself.
    content->SetSizeDelta({9, static_cast<float>(info.noticeItem.size()) * static_cast<float>(noticeHeight)});
  }
  bSetNotice = true;
}

// Sends 1 for notices, 2 for events and 0 for other text. Nothing switches here; the view changes
// when SetEvent or SetNotice is called.
void PanelEvent::ClickTab(const std::string& type) {
  MainReq::ReqEventTab(type == "Notice" ? 1 : type == "Event" ? 2 : 0);
}

void PanelEvent::PopupClose() {
  if (PopupManager* popups = PopupManager::Instance()) popups->Close("Event");
}

void PanelEvent::RestartAutoMove() {
  // Stopped first so that two routines never count in the same moveTime.
  StopCoroutine(autoMove_);
  autoMove_ = StartCoroutine(AutoPaging(eventScrollSnap, &moveTime, &moveDelay));
}

// ---- Layout ----------------------------------------------------------------------

namespace {

const platform::Color kPanel{0.09f, 0.11f, 0.2f, 0.95f};
constexpr float kPageWidth = 1000, kPageHeight = 440;
constexpr float kRowWidth = 1000;

}  // namespace

GameObject* BuildEventPopup(platform::Transform* parent) {
  GameObject* root = GameObject::Create("Event", parent);
  ui::PopupFrame(root, {1100, 640});
  root->GetComponent<platform::Image>()->color = kPanel;
  auto* panel = root->AddComponent<PanelEvent>();

  // type is used twice, in the sprite name, such as "tab_Event", and as the text ClickTab
  // compares, so it has to be exactly "Event" or "Notice". The click handler keeps its own string
  // copy.
  auto tab = [&](const char* name, float x, const char* key, const char* type) {
    auto* b = ui::ButtonNode(name, root, At(0, 1, x, -46, 200, 56), std::string("tab_") + type);
    ui::KeyTextNode("Label", b->gameObject(), Fill(), 24, key);
    b->onClick.Add([panel, t = std::string(type)] { panel->ClickTab(t); });
    GameObject* mark = ui::ImageNode("New", b->gameObject(), At(1, 1, -10, -10, 28, 28), "i_new")->gameObject();
    // Hidden until SetMarksAndTabs finds a count above 0.
    mark->SetActive(false);
    return std::make_pair(b, mark);
  };
  std::tie(panel->eventTab, panel->newEvent) = tab("EventTab", 130, "T_EVENT", "Event");
  std::tie(panel->noticeTab, panel->newNotice) = tab("NoticeTab", 340, "T_NOTICE", "Notice");

  // Events: the paging view with its indicator row below.
  platform::ScrollSnap* snap = BuildPagingView(root, "Events", At(0.5f, 0.5f, 0, -20, kPageWidth, kPageHeight));
  panel->eventScrollSnap = snap;
  // Built with shareWidth, as the spacing depends on the number of items, which SetEvent learns
  // later.
  platform::HorizontalLayoutGroup* row = BuildIndicatorRow(root, At(0.5f, 0, 0, 40, 300, 24), snap, true);
  panel->pageHorizontalSet = row;
  panel->pageParent = row->transform();
  panel->pageObj = platform::Template("Indicator", BuildPageIndicator);
  panel->eventObj = platform::Template("EventPage", [](platform::Transform* p) {
    return BuildEventPictureItem(p, "EventPage", {kPageWidth, kPageHeight});
  });

  // Notices: a vertical list of rows from the top.
  GameObject* notices = ui::Node("Notices", root, At(0.5f, 0.5f, 0, -20, kRowWidth + 20, kPageHeight + 40));
  notices->AddComponent<platform::RectMask2D>();
  auto* scroll = notices->AddComponent<platform::ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = ui::Node("Content", notices, At(0.5f, 1, 0, 0, 9, 0));
  auto* contentRect = dynamic_cast<platform::RectTransform*>(content->transform());
  contentRect->SetAnchors({0, 1}, {1, 1});
  // With the pivot at the top edge the content grows downwards when SetNotice sets its height.
  contentRect->SetPivot({0.5f, 1});
  contentRect->SetAnchoredPosition({0, 0});
  scroll->content = contentRect;
  panel->noticeScrollView = scroll;
  panel->noticeParent = contentRect;
  // Each slot is 160 high and a row 150, which leaves 10 between rows.
  panel->noticeHeight = 160;
  panel->noticeTemplatePosition = {0, -80};
  panel->noticeObj = platform::Template("NoticeRow", [](platform::Transform* p) {
    GameObject* rowObject = BuildEventPictureItem(p, "NoticeRow", {kRowWidth, 150});
    auto* rt = dynamic_cast<platform::RectTransform*>(rowObject->transform());
    // Anchored at the top centre, so the negative y values set in SetNotice count down from the
    // content's top edge.
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    return rowObject;
  });
  // Starts hidden; SetMarksAndTabs then shows one of the two views and hides the other.
  notices->SetActive(false);

  auto* close = ui::ButtonNode("Close", root, At(1, 1, -30, -30, 56, 56), "btn_close");
  close->onClick.Add([panel] { panel->PopupClose(); });
  return root;
}

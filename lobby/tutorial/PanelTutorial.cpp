/*
 * Fills a popup with the pages of a game's picture guide and slides between them.
 * BuildTutorialPopup creates the window, the strip and the templates; Initialize, reached through
 * InitOn or the "Initialize" message, then adds a page and a dot for each picture. OnPage starts a
 * coroutine that moves the same strip the paging view holds. Initialize drops the dot template
 * once the pages are made, so one popup takes one set.
 */
#include "lobby/tutorial/PanelTutorial.h"

#include "core/DBManager.h"
#include "lobby/event/EventPages.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Layout.h"
#include "shell/ui/UiBuild.h"

using platform::GameObject;
using ui::At;
using ui::Fill;

PanelTutorial::PanelTutorial() {
  // The table games open the popup with the set by address; none is an empty set.
  RegisterMessage("Initialize", [this](const platform::Value& v) {
    if (v.is<TextureItemObj>()) Initialize(v.as<TextureItemObj>());
    else if (v.is<const TextureItemObj*>()) {
      // A null pointer becomes an empty set, which shows one dot and no page.
      const TextureItemObj* set = v.as<const TextureItemObj*>();
      Initialize(set ? *set : TextureItemObj{});
    }
  });
}

void PanelTutorial::Initialize(TextureItemObj info) {
  const int count = info.GetCount();
  if (count == 0) {
    if (indicatorTemplate && pageParent)
      platform::Instantiate(indicatorTemplate, pageParent.get())->SetActive(true);
    return;
  }
  // The strip is as wide as all its pages together: three pages make 3 * kPageWidth.
  if (platform::RectTransform* strip = contents.get()) strip->SetSizeDelta({count * kPageWidth, kPageHeight});
  platform::ScrollSnap* snap = scrollSnap.get();
  for (int a = 0; a < count; ++a) {
    if (indicatorTemplate && pageParent) platform::Instantiate(indicatorTemplate, pageParent.get());
    // The dot is made before this test, so the dots match the picture count even when no page can
    // be built.
    if (!snap || !pageTemplate) continue;
    GameObject* page = platform::Instantiate(pageTemplate, contents.get());
    snap->AddChild(page, a);
    auto* item = page->GetComponent<ItemTutorial>();
    if (!item) continue;
    // Keys run from PAGE_0 without gaps: a set of three needs PAGE_0 to PAGE_2. A missing one is
    // logged and the loop goes on with the other pages.
    const std::string id = "PAGE_" + std::to_string(a);
    if (platform::RawImage* tex = item->mainTex.get()) {
      const auto* found = info.m_dic.Find(id);
      if (!found) platform::Log::Warning("the guide set has no picture " + id);
      tex->texture = found ? *found : nullptr;
      tex->SetNativeSize();
      tex->color = platform::Color::white();
    }
    if (EventMask* filter = item->mask.get(); filter && view)
      filter->mask = dynamic_cast<platform::RectTransform*>(view->transform());
    if (GameObject* mark = item->loading.get()) mark->SetActive(false);
  }
  indicatorTemplate = {};
}

void PanelTutorial::OnPage(int page) { StartCoroutine(MoveRoutine(page)); }

platform::Routine PanelTutorial::MoveRoutine(int page) {
  platform::RectTransform* strip = contents.get();
  if (!strip) co_return;
  isMove = true;
  const platform::Vector2 start = strip->anchoredPosition();
  // Later pages lie to the right, so the strip moves left: page 2 with a width of 900 ends at x
  // -1800.
  const platform::Vector2 end{-(width * static_cast<float>(page)), start.y};
  float progress = 0;
  while (progress < 1) {
    // With a moveTime of 0.5 and frames of 0.1 seconds, progress grows by 0.2 a frame. The cap at
    // 1 keeps the strip from running past the page, and a moveTime of 0 jumps there at once.
    progress = moveTime > 0 ? std::min(1.0f, progress + platform::Time::deltaTime() / moveTime) : 1.0f;
    if (platform::RectTransform* s = contents.get())
      s->SetAnchoredPosition(start + (end - start) * progress);
    if (progress < 1) co_await platform::NextFrame{};
  }
  isMove = false;
}

// False means the popup is null or has no PanelTutorial. A game without a guide set still returns
// true and gets the empty layout.
bool PanelTutorial::InitOn(GameObject* popup, const std::string& gameCode) {
  PanelTutorial* panel = popup ? popup->GetComponent<PanelTutorial>() : nullptr;
  if (!panel) return false;
  const TextureItemObj* set = DBManager::GetGuideInfo(gameCode);
  panel->Initialize(set ? *set : TextureItemObj{});
  return true;
}

// ---- Layout ----------------------------------------------------------------------

namespace {

const platform::Color kPanel{0.09f, 0.11f, 0.2f, 0.95f};

GameObject* BuildPage(platform::Transform* parent) {
  GameObject* page = GameObject::Create("ItemTutorial", parent);
  page->AddComponent<platform::RectTransform>()->SetSizeDelta({PanelTutorial::kPageWidth, PanelTutorial::kPageHeight});
  auto* item = page->AddComponent<ItemTutorial>();
  auto* tex = ui::Node("Picture", page, At(0.5f, 0.5f, 0, 0, 866, 560))->AddComponent<platform::RawImage>();
  // Transparent until Initialize has assigned the texture and sets the colour to white, so no
  // blank sheet shows before that.
  tex->color = platform::Color(1, 1, 1, 0);
  item->mainTex = tex;
  item->mask = page->AddComponent<EventMask>();
  item->loading = ui::ImageNode("Loading", page, At(0.5f, 0.5f, 0, 0, 72, 72), "loading_spinner")->gameObject();
  return page;
}

}  // namespace

GameObject* BuildTutorialPopup(platform::Transform* parent) {
  GameObject* root = GameObject::Create("Tutorial", parent);
  ui::PopupFrame(root, {980, 700});
  root->GetComponent<platform::Image>()->color = kPanel;
  auto* panel = root->AddComponent<PanelTutorial>();

  // The visible window, one page wide; the strip inside it holds the pages.
  platform::ScrollSnap* snap =
      BuildPagingView(root, "View", At(0.5f, 0.5f, 0, 20, PanelTutorial::kPageWidth, PanelTutorial::kPageHeight));
  auto* scroll = snap->gameObject()->AddComponent<platform::ScrollRect>();
  scroll->vertical = false;
  // The paging view moves the strip; the scroll view only gives the window.
  scroll->SetEnabled(false);
  // Scroll view, paging view and panel share one strip, so the pages Initialize adds are on the
  // strip that MoveRoutine slides.
  scroll->content = snap->content;
  panel->view = scroll;
  panel->scrollSnap = snap;
  panel->contents = snap->content;
  panel->pageTemplate = platform::Template("ItemTutorial", BuildPage);

  panel->pageParent = BuildIndicatorRow(root, At(0.5f, 0, 0, 30, 400, 20), snap)->transform();
  panel->indicatorTemplate = platform::Template("Indicator", BuildPageIndicator);

  auto* close = ui::ButtonNode("Close", root, At(1, 1, -30, -30, 56, 56), "btn_close");
  close->onClick.Add([panel] { panel->PopupClose(); });
  return root;
}

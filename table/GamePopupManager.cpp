/*
 * Opens popups from per-class templates and keeps the open ones in the stack m_mem, bottom first,
 * beside one shared dim image. The image's sibling index is derived from the stack size, so
 * opening and closing must each update the stack and the image in a fixed order. Build runs before
 * Open pushes the new popup, while AfterRemove runs once the closed one is off the stack. An entry
 * can outlive its popup, so readers of the stack skip references that have become null.
 */
#include "table/GamePopupManager.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/tween/CC.h"
#include "shell/ui/UiBuild.h"
#include "table/TableSupport.h"

namespace {

constexpr float kDimAlpha = 0.4f;
constexpr float kStartScale = 0.4f;
// The message box's layout, the shell's message box's.
constexpr platform::Vector2 kBoxSize{720, 400};
constexpr float kButtonX = 150;

// Turns the two characters backslash and n into one line feed. The erase shortens the text, so the
// search goes on right after the new line feed.
std::string WithLineBreaks(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text[at] = '\n', text.erase(at + 1, 1);
  return text;
}

}  // namespace

void GamePopupBase::Close() {
  table::PlayEffect("E_CLICK", 1.0f);
  GamePopupManager::Close();
}

void GamePopupManager::Awake() {
  s_instance = this;
  // A later entry for the same class replaces an earlier one. Entries added to templates after
  // this loop do not reach m_dic, which is what Build searches.
  for (const TemplateEntry& t : templates) m_dic.insert_or_assign(t.type, t.prefab);
  if (platform::Button* b = fadeClose.get()) {
    platform::Ref<GamePopupManager> self(this);
    b->onClick.Add([self] {
      if (GamePopupManager* m = self.get()) m->CloseLocal();
    });
  }
  if (platform::Image* dim = fade.get()) {
    dim->SetAlpha(0);
    dim->raycastTarget = false;
  }
}

void GamePopupManager::OnDestroy() {
  // Another manager may have taken the instance in its own Awake already; that one is left in
  // place.
  if (s_instance.get() == this) s_instance.reset();
}

platform::GameObject* GamePopupManager::Build(std::type_index type, const std::string& name, bool useScaleAnimation) {
  auto it = m_dic.find(type);
  if (it == m_dic.end()) throw std::logic_error("GamePopupManager: no template for the popup " + name);
  if (platform::Image* dim = fade.get()) {
    // Only the first popup starts the fade; over an open one the layer is already dark or
    // darkening.
    if (m_mem.empty()) {
      CC::AlphaTween(dim, kDimAlpha, fadeTime);
      dim->raycastTarget = true;
    }
    // The new popup is not in m_mem yet. With one popup open the index is 1: the old popup at 0,
    // the dim layer at 1, the new popup last, so everything but the new one is dimmed.
    dim->transform()->SetSiblingIndex(static_cast<int>(m_mem.size()));
  }
  platform::GameObject* go = platform::Instantiate(it->second, transform());
  go->transform()->SetAsLastSibling();
  if (useScaleAnimation) {
    if (auto* runner = go->GetComponent<GamePopupBase>()) {
      const platform::Vector3 small(kStartScale, kStartScale, kStartScale);
      // Made small before the tween starts, so the popup is not seen at full size first and
      // Opening() holds from the start.
      go->transform()->SetLocalScale(small);
      CC::Scale(runner, small, platform::Vector3::one(), TimeContainer(fadeTime), CommonCurve::EaseIO());
    }
  }
  return go;
}

void GamePopupManager::Remove(GamePopupBase* popup) {
  // Out of the sibling order at once, so the dim layer's index counts only
  // the popups that stay; the object itself goes at the end of the frame.
  platform::GameObject* go = popup->gameObject();
  go->SetActive(false);
  go->transform()->SetParent(nullptr, true);
}

void GamePopupManager::AfterRemove() {
  platform::Image* dim = fade.get();
  if (!dim) return;
  if (!m_mem.empty()) {
    // With two popups left the index is 1: the lower one stays beneath the dim layer, the top one
    // above it.
    dim->transform()->SetSiblingIndex(static_cast<int>(m_mem.size()) - 1);
  } else {
    CC::AlphaTween(dim, 0.0f, fadeTime);
    // Taps reach the table at once, without waiting for the fade.
    dim->raycastTarget = false;
  }
}

void GamePopupManager::Close() {
  GamePopupManager* m = s_instance.get();
  if (!m) return;
  while (!m->m_mem.empty() && !m->m_mem.back()) m->m_mem.pop_back();
  if (m->m_mem.empty()) return;
  GamePopupBase* top = m->m_mem.back().get();
  // Taken off before AfterRemove, which counts what is left, and before the callbacks, which may
  // then open the same class again.
  m->m_mem.pop_back();
  m->Remove(top);
  m->AfterRemove();
  // Copied: a callback may open another popup.
  auto callbacks = top->OnClose;
  for (auto& f : callbacks)
    if (f) f();
  // Comes last, so a callback can still reach the closed popup's members.
  platform::Destroy(top->gameObject());
}

void GamePopupManager::CloseWhere(const std::function<bool(GamePopupBase*)>& match) {
  GamePopupBase* found = nullptr;
  for (auto it = m_mem.rbegin(); it != m_mem.rend(); ++it) {
    if (GamePopupBase* p = it->get(); p && match(p)) {
      found = p;
      // A reverse iterator's base is one element further up. In a stack of A, B, C with the match
      // at B, it.base() is C and next(it).base() is B.
      m_mem.erase(std::next(it).base());
      break;
    }
  }
  if (found) Remove(found);
  AfterRemove();
  if (found) platform::Destroy(found->gameObject());
}

// Also closes what an OnClose callback opens along the way, since the count is taken anew each
// time.
void GamePopupManager::CloseAll() {
  while (OpenCount() > 0) Close();
}

void GamePopupManager::SetBackClose(bool enable) {
  if (GamePopupManager* m = s_instance.get()) m->m_backClose = enable;
}

int GamePopupManager::OpenCount() {
  GamePopupManager* m = s_instance.get();
  if (!m) return 0;
  return static_cast<int>(std::count_if(m->m_mem.begin(), m->m_mem.end(), [](const auto& p) { return p.get(); }));
}

GamePopupBase* GamePopupManager::Top() {
  GamePopupManager* m = s_instance.get();
  if (!m) return nullptr;
  for (auto it = m->m_mem.rbegin(); it != m->m_mem.rend(); ++it)
    if (GamePopupBase* p = it->get()) return p;
  return nullptr;
}

std::vector<std::string> GamePopupManager::StackIds() {
  std::vector<std::string> ids;
  if (GamePopupManager* m = s_instance.get())
    for (const auto& p : m->m_mem)
      if (GamePopupBase* popup = p.get()) ids.push_back(popup->TypeName());
  return ids;
}

bool GamePopupManager::Opening() {
  GamePopupBase* top = Top();
  return top && top->transform()->localScale().x < 0.999f;
}

GamePopupManager* GamePopupManager::Place(platform::GameObject* canvas) {
  platform::GameObject* layer = ui::Node("GamePopupManager", canvas, ui::Fill());
  auto* own = layer->AddComponent<platform::Canvas>();
  own->overrideSorting = true;
  own->sortingOrder = kSortingOrder;
  auto* manager = layer->AddComponent<GamePopupManager>();
  platform::Image* dim = ui::ImageNode("Fade", layer, ui::Fill(), "white", platform::Color::black());
  manager->fade = dim;
  manager->fadeClose = dim->gameObject()->AddComponent<platform::Button>();
  manager->AddTemplate<GameMessagePopup>(GameMessagePopup::MakeTemplate());
  return manager;
}

void GamePopupManager::CloseLocal() {
  // Holds for taps on the dim layer only; Close called from code ignores the flag.
  if (!m_backClose) return;
  // A message box that forbids closing from outside blocks the dim layer.
  if (auto* box = dynamic_cast<GameMessagePopup*>(Top()))
    if (platform::Image* block = box->backInputBlock.get(); block && block->raycastTarget) return;
  Close();
}

void GameMessagePopup::Init(const GameMessagePopupData& data) {
  if (platform::Text* t = title.get()) t->text = data.title;
  if (platform::Text* t = text.get()) t->text = WithLineBreaks(data.contents);
  _onOk = data.onOk;
  _onNo = data.onNo;
  // The block takes the taps around the box, and CloseLocal reads the same flag to refuse a tap.
  if (platform::Image* block = backInputBlock.get()) block->raycastTarget = !data.useBackClose;
  if (!data.isYN) {
    if (platform::Text* t = okText.get()) t->text = "Ok";
    if (platform::GameObject* no = noObject.get()) no->SetActive(false);
    // The single button sits in the middle of the bottom edge.
    if (platform::GameObject* ok = okObject.get())
      if (auto* rt = ok->GetComponent<platform::RectTransform>()) rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
  }
}

// The callback is copied first, so it stays alive even if _onOk is replaced while it runs.
void GameMessagePopup::OnOk() {
  if (auto f = _onOk) f();
  GamePopupBase::Close();
}

void GameMessagePopup::OnNo() {
  if (auto f = _onNo) f();
  GamePopupBase::Close();
}

platform::Template GameMessagePopup::MakeTemplate() {
  return platform::Template("GameMessagePopup", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("GameMessagePopup", parent);
    ui::PopupFrame(root, kBoxSize);
    auto* box = root->AddComponent<GameMessagePopup>();
    // Reaches well past the box on every side, over the dim layer.
    ui::Rect around = ui::Fill();
    around.size = {4096, 4096};
    // Made before the texts and buttons, so it lies beneath them and OK and No still take taps
    // while it blocks.
    platform::Image* block = ui::ImageNode("BackInputBlock", root, around, "", platform::Color::clear());
    block->raycastTarget = false;
    box->backInputBlock = block;
    // The texts show rich text as written by their callers.
    box->title = ui::TextNode("Title", root, ui::At(0.5f, 1, 0, -50, 640, 60), 34, platform::Color::white(),
                              platform::TextAnchor::MiddleCenter, true);
    box->text = ui::TextNode("Text", root, ui::At(0.5f, 0.5f, 0, 20, 640, 180), 30, platform::Color::white(),
                             platform::TextAnchor::MiddleCenter, true);
    platform::Ref<GameMessagePopup> self(box);
    platform::Button* ok = ui::ButtonNode("Ok", root, ui::At(0.5f, 0, -kButtonX, 70, 240, 80), "btn_green");
    ok->onClick.Add([self] {
      if (GameMessagePopup* b = self.get()) b->OnOk();
    });
    box->okObject = ok->gameObject();
    box->okText = ui::TextNode("Label", ok->gameObject(), ui::Fill(), 30);
    box->okText->text = "Ok";
    platform::Button* no = ui::ButtonNode("No", root, ui::At(0.5f, 0, kButtonX, 70, 240, 80), "btn_gray");
    no->onClick.Add([self] {
      if (GameMessagePopup* b = self.get()) b->OnNo();
    });
    ui::TextNode("Label", no->gameObject(), ui::Fill(), 30)->text = "No";
    box->noObject = no->gameObject();
    return root;
  });
}

/*
 * Lays out a row of tab buttons and animates the change of selection. Setup places everything at
 * once; a click goes through OnTabClicked to the Animation coroutine, which tweens to the same
 * layout. isPlaying blocks further clicks until the tweens end or the component is disabled.
 */
#include "shell/widgets/TabBase.h"

#include <stdexcept>

#include "core/TimeContainer.h"
#include "platform/ui/RectTransform.h"
#include "shell/tween/CC.h"

using namespace platform;

void TabBase::Start() { Setup(0); }

void TabBase::OnDisable() { isPlaying = false; }

Vector2 TabBase::SizeOf(Button* tab, bool selected) const {
  // The selected tab takes unActiveSize, the others activeSize; a TabChild on the tab overrides
  // the shared sizes.
  if (TabChild* child = tab->GetComponent<TabChild>()) return selected ? child->unActiveSize : child->activeSize;
  return selected ? unActiveSize : activeSize;
}

void TabBase::Setup(int idx) {
  m_currentIdx = idx;
  float x = space + initialSpace;
  for (std::size_t i = 0; i < tabList.size(); ++i) {
    Button* tab = tabList[i].get();
    if (!tab) continue;
    const bool selected = static_cast<int>(i) == idx;
    tab->SetInteractable(!selected);
    const Vector2 size = SizeOf(tab, selected);
    if (auto* rt = dynamic_cast<RectTransform*>(tab->transform())) {
      rt->SetSizeDelta(size);
      rt->SetAnchoredPosition({x, 0});
    }
    // With space 10, initialSpace 5 and tabs 100 wide, the tabs start at x 15, 125 and 235. Null
    // entries take no room but keep their index.
    x += size.x + space;
  }
}

void TabBase::BindTabs() {
  for (const auto& ref : tabList)
    if (Button* tab = ref.get()) tab->onClick.Add([this, tab] { OnTabClicked(tab); });
}

void TabBase::OnTabClicked(Button* button) {
  if (isPlaying) return;
  int idx = -1;
  for (std::size_t i = 0; i < tabList.size(); ++i)
    if (tabList[i].get() == button) idx = static_cast<int>(i);
  if (idx < 0)
    throw std::invalid_argument(std::string("없는 버튼을 이벤트로 넘김. name : ") +
                                (button ? button->gameObject()->name() : std::string()));
  if (idx == m_currentIdx) return;  // nothing to animate
  isPlaying = true;
  StartCoroutine(Animation(idx));
}

Routine TabBase::Animation(int idx) {
  if (idx == m_currentIdx) {
    isPlaying = false;
    co_return;
  }
  isPlaying = true;
  // Runs before m_currentIdx changes, so the previous tab can still be read there.
  OnClickedStartEvent(idx);
  m_currentIdx = idx;
  float x = space + initialSpace;
  Coroutine lastMove;
  for (std::size_t i = 0; i < tabList.size(); ++i) {
    Button* tab = tabList[i].get();
    if (!tab) continue;
    const bool selected = static_cast<int>(i) == idx;
    tab->SetInteractable(!selected);
    const Vector2 size = SizeOf(tab, selected);
    CC::ChangeUISize(tab, size, TimeContainer(time));
    lastMove = CC::MoveUI(tab, Vector2{x, 0}, TimeContainer(time));
    x += size.x + space;
  }
  // All tweens get the same duration, so waiting for the last move covers the others.
  co_await lastMove;
  isPlaying = false;
  OnClickedEndEvent(m_currentIdx);
}

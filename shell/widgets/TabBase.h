#pragma once
// A tab bar: the selected tab takes its own size and is not clickable, the
// others are clickable; a change of tab tweens every tab's size and place.
//
// isPlaying is set only while a change of tab animates and is cleared on every
// way out (no change, an unknown button, the bar switched off mid-animation),
// so the bar never stays locked.

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Selectable.h"

// Sizes of one tab in place of the bar's.
class TabChild : public platform::Behaviour {
 public:
  platform::Vector2 activeSize{167, 57};
  platform::Vector2 unActiveSize{150, 45};
};

class TabBase : public platform::Behaviour {
 public:
  float initialSpace = 0;
  platform::Vector2 unActiveSize{167, 57};  // the selected tab
  platform::Vector2 activeSize{150, 45};    // the others
  float space = 5;
  float time = 0.2f;
  std::vector<platform::Ref<platform::Button>> tabList;
  int m_currentIdx = 0;
  bool isPlaying = false;

  virtual void OnClickedStartEvent(int /*idx*/) {}
  virtual void OnClickedEndEvent(int /*idx*/) {}

  void Start() override;
  void OnDisable() override;
  void Setup(int idx);
  // Ignored while a change animates. A button not in tabList raises
  // std::invalid_argument "없는 버튼을 이벤트로 넘김. name : " + its name.
  void OnTabClicked(platform::Button* button);
  platform::Routine Animation(int idx);

  // Binds OnTabClicked to every tab's click.
  void BindTabs();

 private:
  platform::Vector2 SizeOf(platform::Button* tab, bool selected) const;
};

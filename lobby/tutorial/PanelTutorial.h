#pragma once
// The popup "Tutorial": a game's guide as picture pages the player swipes
// through, with a page indicator. The pictures are the guide texture set the
// client holds per game code and language (pages "PAGE_0", "PAGE_1", ...).

#include "core/DataAssets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "shell/popup/PopupManager.h"
#include "shell/ui/InputComponents.h"

class ItemTutorial : public platform::Behaviour {
 public:
  platform::Ref<platform::RawImage> mainTex;
  platform::Ref<platform::GameObject> loading;
  platform::Ref<EventMask> mask;
};

class PanelTutorial : public Popup<TextureItemObj> {
 public:
  static constexpr float kPageWidth = 900, kPageHeight = 600;

  platform::Ref<platform::RectTransform> contents;
  platform::Ref<platform::ScrollRect> view;
  float width = 866;
  bool isMove = false;
  float moveTime = 0.1f;
  platform::Ref<platform::ScrollSnap> scrollSnap;
  platform::Template pageTemplate;
  platform::Template indicatorTemplate;
  platform::Ref<platform::Transform> pageParent;

  PanelTutorial();
  void Initialize(TextureItemObj info) override;
  // Moves the strip to page (from 0) over moveTime seconds.
  void OnPage(int page);

  // PanelTutorial.Initialize with the guide set of gameCode on the panel of
  // popup, if it has one (an empty set when the game has none); false when
  // the object carries no panel.
  static bool InitOn(platform::GameObject* popup, const std::string& gameCode);

 private:
  platform::Routine MoveRoutine(int page);
};

// Builds the popup "Tutorial" under parent.
platform::GameObject* BuildTutorialPopup(platform::Transform* parent);

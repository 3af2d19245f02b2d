#pragma once
// Small components the layouts attach for taps, drags and text-driven sizes.

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"

// A tap on a list item that does not count when it ends a drag. Drags are
// passed on to the surrounding scroll view so the list still scrolls.
class DragItemUGUI : public platform::Behaviour,
                     public platform::IInitializePotentialDragHandler,
                     public platform::IBeginDragHandler,
                     public platform::IDragHandler,
                     public platform::IEndDragHandler,
                     public platform::IPointerClickHandler {
 public:
  platform::Event<> OnClick;
  bool isDrag = false;

  // The nearest scroll view among the parents, looked up on first use.
  platform::ScrollRect* ScrollRect();

  void OnInitializePotentialDrag(platform::PointerEventData& data) override;
  void OnBeginDrag(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;
  void OnEndDrag(platform::PointerEventData& data) override;
  void OnPointerClick(platform::PointerEventData& data) override;

 private:
  platform::Ref<platform::ScrollRect> _scrollRect;
  bool looked_ = false;
};

// A press and release on the object's collider (through the main camera).
class SpriteOnClick : public platform::Behaviour {
 public:
  platform::Event<> onClickEvent;
  void Update() override;

 private:
  bool UnderPointer() const;
  bool pressed_ = false;
};

// Closes on the next release of the primary button or touch anywhere.
class MouseDownEventChecker : public platform::Behaviour {
 public:
  platform::Event<> onClickEvent;
  void SetActivate() { gameObject()->SetActive(true); }
  void Update() override;
};

// Accepts touches only inside the mask's rectangle (screen point compared
// with the anchored rectangle directly).
class EventMask : public platform::Behaviour, public platform::ICanvasRaycastFilter {
 public:
  platform::Ref<platform::RectTransform> mask;
  bool IsRaycastLocationValid(platform::Vector2 sp, const platform::Camera* eventCamera) override;
};

// Enables the object's box collider when it starts.
class ForceColliderOn : public platform::Behaviour {
 public:
  void Start() override;
};

// Opens the link under a click on its rich-text label in the system browser;
// only http and https addresses are opened.
class TMProHyperLink : public platform::Behaviour, public platform::IPointerClickHandler {
 public:
  platform::Ref<platform::RichTextLabel> m_TextMeshPro;
  platform::Ref<platform::Camera> m_Camera;
  platform::Ref<platform::Canvas> m_Canvas;

  void Start() override;
  void OnPointerClick(platform::PointerEventData& data) override;
  // Whether the address may be opened: http or https with a host, and no
  // space or control character (wire::MayOpenLink).
  static bool IsOpenableLink(const std::string& address);
};

// Keeps a rectangle as tall as a label's rendered text plus delta; the width
// stays the one taken at start.
class TextHeightUpdater : public platform::Behaviour {
 public:
  platform::Ref<platform::RichTextLabel> target;
  platform::Ref<platform::RectTransform> rect;
  platform::Vector2 size;
  float delta = 0;

  void Start() override;
  void Update() override;
};

// Data only: where a sprite came from.
class SaveSpriteName : public platform::Behaviour {
 public:
  std::string spriteName;
  std::string atlasName;
  std::string type;
  int overlap = 0;
};

// A marker component without behaviour.
class Main : public platform::Behaviour {};

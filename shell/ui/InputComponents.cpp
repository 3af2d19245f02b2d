/*
 * Turns pointer, touch and text state into taps, scroll drags, opened links and rectangle sizes.
 * The drag item, the mask and the link label answer calls from the UI event system, while the
 * sprite click, the release watcher and the height updater poll in Update. The components share no
 * state with each other. References are checked at each use, so an unset one skips its step, and
 * an unset mask accepts every point.
 */
#include "shell/ui/InputComponents.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Log.h"
#include "platform/services/Device.h"
#include "platform/ui/Input.h"
#include "platform/ui/Physics.h"
#include "wire/lobby/LobbyLinks.h"

using namespace platform;

// ---- DragItemUGUI -----------------------------------------------------------

ScrollRect* DragItemUGUI::ScrollRect() {
  if (!looked_) {
    // Set before the search so that a miss is remembered too and the parents are walked only once.
    // An item moved under another scroll view later keeps passing drags to the first one.
    looked_ = true;
    if (GameObject* parent = gameObject()->parent())
      _scrollRect = parent->GetComponentInParent<platform::ScrollRect>(true);
  }
  return _scrollRect.get();
}

void DragItemUGUI::OnInitializePotentialDrag(PointerEventData& data) {
  if (auto* s = ScrollRect()) s->OnInitializePotentialDrag(data);
}

void DragItemUGUI::OnBeginDrag(PointerEventData& data) {
  isDrag = true;
  if (auto* s = ScrollRect()) s->OnBeginDrag(data);
}

void DragItemUGUI::OnDrag(PointerEventData& data) {
  if (auto* s = ScrollRect()) s->OnDrag(data);
}

void DragItemUGUI::OnEndDrag(PointerEventData& data) {
  isDrag = false;
  if (auto* s = ScrollRect()) s->OnEndDrag(data);
}

void DragItemUGUI::OnPointerClick(PointerEventData& /*data*/) {
  // The flag is cleared in OnEndDrag, so the click of a drag's release is dropped only if it
  // arrives before OnEndDrag.
  if (!isDrag) OnClick.Invoke();
}

// ---- SpriteOnClick ----------------------------------------------------------

bool SpriteOnClick::UnderPointer() const {
  Camera* cam = Camera::main();
  if (!cam) return false;
  Vector3 mouse = Input::mousePosition();
  Ray ray = cam->ScreenPointToRay(mouse);
  // The nearest collider under the pointer decides, 3D first, then 2D.
  auto hits = Physics::RaycastAll(ray);
  // One 3D hit settles the answer, even when it belongs to another object; 2D colliders count only
  // if the ray meets no 3D collider.
  if (!hits.empty()) return hits.front().collider && hits.front().collider->gameObject() == gameObject();
  auto hits2d = Physics2D::GetRayIntersectionAll(ray);
  if (!hits2d.empty()) return hits2d.front().collider && hits2d.front().collider->gameObject() == gameObject();
  return false;
}

void SpriteOnClick::Update() {
  if (Input::GetMouseButtonDown(0)) pressed_ = UnderPointer();
  if (Input::GetMouseButtonUp(0)) {
    bool fire = pressed_ && UnderPointer();
    // Cleared on each release, wherever it happens, so a press on the object released elsewhere
    // cannot pair with a later release. Press and release within one frame still fire, as both
    // checks run in order.
    pressed_ = false;
    if (fire) onClickEvent.Invoke();
  }
}

// ---- MouseDownEventChecker --------------------------------------------------

void MouseDownEventChecker::Update() {
  bool released = Input::GetMouseButtonUp(0);
  for (const Touch& t : Input::touches())
    if (t.phase == TouchPhase::Ended) released = true;
  if (!released) return;
  // Hidden before the event, so a listener that calls SetActivate leaves the object shown. Several
  // touches ending in one frame raise the event once.
  gameObject()->SetActive(false);
  onClickEvent.Invoke();
}

// ---- EventMask --------------------------------------------------------------

bool EventMask::IsRaycastLocationValid(Vector2 sp, const Camera* /*eventCamera*/) {
  RectTransform* m = mask.get();
  if (!m) return true;  // no mask set: no restriction
  Vector2 p = m->anchoredPosition();
  Rect r = m->rect();
  float hw = r.width / 2.0f, hh = r.height / 2.0f;
  // The rectangle is taken as centred on the anchored position, edges included: at (100, 50) with
  // size 40 × 20 it accepts x from 80 to 120 and y from 40 to 60.
  return p.x - hw <= sp.x && sp.x <= p.x + hw && p.y - hh <= sp.y && sp.y <= p.y + hh;
}

// ---- ForceColliderOn --------------------------------------------------------

void ForceColliderOn::Start() {
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(true);
}

// ---- TMProHyperLink ---------------------------------------------------------

void TMProHyperLink::Start() {
  // The main camera stays only when no canvas is found above; an overlay canvas is hit-tested with
  // a null camera, any other with its own world camera.
  m_Camera = Camera::main();
  m_Canvas = gameObject()->GetComponentInParent<Canvas>(true);
  if (Canvas* canvas = m_Canvas.get())
    m_Camera = canvas->renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : canvas->worldCamera.get();
  m_TextMeshPro = GetComponent<RichTextLabel>();
  if (auto* label = m_TextMeshPro.get()) label->ForceMeshUpdate();
}

// The one check of every opener of the client: http or https with a host.
bool TMProHyperLink::IsOpenableLink(const std::string& address) { return wire::MayOpenLink(address); }

void TMProHyperLink::OnPointerClick(PointerEventData& data) {
  RichTextLabel* label = m_TextMeshPro.get();
  if (!label) return;
  int index = label->FindIntersectingLink(data.position, m_Camera.get());
  if (index < 0) return;
  auto links = label->links();
  if (index >= static_cast<int>(links.size())) return;
  const std::string& address = links[static_cast<std::size_t>(index)].id;
  if (!IsOpenableLink(address)) {
    // The message leaves the address out, so text taken from a label does not reach the log.
    Log::Warning("A link that is not an http or https address was not opened");
    return;
  }
  Device::OpenURL(address);
}

// ---- TextHeightUpdater ------------------------------------------------------

void TextHeightUpdater::Start() {
  if (auto* r = rect.get()) size = r->sizeDelta();
}

void TextHeightUpdater::Update() {
  RichTextLabel* label = target.get();
  RectTransform* r = rect.get();
  // An empty label keeps the last height instead of shrinking the rectangle to delta.
  if (!label || !r || label->text.empty()) return;
  size.y = label->renderedHeight() + delta;
  r->SetSizeDelta({size.x, size.y});
}

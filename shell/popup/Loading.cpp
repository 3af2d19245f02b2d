/*
 * Shows and hides the loading overlay with a timeout, switches user input on and off, and builds
 * the two connection-error popups. Each start of the overlay replaces the earlier callback and
 * timer, and a timeout runs the callback before hiding the overlay through Off. The popups share
 * one layout whose buttons send "Close" or "ReTry" to the handler on the popup's root; they differ
 * in what a retry starts outside the login scene.
 */
#include "shell/popup/Loading.h"

#include <typeindex>

#include "core/ResourceContainer.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"
#include "shell/scene/ShellLinks.h"
#include "shell/text/StringKey.h"
#include "shell/ui/UiBuild.h"

using namespace platform;

GameObject* Loading::Spinner() const {
  // The spinner is whatever object is the first child, so the order of children in the layout
  // matters.
  auto* t = transform();
  return t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}

void Loading::StartTimeout(float sec) {
  StartChain(this).Wait(sec).Call([this] {
    if (m_fail) {
      // Runs a copy, because a callback that calls On or Off assigns m_fail and would otherwise
      // destroy the function while it runs.
      auto fail = m_fail;
      fail();
    }
    Loading::Off();
  });
}

void Loading::On(float sec, std::function<void()> fail) {
  Loading* self = Instance();
  if (!self) return;
  if (GameObject* spinner = self->Spinner()) spinner->SetActive(true);
  self->gameObject()->SetActive(true);
  self->m_fail = std::move(fail);
  // Must come before StartTimeout, or it would stop the new timer as well. The callback of an
  // earlier call is dropped without being run.
  self->StopAllCoroutines();
  self->StartTimeout(sec);
}

void Loading::DelayOn(float sec, std::function<void()> fail) {
  Loading* self = Instance();
  if (!self) return;
  // The overlay object is active at once, and only its spinner waits. Both chains start now, so
  // with sec at 5 the spinner appears after 1 second and the timeout comes at 5, not 6.
  if (GameObject* spinner = self->Spinner()) spinner->SetActive(false);
  self->gameObject()->SetActive(true);
  self->m_fail = std::move(fail);
  self->StopAllCoroutines();
  StartChain(self).Wait(1.0f).Call([self] {
    // The overlay may have been hidden during that second; its spinner is then left off.
    if (self->isActiveAndEnabled())
      if (GameObject* spinner = self->Spinner()) spinner->SetActive(true);
  });
  self->StartTimeout(sec);
}

void Loading::Off() {
  Loading* self = Instance();
  if (!self) return;
  // Drops the callback without running it, so finishing in time never reports a failure.
  self->m_fail = nullptr;
  self->gameObject()->SetActive(false);
}

void Loading::OnForErrorHandle(float sec, std::function<void()> fail) {
  Loading* self = Instance();
  if (!self) return;
  // The spinner is not touched here, so it keeps the state that the last On or DelayOn gave it.
  self->gameObject()->SetActive(true);
  self->m_fail = std::move(fail);
  self->StopAllCoroutines();
  StartChain(self).Wait(sec).Call([self] { self->gameObject()->SetActive(false); });
}

bool Loading::IsShown() {
  Loading* self = Instance();
  return self && self->gameObject()->activeInHierarchy();
}

bool Loading::IsSpinnerShown() {
  Loading* self = Instance();
  GameObject* spinner = self ? self->Spinner() : nullptr;
  // activeSelf is the spinner's own flag and can stay true under a hidden overlay, hence the
  // IsShown test as well.
  return IsShown() && spinner && spinner->activeSelf();
}

void InputBlocker::Block() {
  // Blocks are not counted: a single Release enables input again after any number of them.
  if (auto* self = Instance(); self && self->eventSystem) self->eventSystem->SetEnabled(false);
}

void InputBlocker::Release() {
  if (auto* self = Instance(); self && self->eventSystem) self->eventSystem->SetEnabled(true);
}

void InputBlocker::BlockInput(float time) {
  Block();
  StartChain().Wait(time).Call([] { Release(); });
}

void InputBlocker::SetUIInput(bool input) {
  // A scene without a registry, or without the layer, has nothing to switch.
  if (!ResourceContainer::IsExist()) return;
  const ResourceContainer::TypeTable* table = ResourceContainer::GetAllByID("WorldUIInputBlock");
  if (!table) return;
  // The table is keyed by type, which is what allows the static_cast to Image below.
  auto it = table->find(std::type_index(typeid(Image)));
  if (it == table->end()) return;
  // The layer works the opposite way to input: it catches pointer events while input is false and
  // lets them through while it is true.
  if (auto* image = static_cast<Image*>(it->second.get())) image->raycastTarget = !input;
}

namespace {
bool InLoginScene() {
  Scene* active = SceneManager::GetActiveScene();
  return active && active->name() == "Login";
}
}  // namespace

NetworkConnectError::NetworkConnectError() {
  // These names must match the method strings in BuildConnectionError, since its buttons reach the
  // handler only by name.
  RegisterMessage("Close", [this] { Close(); });
  RegisterMessage("ReTry", [this] { ReTry(); });
}

void NetworkConnectError::Close() {
  if (auto* pm = PopupManager::Instance()) pm->Close("NetworkConnectError");
}

void NetworkConnectError::ReTry() {
  // Closes first, so the popup is already dismissed when the retry begins.
  Close();
  if (InLoginScene())
    ShellLinks::Call(ShellLinks::RestartLogin);
  else if (ShellLinks::GetConnectInfo)
    ShellLinks::GetConnectInfo(cGlobalInfos::_g_strLoginID);
}

NetworkDownloadError::NetworkDownloadError() {
  RegisterMessage("Close", [this] { Close(); });
  RegisterMessage("ReTry", [this] { ReTry(); });
}

void NetworkDownloadError::Close() {
  // The name must equal the id this popup is registered under below.
  if (auto* pm = PopupManager::Instance()) pm->Close("NetworkDownloadError");
}

void NetworkDownloadError::ReTry() {
  Close();
  if (InLoginScene())
    ShellLinks::Call(ShellLinks::RestartLogin);
  else
    ShellLinks::Call(ShellLinks::RetryGameLobbyEntry);
}

namespace {

// The connection-error layout: the retry question, then Close and ReTry
// buttons calling the handler of the popup by name.
template <class Handler>
GameObject* BuildConnectionError(const char* id, Transform* parent) {
  GameObject* root = GameObject::Create(id, parent);
  ui::PopupFrame(root, {720, 400});
  // The handler sits on the root because the buttons send their messages to that object.
  root->AddComponent<Handler>();
  ui::KeyTextNode("Title", root, ui::At(0.5f, 1, 0, -50, 640, 60), 34, "INDO_COMMON_NOTICE");
  ui::KeyTextNode("Message", root, ui::At(0.5f, 0.5f, 0, 20, 640, 180), 30, "M_RETRY_JOIN_SERVER");
  // The message asks whether to try again: no closes, yes retries.
  const struct {
    const char* method;
    const char* label;
    const char* sprite;
    float x;
  } buttons[] = {{"Close", "T_NO", "btn_gray", -150}, {"ReTry", "T_YES", "btn_green", 150}};
  for (const auto& b : buttons) {
    Button* button = ui::ButtonNode(std::string("Button") + b.method, root, ui::At(0.5f, 0, b.x, 70, 240, 80), b.sprite);
    ui::KeyTextNode("Label", button->gameObject(), ui::Fill(), 30, b.label);
    // The weak reference makes a click after the popup is gone do nothing. The method pointer is a
    // string literal, so it stays valid after the buttons array goes out of scope.
    button->onClick.Add([root = Ref<GameObject>(root), method = b.method] {
      if (GameObject* r = root.get()) r->SendMessage(method);
    });
  }
  return root;
}

}  // namespace

void RegisterConnectionErrorPopups() {
  PopupRegistry::Register("NetworkConnectError", [](Transform* parent) {
    return BuildConnectionError<NetworkConnectError>("NetworkConnectError", parent);
  });
  PopupRegistry::Register("NetworkDownloadError", [](Transform* parent) {
    return BuildConnectionError<NetworkDownloadError>("NetworkDownloadError", parent);
  });
}

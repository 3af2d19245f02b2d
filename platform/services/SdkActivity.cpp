/*
 * Carries answers from any thread to scene objects through the main thread's queue. The fake
 * records each call and may send a prepared answer down that same path.
 */
#include "platform/services/SdkActivity.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/MainThread.h"

namespace platform {

AndroidActivity& AndroidActivity::Get() {
  MainThread::Install();
  return SdkSlot<AndroidActivity>::Get();
}

void AndroidActivity::DeliverAnswer(std::string object, std::string method, std::string text) {
  // The closure owns its strings, since it outlives this call; the object is looked up only at
  // delivery.
  MainThread::Post([object = std::move(object), method = std::move(method), text = std::move(text)] {
    GameObject* target = GameObject::Find(object);
    if (!target) {
      // The text is not logged: answers carry tokens and numbers.
      Log::Warning("Android answer " + method + " for missing object " + object + " dropped");
      return;
    }
    target->SendMessage(method, Value(text));
  });
}

void FakeAndroidActivity::Record(std::string_view method, std::optional<std::string> arg) {
  calls.push_back({std::string(method), std::move(arg)});
  // The stored answer is copied, so it serves later calls too.
  if (auto it = answers_.find(method); it != answers_.end())
    DeliverAnswer(it->second.object, it->second.method, it->second.text);
}

}  // namespace platform

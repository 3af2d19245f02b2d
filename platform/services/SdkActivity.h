#pragma once
// The Android activity bridge: the app's Android side, called by method name
// with zero or one text argument. It answers later by naming a scene object
// and one of its methods with one text; answers are queued and delivered on
// the main thread in the next frame as
// GameObject::Find(object)->SendMessage(method, text).
// Off Android there is no activity: `available()` is false and calls do nothing.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/SdkSlot.h"

namespace platform {

class AndroidActivity {
 public:
  virtual ~AndroidActivity() = default;
  // Whether the activity handle exists.
  virtual bool available() const { return false; }
  virtual void Call(std::string_view /*method*/) {}
  virtual void Call(std::string_view /*method*/, std::string_view /*arg*/) {}

  // Thread-safe: queues an answer for delivery on the main thread. An answer
  // for an object that does not exist, or is inactive, is dropped with a warning.
  static void DeliverAnswer(std::string object, std::string method, std::string text);

  // Also makes sure answers are drained each frame (call on the main thread).
  static AndroidActivity& Get();
  static void Set(std::shared_ptr<AndroidActivity> a) { SdkSlot<AndroidActivity>::Set(std::move(a)); }
  static void ResetForTests() { SdkSlot<AndroidActivity>::Reset(); }
};

// Records every call; can answer calls of a given method with a given answer.
class FakeAndroidActivity : public AndroidActivity {
 public:
  struct CallRecord {
    std::string method;
    std::optional<std::string> arg;
    bool operator==(const CallRecord&) const = default;
  };
  struct Answer {
    std::string object;
    std::string method;
    std::string text;
  };

  bool available() const override { return available_; }
  void Call(std::string_view method) override { Record(method, std::nullopt); }
  void Call(std::string_view method, std::string_view arg) override { Record(method, std::string(arg)); }

  void SetAvailable(bool available) { available_ = available; }
  // Every later call of `method` is answered with `answer`.
  void AnswerCalls(std::string method, Answer answer) { answers_[std::move(method)] = std::move(answer); }

  std::vector<CallRecord> calls;

 private:
  void Record(std::string_view method, std::optional<std::string> arg);
  bool available_ = true;
  std::map<std::string, Answer, std::less<>> answers_;
};

}  // namespace platform

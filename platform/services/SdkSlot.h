#pragma once
// The process-wide instance of a stand-in service: the do-nothing default of
// this build unless a test or the app installs another. Main thread only.

#include <memory>

namespace platform {

template <class Service>
class SdkSlot {
 public:
  static Service& Get() {
    auto& s = slot();
    if (!s) s = std::make_shared<Service>();
    return *s;
  }
  static void Set(std::shared_ptr<Service> service) { slot() = std::move(service); }
  static void Reset() { slot().reset(); }

 private:
  static std::shared_ptr<Service>& slot() {
    static std::shared_ptr<Service> instance;
    return instance;
  }
};

// The text every default stand-in answers with.
inline constexpr const char* kNotAvailable = "not available";

}  // namespace platform

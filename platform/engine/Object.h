#pragma once
// Base of engine objects (scene objects and components) and the handle that
// reads as absent once its target is destroyed.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace platform {

namespace detail {
struct Life {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object() : life_(std::make_shared<detail::Life>()) {}
  virtual ~Object() { life_->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<detail::Life>& life() const { return life_; }
  // Set once Destroy was called; the object goes at the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }

 private:
  friend struct EngineAccess;
  std::shared_ptr<detail::Life> life_;
  bool destroyRequested_ = false;
};

// A handle to an object or component. It reads as absent (converts to false,
// get() gives null) once the target was destroyed, as when its scene unloads.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? static_cast<const Object*>(p)->life() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}

  T* get() const noexcept { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const noexcept { return get(); }
  T& operator*() const noexcept { return *get(); }
  explicit operator bool() const noexcept { return get() != nullptr; }
  bool operator==(const Ref& o) const noexcept { return get() == o.get(); }
  bool operator==(std::nullptr_t) const noexcept { return get() == nullptr; }
  bool operator==(const T* p) const noexcept { return get() == p; }
  void reset() noexcept {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<detail::Life> life_;
};

}  // namespace platform

#pragma once
// A small type-erased value: the one argument of a call by name.

#include <any>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

class Value {
 public:
  Value() = default;
  Value(const char* text) : any_(std::string(text)) {}
  template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, Value>>>
  Value(T&& value) : any_(std::forward<T>(value)) {}

  bool empty() const { return !any_.has_value(); }
  template <class T> bool is() const { return any_.type() == typeid(T); }
  // Throws std::bad_any_cast when the value holds another type.
  template <class T> const T& as() const { return std::any_cast<const T&>(any_); }
  template <class T> T value_or(T fallback) const {
    if (const T* p = std::any_cast<T>(&any_)) return *p;
    return fallback;
  }
  const std::any& any() const { return any_; }

 private:
  std::any any_;
};

}  // namespace platform

#pragma once
// A multicast event: listeners are added with a token and removed by it.
// Listeners may add or remove listeners while the event is raised.

#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    int token = ++lastToken_;
    handlers_.push_back({token, std::move(handler)});
    return token;
  }
  void Remove(int token) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if (it->first == token) {
        handlers_.erase(it);
        return;
      }
  }
  void Invoke(Args... args) const {
    auto copy = handlers_;
    for (auto& [token, handler] : copy)
      if (handler) handler(args...);
  }
  void Clear() { handlers_.clear(); }
  std::size_t size() const { return handlers_.size(); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastToken_ = 0;
};

}  // namespace platform

#pragma once
// A multicast event: listeners are added with a token and removed by it.
// Listeners may add or remove listeners while the event is raised: one added
// waits for the next time, one removed is not called any more (its owner may
// be gone). The event itself may go while it is raised.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // A copy has listeners of its own.
  Event(const Event& o) : lastToken_(o.lastToken_) {
    for (auto& e : o.handlers_) handlers_.push_back(std::make_shared<Entry>(*e));
  }
  Event& operator=(const Event& o) {
    if (this != &o) *this = Event(o);
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  int Add(Handler handler) {
    int token = ++lastToken_;
    handlers_.push_back(std::make_shared<Entry>(Entry{token, std::move(handler), false}));
    return token;
  }
  void Remove(int token) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if ((*it)->token == token) {
        (*it)->removed = true;
        handlers_.erase(it);
        return;
      }
  }
  void Invoke(Args... args) const {
    auto copy = handlers_;  // the entries outlive the event while they run
    for (auto& e : copy)
      if (!e->removed && e->handler) e->handler(args...);
  }
  void Clear() {
    for (auto& e : handlers_) e->removed = true;
    handlers_.clear();
  }
  std::size_t size() const { return handlers_.size(); }

 private:
  struct Entry {
    int token = 0;
    Handler handler;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> handlers_;
  int lastToken_ = 0;
};

}  // namespace platform

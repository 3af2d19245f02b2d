#pragma once
// The links between subsystems: an earlier subsystem declares a hook that a
// later one fills (a std::function with a name). Every hook registers itself
// under its owner (the links struct) and its own name when the program starts,
// so each links struct can list its hooks and whether each is filled, and the
// app can find every hook left empty, without a hand-kept list.
//
// Inside a links struct:
//   struct SceneLinks {
//     HOOKS_OF(SceneLinks);
//     HOOK(LoadDone, bool());
//   };
// A hook reads, calls and assigns as the std::function it is.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct HookState {
  std::string owner;
  std::string name;
  bool filled = false;

  std::string qualified() const { return owner + "::" + name; }
};

class HookBase {
 public:
  HookBase(const char* owner, const char* name);
  HookBase(const HookBase&) = delete;
  HookBase& operator=(const HookBase&) = delete;

  const char* owner() const { return owner_; }
  const char* name() const { return name_; }
  virtual bool filled() const = 0;
  virtual void clear() = 0;

  // Every hook of the program, in registration order.
  static std::vector<HookState> All();
  // The hooks of one owner, in declaration order.
  static std::vector<HookState> Of(std::string_view owner);
  // Empties every hook of one owner.
  static void ClearAll(std::string_view owner);
  // Empties every hook of the program (tests of the assembled client).
  static void ClearEveryHook();

 protected:
  ~HookBase() = default;

 private:
  const char* owner_;
  const char* name_;
};

template <class Signature>
class Hook final : public std::function<Signature>, public HookBase {
 public:
  Hook(const char* owner, const char* name) : HookBase(owner, name) {}
  using std::function<Signature>::operator=;
  using std::function<Signature>::operator();

  bool filled() const override { return static_cast<bool>(static_cast<const std::function<Signature>&>(*this)); }
  void clear() override { std::function<Signature>::operator=(nullptr); }
};

// Names the links struct its hooks register under, and gives it Hooks() (its
// hooks and whether each is filled) and ClearHooks().
#define HOOKS_OF(Owner)                                                             \
  static constexpr const char* kHooksOwner = #Owner;                                \
  static std::vector<HookState> Hooks() { return HookBase::Of(kHooksOwner); }      \
  static void ClearHooks() { HookBase::ClearAll(kHooksOwner); }

// One hook: its name, then its signature.
#define HOOK(Name, ...) static inline ::Hook<__VA_ARGS__> Name{kHooksOwner, #Name}

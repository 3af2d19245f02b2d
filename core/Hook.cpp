#include "core/Hook.h"

namespace {

// Hooks register during static initialisation, from any translation unit, so
// the list is made on first use. Hooks live for the whole process and are
// never removed.
std::vector<HookBase*>& Registry() {
  static std::vector<HookBase*>* all = new std::vector<HookBase*>();
  return *all;
}

HookState StateOf(const HookBase& hook) { return {hook.owner(), hook.name(), hook.filled()}; }

}  // namespace

HookBase::HookBase(const char* owner, const char* name) : owner_(owner), name_(name) { Registry().push_back(this); }

std::vector<HookState> HookBase::All() {
  std::vector<HookState> out;
  out.reserve(Registry().size());
  for (const HookBase* hook : Registry()) out.push_back(StateOf(*hook));
  return out;
}

std::vector<HookState> HookBase::Of(std::string_view owner) {
  std::vector<HookState> out;
  for (const HookBase* hook : Registry())
    if (owner == hook->owner()) out.push_back(StateOf(*hook));
  return out;
}

void HookBase::ClearAll(std::string_view owner) {
  for (HookBase* hook : Registry())
    if (owner == hook->owner()) hook->clear();
}

void HookBase::ClearEveryHook() {
  for (HookBase* hook : Registry()) hook->clear();
}

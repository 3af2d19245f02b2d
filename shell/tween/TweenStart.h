#pragma once
// Inside the tween library: starting a tween routine on its host.

#include "shell/tween/CC.h"

namespace cc_detail {

// Not an engine component (renderers, canvas groups, audio sources, canvases
// and cameras host no routines of the tween library).
bool IsScriptBehaviour(const platform::Component* component);
// The first script behaviour on the object, or null.
platform::Behaviour* FirstScriptBehaviour(const platform::GameObject* object);

template <class V, class T, class End, class Start, class Set, class Lerp>
platform::Coroutine StartTween(platform::Behaviour* host, T target, End end, Start start, Set set, Lerp lerp,
                               TimeContainer tc, TweenCurve curve, std::function<void()> callback = {}) {
  if (!host || !target) return {};
  return host->StartCoroutine(Tween<T, V>(std::move(target), std::move(end), std::move(start), std::move(set),
                                          std::move(lerp), std::move(tc), std::move(curve), std::move(callback)));
}

}  // namespace cc_detail

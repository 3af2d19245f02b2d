// Alpha, colour, fill, number and volume tweens, blinks and twinkles.

#include <cctype>
#include <charconv>

#include "core/NumberUtil.h"
#include "platform/media/Audio.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Widgets.h"
#include "shell/tween/CC.h"
#include "shell/tween/TweenStart.h"
#include "shell/ui/UGUIUtil.h"

using platform::Behaviour;
using platform::Color;
using platform::Coroutine;
using platform::Graphic;
using platform::Ref;
using platform::Routine;
using namespace cc_detail;

namespace {

// The callables from here on are the pieces that every overload hands to StartTween: a function
// for the end value, a function for the start value, a setter and one of these interpolators.
// Fading a sprite differs from fading a graphic only in which pieces are chosen.
const auto kClampedF = [](float a, float b, float w) { return platform::Mathf::Lerp(a, b, w); };
const auto kClampedC = [](Color a, Color b, float w) { return Color::Lerp(a, b, w); };

// The end value travels as a callable, even when it is a constant. The capture is by value because
// the closure may outlive the call that made it.
auto FixedF(float v) {
  return [v] { return v; };
}
auto FixedC(Color v) {
  return [v] { return v; };
}
// Has the same shape as the getters below, so a given start and a start read from the target fit
// the same StartTween parameter. The target argument is ignored. T must be spelled out by the
// caller, since nothing in the float lets it be deduced.
template <class T> auto StartAt(float v) {
  return [v](const T&) { return v; };
}
template <class T> auto StartAtC(Color v) {
  return [v](const T&) { return v; };
}

// The graphic pieces take a raw pointer and dereference it without a test, so they need a live
// target; AlphaOnGraphic turns null away before it uses them.
const auto kGraphicAlpha = [](Graphic* g) { return g->color.a; };
const auto kSetGraphicAlpha = [](Graphic* g, float a) { UGUIUtil::SetAlpha(g, a); };
const auto kGraphicColor = [](Graphic* g) { return g->color; };
const auto kSetGraphicColor = [](Graphic* g, Color c) { g->color = c; };

using SpriteRef = Ref<platform::SpriteRenderer>;
// From here on the targets are held as Ref and tested on each call. An empty ref reads as 0, or as
// the clear colour, and a write to it is dropped, so setters keep working in a step that finds the
// target gone.
const auto kSpriteAlpha = [](const SpriteRef& s) { return s ? s->color.a : 0.0f; };
const auto kSetSpriteAlpha = [](const SpriteRef& s, float a) {
  if (s) s->color.a = a;
};
const auto kSpriteColor = [](const SpriteRef& s) { return s ? s->color : Color::clear(); };
const auto kSetSpriteColor = [](const SpriteRef& s, Color c) {
  if (s) s->color = c;
};

using GroupRef = Ref<platform::CanvasGroup>;
const auto kGroupAlpha = [](const GroupRef& g) { return g ? g->alpha : 0.0f; };
const auto kSetGroupAlpha = [](const GroupRef& g, float a) {
  if (g) g->alpha = a;
};

using SkeletonRef = Ref<platform::SkeletonRendererBase>;
const auto kSkeletonAlpha = [](const SkeletonRef& s) { return s ? s->Skeleton().A() : 0.0f; };
const auto kSetSkeletonAlpha = [](const SkeletonRef& s, float a) {
  if (s) s->Skeleton().SetA(a);
};
// The skeleton has a colour type of its own, so the channels are copied one by one here and back
// again in kSetSkeletonColor. Both directions must keep the order r, g, b, a.
const auto kSkeletonColor = [](const SkeletonRef& s) {
  if (!s) return Color::clear();
  const auto c = s->Skeleton().color();
  return Color{c.r, c.g, c.b, c.a};
};
const auto kSetSkeletonColor = [](const SkeletonRef& s, Color c) {
  if (!s) return;
  using SkeletonColor = decltype(s->Skeleton().color());
  s->Skeleton().SetColor(SkeletonColor{c.r, c.g, c.b, c.a});
};

using SourceRef = Ref<platform::AudioSource>;
const auto kVolume = [](const SourceRef& s) { return s ? s->volume : 0.0f; };
const auto kSetVolume = [](const SourceRef& s, float v) {
  if (s) s->volume = v;
};

// Graphics on the runner's object and every active object below it, in
// hierarchy order.
std::vector<Graphic*> GraphicsBelow(Graphic* runner) {
  return runner->gameObject()->GetComponentsInChildren<Graphic>(false);
}

// Matches the marker anywhere in the id, not just at its start. The AlphaTween overload with a
// start value uses this to decide whether the caller's list id may be passed on to the children.
bool IsAnonymousList(const std::string& id) { return id.find("AutoBinding") != std::string::npos; }

// An empty start means "from the alpha the graphic has now": at alpha 0.4 with end 1 the tween
// covers 0.4 to 1, while a start of 0 covers the full range. The two cases need separate calls
// because the two start callables have different types.
Coroutine AlphaOnGraphic(Graphic* runner, std::optional<float> start, float end, TimeContainer time,
                         TweenCurve curve) {
  if (!runner) return {};
  if (start) {
    return StartTween<float>(runner, runner, FixedF(end), StartAt<Graphic*>(*start), kSetGraphicAlpha, kClampedF,
                             std::move(time), std::move(curve));
  }
  return StartTween<float>(runner, runner, FixedF(end), kGraphicAlpha, kSetGraphicAlpha, kClampedF, std::move(time),
                           std::move(curve));
}

// The extra tweens of containChild, one new container each.
void AlphaOnGraphicsBelow(Graphic* runner, std::optional<float> start, float end, float duration,
                          const std::string& listId, const TweenCurve& curve) {
  // The runner is itself among these graphics, so it gets a tween here first and then the caller's
  // own one from AlphaTween. The coroutines started here are dropped, so a caller can wait only
  // for the runner's. The curve is copied for each graphic, while each container is built afresh.
  for (Graphic* g : GraphicsBelow(runner)) AlphaOnGraphic(g, start, end, TimeContainer(listId, duration, false), curve);
}

std::string FormatNumber(std::int64_t v) { return NumberUtil::ToNumberString(v); }

// Shared by the NumberTween overloads for both label types. Label needs a text field,
// StopAllCoroutines and a LongParse overload. Without a start, the count begins at the number the
// label shows.
template <class Label>
Coroutine CountOn(Label* runner, std::optional<std::int64_t> start, std::int64_t end, CC::InterProcessor format,
                  TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  const std::int64_t from = start ? *start : CC::LongParse(runner);
  // With "1,500" on the label and an end of 1500 there is nothing to count, so the text stays as
  // it is. No tween will run to finish the container, so it has to be completed by hand, or
  // whoever waits on it would not be told. The returned coroutine is empty.
  if (from == end) {
    if (time) time.Complete();
    return {};
  }
  // Two counts running at once would both write the text. This stops everything hosted by the
  // label, not just an earlier count: an alpha or colour tween running on the same label ends too.
  runner->StopAllCoroutines();
  // An empty formatter falls back on FormatNumber. The formatter is moved into the setter, so it
  // must not be used below this point.
  auto set = [format = std::move(format)](Label* label, std::int64_t v) {
    label->text = format ? format(v) : FormatNumber(v);
  };
  auto lerp = [](std::int64_t a, std::int64_t b, float w) { return LongUtil::Lerp(a, b, w); };
  auto endFn = [end] { return end; };
  if (start) {
    return StartTween<std::int64_t>(runner, runner, endFn, [s = *start](Label*) { return s; }, std::move(set), lerp,
                                    std::move(time), std::move(curve));
  }
  // The start is parsed from the label again by the tween; the value worked out above serves only
  // the equality test.
  return StartTween<std::int64_t>(runner, runner, endFn, [](Label* l) { return CC::LongParse(l); }, std::move(set),
                                  lerp, std::move(time), std::move(curve));
}

}  // namespace

// ---- Alpha -------------------------------------------------------------------

Coroutine CC::AlphaTween(Graphic* runner, float end, TimeContainer time, bool containChild, TweenCurve curve) {
  if (!runner) return {};
  // Reads the duration before the container is moved away in the next statement, so the two must
  // stay in this order. With an empty container there is no duration to give the children, and
  // they are skipped. Each child fades from its own current alpha.
  if (containChild && time) AlphaOnGraphicsBelow(runner, std::nullopt, end, time->time, "TempBinding", curve);
  return AlphaOnGraphic(runner, std::nullopt, end, std::move(time), std::move(curve));
}

Coroutine CC::AlphaTween(Graphic* runner, float end, float time, bool containChild, TweenCurve curve) {
  if (!runner) return {};
  // The duration is a plain number here, so the children need no container test, and the runner's
  // container is made from the same number.
  if (containChild) AlphaOnGraphicsBelow(runner, std::nullopt, end, time, "TempBinding", curve);
  return AlphaOnGraphic(runner, std::nullopt, end, TimeContainer(time), std::move(curve));
}

Coroutine CC::AlphaTween(Graphic* runner, float start, float end, TimeContainer time, bool containChild,
                         TweenCurve curve) {
  if (!runner) return {};
  if (containChild && time) {
    // A named list is shared with the children, so "Menu" stays "Menu", but an id such as
    // "AutoBinding7" is replaced by the common temporary one. All the children begin at the same
    // given start, whatever their alpha was.
    const std::string id = IsAnonymousList(time->_id) ? std::string("TempBinding") : time->_id;
    AlphaOnGraphicsBelow(runner, start, end, time->time, id, curve);
  }
  return AlphaOnGraphic(runner, start, end, std::move(time), std::move(curve));
}

// The sprite overloads split the two roles: the behaviour found by HostOf runs the coroutine, and
// the Ref names what is changed. Canvas groups and audio sources follow the same pattern.
Coroutine CC::AlphaTween(platform::SpriteRenderer* runner, float end, TimeContainer time, TweenCurve curve) {
  return StartTween<float>(HostOf(runner), SpriteRef(runner), FixedF(end), kSpriteAlpha, kSetSpriteAlpha, kClampedF,
                           std::move(time), std::move(curve));
}

Coroutine CC::AlphaTween(platform::SpriteRenderer* runner, float start, float end, TimeContainer time,
                         TweenCurve curve) {
  return StartTween<float>(HostOf(runner), SpriteRef(runner), FixedF(end), StartAt<SpriteRef>(start),
                           kSetSpriteAlpha, kClampedF, std::move(time), std::move(curve));
}

Coroutine CC::AlphaTween(platform::CanvasGroup* runner, float end, TimeContainer time, TweenCurve curve) {
  return StartTween<float>(HostOf(runner), GroupRef(runner), FixedF(end), kGroupAlpha, kSetGroupAlpha, kClampedF,
                           std::move(time), std::move(curve));
}

Coroutine CC::AlphaTween(platform::CanvasGroup* runner, float start, float end, TimeContainer time,
                         TweenCurve curve) {
  return StartTween<float>(HostOf(runner), GroupRef(runner), FixedF(end), StartAt<GroupRef>(start), kSetGroupAlpha,
                           kClampedF, std::move(time), std::move(curve));
}

// A skeleton renderer can run coroutines itself, so it is both host and target, with no HostOf
// lookup.
Coroutine CC::AlphaTween(platform::SkeletonRendererBase* runner, float end, TimeContainer time, TweenCurve curve) {
  return StartTween<float>(runner, SkeletonRef(runner), FixedF(end), kSkeletonAlpha, kSetSkeletonAlpha, kClampedF,
                           std::move(time), std::move(curve));
}

Coroutine CC::AlphaTween(platform::SkeletonRendererBase* runner, float start, float end, TimeContainer time,
                         TweenCurve curve) {
  return StartTween<float>(runner, SkeletonRef(runner), FixedF(end), StartAt<SkeletonRef>(start), kSetSkeletonAlpha,
                           kClampedF, std::move(time), std::move(curve));
}

// ---- Colour ------------------------------------------------------------------

Coroutine CC::ColorTween(Graphic* runner, Color end, TimeContainer time, bool, TweenCurve curve) {
  return StartTween<Color>(runner, runner, FixedC(end), kGraphicColor, kSetGraphicColor, kClampedC, std::move(time),
                           std::move(curve));
}

Coroutine CC::ColorTween(Graphic* runner, Color start, Color end, TimeContainer time, bool, TweenCurve curve) {
  return StartTween<Color>(runner, runner, FixedC(end), StartAtC<Graphic*>(start), kSetGraphicColor, kClampedC,
                           std::move(time), std::move(curve));
}

Coroutine CC::ColorTween(Graphic* runner, const std::string& colorCode, TimeContainer time, bool containChild,
                         TweenCurve curve) {
  // The result of the parse is not tested. White is the end colour whenever the parser leaves this
  // variable untouched.
  Color end = Color::white();
  platform::ColorUtility::TryParseHtmlString(colorCode, end);
  return ColorTween(runner, end, std::move(time), containChild, std::move(curve));
}

Coroutine CC::ColorTween(platform::SpriteRenderer* runner, Color end, TimeContainer time, TweenCurve curve) {
  return StartTween<Color>(HostOf(runner), SpriteRef(runner), FixedC(end), kSpriteColor, kSetSpriteColor, kClampedC,
                           std::move(time), std::move(curve));
}

Coroutine CC::ColorTween(platform::SpriteRenderer* runner, Color start, Color end, TimeContainer time,
                         TweenCurve curve) {
  return StartTween<Color>(HostOf(runner), SpriteRef(runner), FixedC(end), StartAtC<SpriteRef>(start),
                           kSetSpriteColor, kClampedC, std::move(time), std::move(curve));
}

Coroutine CC::ColorTween(platform::SkeletonRendererBase* runner, Color end, TimeContainer time, TweenCurve curve) {
  if (!runner) return {};
  // Hosted by the first behaviour of the skeleton's object.
  Behaviour* host = FirstScriptBehaviour(runner->gameObject());
  // Falls back on the skeleton renderer when the object has no script behaviour. The alpha
  // overloads for skeletons run on the renderer itself, so stopping the coroutines of one host
  // need not stop both kinds of tween.
  return StartTween<Color>(host ? host : runner, SkeletonRef(runner), FixedC(end), kSkeletonColor, kSetSkeletonColor,
                           kClampedC, std::move(time), std::move(curve));
}

Coroutine CC::ColorTween(platform::Widget* runner, Color start, Color end, TimeContainer time, TweenCurve curve) {
  return StartTween<Color>(
      runner, runner, FixedC(end), StartAtC<platform::Widget*>(start),
      [](platform::Widget* w, Color c) { w->color = c; }, kClampedC, std::move(time), std::move(curve));
}

// ---- Fill, numbers, volume ---------------------------------------------------

Coroutine CC::FillTween(platform::Image* runner, float start, float end, TimeContainer time, TweenCurve curve,
                        Callback callback) {
  // The callback is handed on to StartTween as its last argument; the other tweens here pass none.
  return StartTween<float>(
      runner, runner, FixedF(end), StartAt<platform::Image*>(start),
      [](platform::Image* i, float v) { i->SetFillAmount(v); }, kClampedF, std::move(time), std::move(curve),
      std::move(callback));
}

Coroutine CC::FillTween(platform::Image* runner, float end, TimeContainer time, TweenCurve curve) {
  return StartTween<float>(
      runner, runner, FixedF(end), [](platform::Image* i) { return i->fillAmount(); },
      [](platform::Image* i, float v) { i->SetFillAmount(v); }, kClampedF, std::move(time), std::move(curve));
}

// The empty braces stand for no formatter, so the label shows plain number strings, which
// LongParse can read back for the next count.
Coroutine CC::NumberTween(platform::Text* runner, std::int64_t end, TimeContainer time, TweenCurve curve) {
  return CountOn(runner, std::nullopt, end, {}, std::move(time), std::move(curve));
}

Coroutine CC::NumberTween(platform::RichTextLabel* runner, std::int64_t end, TimeContainer time, TweenCurve curve) {
  return CountOn(runner, std::nullopt, end, {}, std::move(time), std::move(curve));
}

// The start is read back from the label, so the formatter's output should be something LongParse
// can read. After a formatter that writes "x30", the next count would begin at 0, not 30; the
// overload that takes a start avoids this.
Coroutine CC::NumberTween(platform::Text* runner, std::int64_t end, InterProcessor interProcessor, TimeContainer time,
                          TweenCurve curve) {
  return CountOn(runner, std::nullopt, end, std::move(interProcessor), std::move(time), std::move(curve));
}

Coroutine CC::NumberTween(platform::Text* runner, std::int64_t start, std::int64_t end, InterProcessor interProcessor,
                          TimeContainer time, TweenCurve curve) {
  return CountOn(runner, std::optional<std::int64_t>(start), end, std::move(interProcessor), std::move(time),
                 std::move(curve));
}

Coroutine CC::NumberTween(platform::RichTextLabel* runner, std::int64_t end, InterProcessor interProcessor,
                          TimeContainer time, TweenCurve curve) {
  return CountOn(runner, std::nullopt, end, std::move(interProcessor), std::move(time), std::move(curve));
}

Coroutine CC::NumberTween(platform::RichTextLabel* runner, std::int64_t start, std::int64_t end,
                          InterProcessor interProcessor, TimeContainer time, TweenCurve curve) {
  return CountOn(runner, std::optional<std::int64_t>(start), end, std::move(interProcessor), std::move(time),
                 std::move(curve));
}

// Drops commas wherever they stand, trims white space, and then demands that the whole rest is one
// integer. " +1,234 " gives 1234 and "-5" gives -5, while "12.5", "x30", an empty text and a
// number too large for 64 bits all give 0. A result of 0 can therefore mean either zero or
// unreadable.
std::int64_t CC::LongParse(const std::string& text) {
  std::string digits;
  digits.reserve(text.size());
  for (char c : text)
    if (c != ',') digits.push_back(c);
  // Surrounding white space and a leading "+" are allowed, as by the
  // integer reader of the original platform.
  std::size_t b = 0, e = digits.size();
  while (b < e && std::isspace(static_cast<unsigned char>(digits[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(digits[e - 1]))) --e;
  // std::from_chars accepts a minus sign but not a plus, so the plus has to be skipped by hand.
  if (b < e && digits[b] == '+') ++b;
  if (b == e) return 0;
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(digits.data() + b, digits.data() + e, value);
  // The pointer test rejects trailing characters: for "12.5" from_chars succeeds with 12 and stops
  // at the point, which would otherwise pass as a valid number.
  if (ec != std::errc() || ptr != digits.data() + e) return 0;
  return value;
}

std::int64_t CC::LongParse(const platform::Text* text) { return text ? LongParse(text->text) : 0; }
std::int64_t CC::LongParse(const platform::RichTextLabel* text) { return text ? LongParse(text->text) : 0; }

Coroutine CC::VolumeTween(platform::AudioSource* runner, float end, TimeContainer time, TweenCurve curve) {
  return StartTween<float>(HostOf(runner), SourceRef(runner), FixedF(end), kVolume, kSetVolume, kClampedF,
                           std::move(time), std::move(curve));
}

Coroutine CC::VolumeTween(platform::AudioSource* runner, float start, float end, TimeContainer time,
                          TweenCurve curve) {
  return StartTween<float>(HostOf(runner), SourceRef(runner), FixedF(end), StartAt<SourceRef>(start), kSetVolume,
                           kClampedF, std::move(time), std::move(curve));
}

// ---- Loops and blinks --------------------------------------------------------

Coroutine CC::PingPongColor(Graphic* runner, Color min, Color max, float length, IsPlaying isPlaying) {
  if (!runner) return {};
  return runner->StartCoroutine(PingPong(runner, min, max, length, std::move(isPlaying)));
}

// Takes plain floats where the other overloads take colours. A canvas group is not used as a host,
// so without a behaviour from HostOf nothing starts and the result is empty.
Coroutine CC::PingPongColor(platform::CanvasGroup* runner, float min, float max, float length, IsPlaying isPlaying) {
  Behaviour* host = HostOf(runner);
  if (!host) return {};
  return host->StartCoroutine(PingPong(runner, min, max, length, std::move(isPlaying)));
}

Coroutine CC::PingPongColor(platform::SpriteRenderer* runner, Color min, Color max, float length,
                            IsPlaying isPlaying) {
  Behaviour* host = HostOf(runner);
  if (!host) return {};
  return host->StartCoroutine(PingPong(runner, min, max, length, std::move(isPlaying)));
}

// These overloads reuse the alpha setters of AlphaTween, so a blink and a fade write the same
// value and would compete if both ran on one target.
Coroutine CC::AlphaPingPongTween(Graphic* runner, float loop, TimeContainer time) {
  if (!runner) return {};
  return runner->StartCoroutine(PingPongTween(runner, kSetGraphicAlpha, loop, std::move(time), 1.0f));
}

Coroutine CC::AlphaPingPongTween(platform::SpriteRenderer* runner, float loop, TimeContainer time) {
  Behaviour* host = HostOf(runner);
  if (!host) return {};
  return host->StartCoroutine(PingPongTween(SpriteRef(runner), kSetSpriteAlpha, loop, std::move(time), 1.0f));
}

Coroutine CC::AlphaPingPongTween(platform::CanvasGroup* runner, float loop, TimeContainer time) {
  Behaviour* host = HostOf(runner);
  if (!host) return {};
  return host->StartCoroutine(PingPongTween(GroupRef(runner), kSetGroupAlpha, loop, std::move(time), 1.0f));
}

// The target hosts the routine itself, so stopping its coroutines, as CountOn does for a label,
// also ends the twinkle.
Coroutine CC::Twincle(Graphic* target, int repeat, float time) {
  if (!target) return {};
  return target->StartCoroutine(TwinkleRoutine(target, repeat, time));
}

// Runs the tweens strictly one after another: to white, then back, each lasting 0.1. A repeat of 3
// takes about 3 × 0.2 = 0.6, and a repeat of zero or less skips the loop.
Routine CC::TwinkleRoutine(Graphic* label, int repeat, float) {
  if (!label) co_return;
  // Taken as a copy, because the tweens below overwrite the label's colour. It is whatever the
  // label shows at this moment, so a twinkle should begin while the label has its resting colour.
  const Color remembered = label->color;
  for (int i = 0; i < repeat; ++i) {
    co_await ColorTween(label, Color::white(), TimeContainer(0.1f));
    co_await ColorTween(label, remembered, TimeContainer(0.1f));
  }
  // Sets the exact remembered colour at the end, independent of where the last tween left it.
  label->color = remembered;
}

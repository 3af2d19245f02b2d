/*
 * Pins the curve, gradient, smoothing and colour helpers to values worked out by hand from their
 * formulas. The tests call the functions directly, with no scene or frame loop, so each one stands
 * alone. The smoothing tests pass a velocity variable that SmoothDamp both reads and updates, so
 * it has to be carried between steps or reset between cases. Parsing and formatting of colours are
 * also checked against each other in a round trip.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/Color.h"
#include "platform/ui/Curves.h"

using namespace platform;

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
}

TEST(CurveTest, LinearAndEaseInOutFollowTheirFormulasAndHoldOutsideTheKeys) {
  AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
    EXPECT_NEAR(linear.Evaluate(t), t, 1e-6f) << t;
    EXPECT_NEAR(ease.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6f) << t;
  }
  // 3 · 0.0625 − 2 · 0.015625 = 0.1875 − 0.03125.
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(linear.Evaluate(-3), 0);
  EXPECT_FLOAT_EQ(linear.Evaluate(7), 1);
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(2, 10, 4, 20).Evaluate(3), 15);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

TEST(CurveTest, HermiteUsesTheKeyTangentsAndKeepsKeysSorted) {
  // Out-slope 2 at the first key, flat at the second: h10·2 + h01 at s = ½.
  AnimationCurve c({Keyframe(1, 1, 0, 0), Keyframe(0, 0, 0, 2)});
  // The constructor was given the key at time 1 first, so this holds only if it sorts.
  ASSERT_EQ(c.keys().front().time, 0);
  // h10 = 0.125 at s = ½, so 0.125 · 2 + 0.5 · 1 = 0.75.
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.75f);
  c.AddKey(Keyframe(2, 0));
  EXPECT_EQ(c.length(), 3);
  EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 0.5f);
  EXPECT_FLOAT_EQ(c.Evaluate(5), 0);
}

TEST(GradientTest, BlendsOrStepsBetweenKeys) {
  Gradient g;
  g.SetKeys({{Color::red(), 0}, {Color::blue(), 1}}, {{1, 0}, {0, 1}});
  Color mid = g.Evaluate(0.5f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.b, 0.5f);
  EXPECT_FLOAT_EQ(mid.a, 0.5f);
  g.mode = GradientMode::Fixed;
  // In Fixed mode a time between two keys takes the later key's value, for colour and alpha alike.
  EXPECT_EQ(g.Evaluate(0.5f), (Color{0, 0, 1, 0}));
  EXPECT_EQ(g.Evaluate(-1), Color::red());
}

TEST(SmoothDampTest, MatchesTheCriticallyDampedStep) {
  float v = 0;
  // ω = 2, x = 0.2: e = 1 / (1 + x + 0.48x² + 0.235x³).
  float out = SmoothDamp(0, 10, v, 1, kInf, 0.1f);
  EXPECT_NEAR(out, 0.172636f, 1e-5f);
  // e = 1 / 1.22108 ≈ 0.81895, and the new velocity is (0 + 2 · 2) · e.
  EXPECT_NEAR(v, 3.275790f, 1e-5f);

  v = 0;
  EXPECT_NEAR(SmoothDamp(0, 10, v, 1, 1, 0.1f), 0.0172636f, 1e-6f);  // speed limit: change capped at 1

  v = 100;  // would pass the target: lands on it and stops
  EXPECT_FLOAT_EQ(SmoothDamp(9.99f, 10, v, 0.5f, kInf, 0.1f), 10);
  EXPECT_FLOAT_EQ(v, 0);

  Vector2 v2;
  Vector2 p = SmoothDamp(Vector2{0, 0}, Vector2{10, 0}, v2, 1, kInf, 0.1f);
  EXPECT_NEAR(p.x, 0.172636f, 1e-5f);
  EXPECT_FLOAT_EQ(p.y, 0);
  v2 = {};
  // The distance is 50, cut to length 1 as a vector; capping x and y separately would give a
  // longer step.
  p = SmoothDamp(Vector2{0, 0}, Vector2{30, 40}, v2, 1, 1, 0.1f);  // capped along the direction
  EXPECT_NEAR(p.magnitude(), 0.0172636f, 1e-6f);
}

TEST(SmoothDampTest, ConvergesWithoutOvershootOverManyFrames) {
  float x = 0, v = 0;
  float last = 0;
  for (int i = 0; i < 600; ++i) {
    x = SmoothDamp(x, 1, v, 0.5f, kInf, 1.0f / 60);
    ASSERT_LE(x, 1.0f);
    ASSERT_GE(x, last);
    last = x;
  }
  EXPECT_NEAR(x, 1, 1e-4f);
}

TEST(ColorTest, HtmlParseAndFormat) {
  struct Case {
    const char* text;
    bool ok;
    Color32 expected;
  };
  const Case cases[] = {
      {"#FF8000", true, {255, 128, 0, 255}},  {"#f00", true, {255, 0, 0, 255}},
      {"#FF000080", true, {255, 0, 0, 128}},  {"#1234", true, {17, 34, 51, 68}},
      {"red", true, {255, 0, 0, 255}},        {"Yellow", true, {255, 255, 0, 255}},
      {"FF0000", false, {}},                  {"#GG0000", false, {}},
      {"#12345", false, {}},                  {"", false, {}},
  };
  for (const auto& c : cases) {
    // Black is a sentinel: a failed parse must leave the output untouched.
    Color out = Color::black();
    EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, out), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(static_cast<Color32>(out), c.expected) << c.text;
    else EXPECT_EQ(out, Color::black()) << c.text;
  }
  EXPECT_EQ(ColorUtility::ParseOrWhite("nonsense"), Color::white());
  // 0.5 · 255 = 127.5 rounds up to 128, which is 80 in hex; alpha is dropped in this form.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB({1, 0.5f, 0, 0.2f}), "FF8000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({0, 0, 1, 0.5f}), "0000FF80");
  Color round;
  std::string hex = "#";
  hex += ColorUtility::ToHtmlStringRGB({0.2f, 0.4f, 0.6f});
  ASSERT_TRUE(ColorUtility::TryParseHtmlString(hex, round));
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(round), "336699");
}

TEST(ColorTest, LerpClampsUnlessUnclamped) {
  Color a{0, 0, 0, 0}, b{1, 1, 1, 1};
  EXPECT_EQ(Color::Lerp(a, b, 2), b);
  EXPECT_FLOAT_EQ(Color::LerpUnclamped(a, b, 2).r, 2);
  EXPECT_FLOAT_EQ(Color::Lerp(a, b, 0.25f).g, 0.25f);
}

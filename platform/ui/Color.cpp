/*
 * Turns text into colours and colours into hex text, and moves floats and vectors smoothly towards
 * a target. Parsing tries '#' hex digits first and then a table of names, and builds a Color32
 * that converts to the float Color. The smoothing functions keep no state: the caller owns the
 * velocity and passes the same variable back on each step. The shorter overloads fill in the frame
 * time and forward to the full ones.
 */
#include "platform/ui/Color.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <limits>
#include <utility>

#include "platform/engine/Time.h"

namespace platform {

namespace {

// Returns -1 for a character that is not a hex digit, which the parser uses as its validity test.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  const char* name;
  std::uint8_t r, g, b;
};

// Names must be lower case, because the parser lowers its input before comparing. The array size
// must match the number of entries: a shorter list would leave null names, which a string
// comparison cannot take.
constexpr std::array<NamedColor, 23> kNamed{{
    {"red", 255, 0, 0},       {"cyan", 0, 255, 255},     {"blue", 0, 0, 255},      {"darkblue", 0, 0, 160},
    {"lightblue", 173, 216, 230}, {"purple", 128, 0, 128}, {"yellow", 255, 255, 0}, {"lime", 0, 255, 0},
    {"fuchsia", 255, 0, 255}, {"white", 255, 255, 255},  {"silver", 192, 192, 192}, {"grey", 128, 128, 128},
    {"gray", 128, 128, 128},  {"black", 0, 0, 0},        {"orange", 255, 165, 0},  {"brown", 165, 42, 42},
    {"maroon", 128, 0, 0},    {"green", 0, 128, 0},      {"olive", 128, 128, 0},   {"navy", 0, 0, 128},
    {"teal", 0, 128, 128},    {"aqua", 0, 255, 255},     {"magenta", 255, 0, 255},
}};

// Clamping keeps the number within 0 to 255, so it prints as exactly two digits and fits the
// buffer with its terminator.
std::string Hex2(float v) {
  char buf[3];
  std::snprintf(buf, sizeof buf, "%02X", Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f));
  return buf;
}

}  // namespace

namespace ColorUtility {

bool TryParseHtmlString(std::string_view text, Color& out) {
  if (text.empty()) return false;
  bool hash = text.front() == '#';
  std::string_view body = hash ? text.substr(1) : text;
  std::size_t n = body.size();
  // An empty body does not count as hex, so a lone "#" is rejected.
  bool allHex = n > 0;
  for (char c : body) allHex = allHex && HexDigit(c) >= 0;
  if (hash && allHex && (n == 3 || n == 4 || n == 6 || n == 8)) {
    std::array<int, 4> ch{255, 255, 255, 255};
    if (n <= 4) {
      // Multiplying by 17 repeats the digit, as the short form means: 'f' gives 15 * 17 = 255 and
      // '8' gives 136, which is 0x88. Without a fourth digit, alpha keeps its initial 255.
      for (std::size_t i = 0; i < n; ++i) ch[i] = HexDigit(body[i]) * 17;
    } else {
      for (std::size_t i = 0; i < n / 2; ++i) ch[i] = HexDigit(body[2 * i]) * 16 + HexDigit(body[2 * i + 1]);
    }
    out = Color32(static_cast<std::uint8_t>(ch[0]), static_cast<std::uint8_t>(ch[1]),
                  static_cast<std::uint8_t>(ch[2]), static_cast<std::uint8_t>(ch[3]));
    return true;
  }
  // Text with a '#' does not go on to the names, so "#red" fails.
  if (hash) return false;
  std::string lower;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char may hold.
  for (char c : body) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (const auto& named : kNamed)
    if (lower == named.name) {
      out = Color32(named.r, named.g, named.b, 255);
      return true;
    }
  return false;
}

std::string ToHtmlStringRGB(Color c) { return Hex2(c.r) + Hex2(c.g) + Hex2(c.b); }
std::string ToHtmlStringRGBA(Color c) { return ToHtmlStringRGB(c) + Hex2(c.a); }

Color ParseOrWhite(std::string_view text) {
  Color c = Color::white();
  if (!TryParseHtmlString(text, c)) return Color::white();
  return c;
}

}  // namespace ColorUtility

// Steps a critically damped spring by one time step. For current 0, target 10, velocity 0,
// smoothTime 0.2 and deltaTime 0.02, omega is 10, temp is -2, and the step returns about 0.17 with
// velocity about 16.4.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  // The floor avoids a division by zero below, and keeps an infinite maxSpeed from being
  // multiplied by zero into NaN.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A polynomial approximation of e^-x: for x = 0.2 it gives about 0.8189 against 0.8187.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  // The speed limit works by shortening the distance: maxSpeed 5 with smoothTime 0.2 allows 1
  // unit, so the spring aims at a point 1 unit away instead of the real target.
  change = Mathf::Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Compares the side the step started on with the side it ended on, using the real target rather
  // than the shortened one. A step that went past lands on the target with zero velocity.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
  }
  return output;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime) {
  return SmoothDamp(current, target, velocity, smoothTime, std::numeric_limits<float>::infinity(), Time::deltaTime());
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector2 change = current - target;
  Vector2 originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  float sq = change.sqrMagnitude();
  // Scales the whole vector so that its direction is kept: (3, 4) with a limit of 2.5 becomes
  // (1.5, 2). An infinite limit leaves it untouched.
  if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
  target = current - change;
  Vector2 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * exp;
  Vector2 output = target + (change + temp) * exp;
  // A positive dot product means the result lies beyond the target along the direction of travel.
  if (Vector2::Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : Vector2{};
  }
  return output;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed) {
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - target;
  Vector3 originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  float sq = change.sqrMagnitude();
  // Limits the length over all three axes together, so a diagonal move is no faster than a
  // straight one.
  if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
  target = current - change;
  Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * exp;
  Vector3 output = target + (change + temp) * exp;
  if (Vector3::Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : Vector3{};
  }
  return output;
}

}  // namespace platform

#pragma once
// Developer aids: debug logging entry points, frame-rate read-outs, the device
// information request and a switch for a debug object.

#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/ui/Color.h"
#include "platform/ui/Curves.h"

namespace platform {
class Text;
}

// Debug logging. Both entry points do nothing in every build, so no session
// key, password or address reaches any output through them.
struct TRDebug {
  static void Log(const std::string& /*msg*/, const std::string& /*color*/ = "") {}
};

class TRLogger : public MonoSingleton<TRLogger> {
 public:
  std::string path = "/logFiles.txt";
  // The persistent data folder + path.
  std::string Path() const;
  static void Log(const std::string& /*content*/) {}
  void Awake() override;
};

class SystemInfoLog : public MonoSingleton<SystemInfoLog> {
 public:
  void Awake() override;
  // Asks the Android side for device service information.
  void CallSystemInfo();
  // The answer; nothing is done with it.
  void SetSystemInfo(const std::string& /*info*/) {}
};

// Two frame-rate read-outs, every `frequency` seconds of game time: the
// instant rate of the current frame and the average since the last read-out.
// The overlay window they are drawn in is not part of this headless build;
// the texts and the colour are kept for a renderer.
class FPSIndicator : public MonoSingleton<FPSIndicator> {
 public:
  platform::Rect startRect{10, 10, 75, 50};
  bool updateColor = true;
  bool allowDrag = true;
  float frequency = 0.5f;
  int nbDecimal = 1;

  std::string sFPS1;
  std::string sFPS2;
  platform::Color color = platform::Color::white();

  void Awake() override;
  void Start() override;

  // The first rate's text and colour for a rate.
  static std::string RateText(int rate, int decimals);
  static platform::Color RateColor(int rate);

 private:
  platform::Routine FPS1();
  platform::Routine FPS2();
};

// The average frame rate of each second shown on a label, its number and
// colour animated over tweenTime seconds.
class FrameCalc : public platform::Behaviour {
 public:
  float tweenTime = 0.1f;
  platform::Text* l_Text = nullptr;
  platform::Gradient frameColor;

  void Start() override;

 private:
  platform::Routine Run();
  platform::Routine Animate(int from, int to, platform::Color fromColor, platform::Color toColor);
  int shown_ = 0;
  platform::Color shownColor_;
};

// Shows its object when bCurrentlyEnabled is set, hides it otherwise.
class DebugComponentEnabler : public platform::Behaviour {
 public:
  bool bCurrentlyEnabled = false;
  void Start() override { gameObject()->SetActive(bCurrentlyEnabled); }
};

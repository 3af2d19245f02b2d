#pragma once
// Watches taps for an automatic clicker: short, still taps recorded with
// their scene; once the record is full it is checked every few taps, and when
// the top positions were each hit often enough they are reported once.

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class DetectMacro : public platform::Behaviour {
 public:
  using Tap = std::pair<std::string, platform::Vector3>;

  static inline platform::Ref<DetectMacro> instance;

  bool isInit = false;
  bool use = true;
  float clickTimeThreshold = 0.1f;
  float clickRadius = 0.5f;
  int checkInterval = 5;
  int checkIntervalCount = 0;
  int duplicationClickCount = 4;
  int duplicationPixelCount = 3;
  int maxStoreSize = 100;
  platform::Vector3 clickStartPosition;
  std::deque<Tap> record;
  int currentCount = 0;
  std::vector<std::pair<Tap, int>> positionSet;  // in order of first appearance

  void Awake() override;
  void OnDestroy() override;
  void OnDisable() override { requesting_ = false; }
  void Update() override;

  void Init();
  void CheckMacro();
  void SendInfo(const std::vector<std::pair<Tap, int>>& most3);
  bool IsLogin() const;

  // The settings reply applied; false (nothing changed) unless it is an
  // object of exactly four values.
  bool ApplySettings(const std::string& reply);
  // The report's tap list: a JSON array of {"Scene","X","Y","Count"}.
  static std::string TapList(const std::vector<std::pair<Tap, int>>& most3);
  // The report's address with the session key; none off the operator's web host.
  static std::optional<std::string> ReportUrl(const std::vector<std::pair<Tap, int>>& most3);

 private:
  platform::Routine Report(std::string url);
  bool requesting_ = false;
};

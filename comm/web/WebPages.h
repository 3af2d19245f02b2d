#pragma once
// Readers of older web pages that nothing in the client calls: the version
// text, the social-login reward and the list of the operator's other apps.
// Each reads either an HTML page (the text between its body tags) or a JSON
// reply of "jsonrtn" values.

#include <optional>
#include <string>
#include <vector>

#include "comm/web/ImageCaches.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

// The text between the first body tags; none when there are none.
std::optional<std::string> BodyText(const std::string& html);

class webVersion : public platform::Behaviour {
 public:
  static inline platform::Ref<webVersion> Instance;
  std::string versionConfirm;
  float timeout = 0;
  float pasttime = 0;
  void Awake() override { Instance = this; }

  // The body text with line breaks and tabs removed, trimmed.
  bool ReadHtml(const std::string& html);
  // "jsonrtn0" of a JSON reply.
  bool ReadJson(const std::string& json);
  // Every "jsonrtn" value in order; none when the reply is not JSON.
  static std::optional<std::vector<std::string>> ReadJsonValues(const std::string& json);
};

class webFacebookRewardInfo : public platform::Behaviour {
 public:
  static inline platform::Ref<webFacebookRewardInfo> g_Instance;
  int _nBtnSet = 0;
  std::string _strReward;
  void Awake() override { g_Instance = this; }

  // A number and a reward text joined by "|" between the body tags.
  bool ReadHtml(const std::string& html);
  // "jsonrtn0" and "jsonrtn1" of a reply of at least two members.
  bool ReadJson(const std::string& json);
};

// One of the operator's other apps.
struct APP_STATE {
  std::string gameCode;
  std::string open;  // "O" when open
  std::string androidStoreId, androidLaunchId, iosStoreId, iosLaunchId;
  std::string iconUrl;
  std::string desc1, desc2;
  TexturePtr icon;
  bool IsOpen() const { return open == "O"; }
};

class webAppInfos : public platform::Behaviour {
 public:
  static inline platform::Ref<webAppInfos> Instance;
  static inline std::vector<APP_STATE> appList;
  static inline platform::Event<const APP_STATE&> onIconLoaded;
  void Awake() override { Instance = this; }

  // The "gamelist" array of a reply: each element's members "jsonrtn0" to
  // "jsonrtn8". False (list unchanged) when it does not read.
  static bool ReadGameList(const std::string& json);
  // Groups of nine "|"-separated values between the body tags.
  static bool ReadHtml(const std::string& html);

  static bool IsEmpty() { return appList.empty(); }
  static bool IsAllIconLoaded();
  static const APP_STATE* GetApp(const std::string& gameCode);
  static int OpenCount();
  // Keeps an app's icon and raises the icon-loaded event.
  static void SetIcon(const std::string& gameCode, TexturePtr icon);
  static void ResetForTests() {
    appList.clear();
    onIconLoaded.Clear();
  }
};

#pragma once
// The client's process-wide state: who the player is, which build this is,
// which game is current, the time limits the main server may adjust, the main
// scenes' names and the last copies of the lobby records that screens read.
// Public static fields, read and written directly by the rest of the client.

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"

// Wire messages kept here (defined with the wire messages).
struct R_00_REF_MAINGAMELIST01;
struct R_00_REF_MAINMYINFO01;
struct R_00_REF_GIFTBOXCOUNT02;
struct R_00_REF_MESSAGECOUNT01;
struct R_00_REF_SAFESTATE01;
struct R_00_REF_OPTIONNEWCOUNT01;
struct R_00_REF_SHOPTOOLTIP01;
struct R_00_REF_REMAINPLAYTIME01;
struct R_00_REF_LOBBYMYINFO01;
struct R_00_RECON_GAMECHANNEL01;
struct R_37_INTOROOMOK;
struct R_97_INTOROOMOK;
struct R_ID_INTOROOMOK;
struct R_00_REF_MYFEEINFO01;
struct R_00_REF_QUESTNOTICE01;

enum class __CLIENTCODE : int { CARD1 = 0, BOARD1 = 1, MAX = 2 };
enum class __PLATFORMCODE : int { UNIDENTIFIED = 0, IOS = 1, WEB = 2, PC = 3, FACEBOOK = 4, ANDROID = 5, EDITOR = 6, MAX = 7 };
enum class __LANGCODE : int { EN = 0, LOCAL = 1, MAX = 2 };

class cGlobalInfos {
 public:
  static inline std::string _g_strGameCode = "C1";
  static inline int _g_nServerPort = -1;
  static inline float _g_fPingTime = 10;
  static inline float _g_fLoadingTime = 10;
  static inline float _g_fInappAuthTime = 60;
  static inline float _g_fDisPingTime = 10;
  static inline std::string _g_strVersion = "C1.1.0.1";
  static inline std::string _g_strClientCode = "C1";
  // Build settings: filled from the client configuration by ApplyConfiguration.
  static inline std::string _g_strPartnerID;
  static inline std::string _g_strWebServerSetURL;
  static inline std::string _g_strWebServerSetTarget = "12";
  static inline std::string _g_strPushDeviceId;
  static inline std::string _g_strIMEINumber;
  static inline std::string _g_strCountryCode;
  static inline std::string _g_strLoginSceneName = "Login";
  static inline std::string _g_strMainSceneName = "Main";
  static inline std::string _g_strLobbySceneName = "Lobby";
  static inline std::string _g_strLoginID;
  // The session key of the web login (not the player's password).
  static inline std::string _g_strLoginPassword;
  static inline std::string _g_strServerIP;
  static inline std::string _g_strRoomTitleInfo;
  static inline std::string _g_strBeforeScene;
  static inline std::string _g_strErrorReportURL;
  static inline bool _g_bIsFacebookWebClient = false;
  static inline bool _g_bFacebookLogin = false;
  static inline bool _g_bLogin = false;
  static inline bool _g_bDeathMatch = false;
  static inline std::optional<std::string> _g_zoneID;
  static inline __CLIENTCODE _g_eClientCode = __CLIENTCODE::CARD1;
  static inline __PLATFORMCODE _g_ePlatformCode = __PLATFORMCODE::UNIDENTIFIED;
  static inline __LANGCODE _g_curLanguage = __LANGCODE::LOCAL;

  static inline std::shared_ptr<R_00_REF_MAINGAMELIST01> _g_pacGameList;
  static inline std::shared_ptr<R_00_REF_MAINMYINFO01> _g_pacMainMyInfo;
  static inline std::shared_ptr<R_00_REF_GIFTBOXCOUNT02> _g_pacGiftBoxCount;
  static inline std::shared_ptr<R_00_REF_MESSAGECOUNT01> _g_pacMessageCount;
  static inline std::shared_ptr<R_00_REF_SAFESTATE01> _g_pacSafeState;
  static inline std::shared_ptr<R_00_REF_OPTIONNEWCOUNT01> _g_pacOptionNewCount;
  static inline std::shared_ptr<R_00_REF_SHOPTOOLTIP01> _g_pacShopTooltip;
  static inline std::shared_ptr<R_00_REF_REMAINPLAYTIME01> _g_pacPlayTime;
  static inline std::shared_ptr<R_00_REF_LOBBYMYINFO01> _g_pacLobbyMyInfo;
  static inline std::shared_ptr<R_00_RECON_GAMECHANNEL01> _g_pacGameChannel;
  static inline std::shared_ptr<R_37_INTOROOMOK> _g_pacIntoRoomOK_37;
  static inline std::shared_ptr<R_97_INTOROOMOK> _g_pacIntoRoomOK_97;
  static inline std::shared_ptr<R_ID_INTOROOMOK> _g_pacIntoRoomOK_ID;
  static inline std::shared_ptr<R_00_REF_MYFEEINFO01> _g_pacSaveMoneyInfo;
  static inline std::shared_ptr<R_00_REF_QUESTNOTICE01> _g_pacQuestCount;

  // At most kChatLogLines lines, oldest first.
  static inline std::deque<std::string> listChatLog;
  static constexpr std::size_t kChatLogLines = 50;

  // The partner id and the configuration page's address from the client
  // configuration ("build.partnerId", "build.configHost"): the page is
  // "https://" + host + "/baseinfo.html?debug=". "build.configUrl", when set,
  // is the page's whole address instead, and gets "?debug=" (or "&debug="
  // after a query of its own).
  static void ApplyConfiguration();

  static void SetBuildInfo(const std::string& version, const std::string& gameCode, const std::string& debugCode,
                           const std::optional<std::string>& zoneId);
  // Stores the id and hands it to the install-attribution service.
  static void SetLoginID(const std::string& id);
  // Stores the session key; the click-pattern detector runs while it is set.
  static void SetLoginPassword(const std::string& pw);
  // The configuration page's address followed by the target, joined as they are.
  static std::string GetWebServerSetURL();
  static void ClearInfos(bool bLoginInfoClear);
  static void ChatLogClear() { listChatLog.clear(); }
  static void ChatLogAdd(const std::string& msg);
  // 0 in the login scene; in the main scene 1 while its view is "Main", else
  // 2; -1 elsewhere.
  static int GetSceneCode();

  static bool IsPlatformAndroid();
  static bool IsPlatformIOS();
  static bool IsPlatformMobile() { return IsPlatformAndroid() || IsPlatformIOS(); }
  // A desktop player (Windows, macOS, or this build's Linux player) or the Windows editor.
  static bool IsPlatformPC();
  static bool IsPlatformWeb() { return false; }
  // "ANDROID", "IOS", "PC" or empty.
  static std::string GetPlatformString();

  // Plain getters and setters.
  static const std::string& GetGameCode() { return _g_strGameCode; }
  static void SetGameCode(const std::string& v) { _g_strGameCode = v; }
  static const std::string& GetVersion() { return _g_strVersion; }
  static void SetVersion(const std::string& v) { _g_strVersion = v; }
  static const std::string& GetPartnerID() { return _g_strPartnerID; }
  static const std::string& GetClientCode() { return _g_strClientCode; }
  static const std::string& GetLoginID() { return _g_strLoginID; }
  static const std::string& GetLoginPassword() { return _g_strLoginPassword; }
  static float GetPingTime() { return _g_fPingTime; }
  static void SetPingTime(float v) { _g_fPingTime = v; }
  static float GetLoadingTime() { return _g_fLoadingTime; }
  static void SetLoadingTime(float v) { _g_fLoadingTime = v; }
  static float GetInappAuthTime() { return _g_fInappAuthTime; }
  static void SetInappAuthTime(float v) { _g_fInappAuthTime = v; }
  static float GetDisPingTime() { return _g_fDisPingTime; }
  static void SetDisPingTime(float v) { _g_fDisPingTime = v; }
  static const std::optional<std::string>& GetZoneID() { return _g_zoneID; }
  static void SetZoneID(const std::optional<std::string>& v) { _g_zoneID = v; }
  static const std::shared_ptr<R_00_REF_MAINMYINFO01>& GetMainMyInfo() { return _g_pacMainMyInfo; }
  static void SetMainMyInfo(std::shared_ptr<R_00_REF_MAINMYINFO01> v) { _g_pacMainMyInfo = std::move(v); }
  static const std::shared_ptr<R_ID_INTOROOMOK>& GetIntoRoomInfo_ID() { return _g_pacIntoRoomOK_ID; }
  static void SetIntoRoomInfo(std::shared_ptr<R_ID_INTOROOMOK> v) { _g_pacIntoRoomOK_ID = std::move(v); }
  static void SetIntoRoomInfo(std::shared_ptr<R_97_INTOROOMOK> v) { _g_pacIntoRoomOK_97 = std::move(v); }
  static void SetIntoRoomInfo(std::shared_ptr<R_37_INTOROOMOK> v) { _g_pacIntoRoomOK_37 = std::move(v); }
  static const std::shared_ptr<R_00_RECON_GAMECHANNEL01>& GetGameChannel() { return _g_pacGameChannel; }
  static void SetGameChannel(std::shared_ptr<R_00_RECON_GAMECHANNEL01> v) { _g_pacGameChannel = std::move(v); }

  // Every field back to its initial value.
  static void ResetForTests();
};

namespace TavriBranch {

// The build's settings, written into the client state when the first scene's
// object is created.
class BuildApplier : public MonoSingleton<BuildApplier> {
 public:
  std::string version;
  std::string gameCode;
  std::string debugCode;
  std::optional<std::string> zoneId;

  void Awake() override;
};

}  // namespace TavriBranch

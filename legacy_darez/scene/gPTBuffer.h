#pragma once
// The legacy client's global record: its product code and language, the own
// player, the scene-name memory, money texts, platform checks and the room
// requests the table scene sends.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class LANGUAGE : int { ENGLISH = 0, INDONESIA = 1 };

enum class INFOCHECK : int { ID = 0, PWD = 1, EMAIL = 2, PHONE = 3, NICKNAME = 4, CMND = 5 };

// The own-player record: the table fills the id with the own nick and the sex
// (0 male, anything else female) from the own chair.
struct stMYINFO {
  std::string szId;
  int nSex = 0;
};

struct gPTBuffer {
  static inline int GAMECODE = 13;
  static inline std::string GameSceneName = "Game";
  static inline std::string szLoginID;
  static inline std::string szNickName;
  static inline bool bUserGiftGoldUsing = false;
  static inline stMYINFO stMyInfo;
  static inline std::array<std::string, 2> QueueSceneName;
  static inline LANGUAGE curLanguage = LANGUAGE::ENGLISH;
  static inline bool gPTInitializeState = false;

  // Room requests.
  static void req_Ping();
  static void req_RoomOut();
  static void req_UserInfo(const std::string& pID);
  static void req_InviteOpen();
  // Sent with the lobby's own nick.
  static void req_ChatMsg(const std::string& str);
  static void req_JoinRoom(int nNo, const std::string& pPass);

  // Money as a high part of 100,000,000 units and a low part.
  static int64_t __INT64(int nHiMoney, int nLoMoney);
  static int __HI(int64_t nMoney);
  static int __LOW(int64_t nMoney);
  // Digits with a comma between groups of three; empty for a negative amount.
  static std::string GetMoneyString(int64_t money);
  static std::string int_2_char(int64_t nNumber, bool bWon, bool bPlus);

  static bool isPlatformMobile();
  static bool isPlatformAndroid();
  static bool isPlatformIOS();
  static bool isPlatformWeb() { return false; }
  static bool isPlatformFBWeb() { return false; }
  static bool IsPlatformPC();
  static std::string GetPlatformString();
  static int GET_DEVICETYPE_CODE();

  static std::string GetGameCode();
  static std::string GetNextLanguage();
  static const char* LanguageName(LANGUAGE language);
  // Product titles by legacy product code.
  static std::string GET_GAMENAME(int gameCode);
  static std::string GetUIGameName(int gameCode);
  static std::string GetLogoSprName(int gameCode);
  // Whether the product code is one of the two sister products (6 and 14).
  static bool IsSisterProduct(int gameCode);

  static int Convert24LvTo11Lv(int Lv24Step);
  static int GetEntryCmpCharOnString(char ch, const std::string& str);
  static std::vector<int> uint_2_int_Array(const std::vector<uint32_t>& buf, int length);
  static bool InfoCheck(INFOCHECK eInfoType, const std::string& szValue);

  static const std::string& CurrentSceneName() { return QueueSceneName[1]; }
  static const std::string& LastSceneName() { return QueueSceneName[0]; }
  static std::string SetCurrentSceneName(const std::string& sceneName);
  static void Initialize();
  // Loads the login scene and redoes the legacy screen set-up there.
  static void SceneLogin();
  // Ends the room connection and quits the application.
  static void GameExit();

  static void ResetForTests();
};

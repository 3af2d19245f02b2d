/*
 * Static helpers shared by the legacy client's scenes: thin senders and platform checks that
 * forward to other classes, plus text, money, level and input conversions computed here. The title
 * lookups all go through one small table keyed by product code. The state lives in static fields
 * of the struct, so a change to the language, product code or scene names is seen by all callers
 * at once. SceneLogin first runs Initialize, then loads the login scene and finishes the screen
 * set-up in the load callback.
 */
#include "legacy_darez/scene/gPTBuffer.h"

#include <cstdlib>

#include "comm/socket/SubGameSocket.h"
#include "core/cGlobalInfos.h"
#include "games/darez/DarezTable.h"
#include "platform/engine/Engine.h"
#include "shell/scene/cSceneManager.h"
#include "shell/screen/cScreenMgr.h"
#include "wire/lobby/ProfileMessages.h"
#include "table/Common_SendPk.h"

namespace {

struct ProductTitle {
  int code;
  const char* title;
  const char* logo;
};

// Legacy product codes with their display titles and title sprites.
constexpr ProductTitle kTitles[] = {
    {6, "Capsa Susun", "logo_capsa_susun"},
    {13, "Capsa Darez", "logo_capsa_darez"},
    {14, "Capsa Banting", "logo_capsa_banting"},
};

// Returns a pointer into the static table, so it stays valid for the whole run; null means an
// unknown code and each caller picks its own fallback.
const ProductTitle* FindTitle(int code) {
  for (const auto& t : kTitles)
    if (t.code == code) return &t;
  return nullptr;
}

// Compares plain ASCII ranges, so the result does not depend on the locale and the bytes of
// accented letters are refused.
bool IsAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

void gPTBuffer::req_Ping() { Common_SendPk::Req_ID_PING(); }
void gPTBuffer::req_RoomOut() { Common_SendPk::Req_ID_OUTTOSESSIONROOM(); }
void gPTBuffer::req_UserInfo(const std::string& pID) { Common_SendPk::Req_ID_REQ_USERINFO(pID); }
void gPTBuffer::req_InviteOpen() { DarezSender::Req_InviteList(); }

void gPTBuffer::req_ChatMsg(const std::string& str) {
  const auto& info = cGlobalInfos::_g_pacMainMyInfo;
  // Without an own-player record the chat still goes out, with an empty nick.
  Common_SendPk::Req_ID_REQ_CHAT(info ? info->szNICK : std::string(), str);
}

void gPTBuffer::req_JoinRoom(int /*nNo*/, const std::string& /*pPass*/) {}

int64_t gPTBuffer::__INT64(int nHiMoney, int nLoMoney) {
  return static_cast<int64_t>(nHiMoney) * 100000000LL + nLoMoney;
}
// Both parts truncate toward zero, so they keep the sign and __INT64 joins them again: 1234567890
// splits into 12 and 34567890, -250000000 into -2 and -50000000.
int gPTBuffer::__HI(int64_t nMoney) { return static_cast<int>(nMoney / 100000000LL); }
int gPTBuffer::__LOW(int64_t nMoney) { return static_cast<int>(nMoney % 100000000LL); }

std::string gPTBuffer::GetMoneyString(int64_t money) {
  if (money < 0) return {};
  const std::string digits = std::to_string(money);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come form whole groups: for 1234567 that is
    // before index 1 (6 left) and index 4 (3 left), giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string gPTBuffer::int_2_char(int64_t nNumber, bool /*bWon*/, bool bPlus) {
  // The magnitude as unsigned, so the lowest 64-bit value has one too.
  const uint64_t magnitude = nNumber < 0 ? 0 - static_cast<uint64_t>(nNumber) : static_cast<uint64_t>(nNumber);
  std::string digits = std::to_string(magnitude);
  std::string body;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) body += ',';
    body += digits[i];
  }
  if (nNumber < 0) return "-" + body;
  // Zero takes no sign even when bPlus is set; 1500 becomes +1,500 with it and 1,500 without.
  if (nNumber > 0 && bPlus) return "+" + body;
  return body;
}

bool gPTBuffer::isPlatformMobile() { return cGlobalInfos::IsPlatformMobile(); }
bool gPTBuffer::isPlatformAndroid() { return cGlobalInfos::IsPlatformAndroid(); }
bool gPTBuffer::isPlatformIOS() { return cGlobalInfos::IsPlatformIOS(); }
bool gPTBuffer::IsPlatformPC() { return cGlobalInfos::IsPlatformPC(); }
std::string gPTBuffer::GetPlatformString() { return cGlobalInfos::GetPlatformString(); }

int gPTBuffer::GET_DEVICETYPE_CODE() {
  if (isPlatformAndroid()) return 5;
  if (isPlatformIOS()) return 1;
  return 4;
}

std::string gPTBuffer::GetGameCode() {
  // Pads a one-digit code to two characters: 6 gives 06, 13 stays 13.
  return std::string(GAMECODE >= 0 && GAMECODE < 10 ? "0" : "").append(std::to_string(GAMECODE));
}

const char* gPTBuffer::LanguageName(LANGUAGE language) {
  return language == LANGUAGE::ENGLISH ? "ENGLISH" : "INDONESIA";
}

std::string gPTBuffer::GetNextLanguage() {
  return curLanguage == LANGUAGE::ENGLISH ? "INDONESIA" : "ENGLISH";
}

std::string gPTBuffer::GET_GAMENAME(int gameCode) {
  const auto* t = FindTitle(gameCode);
  // Falls back to a visible word, while GetUIGameName and GetLogoSprName return an empty text for
  // the same unknown code.
  return t ? t->title : "Unnamed";
}
std::string gPTBuffer::GetUIGameName(int gameCode) {
  const auto* t = FindTitle(gameCode);
  return t ? t->title : "";
}
std::string gPTBuffer::GetLogoSprName(int gameCode) {
  const auto* t = FindTitle(gameCode);
  return t ? t->logo : "";
}
bool gPTBuffer::IsSisterProduct(int gameCode) { return gameCode == 6 || gameCode == 14; }

int gPTBuffer::Convert24LvTo11Lv(int Lv24Step) {
  static constexpr int kLevels[24] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4,
                                      5, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10};
  // Steps 4 to 27 map to levels 1 to 10 and anything else to 0, which makes the eleven results.
  // Step 19 reads index 15 and gives 6.
  if (Lv24Step < 4 || Lv24Step > 27) return 0;
  return kLevels[Lv24Step - 4];
}

int gPTBuffer::GetEntryCmpCharOnString(char ch, const std::string& str) {
  int n = 0;
  for (char c : str) n += c == ch;
  return n;
}

std::vector<int> gPTBuffer::uint_2_int_Array(const std::vector<uint32_t>& buf, int length) {
  // A negative length must become 0 before the cast, which would otherwise turn it into a huge
  // size; a length beyond the buffer is cut to the buffer.
  const size_t n = length < 0 ? 0 : std::min(buf.size(), static_cast<size_t>(length));
  std::vector<int> out(n);
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<int>(buf[i]);
  return out;
}

bool gPTBuffer::InfoCheck(INFOCHECK eInfoType, const std::string& szValue) {
  switch (eInfoType) {
    case INFOCHECK::ID:
    case INFOCHECK::PWD:
      if (szValue.size() < 6) return false;
      for (char c : szValue)
        if (!IsAlnum(c)) return false;
      return true;
    case INFOCHECK::EMAIL:
      for (char c : szValue)
        if (!IsAlnum(c) && c != '.' && c != '@') return false;
      // Exactly one of each is required, so an empty text fails here without a check of its own.
      return GetEntryCmpCharOnString('.', szValue) == 1 && GetEntryCmpCharOnString('@', szValue) == 1;
    case INFOCHECK::PHONE:
      if (szValue.empty()) return false;
      for (char c : szValue)
        if (c < '0' || c > '9') return false;
      return true;
    case INFOCHECK::NICKNAME:
      if (szValue.empty()) return false;
      for (char c : szValue)
        if (!IsAlnum(c)) return false;
      return true;
    default: return true;
  }
}

std::string gPTBuffer::SetCurrentSceneName(const std::string& sceneName) {
  // Slot 0 is the previous scene and slot 1 the current one; the shift must come before slot 1 is
  // overwritten.
  QueueSceneName[0] = QueueSceneName[1];
  QueueSceneName[1] = sceneName;
  return sceneName;
}

void gPTBuffer::Initialize() {
  if (gPTInitializeState) return;
  QueueSceneName = {"", "SCLogin"};
}

void gPTBuffer::SceneLogin() {
  Initialize();
  cSceneManager::LoadLevel(cGlobalInfos::_g_strLoginSceneName, [] {
    // The legacy screen set-up is redone for the scene that loaded.
    if (cScreenMgr* screen = cScreenMgr::self.get()) screen->CallAwakeForDarez1();
  });
}

void gPTBuffer::GameExit() {
  SubGameSocket::End();
  platform::Engine::Quit();
}

void gPTBuffer::ResetForTests() {
  // These values repeat the initialisers in the struct, so a new static field or a changed default
  // has to be entered here too.
  GAMECODE = 13;
  GameSceneName = "Game";
  szLoginID.clear();
  szNickName.clear();
  bUserGiftGoldUsing = false;
  stMyInfo = {};
  QueueSceneName = {};
  curLanguage = LANGUAGE::ENGLISH;
  gPTInitializeState = false;
}

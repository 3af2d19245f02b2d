#pragma once
// Asks the web server for the main server's address ("status|address|port")
// and connects the main connection, or tells the player that the server is
// being checked or should be retried. One request at a time.

#include <string>

#include "platform/engine/GameObject.h"

enum class QA_ACK : int { NULL_ = 0, YES = 1, NO = 2, OK = 3 };

class webConnectInfo : public platform::Behaviour {
 public:
  static inline platform::Ref<webConnectInfo> Instance;
  static inline std::string _strState;
  static inline std::string _strServerIP;
  static inline std::string _strServerPort;
  static inline bool _bIsProcess = false;

  void Awake() override;

  // Starts the request for the account; nothing while one is under way.
  void GetConnectInfo(const std::string& strID);
  static void ReturnResult(bool bSuccess, const std::string& strResult);
  static void ProcessConnectInfo_json(const std::string& strInfo);
  static void ReturnServerCheck();
  static void ReturnReTry(QA_ACK ack);

  static void ResetForTests();
};

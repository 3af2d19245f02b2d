#include "comm/CommLinks.h"

#include "comm/socket/GameSocket.h"
#include "comm/socket/SocketLinks.h"
#include "comm/web/WebHooks.h"
#include "comm/web/webConnectInfo.h"

void InstallCommLinks() {
  SocketLinks::GetConnectInfo = [](const std::string& loginId) {
    if (webConnectInfo* info = webConnectInfo::Instance.get()) info->GetConnectInfo(loginId);
  };
  WebHooks::ConnectMainServer = [](const std::string& address, int port) { return GameSocket::Connect(address, port); };
  WebHooks::IsMainConnectionActive = [] { return GameSocket::isActive.load(); };
  // The connect runs inside one main-thread call, so no connect is ever seen
  // under way from outside it.
  WebHooks::IsMainConnectionConnecting = [] { return false; };
}

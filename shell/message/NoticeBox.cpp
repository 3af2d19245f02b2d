// The main server's notice box: the OK box whose OK runs the action the
// server chose. Scenes load only when registered; addresses open only when
// they are web addresses (http or https), and carry the session query only on
// the operator's web host.

#include "core/cGlobalInfos.h"
#include "dispatch/handlers/EventHandlers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "shell/message/MessageBoxes.h"
#include "shell/scene/ShellLinks.h"
#include "shell/scene/cSceneManager.h"
#include "shell/text/StringTables.h"
#include "shell/ticker/MessageScroll.h"
#include "wire/lobby/LobbyLinks.h"
#include "wire/lobby/LoginMessages.h"

using namespace platform;

namespace {

// Runs open(url) for a web address (http or https with a host, no blank or
// control character anywhere, as the browser opener asks); anything else is
// refused, whichever opener would take it.
void OpenChecked(const std::string& url, const std::function<void(const std::string&)>& open) {
  if (!wire::IsWebAddress(url)) {
    Log::Warning("notice: refused to open an address that is not a plain http or https address");
    return;
  }
  if (open) open(url);
}

// The server-page query goes only to the operator's web host, percent-encoded;
// any other address opens unchanged.
std::string SessionUrl(const std::string& base) {
  return wire::ServerPageAddress(base, EventHandlers::PageQuery(), EventHandlers::OperatorHost());
}

void CallOpenWebPage(const std::string& url) {
  if (ShellLinks::CallHostPage) ShellLinks::CallHostPage("OpenWebPage", url);
}

}  // namespace

MSGResultPtr MessagePopup::Show(const R_00_SHOW_NOTICEMSG01& rec) {
  Scene* active = SceneManager::GetActiveScene();
  if (active && active->name() == "Login") {
    MessageScroll::PushMessage(RichLiteral(rec.szMESSAGE), 5, false, 0);
    return nullptr;
  }
  auto result = std::make_shared<MSGResult>();
  MSGInfo info;
  info.isOKPopup = true;
  // The operator's texts show as written: no tag in them takes effect.
  info.title = RichLiteral(rec.szTITLE);
  info.msg = RichLiteral(rec.szMESSAGE);
  info.result = result;
  const std::string next = rec.szNEXTSCENE;
  const std::string url = rec.szOPENURL;
  switch (rec.nOKACTION) {
    case 1:
      info.OnYes = [next] {
        if (next == "Login")
          ShellLinks::Call(ShellLinks::Logout);
        else
          cSceneManager::LoadLevel(next, nullptr);  // refuses a scene that is not registered
      };
      break;
    case 2:
      info.OnYes = [] { Engine::Quit(); };
      break;
    case 4:
      info.OnYes = [url] { OpenChecked(SessionUrl(url), [](const std::string& u) { Application::OpenURL(u); }); };
      break;
    case 5:
      info.OnYes = [url] {
        OpenChecked(SessionUrl(url), [](const std::string& u) {
          if (cGlobalInfos::IsPlatformWeb() || cGlobalInfos::_g_bIsFacebookWebClient)
            CallOpenWebPage(u);
          else if (ShellLinks::OpenInAppWeb)
            ShellLinks::OpenInAppWeb(u);
        });
      };
      break;
    case 6:
      info.OnYes = [url] { OpenChecked(SessionUrl(url), CallOpenWebPage); };
      break;
    case 7:
      info.OnYes = [] {
        if (!ShellLinks::MainConnectionActive() && ShellLinks::GetConnectInfo)
          ShellLinks::GetConnectInfo(cGlobalInfos::_g_strLoginID);
      };
      break;
    case 8:
      info.isOKPopup = false;
      info.yesString = STM::Get("M_VERSION_OPTION_UPDATE_YES");
      info.noString = STM::Get("M_VERSION_OPTION_UPDATE_NO");
      info.OnYes = [url] { OpenChecked(url, [](const std::string& u) { Application::OpenURL(u); }); };
      break;
    default:
      break;  // OK only closes
  }
  if (auto* pm = PopupManager::Instance())
    pm->Open("MessagePopup", std::move(info), false, nullptr, [result] {
      if (result->answer == EAnswer::wait) result->answer = EAnswer::no;
    });
  else
    result->answer = EAnswer::no;
  return result;
}

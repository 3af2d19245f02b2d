/*
 * Handles the main server's messages on events, notices, quests, options, tutorials and reviews,
 * and sends the requests of the same area. Entries ties message ids to handlers, which parse the
 * packet being dispatched through mainhandlers::Read and do nothing further when that yields no
 * message. What was read goes on to a popup, to a lobby hook if one is set, to a shared copy in
 * cGlobalInfos or to a web page, while several messages are read and dropped. The senders at the
 * end fill a request where it has fields and pass it to mainhandlers::SendBlocked.
 */
#include "dispatch/handlers/EventHandlers.h"

#include <memory>

#include "comm/web/SessionAddress.h"
#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/CoreHooks.h"
#include "core/JavaCallTest.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PopupLinks.h"
#include "dispatch/handlers/LobbyHandlerLinks.h"
#include "platform/engine/Log.h"
#include "platform/services/Device.h"
#include "wire/lobby/EventMessages.h"
#include "wire/lobby/LobbyLinks.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/RankingMessages.h"
#include "wire/lobby/SuccessMessages.h"

using mainhandlers::Read;
using mainhandlers::SendBlocked;

namespace {

// Passes the message to a popup method chosen by its name as a string, so the compiler cannot
// catch a misspelt one. The message is moved out and must not be used afterwards.
template <class T>
void ToPopup(const char* popup, const char* method) {
  if (auto message = Read<T>()) PopupLinks::Send(popup, method, std::move(*message));
}

// The message becomes the popup's opening argument; when nothing could be read, no popup opens.
template <class T>
void OpenWith(const char* popup, bool bClose) {
  if (auto message = Read<T>()) PopupLinks::OpenPopup(popup, std::move(*message), bClose);
}

// The body is parsed and the result discarded. Listing such an id in Entries still gives it a
// handler, so a later SetPEHandler for the same id returns false.
template <class T>
void Drop() {
  Read<T>();
}

// Without the hook the count is not shown, and the callers carry on with their remaining steps.
void SetBadge(const char* key, int count) {
  if (LobbyHandlerLinks::SetBadge) LobbyHandlerLinks::SetBadge(key, count);
}

// Events (235) and notices (236) share the popup "Event": an open one gets the
// info through its method; a closed one is opened with it and gets it only as
// its opening argument, also where the popup stack opens at once.
template <class T>
void ToEventPopup(const std::vector<st00_NOTICE_ITEM> T::*items, bool isEvent) {
  // The member pointer selects the list to take, so one body serves both messages: lEVENT for 235
  // and lNOTICE for 236.
  auto message = Read<T>();
  if (!message) return;
  NoticeInfo info;
  info.btnEvent = message->nEVENTBTN;
  info.btnNotice = message->nNOITCEBTN;
  info.newEventCount = message->nEVENT_NEWCNT;
  info.newNoticeCount = message->nNOTICE_NEWCNT;
  info.noticeItem = std::move((*message).*items);
  info.isEvent = isEvent;
  if (!PopupLinks::IsPopupOpen("Event")) {
    PopupLinks::OpenPopup("Event", std::move(info), false);
    return;
  }
  PopupLinks::Send("Event", isEvent ? "SetEvent" : "SetNotice", std::move(info));
}

}  // namespace

// The ids are all different, so the order of the rows does not matter. An id that a PacketHandler
// component has already registered stays with that component.
mainhandlers::Entries EventHandlers::Entries() {
  return {
      {19, _rec_OptionNewCount},    {21, _rec_PlayTime},         {28, _rec_WebView},
      {27, _rec_AttendInfo},        {22, _rec_LucyState},        {24, _rec_LucySpeak},
      {88, _rec_ShowOption},        {142, _rec_RefreshOption},   {91, _rec_ShowOtherGames},
      {155, _rec_ShowReviewPopup},  {157, _rec_ShowReviewWeb},   {166, _rec_ShowTutorialPopup},
      {180, _rec_MainGuide},        {184, _rec_OtherGameLink},   {192, _rec_QuestInfo},
      {190, _rec_QuestCount},       {194, _rec_QuestTab},        {196, _rec_QuestRewardSucc},
      {207, _rec_EventButton},      {209, _rec_EventWeb},        {211, _rec_NPCMsg},
      {233, _rec_NOTICE_NEWCOUNT},  {235, _rec_NOTICE_EVENT},    {236, _rec_NOTICE_LIST},
      {237, _rec_MINI_EVENT_VIEW},
  };
}

std::string EventHandlers::OperatorHost() { return SessionAddress::OperatorHost(); }

// Built anew from the globals on each call, so a page gets the values current at that moment.
// Because sid is taken from the login password field, pass the query to ServerPageAddress together
// with OperatorHost instead of appending it by hand.
wire::ServerPageQuery EventHandlers::PageQuery() {
  wire::ServerPageQuery query;
  query.sid = cGlobalInfos::_g_strLoginPassword;
  query.ccode = cGlobalInfos::_g_strClientCode;
  query.gversion = cGlobalInfos::_g_strVersion;
  query.platform = cGlobalInfos::GetPlatformString();
  query.partnerid = cGlobalInfos::_g_strPartnerID;
  query.gcode = cGlobalInfos::_g_strGameCode;
  return query;
}

void EventHandlers::OpenPage(const std::string& url) {
  // The check stands before the platform split, so both ways of opening a page are covered by it.
  if (!wire::MayOpenLink(url)) {
    platform::Log::Warning("A server page that is not a web address was not opened");
    return;
  }
  if (cGlobalInfos::IsPlatformMobile()) {
    if (JavaCallTest* bridge = JavaCallTest::Instance()) bridge->JavaOpenWeb(url);
    // Returns even when there is no bridge instance: on mobile nothing is opened then, and
    // Device::OpenURL is not tried instead.
    return;
  }
  platform::Device::OpenURL(url);
}

void EventHandlers::_rec_OptionNewCount() {
  auto message = Read<R_00_REF_OPTIONNEWCOUNT01>();
  if (!message) return;
  SetBadge("Event", message->nNEWCNT);
  if (LobbyHandlerLinks::SetButton) LobbyHandlerLinks::SetButton("Event", message->nBTNSTATE);
  // The move comes last because the badge and the button still read the message above. Code
  // holding the earlier shared pointer keeps its old copy.
  cGlobalInfos::_g_pacOptionNewCount = std::make_shared<R_00_REF_OPTIONNEWCOUNT01>(std::move(*message));
}

// Only stores the newest message; nothing on screen is touched from here.
void EventHandlers::_rec_PlayTime() {
  if (auto message = Read<R_00_REF_REMAINPLAYTIME01>())
    cGlobalInfos::_g_pacPlayTime = std::make_shared<R_00_REF_REMAINPLAYTIME01>(std::move(*message));
}

void EventHandlers::_rec_LucyState() { Drop<R_00_REF_LUCYSTATE01>(); }
void EventHandlers::_rec_LucySpeak() { Drop<R_00_SHOW_LUCYSPEAKING01>(); }
void EventHandlers::_rec_AttendInfo() { Drop<R_00_SHOW_ATTENDINFO01>(); }

// Only the first page is opened. The session query goes only to the
// operator's host; any other address opens as it is.
void EventHandlers::_rec_WebView() {
  auto message = Read<R_00_SHOW_WEBURL01>();
  // The empty test must come before front(), which is undefined on an empty list.
  if (!message || message->lOPENURLLIST.empty()) return;
  OpenPage(wire::ServerPageAddress(message->lOPENURLLIST.front().szURL, PageQuery(), OperatorHost()));
}

void EventHandlers::_rec_ShowOption() { OpenWith<R_00_SHOW_OPTION01>("Option", true); }
void EventHandlers::_rec_ShowOtherGames() { Drop<R_00_SHOW_OTHERGAMES01>(); }
void EventHandlers::_rec_RefreshOption() { Drop<R_00_REF_OPTION01>(); }
void EventHandlers::_rec_ShowReviewPopup() { Drop<R_00_SHOW_APPREVIEW01>(); }

void EventHandlers::_rec_ShowReviewWeb() {
  if (auto message = Read<R_00_DATA_APPREVIEWURL01>()) platform::Device::OpenStoreURL(message->szREVIEWURL);
}

void EventHandlers::_rec_ShowTutorialPopup() { Drop<R_00_SHOW_TUTORIALPOP01>(); }

void EventHandlers::_rec_MainGuide() {
  auto message = Read<R_00_DATA_MAINGUIDEINFO01>();
  // One flag equal to exactly 1 is enough: 0 and 1 goes on, 0 and 0 stops, and a value such as 2
  // counts as not set.
  if (!message || (message->nISFIRSTLOGIN != 1 && message->nISDAYFIRSTLOGIN != 1)) return;
  // Without the view hook the name is empty, so the balloons do not start.
  const std::string view = CoreHooks::CurrentViewName ? CoreHooks::CurrentViewName() : std::string();
  if (view == "Main" && LobbyHandlerLinks::StartGuideBalloons) LobbyHandlerLinks::StartGuideBalloons();
}

void EventHandlers::_rec_OtherGameLink() { Drop<R_00_DATA_OTHERGAMES01>(); }

void EventHandlers::_rec_QuestCount() {
  auto message = Read<R_00_REF_QUESTNOTICE01>();
  if (!message) return;
  // The badge takes the count before the message is moved into the shared copy.
  SetBadge("Quest", message->nREWARDCNT);
  cGlobalInfos::_g_pacQuestCount = std::make_shared<R_00_REF_QUESTNOTICE01>(std::move(*message));
}

// Opens the popup "Quest", the same one that the list and reward messages below address by name.
void EventHandlers::_rec_QuestInfo() { OpenWith<R_00_SHOW_QUESTFRAME01>("Quest", true); }
void EventHandlers::_rec_QuestTab() { ToPopup<R_00_REF_QUESTLIST01>("Quest", "UpdateQuestList"); }
void EventHandlers::_rec_QuestRewardSucc() { ToPopup<R_00_SUCC_QUESTREWARD01>("Quest", "ReceiveReward"); }
void EventHandlers::_rec_EventButton() { Drop<R_00_EVENTWEBVIEWBTN01>(); }

void EventHandlers::_rec_EventWeb() {
  // Unlike _rec_WebView this adds no session query; the address is used as sent, but still has to
  // pass the link check in OpenPage.
  if (auto message = Read<R_00_EVENTWEBVIEW01>()) OpenPage(message->szLINK_URL);
}

void EventHandlers::_rec_NPCMsg() {
  auto message = Read<R_00_NPCMSG01>();
  if (message && LobbyHandlerLinks::SetupGirlMessage) LobbyHandlerLinks::SetupGirlMessage(message->szNOTICE);
}

void EventHandlers::_rec_NOTICE_NEWCOUNT() { Drop<R_00_NOTICE_NEWCOUNT>(); }
void EventHandlers::_rec_NOTICE_EVENT() { ToEventPopup(&R_00_NOTICE_EVENT::lEVENT, true); }
void EventHandlers::_rec_NOTICE_LIST() { ToEventPopup(&R_00_NOTICE_LIST::lNOTICE, false); }

void EventHandlers::_rec_MINI_EVENT_VIEW() {
  auto message = Read<R_00_MINI_EVENT_VIEW>();
  // The message ends with this handler, so a hook that takes it by reference must copy whatever it
  // wants to keep.
  if (message && LobbyHandlerLinks::InitializeEventBanner) LobbyHandlerLinks::InitializeEventBanner(*message);
}

// ---------------------------------------------------------------------------
// Request senders.

void EventHandlers::_req_AttendInfo() { SendBlocked(S_00_REQ_ATTENDINFO01{}); }
// The requests without fields set here tell the server what is wanted by their message type alone.
void EventHandlers::_req_OtherGames() { SendBlocked(S_00_REQ_OTHERGAMES01{}); }
void EventHandlers::req_ShowPopupTutorial() { SendBlocked(S_00_REQ_TUTORIALPOP01{}); }
void EventHandlers::req_StartTutorial() { SendBlocked(S_00_REQ_TUTORIALSTART01{}); }

// The result travels as a number, 1 for success and 0 otherwise.
void EventHandlers::req_TutorialReward(bool bIsSuccess) {
  S_00_REQ_TUTORIALREWARD01 request;
  request.nISFINISHED = bIsSuccess ? 1 : 0;
  SendBlocked(std::move(request));
}

// Reads the settings from Config at the moment of sending, so a changed option must be stored
// there before this is called. All three options and the push device id go out together, whichever
// of them changed.
void EventHandlers::req_OptionChange() {
  S_00_REQ_OPTIONCHANGE01 request;
  request.nRECEIVEMESSAGE = Config::getInt(CONFIGIDX::OPTION_MESSAGE);
  request.nRECEIVEINVITE = Config::getInt(CONFIGIDX::OPTION_INVITE);
  request.nRECEIVEPUSH = Config::getInt(CONFIGIDX::OPTION_PUSH);
  request.szPUSHDEVICEID = cGlobalInfos::_g_strPushDeviceId;
  SendBlocked(std::move(request));
}

void EventHandlers::req_Review() { SendBlocked(S_00_REQ_APPREVIEWREWARD01{}); }
void EventHandlers::req_NextReview() { SendBlocked(S_00_REQ_APPREVIEWSKIP01{}); }

// The code is not checked here, so an empty one is sent as it is.
void EventHandlers::req_QuestReward(const std::string& strCode) {
  S_00_REQ_QUESTREWARD01 request;
  request.szQUESTCODE = strCode;
  SendBlocked(std::move(request));
}

// Opens nothing itself; a page appears only once _rec_EventWeb receives an address.
void EventHandlers::req_EventWeb() { SendBlocked(S_00_REQ_EVENTWEBVIEW01{}); }

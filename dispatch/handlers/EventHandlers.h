#pragma once
// The main server's handlers for what the lobby shows around the games: the
// event and notice popup, the main screen's event banners, server-given web
// pages, quests, the options popup and its badge, the first-login guide
// balloons, the main-screen character's message and the store-review link;
// and the dispatcher's senders for these features.

#include <cstdint>
#include <string>
#include <vector>

#include "dispatch/handlers/HandlerSupport.h"
#include "wire/lobby/LobbyLinks.h"
#include "wire/lobby/LobbyRecords.h"

// The argument of the popup "Event": its two tabs' buttons and new counts, and
// the items of the tab the message is for.
struct NoticeInfo {
  std::int32_t btnEvent = 0;
  std::int32_t btnNotice = 0;
  std::int32_t newEventCount = 0;
  std::int32_t newNoticeCount = 0;
  std::vector<st00_NOTICE_ITEM> noticeItem;
  bool isEvent = false;
};

struct EventHandlers {
  // The handlers in registration order.
  static mainhandlers::Entries Entries();

  // The operator's web host: the only host a server page gets the session
  // query on ("web.operatorHost", else the host of "build.configHost").
  static std::string OperatorHost();
  // The server-page query of the current session (session key, client code,
  // version, platform, partner id, game code).
  static wire::ServerPageQuery PageQuery();
  // Opens a page in the in-app web view on the mobile platforms and with the
  // system's URL handler elsewhere; only web addresses are opened.
  static void OpenPage(const std::string& url);

  static void _rec_OptionNewCount();     // 19
  static void _rec_PlayTime();           // 21
  static void _rec_LucyState();          // 22
  static void _rec_LucySpeak();          // 24
  static void _rec_AttendInfo();         // 27
  static void _rec_WebView();            // 28
  static void _rec_ShowOption();         // 88
  static void _rec_ShowOtherGames();     // 91
  static void _rec_RefreshOption();      // 142
  static void _rec_ShowReviewPopup();    // 155
  static void _rec_ShowReviewWeb();      // 157
  static void _rec_ShowTutorialPopup();  // 166
  static void _rec_MainGuide();          // 180
  static void _rec_OtherGameLink();      // 184
  static void _rec_QuestCount();         // 190
  static void _rec_QuestInfo();          // 192
  static void _rec_QuestTab();           // 194
  static void _rec_QuestRewardSucc();    // 196
  static void _rec_EventButton();        // 207
  static void _rec_EventWeb();           // 209
  static void _rec_NPCMsg();             // 211
  static void _rec_NOTICE_NEWCOUNT();    // 233
  static void _rec_NOTICE_EVENT();       // 235
  static void _rec_NOTICE_LIST();        // 236
  static void _rec_MINI_EVENT_VIEW();    // 237

  // Request senders; each shows the loading blocker for 10 s.
  static void _req_AttendInfo();
  static void _req_OtherGames();
  static void req_ShowPopupTutorial();
  static void req_StartTutorial();
  static void req_TutorialReward(bool bIsSuccess);
  static void req_OptionChange();
  static void req_Review();
  static void req_NextReview();
  static void req_QuestReward(const std::string& strCode);
  static void req_EventWeb();
};

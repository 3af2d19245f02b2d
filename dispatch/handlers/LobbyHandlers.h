#pragma once
// The main server's handlers of a game's lobby: entering it (game code,
// asset-bundle check, play sets, ante entries, recent room), the crowd and its
// chat and emoticons, the room list and the make-room form (the legacy lobby
// of game "44" takes its room list), the recommended-room offer, room
// invitations, and the hand-over to the room server when a join succeeds.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dispatch/PacketHandler.h"
#include "platform/engine/Routine.h"
#include "core/Hook.h"

struct R_00_CHECK_ASSETBUNDLE01;
struct R_00_REF_GAMEPLAYSET01;
struct R_00_REF_LOBBYUSERLIST01;
struct R_00_REF_LOBBYUSEROUT01;
struct R_00_REF_LOBBYCHAT01;
struct R_00_REF_LOBBYCHAT02;
struct R_00_SHOW_LOBBYEMOTICON01;
struct R_00_SHOW_LOBBYEMOTICON02;
struct R_00_SHOW_ROOMLIST01;
struct R_00_ADD_ROOMLIST01;
struct st00_ANTECCU01;
struct st00_LOBBYUSER01;

// Calls into the lobby's managers, filled by their owners. Unset entries do
// nothing (questions answer empty or false).
struct LobbyViewLinks {
  HOOKS_OF(LobbyViewLinks);
  // TavriSceneManager.lastGameLobbySceneCode: the game whose lobby is shown.
  HOOK(LastGameLobbyCode, std::string());
  // GameBtnManager.CheckBundle: downloads the game's bundles, then sends the
  // bundle-check-done request.
  HOOK(CheckBundle, void(const R_00_CHECK_ASSETBUNDLE01& m));
  // ButtonManager.Set(key, state).
  HOOK(SetButton, void(const std::string& key, int state));
  // LobbyChat.Clear and ChannelManager_New.Clear.
  HOOK(ClearLobbyChat, void());
  HOOK(ClearAnteEntries, void());
  // ChannelManager_New.SetGamePlaySetInfo, SetCCU and SetRecentRoom.
  HOOK(SetGamePlaySetInfo, void(const R_00_REF_GAMEPLAYSET01& m));
  HOOK(SetCCU, void(const std::vector<st00_ANTECCU01>& counts));
  HOOK(SetRecentRoom, void(bool enabled));
  // CrowManager.InitList, UserIn and UserOut.
  HOOK(CrowdInitList, void(const R_00_REF_LOBBYUSERLIST01& m));
  HOOK(CrowdUserIn, void(const st00_LOBBYUSER01& user));
  HOOK(CrowdUserOut, void(const R_00_REF_LOBBYUSEROUT01& m));
  // LobbyChat.AddChat, of the nick form (128) and of the user-record form (272).
  HOOK(AddChat, void(const R_00_REF_LOBBYCHAT01& m));
  HOOK(AddChat02, void(const R_00_REF_LOBBYCHAT02& m));
  // LobbyChattingPopup.OnSideChat: the chat popup's chat tab.
  HOOK(OnSideChat, void());
  // CrowManager.Chat: the crowd's chat-balloon routine for a chat line (the
  // message of either form), run on the dispatcher.
  HOOK(CrowdChat, platform::Routine(const platform::Value& chat));
  // LobbyEmoticon.PlayEmoticon, of either form.
  HOOK(PlayEmoticon, void(const R_00_SHOW_LOBBYEMOTICON01& m));
  HOOK(PlayEmoticon02, void(const R_00_SHOW_LOBBYEMOTICON02& m));
  // Darez1LobbyManager: whether it exists, its InitRoomList and AddRoomList.
  HOOK(LegacyLobbyExists, bool());
  HOOK(LegacyInitRoomList, void(const R_00_SHOW_ROOMLIST01& m));
  HOOK(LegacyAddRoomList, void(const R_00_ADD_ROOMLIST01& m));
  // cSceneManager.lastSceneName = name.
  HOOK(SetLastSceneName, void(const std::string& name));
  // MessagePopup.Show with a title, a text and a yes action, closable from
  // outside; no only closes the box.
  HOOK(ShowYesNo, void(const std::string& title, const std::string& text, std::function<void()> yes));

  static std::string Code() { return LastGameLobbyCode ? LastGameLobbyCode() : std::string(); }
  static void ResetForTests();
};

struct LobbyHandlers {
  // The handlers in registration order.
  static std::vector<std::pair<std::int32_t, ProtocolEventCall>> Entries();

  static constexpr float kBlockerSeconds = 10.0f;
  static constexpr float kHandOverDelay = 0.1f;
  static constexpr const char* kLegacyGameCode = "44";

  static void _rec_CheckAssetBundle();  // 109
  static void _rec_LobbyInfo();         // 111
  static void _rec_GamePlaySet();       // 113
  static void _rec_ChannelLevel();      // 138
  static void _rec_GameChannel();       // 131
  static void _rec_UserListInfo();      // 117
  static void _rec_UserIn();            // 118
  static void _rec_UserOut();           // 119
  static void _rec_ChatMessage();       // 128
  static void _rec_ChatMessage02();     // 272
  static void _rec_ChatEmoticon();      // 126
  static void _rec_ChatEmoticon02();    // 271
  static void _rec_RoomList();          // 121
  static void _rec_RefreshRoomList();   // 123
  static void _rec_AddRoomList();       // 143
  static void _rec_ReconnectRoom();     // 145
  static void _rec_ChatLock();          // 158
  static void _rec_AnteData();          // 170
  static void _rec_MakeRoomInfo();      // 173
  static void _rec_ChannelPorogress();  // 175
  static void _rec_RecommandAnte();     // 218
  static void _rec_InviteGameRoom();    // 277
  // Not registered: ids 11 and 215 belong to handler components.
  static void _rec_GameList();
  static void _rec_GameCCUData();

  // The dispatcher's own lobby request senders (the lobby uses its facades).
  static void req_EnterLobby(const std::string& strGameCode);
  static void req_CompleteCheckAsset(const std::string& strGameCode);
  static void req_ExitLobby();
  static void req_QuickJoin(std::int32_t nPlayerCount, std::int32_t nAnti_H, std::int32_t nAnti_L,
                            std::int32_t nOptionIdx);
  // Square brackets become round ones; no blocker.
  static void req_ChatMessage(const std::string& strMessage);
  static void req_ChatEmoticon(std::int32_t nIdx);
  static void req_RoomList();
  static void req_ChangeChannel(std::int32_t nChannelLevel);
  static void req_ChangePlaySet(std::int32_t nMoney_H, std::int32_t nMoney_L, std::int32_t nOptionIdx,
                                std::int32_t nPlayerCount);
  static void req_MakeRoom(std::int32_t nMoney_H, std::int32_t nMoney_L, std::int32_t nOptionIdx,
                           std::int32_t nPlayerCount);
  static void req_JoinRoom(std::int32_t nRoomNO);
  static void req_RefreshRoomList();
  // What the recommended-ante box's yes does: blocker for 10 s, then request 219.
  static void JoinRecommondRoom();
};

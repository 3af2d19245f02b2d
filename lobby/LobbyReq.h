#pragma once
// A game lobby's requests to the main server: chat, emoticons, leaving, the
// room list, making and joining rooms, invitations, the recent and the
// recommended room, ante user counts. Every room entry ends, when the server
// places the player, in the hand-over to the room server. No sender locks.

#include <cstdint>
#include <string>

class LobbyReq {
 public:
  static constexpr float kBlocker = 10.0f;

  static void ChatMessage(const std::string& strMessage);
  static void ChatEmoticon(std::int32_t nIdx);
  static void ExitLobby();
  static void QuickJoin(std::int32_t nPlayerCount, std::int32_t nAnti_H, std::int32_t nAnti_L, std::int32_t nOptionIdx);
  static void RoomList();
  static void RoomList(bool bEnableLoading);
  static void RefreshRoomList();
  static void MakeRoom(std::int32_t nMoney_H, std::int32_t nMoney_L, std::int32_t nOptionIdx, std::int32_t nPlayerCount,
                       const std::string& password);
  static void JoinRoom(std::int32_t nRoomNO);
  static void JoinRoom(std::int32_t nRoomNO, const std::string& password);
  static void InviteAnswer(std::int32_t nRoomNO);
  static void RecentRoom();
  static void JoinRecommondRoom();
  static void CCUInfo(std::int32_t optionIdx, std::int32_t playerCount);
  static void ChangeChannel(std::int32_t nChannelLevel);
  static void ChangePlaySet(std::int32_t nMoney_H, std::int32_t nMoney_L, std::int32_t nOptionIdx,
                            std::int32_t nPlayerCount);
  // The room connection's greeting from the stored room records, on the room
  // connection.
  static void ConnectGame(std::int32_t nGameCode);
};

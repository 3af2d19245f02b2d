/*
 * Runs the room connection on top of SocketCore and feeds the messages it receives to the packet
 * recorder. RoomSender, registered for Link::Room, passes outgoing messages to WritePacket, while
 * GetPacket takes incoming ones one at a time. Both ways of ending go through CloseActive, whose
 * result lets the clean-up run once for each connection.
 */
#include "comm/socket/SubGameSocket.h"

#include <ctime>

#include "comm/socket/PacketSender.h"
#include "comm/socket/SocketLinks.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Time.h"

namespace {

class RoomSender final : public PacketSender {
 public:
  std::int32_t TakeSequence() override { return SubGameSocket::TakeSequence(); }
  void WritePacket(std::int32_t nId, std::span<const std::uint8_t> body) override {
    SubGameSocket::WritePacket(nId, body, static_cast<std::int32_t>(body.size()));
  }
};

RoomSender g_sender;
// Registers the sender during static initialization; g_sender must stay above it, because objects
// in one file are initialized in order of declaration.
const bool g_registered = (PacketSenders::Set(Link::Room, &g_sender), true);

std::string LogTimeStamp() {
  const std::tm local = platform::Time::LocalNow();
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d_%H%M%S", &local);
  return text;
}

void ClearRecorderLog() {
  // EndGeneration can run on the network thread, but the recorder's calls belong on the main
  // thread, so even the recording check waits until it runs there.
  socketcore::OnMain([] {
    if (PacketTrackerLink::Recording() && PacketTrackerLink::ClearPacketLog) PacketTrackerLink::ClearPacketLog();
  });
}

}  // namespace

void SubGameSocket::Register() { PacketSenders::Set(Link::Room, &g_sender); }

void SubGameSocket::OnInitialize() {
  m_iData = {};
  m_bytebuffer = ReceiveHolder{};
}

bool SubGameSocket::Connect(const std::string& serverIP, std::int32_t iPort) {
  (void)g_registered;
  return ConnectCore(serverIP, iPort);
}

// The room connection is made for each table: once it ends, its receive
// buffers go back (the next table's connection makes them as it needs them).
void SubGameSocket::End() {
  if (!CloseActive(std::nullopt)) return;
  ClearRecorderLog();
  m_ReadByteBuffer().GiveBack();
}

void SubGameSocket::EndGeneration(std::uint64_t gen) {
  // A late completion of a replaced socket fails the generation match, so it clears neither the
  // log nor the buffers of the newer connection.
  if (!CloseActive(gen)) return;
  ClearRecorderLog();
  m_ReadByteBuffer().GiveBack();
}

void SubGameSocket::WritePacket(std::int32_t iProtocol, std::span<const std::uint8_t> pPacket, std::int32_t) {
  socketcore::NoteMainThread();
  if (!isActive || m_bdisMessage) return;
  WriteFrame(iProtocol, pPacket);
}

bool SubGameSocket::GetPacket(std::array<std::int32_t, 2>& iData, ByteBufferHolder bytebuffer) {
  if (!ReadyToHandOut()) return false;
  if (PacketTrackerLink::Replaying()) return true;
  // A message without plain text also ends here and is never recorded.
  if (!HandOut(iData, bytebuffer)) return false;
  if (PacketTrackerLink::Recording()) {
    if (PacketTrackerLink::FillSessionIfEmpty)
      PacketTrackerLink::FillSessionIfEmpty(cGlobalInfos::_g_strLoginID, cGlobalInfos::_g_strGameCode, LogTimeStamp());
    if (PacketTrackerLink::AddPacket) PacketTrackerLink::AddPacket(iData[0], PKMAKER::Body(bytebuffer).written());
  }
  return true;
}

void SubGameSocket::ResetForTests() {
  ResetCoreForTests();
  m_iData = {};
  m_bytebuffer = ReceiveHolder{};
  Register();
}

#include "comm/socket/GameSocket.h"

#include <atomic>
#include <deque>

#include "comm/socket/PacketSender.h"
#include "comm/socket/SocketLinks.h"
#include "core/cGlobalInfos.h"

namespace {

// Guarded: End may run on a completion thread.
std::mutex g_parkedLock;
std::deque<DELAYPACKET> g_parked;

class MainSender final : public PacketSender {
 public:
  std::int32_t TakeSequence() override { return GameSocket::TakeSequence(); }
  void WritePacket(std::int32_t nId, std::span<const std::uint8_t> body) override {
    GameSocket::WritePacket(nId, body, static_cast<std::int32_t>(body.size()));
  }
};

MainSender g_sender;
const bool g_registered = (PacketSenders::Set(Link::Main, &g_sender), true);

// Connects started so far. A stop posted by a connection that has ended is
// dropped once a newer connect has begun, so it never switches off the next
// connection's keep-alive.
std::atomic<std::uint64_t> g_connects{0};

void StopKeepAlive() {
  const std::uint64_t connect = g_connects.load();
  socketcore::OnMain([connect] {
    if (connect != g_connects.load()) return;
    if (SocketLinks::StopMainKeepAlive) SocketLinks::StopMainKeepAlive();
  });
}

}  // namespace

void GameSocket::Register() { PacketSenders::Set(Link::Main, &g_sender); }

bool GameSocket::Connect(const std::string& serverIP, std::int32_t iPort) {
  (void)g_registered;
  ++g_connects;
  return ConnectCore(serverIP, iPort);
}

void GameSocket::DropParked() {
  std::lock_guard lock(g_parkedLock);
  g_parked.clear();
}

void GameSocket::End() {
  DropParked();
  StopKeepAlive();
  CloseActive(std::nullopt);
}

void GameSocket::EndGeneration(std::uint64_t gen) {
  // A completion of a socket already ended or replaced decides nothing.
  if (!IsCurrent(gen)) return;
  DropParked();
  StopKeepAlive();
  CloseActive(gen);
}

void GameSocket::WritePacket(std::int32_t iProtocol, std::span<const std::uint8_t> pPacket, std::int32_t iPacketLength) {
  socketcore::NoteMainThread();
  if (!isActive) {
    AddDelayPacket(iProtocol, pPacket, iPacketLength);
    if (SocketLinks::GetConnectInfo) SocketLinks::GetConnectInfo(cGlobalInfos::_g_strLoginID);
    return;
  }
  if (m_bdisMessage) return;
  WriteFrame(iProtocol, pPacket);
}

bool GameSocket::GetPacket(std::array<std::int32_t, 2>& iData, ByteBufferHolder bytebuffer) {
  if (!ReadyToHandOut()) return false;
  if (!HandOut(iData, bytebuffer)) return false;
  if ((iData[0] == 131 || iData[0] == 12) && PacketTrackerLink::Recording() && PacketTrackerLink::AddMainInfo)
    PacketTrackerLink::AddMainInfo(iData[0], PKMAKER::Body(bytebuffer).written());
  return true;
}

void GameSocket::AddDelayPacket(std::int32_t nProtocol, std::span<const std::uint8_t> byteBuffer,
                                std::int32_t nPacketLenth) {
  std::lock_guard lock(g_parkedLock);
  g_parked.push_back(DELAYPACKET{nProtocol, {byteBuffer.begin(), byteBuffer.end()}, nPacketLenth});
}

void GameSocket::SendDelayPacket() {
  DELAYPACKET entry;
  {
    std::lock_guard lock(g_parkedLock);
    if (g_parked.empty()) return;
    entry = std::move(g_parked.front());
    g_parked.pop_front();
  }
  // Every sequenced request begins with its int32 nIDX; a body too short to
  // hold one carries none and goes out as it is, and so do the information
  // family's requests (ids 4000 to 4116), which have no sequence number.
  const bool infoFamily = entry.m_nProtocol >= 4000 && entry.m_nProtocol <= 4116;
  if (entry.m_pPacket.size() >= 4 && !infoFamily) {
    const auto idx = static_cast<std::uint32_t>(__IDX.load());
    for (int i = 0; i < 4; ++i) entry.m_pPacket[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(idx >> (8 * i));
    WritePacket(entry.m_nProtocol, entry.m_pPacket, entry.m_nPacketLength);
    ++__IDX;
  } else {
    WritePacket(entry.m_nProtocol, entry.m_pPacket, entry.m_nPacketLength);
  }
}

void GameSocket::ClearDelayPacket() { DropParked(); }

std::vector<DELAYPACKET> GameSocket::DelayPackets() {
  std::lock_guard lock(g_parkedLock);
  return {g_parked.begin(), g_parked.end()};
}

void GameSocket::ResetForTests() {
  ResetCoreForTests();
  DropParked();
  Register();
}

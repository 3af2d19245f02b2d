#include "comm/socket/PacketSender.h"

namespace {
// Touched on the main thread only, like every send.
PacketSender* g_senders[2] = {nullptr, nullptr};
}  // namespace

void PacketSenders::Set(Link link, PacketSender* sender) { g_senders[static_cast<int>(link)] = sender; }
PacketSender* PacketSenders::Get(Link link) { return g_senders[static_cast<int>(link)]; }
void PacketSenders::ResetForTests() { g_senders[0] = g_senders[1] = nullptr; }

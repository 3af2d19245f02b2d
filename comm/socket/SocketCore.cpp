/*
 * Holds the parts of a connection that need no template: the noted main thread, the wire cipher's
 * set-up and the configured limits. The first thread to pass through NoteMainThread is kept as the
 * main thread, and OnMain runs or posts its work by comparing against it. A limit that is missing
 * or out of range falls back to a built-in default.
 */
#include "comm/socket/SocketCore.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include "core/ClientConfig.h"
#include "platform/services/MainThread.h"

namespace socketcore {

namespace {
std::atomic<std::thread::id> g_mainThread{};
}  // namespace

void NoteMainThread() {
  std::thread::id none{};
  // The exchange succeeds for one thread only, so Install runs once even if two threads arrive
  // together.
  if (g_mainThread.load() == none && g_mainThread.compare_exchange_strong(none, std::this_thread::get_id()))
    platform::MainThread::Install();
}

bool OnMainThread() {
  const std::thread::id main = g_mainThread.load();
  return main == std::thread::id{} || main == std::this_thread::get_id();
}

void OnMain(std::function<void()> call) {
  if (!call) return;
  if (OnMainThread()) {
    call();
  } else {
    platform::MainThread::Post(std::move(call));
  }
}

bool PrepareCipher() {
  if (!CryptAES::IsConfigured()) {
    const auto key = ClientConfig::Bytes<32>("wire.key");
    const auto iv = ClientConfig::Bytes<16>("wire.iv");
    if (!key || !iv) {
      platform::Log::DeveloperError("the configuration has no valid wire.key and wire.iv");
      return false;
    }
    CryptAES::Configure(*key, *iv);
  }
  return CryptAES::initialize();
}

std::int32_t MaxCipherLength() {
  const auto configured = ClientConfig::Int("wire.maxFrameBytes");
  // A value below one 16-byte AES block, or above what int32 holds, counts as unset: 15 gives the
  // default, 16 is kept.
  if (!configured || *configured < 16 || *configured > std::numeric_limits<std::int32_t>::max())
    return frame::kDefaultMaxCipherLength;
  return static_cast<std::int32_t>(*configured);
}

std::size_t MaxUnreadBytes() {
  const auto configured = ClientConfig::Int("wire.maxUnreadBytes");
  if (!configured || *configured < 1) return kDefaultMaxUnreadBytes;
  return static_cast<std::size_t>(*configured);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace socketcore

// The frame cutter under arbitrary input and arbitrary splits.
//
// The cutter, its queue and a small set of valid frames are made once; each
// input only chooses what to feed and how to split it, so an input costs a few
// decryptions and no set-up.
//
// First byte mod 3:
//   0  the rest is a raw stream, fed in chunks whose sizes come from a
//      generator seeded by the input; the cutter must neither crash nor carry
//      more than one frame's worth.
//   1  the rest picks up to 16 prepared frames (a byte each, its high bits a
//      chunk size to split at); they are concatenated and fed in those chunks,
//      and every message must come out whole and in order.
//   2  as 1, with one byte of the stream changed (position and value from the
//      input's last bytes): the frames before the change come out whole and in
//      order, nothing crashes, and the cutter either stops or carries on.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "comm/socket/Frame.h"
#include "fuzz/FuzzKey.h"

namespace {

constexpr std::int32_t kMax = 4096;
constexpr std::size_t kMaxPicks = 16;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

struct Prepared {
  std::int32_t id;
  std::vector<std::uint8_t> body;
  std::vector<std::uint8_t> frame;
};

struct Harness {
  platform::Aes256Cbc cipher{fuzzkey::kKey, fuzzkey::kIv};
  ReceiveQueue queue{16};
  FrameCutter cutter{cipher, kMax};
  std::vector<Prepared> frames;

  Harness() {
    // Empty body (N = 16), a full block (N = 32), odd sizes and the largest allowed.
    const std::size_t sizes[] = {0, 12, 11, 100, 1000, static_cast<std::size_t>(kMax) - 4 - 1};
    FrameBuilder builder(cipher, 7);
    std::int32_t id = 100;
    for (std::size_t n : sizes) {
      Prepared p{id++, std::vector<std::uint8_t>(n), {}};
      for (std::size_t i = 0; i < n; ++i) p.body[i] = static_cast<std::uint8_t>(i * 31 + n);
      builder.Build(p.id, p.body, p.frame);
      frames.push_back(std::move(p));
    }
  }

  void Clear() {
    cutter.Reset();
    ReceivedFrame f;
    while (queue.Pop(f)) queue.Release(std::move(f.storage));
  }
};

Harness& H() {
  static Harness* h = new Harness();
  return *h;
}

// Takes the next queued message; false when none.
bool Next(std::int32_t& id, ByteBuffer& body) { return H().queue.GetPacket(id, body); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  Harness& h = H();
  h.Clear();
  const std::span<const std::uint8_t> input(data + 1, size - 1);
  static ByteBuffer body;
  std::int32_t id = 0;

  if (data[0] % 3 == 0) {
    std::minstd_rand r(static_cast<std::uint32_t>(size) * 2654435761u ^ data[0]);
    for (std::size_t at = 0; at < input.size();) {
      const std::size_t n = std::min<std::size_t>(input.size() - at, r() % 4 == 0 ? 1 + r() % 8 : 1 + r() % 600);
      h.cutter.Feed(input.subspan(at, n), h.queue);
      Check(h.cutter.CarriedBytes() < 8 + kMax);
      at += n;
    }
    while (Next(id, body)) Check(body.GetDataSize() <= kMax);
    return 0;
  }

  // The chosen frames, and where the stream is split.
  const bool corrupt = data[0] % 3 == 2 && input.size() >= 3;
  // A few frames are enough to reach every split and every order.
  const std::span<const std::uint8_t> picks = (corrupt ? input.first(input.size() - 2) : input).first(
      std::min<std::size_t>(kMaxPicks, input.size() - (corrupt ? 2 : 0)));
  // Kept from input to input: no allocation per input.
  static std::vector<const Prepared*> sent;
  static std::vector<std::uint8_t> stream;
  static std::vector<std::size_t> cuts;
  static std::vector<std::size_t> ends;  // where each frame ends in the stream
  sent.clear();
  stream.clear();
  cuts.clear();
  ends.clear();
  for (std::uint8_t pick : picks) {
    const Prepared& p = h.frames[pick % h.frames.size()];
    sent.push_back(&p);
    stream.insert(stream.end(), p.frame.begin(), p.frame.end());
    ends.push_back(stream.size());
    // Split somewhere inside this frame or right after it.
    const std::size_t into = (pick >> 3) == 0 ? p.frame.size() : (pick >> 3) * p.frame.size() / 32;
    cuts.push_back(stream.size() - p.frame.size() + into);
  }
  std::size_t changedAt = stream.size();
  if (corrupt && !stream.empty()) {
    changedAt = (static_cast<std::size_t>(input[input.size() - 2]) << 8 | input.back()) * 131 % stream.size();
    stream[changedAt] ^= static_cast<std::uint8_t>(1 + input.back() % 255);
  }
  std::sort(cuts.begin(), cuts.end());

  // The pieces are consecutive parts of one buffer, which stays whole: none
  // kept, all kept, or all but every third.
  const bool kept = (data[0] & 4) != 0, everyThird = (data[0] & 8) != 0;
  FrameCutter::Result last = FrameCutter::Result::Ok;
  std::size_t from = 0, piece = 0;
  cuts.push_back(stream.size());
  for (std::size_t to : cuts) {
    if (to <= from) continue;
    const bool keep = kept && !(everyThird && ++piece % 3 == 0);
    last = h.cutter.Feed(std::span<const std::uint8_t>(stream).subspan(from, to - from), h.queue, keep);
    Check(h.cutter.CarriedBytes() < 8 + kMax);
    from = to;
  }

  // Every frame that ends before the changed byte comes out as it was sent.
  std::size_t whole = 0;
  while (whole < sent.size() && ends[whole] <= changedAt) ++whole;
  for (std::size_t i = 0; i < whole; ++i) {
    Check(Next(id, body));
    Check(id == sent[i]->id);
    const auto got = body.written();
    Check(std::equal(got.begin(), got.end(), sent[i]->body.begin(), sent[i]->body.end()));
  }
  if (!corrupt) {
    Check(last == FrameCutter::Result::Ok);
    Check(h.cutter.CarriedBytes() == 0);
    Check(!Next(id, body));
  } else {
    while (Next(id, body)) Check(body.GetDataSize() <= kMax);
  }
  return 0;
}

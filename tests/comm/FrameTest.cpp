/*
 * Builds encrypted socket frames, cuts them back out of a byte stream and takes the messages from
 * a queue, checking that sizes, contents and order survive. Data runs from FrameBuilder::Build
 * through FrameCutter::Feed, which decrypts and queues whole frames, to ReceiveQueue, where
 * GetPacket or Pop takes them. A frame is a 4-byte first word, a 4-byte little-endian length N and
 * N bytes of AES-256-CBC cipher text holding the message id and body. Several tests feed one
 * stream in many different pieces, since a part frame has to wait in the cutter between calls.
 * Others cover refused frames and buffer pooling.
 */
#include "comm/socket/Frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "comm/socket/CryptAES.h"
#include "platform/engine/Log.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Test values only: the real key and initialisation vector are configuration.
constexpr std::array<std::uint8_t, 32> kTestKey = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1a,
                                                   0x1b, 0x1c, 0x1d, 0x1e, 0x1f, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25,
                                                   0x26, 0x27, 0x28, 0x29, 0x2a, 0x2b, 0x2c, 0x2d, 0x2e, 0x2f};
constexpr std::array<std::uint8_t, 16> kTestIv = {0xa0, 0xa1, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7,
                                                  0xa8, 0xa9, 0xaa, 0xab, 0xac, 0xad, 0xae, 0xaf};

// Reads four bytes, lowest first, so F0 FF FF FF gives -16. The top byte is widened to unsigned
// before the shift because a value of 0x80 or more shifted by 24 does not fit a signed int. The
// caller makes sure that at + 4 bytes exist.
std::int32_t Int32At(const Bytes& b, std::size_t at) {
  return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24));
}

// Gives a repeatable pattern, so a receiver can rebuild the expected body from its size and salt
// alone. Only the low 8 bits are kept: position 9 with salt 1 is 280, stored as 24. Salts that
// differ by 256 give the same bytes.
Bytes Body(std::size_t n, int salt) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 31 + salt);
  return b;
}

class FrameTest : public ::testing::Test {
 protected:
  // Declared before builder_, whose initialiser uses it; members are initialised in the order of
  // declaration.
  platform::Aes256Cbc cipher_{kTestKey, kTestIv};
  FrameBuilder builder_{cipher_, 7};
  ReceiveQueue queue_;

  // Build appends to its output, so the empty vector here is what makes the result exactly one
  // frame.
  Bytes Frame(std::int32_t id, const Bytes& body) {
    Bytes out;
    builder_.Build(id, body, out);
    return out;
  }
  // Takes every queued message as (id, body).
  std::vector<std::pair<std::int32_t, Bytes>> Drain() {
    std::vector<std::pair<std::int32_t, Bytes>> got;
    std::int32_t id;
    // One buffer serves the whole loop. Its bytes are taken out through array() before the next
    // GetPacket replaces them.
    ByteBuffer body;
    while (queue_.GetPacket(id, body)) got.emplace_back(id, body.array());
    return got;
  }
};

TEST_F(FrameTest, FrameSizesFollowThePlainTextLength) {
  struct Case {
    std::size_t body;
    std::int32_t n;
  };
  // Plain text is the 4-byte id plus the body, and padding adds 1 to 16 bytes to reach a multiple
  // of 16. Body 11 makes 15 bytes and N = 16; body 12 makes exactly 16 and still gains a full
  // block, so N = 32.
  const Case cases[] = {{0, 16}, {11, 16}, {12, 32}, {27, 32}, {28, 48}, {1019, 1024}, {1020, 1040}, {40000, 40016}};
  for (const Case& c : cases) {
    const Bytes f = Frame(42, Body(c.body, 1));
    // N counts the cipher text only; the 8 header bytes come on top, both in the built frame and
    // in what FrameSize predicts from the body length.
    EXPECT_EQ(Int32At(f, 4), c.n) << "body " << c.body;
    EXPECT_EQ(static_cast<std::int32_t>(f.size()), c.n + 8);
    EXPECT_EQ(frame::FrameSize(static_cast<std::int32_t>(c.body)), c.n + 8);

    Bytes plain;
    ASSERT_TRUE(cipher_.Decrypt(std::span(f).subspan(8), plain));
    EXPECT_EQ(Int32At(plain, 0), 42);
    EXPECT_EQ(Bytes(plain.begin() + 4, plain.end()), Body(c.body, 1));
  }
}

TEST_F(FrameTest, FirstWordIsBetween0And249) {
  bool saw0 = false, saw249 = false;
  // If the 250 values are equally likely, 5000 frames miss a given one with a chance of
  // (249/250)^5000, about 2 in a billion, so both ends of the range can be expected to show up.
  for (int i = 0; i < 5000; ++i) {
    const std::int32_t w = Int32At(Frame(1, {}), 0);
    ASSERT_GE(w, 0);
    ASSERT_LE(w, 249);
    saw0 |= w == 0;
    saw249 |= w == 249;
  }
  EXPECT_TRUE(saw0 && saw249);
}

TEST_F(FrameTest, EachMessageIsEncryptedOnItsOwn) {
  const Bytes a = Frame(5, Body(40, 3));
  const Bytes b = Frame(5, Body(40, 3));
  // The comparison starts at byte 4 because the first word may differ between two frames. Equal
  // cipher text shows that the chaining starts again from the same initialisation vector; if it
  // ran on from the first message, the second would come out different.
  EXPECT_EQ(Bytes(a.begin() + 4, a.end()), Bytes(b.begin() + 4, b.end()));
}

TEST_F(FrameTest, FramesSplitAtEveryOffsetArriveWholeAndInOrder) {
  Bytes stream;
  const std::vector<Bytes> bodies = {{}, Body(13, 2), Body(200, 3)};
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const Bytes f = Frame(static_cast<std::int32_t>(100 + i), bodies[i]);
    stream.insert(stream.end(), f.begin(), f.end());
  }
  for (std::size_t a = 0; a <= stream.size(); ++a) {
    // Two cuts make three reads, some of them empty when a cut falls on the other or on an end of
    // the stream. The second cut moves byte by byte for every seventh first cut and in steps of 29
    // otherwise, which keeps the number of pairs down.
    for (std::size_t b = a; b <= stream.size(); b += (a % 7 == 0 ? 1 : 29)) {
      // A new cutter for each pair of cuts, so no carried bytes pass from one round to the next.
      FrameCutter cutter(cipher_);
      const std::span<const std::uint8_t> s(stream);
      ASSERT_EQ(cutter.Feed(s.subspan(0, a), queue_), FrameCutter::Result::Ok);
      ASSERT_EQ(cutter.Feed(s.subspan(a, b - a), queue_), FrameCutter::Result::Ok);
      ASSERT_EQ(cutter.Feed(s.subspan(b), queue_), FrameCutter::Result::Ok);
      EXPECT_EQ(cutter.CarriedBytes(), 0);
      const auto got = Drain();
      ASSERT_EQ(got.size(), 3u) << "split at " << a << ", " << b;
      for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i].first, static_cast<std::int32_t>(100 + i));
        EXPECT_EQ(got[i].second, bodies[i]);
      }
    }
  }
}

// Frames on both sides of the largest one decrypted in one call, and the
// smallest, one after another and cut into two reads at every byte of the
// stream: each read boundary gives the same messages.
TEST_F(FrameTest, FramesAroundTheOneCallLimitSplitAtEveryOffsetArriveWhole) {
  const std::size_t limit = FrameCutter::kWholeFrame;
  // Plain text of limit - 16 + 1 .. limit - 1 bytes gives N = limit; one
  // more byte gives N = limit + 16.
  const std::vector<Bytes> bodies = {Body(limit - 4 - 1, 1), Body(limit - 4, 2), {}, Body(limit - 4 - 16, 3),
                                     Body(5, 4), Body(limit + 100, 5)};
  // These two checks hold the sizes to the limit if kWholeFrame changes. The fourth body gives
  // limit - 16 bytes of plain text, which are whole blocks already, so a full block of padding
  // brings it to N = limit as well.
  ASSERT_EQ(frame::CipherLength(static_cast<std::int32_t>(4 + bodies[0].size())), static_cast<std::int32_t>(limit));
  ASSERT_EQ(frame::CipherLength(static_cast<std::int32_t>(4 + bodies[1].size())), static_cast<std::int32_t>(limit + 16));
  Bytes stream;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const Bytes f = Frame(static_cast<std::int32_t>(300 + i), bodies[i]);
    stream.insert(stream.end(), f.begin(), f.end());
  }
  const std::span<const std::uint8_t> s(stream);
  for (std::size_t a = 0; a <= stream.size(); ++a) {
    FrameCutter cutter(cipher_);
    ASSERT_EQ(cutter.Feed(s.subspan(0, a), queue_), FrameCutter::Result::Ok);
    ASSERT_EQ(cutter.Feed(s.subspan(a), queue_), FrameCutter::Result::Ok);
    const auto got = Drain();
    ASSERT_EQ(got.size(), bodies.size()) << "split at " << a;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      ASSERT_EQ(got[i].first, static_cast<std::int32_t>(300 + i)) << "split at " << a;
      ASSERT_EQ(got[i].second, bodies[i]) << "message " << i << ", split at " << a;
    }
  }
}

TEST_F(FrameTest, NothingIsQueuedUntilTheLastPieceArrives) {
  const Bytes f = Frame(9, Body(30, 4));
  FrameCutter cutter(cipher_);
  const std::span<const std::uint8_t> s(f);
  // The first six bytes end inside the header, before the length is complete, so the cutter can
  // only carry them.
  cutter.Feed(s.subspan(0, 3), queue_);
  cutter.Feed(s.subspan(3, 3), queue_);
  EXPECT_EQ(queue_.Count(), 0u);
  EXPECT_EQ(cutter.CarriedBytes(), 6);
  cutter.Feed(s.subspan(6), queue_);
  EXPECT_EQ(queue_.Count(), 1u);
}

TEST_F(FrameTest, SeveralFramesInOneChunkAndAPartOfTheNext) {
  const Bytes f1 = Frame(1, Body(5, 1)), f2 = Frame(2, {}), f3 = Frame(3, Body(70, 3));
  Bytes chunk = f1;
  chunk.insert(chunk.end(), f2.begin(), f2.end());
  // Five bytes of the third frame reach one byte into its length field. The two frames before it
  // must be queued without waiting for the rest.
  chunk.insert(chunk.end(), f3.begin(), f3.begin() + 5);
  FrameCutter cutter(cipher_);
  cutter.Feed(chunk, queue_);
  EXPECT_EQ(queue_.Count(), 2u);
  EXPECT_EQ(cutter.CarriedBytes(), 5);
  cutter.Feed(std::span(f3).subspan(5), queue_);
  const auto got = Drain();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].first, 1);
  EXPECT_EQ(got[1].first, 2);
  EXPECT_EQ(got[2].first, 3);
  EXPECT_EQ(got[2].second, Body(70, 3));
}

TEST_F(FrameTest, FortyThousandByteFrameAcrossChunks) {
  const Bytes body = Body(40000, 9);
  const Bytes f = Frame(77, body);
  // The frame is 40024 bytes: 8 of header and 40016 of cipher text. The cuts leave one byte, a
  // header one byte short, a 32768-byte read, and a frame lacking just its last byte.
  for (std::size_t cut : {std::size_t{1}, std::size_t{7}, std::size_t{32768}, f.size() - 1}) {
    FrameCutter cutter(cipher_);
    cutter.Feed(std::span(f).subspan(0, cut), queue_);
    EXPECT_EQ(queue_.Count(), 0u);
    cutter.Feed(std::span(f).subspan(cut), queue_);
    const auto got = Drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 77);
    EXPECT_EQ(got[0].second, body);
  }
}

TEST_F(FrameTest, FirstWordIsNeverLookedAt) {
  for (std::int32_t word : {0, 249, -1, 1000}) {
    Bytes f = Frame(4, Body(3, 0));
    // Writes the word over the header's first four bytes, lowest first: 1000 becomes E8 03 00 00.
    // The cipher text stays as it was, so the frame still decrypts.
    for (int i = 0; i < 4; ++i) f[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(word) >> (8 * i));
    FrameCutter cutter(cipher_);
    EXPECT_EQ(cutter.Feed(f, queue_), FrameCutter::Result::Ok);
    ReceivedFrame r;
    // Pop hands out the whole ReceivedFrame, and with it the first word, which GetPacket does not
    // return.
    ASSERT_TRUE(queue_.Pop(r));
    EXPECT_EQ(r.firstWord, word);
  }
}

// Makes the 8 clear bytes in front of the cipher text with any length, including ones that Build
// would not produce. The casts to unsigned let negative values be split into bytes by plain
// shifts.
Bytes Header(std::int32_t first, std::int32_t n) {
  Bytes h(8);
  for (int i = 0; i < 4; ++i) {
    h[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(first) >> (8 * i));
    h[4 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(n) >> (8 * i));
  }
  return h;
}

TEST_F(FrameTest, BrokenFramesStopTheCutterAndKeepWhatCameBefore) {
  struct Case {
    const char* what;
    Bytes broken;
    FrameCutter::Result result;
  };
  // The length is valid here, but the 16 bytes after it were not made by Encrypt, so the failure
  // only shows when the padding is checked after decryption.
  Bytes badPadding = Header(0, 16);
  badPadding.resize(24, 0x5A);
  Bytes n15 = Header(0, 15);
  n15.resize(8 + 15, 0);
  const Case cases[] = {
      {"length not a multiple of 16", n15, FrameCutter::Result::DecryptFailed},
      {"negative length", Header(0, -16), FrameCutter::Result::DecryptFailed},
      {"zero length", Header(0, 0), FrameCutter::Result::DecryptFailed},
      {"bad padding", badPadding, FrameCutter::Result::DecryptFailed},
      {"length over the maximum, header only", Header(0, 4096 + 16), FrameCutter::Result::TooLong},
  };
  for (const Case& c : cases) {
    // With a maximum of 4096, the header that announces 4112 is refused as TooLong from the length
    // alone, while lengths of zero or below count as DecryptFailed.
    FrameCutter cutter(cipher_, 4096);
    Bytes chunk = Frame(1, Body(10, 1));
    chunk.insert(chunk.end(), c.broken.begin(), c.broken.end());
    // A good frame behind the broken one shows that the cutter does not look for a new start in
    // the same chunk: only message 1 comes out.
    const Bytes after = Frame(2, {});
    chunk.insert(chunk.end(), after.begin(), after.end());

    EXPECT_EQ(cutter.Feed(chunk, queue_), c.result) << c.what;
    EXPECT_EQ(cutter.CarriedBytes(), 0) << c.what;
    // The failure sticks. Later calls return the same result and queue nothing until Reset is
    // called.
    EXPECT_EQ(cutter.Feed(Frame(3, {}), queue_), c.result) << c.what << ": a stopped cutter takes nothing more";
    const auto got = Drain();
    ASSERT_EQ(got.size(), 1u) << c.what;
    EXPECT_EQ(got[0].first, 1);

    cutter.Reset();
    EXPECT_EQ(cutter.Feed(Frame(4, {}), queue_), FrameCutter::Result::Ok);
    EXPECT_EQ(Drain().size(), 1u);
  }
}

TEST_F(FrameTest, LengthAtTheMaximumIsAccepted) {
  // The maximum is measured on N, not on the body: 4 + 1000 bytes pad to 1008, and a frame with
  // exactly that length still passes.
  FrameCutter cutter(cipher_, frame::CipherLength(4 + 1000));
  EXPECT_EQ(cutter.Feed(Frame(8, Body(1000, 2)), queue_), FrameCutter::Result::Ok);
  EXPECT_EQ(queue_.Count(), 1u);
}

TEST_F(FrameTest, PlainTextShorterThanAnIdReadsAsIdZero) {
  Bytes f = Header(0, 16);
  // Encrypt appends to f, so the 16 bytes of cipher text land right behind the header that
  // announces them. Two bytes of plain text cannot hold the 4-byte id, and the message still
  // arrives instead of stopping the cutter.
  cipher_.Encrypt(Bytes{1, 2}, f);
  FrameCutter cutter(cipher_);
  cutter.Feed(f, queue_);
  const auto got = Drain();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, 0);
  EXPECT_TRUE(got[0].second.empty());
}

TEST_F(FrameTest, ClearDropsQueuedFramesAndKeepsTheirStorage) {
  ReceiveQueue q(4);
  EXPECT_EQ(q.PooledCount(), 0u) << "no buffer is made before one is needed";
  FrameCutter cutter(cipher_);
  for (int i = 0; i < 3; ++i) cutter.Feed(Frame(i, {}), q);
  // The three buffers in use belong to the queued frames. The pool counts only idle ones, so it
  // stays at 0 until Clear returns them.
  EXPECT_EQ(q.PooledCount(), 0u);
  q.Clear();
  EXPECT_EQ(q.Count(), 0u);
  EXPECT_EQ(q.PooledCount(), 3u);
}

TEST_F(FrameTest, ThePoolGrowsToItsBoundAndGivesItsBuffersBack) {
  // The first argument bounds how many buffers are pooled, the second is the size each pooled
  // buffer is made with. Eight queued frames therefore go past the bound by five, and Clear drops
  // those five.
  ReceiveQueue q(3, 1024);
  FrameCutter cutter(cipher_);
  for (int i = 0; i < 8; ++i) cutter.Feed(Frame(i, Body(100, i)), q);
  EXPECT_EQ(q.Count(), 8u);
  q.Clear();
  EXPECT_EQ(q.PooledCount(), 3u) << "buffers past the bound are not kept";
  // The kept ones are taken again; past them, storage is just what is asked.
  std::vector<std::vector<std::uint8_t>> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(q.Acquire(10));
  for (const auto& v : taken) EXPECT_GE(v.size(), 1024u);
  EXPECT_EQ(q.PooledCount(), 0u);
  // All three pool buffers are out, so this request gets storage of its own at exactly 10 bytes
  // instead of 1024.
  EXPECT_EQ(q.Acquire(10).size(), 10u);

  ReceiveQueue r(3, 1024);
  for (int i = 0; i < 5; ++i) cutter.Feed(Frame(i, Body(100, i)), r);
  // Unlike Clear, GiveBack also lets go of the pooled storage, so HeldBytes falls to 0. The count
  // towards the bound starts again too: the next Acquire makes a 1024-byte buffer.
  r.GiveBack();
  EXPECT_EQ(r.Count(), 0u);
  EXPECT_EQ(r.HeldBytes(), 0u);
  EXPECT_EQ(r.PooledCount(), 0u);
  // Used again after, it grows again, a pool buffer at a time.
  std::vector<std::uint8_t> again = r.Acquire(10);
  EXPECT_EQ(again.size(), 1024u);
  cutter.Feed(Frame(42, Body(100, 7)), r);
  std::int32_t id = 0;
  ByteBuffer body;
  ASSERT_TRUE(r.GetPacket(id, body));
  EXPECT_EQ(id, 42);
  EXPECT_EQ(body.array(), Body(100, 7));
  r.Release(std::move(again));
  EXPECT_EQ(r.PooledCount(), 2u) << "the body's old storage and the buffer given back";
}

TEST_F(FrameTest, GetPacketGrowsTheBodyForLargeMessages) {
  FrameCutter cutter(cipher_);
  // A fresh ByteBuffer holds 32768 bytes, less than this body, so GetPacket has to leave it with
  // larger storage and with the read position at the start.
  cutter.Feed(Frame(5, Body(50000, 1)), queue_);
  std::int32_t id = 0;
  ByteBuffer body;
  ASSERT_TRUE(queue_.GetPacket(id, body));
  EXPECT_EQ(body.GetDataSize(), 50000);
  EXPECT_EQ(body.GetCurrentPos(), 0);
  EXPECT_EQ(body.array(), Body(50000, 1));
}

TEST_F(FrameTest, HandOutGivesTheFrameStorageToTheBodyAndTheOldStorageToThePool) {
  ReceiveQueue q(2);
  FrameCutter cutter(cipher_);
  ByteBuffer body;
  std::int32_t id = 0;
  std::vector<const std::uint8_t*> bodies;
  for (int i = 0; i < 4; ++i) {
    cutter.Feed(Frame(10 + i, Body(300, i)), q);
    EXPECT_EQ(q.PooledCount(), 0u);
    // The address is noted before GetPacket so that a swap of storage can be told from a copy into
    // the old buffer.
    const std::uint8_t* old = body._ArrayByte.data();
    ASSERT_TRUE(q.GetPacket(id, body));
    EXPECT_EQ(id, 10 + i);
    EXPECT_NE(body._ArrayByte.data(), old) << "the body took the frame's storage";
    bodies.push_back(body._ArrayByte.data());
    EXPECT_EQ(q.PooledCount(), 1u) << "and its own went to the pool";
    EXPECT_EQ(body.array(), Body(300, i));
    EXPECT_EQ(body.GetCurrentPos(), 0);
    // The capacity field has to follow the storage that was swapped in, or later bounds checks
    // would use the size of the old one.
    EXPECT_EQ(body.MAX_BUFFER_SIZE, static_cast<std::int32_t>(body._ArrayByte.size()));
  }
  // Two buffers made, then taken in turn.
  EXPECT_EQ(bodies[2], bodies[0]);
  EXPECT_EQ(bodies[3], bodies[1]);
}

TEST_F(FrameTest, AFrameBrokenAfterPiecesKeepsNothingOfItAndTheCutterGoesOnAfterReset) {
  // Bad padding found only at the last block, the frame having come in pieces
  // that cut blocks.
  Bytes bad = Header(0, 48);
  bad.resize(8 + 48, 0x11);
  FrameCutter cutter(cipher_);
  Bytes stream = Frame(1, Body(20, 1));
  stream.insert(stream.end(), bad.begin(), bad.end());
  const std::span<const std::uint8_t> s(stream);
  std::size_t at = 0;
  FrameCutter::Result r = FrameCutter::Result::Ok;
  // The first frame is 40 bytes and the bad one 56. The reads end at 5, 35, 42, 63 and 96: 42 is
  // two bytes into the bad header, 63 is 15 bytes into its cipher text, and the last read is
  // trimmed from 100 to 33.
  for (std::size_t piece : {5u, 30u, 7u, 21u, 100u}) {
    const std::size_t n = std::min(piece, s.size() - at);
    r = cutter.Feed(s.subspan(at, n), queue_);
    at += n;
  }
  EXPECT_EQ(r, FrameCutter::Result::DecryptFailed);
  EXPECT_EQ(cutter.CarriedBytes(), 0);
  const auto got = Drain();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].second, Body(20, 1));
  cutter.Reset();
  EXPECT_EQ(cutter.Feed(Frame(2, Body(5000, 2)), queue_), FrameCutter::Result::Ok);
  const auto after = Drain();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].second, Body(5000, 2));
}

// The read sizes a socket may deliver, each pattern repeated to the stream's
// end after a first read that shifts where its cuts fall (every offset within
// a block and a header): every cut yields the messages of one whole read, the
// carried bytes are always what came since the last frame's end, and a bad
// frame after them is still refused where it ends, keeping what came before.
TEST_F(FrameTest, EveryReadSizePatternYieldsTheMessagesOfOneWholeRead) {
  const std::vector<std::size_t> sizes = {0, 11, 12, 27, 100, 1019, 1500, 16384, 3};
  Bytes stream;
  std::vector<std::size_t> ends;  // where each frame ends in the stream
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const Bytes f = Frame(static_cast<std::int32_t>(500 + i), Body(sizes[i], static_cast<int>(i)));
    stream.insert(stream.end(), f.begin(), f.end());
    ends.push_back(stream.size());
  }
  std::vector<std::size_t> frameSizes;
  // Turns end offsets back into lengths. The ends begin 24, 48, 88, so the sizes begin 24, 24, 40.
  for (std::size_t i = 0; i < ends.size(); ++i) frameSizes.push_back(ends[i] - (i == 0 ? 0 : ends[i - 1]));

  FrameCutter whole(cipher_);
  // One read of the whole stream sets the reference that each pattern below is compared with.
  ASSERT_EQ(whole.Feed(stream, queue_), FrameCutter::Result::Ok);
  const auto expected = Drain();
  ASSERT_EQ(expected.size(), sizes.size());

  Bytes bad = Header(0, 32);
  bad.resize(8 + 32, 0x3C);
  Bytes broken = stream;
  broken.insert(broken.end(), bad.begin(), bad.end());
  const Bytes after = Frame(9, {});
  broken.insert(broken.end(), after.begin(), after.end());

  struct Pattern {
    const char* what;
    std::vector<std::size_t> reads;  // repeated
  };
  const Pattern patterns[] = {
      {"1-byte reads", {1}},
      {"reads ending inside the header", {3, 2}},
      {"the header alone, then the rest", {8, 1000000}},
      {"reads ending inside a block", {7, 9, 23}},
      {"whole blocks", {16}},
      {"a block and one byte", {17}},
      {"one segment", {1448}},
      {"one segment and a byte", {1449, 1447}},
      {"largest reads", {32768}},
      {"exactly each frame", frameSizes},
  };
  // How the reads reach the cutter, laid out as a socket lays them in its
  // buffer: none kept; all kept; kept but for every third, as a socket ends a
  // run of memory; or in runs of three kept reads, each run in one of two
  // buffers in turn. What the cutter is no longer promised is overwritten
  // right after the Feed that ends the promise, as the socket's next reads
  // would: a run after a read not kept, and a run left for the other buffer
  // (the cutter must see that the run does not go on there).
  enum class Reads { Apart, Kept, KeptButEveryThird, RunsInTwoBuffers };
  for (const Pattern& p : patterns) {
    for (std::size_t shift : {0u, 1u, 4u, 8u, 9u, 15u, 23u, 24u, 40u}) {
      // The pattern that follows the frames is recognised by its number of entries, nine against
      // at most three in the others.
      if (p.reads.size() == frameSizes.size() && shift != 0) continue;  // frame ends only from the start
      for (const Bytes* input : {&stream, &broken})
      for (Reads reads : {Reads::Apart, Reads::Kept, Reads::KeptButEveryThird, Reads::RunsInTwoBuffers}) {
        SCOPED_TRACE(static_cast<int>(reads));
        const bool isBroken = input == &broken;
        FrameCutter cutter(cipher_);
        const std::span<const std::uint8_t> s(*input);
        std::size_t at = 0, k = 0, read = 0;
        FrameCutter::Result r = FrameCutter::Result::Ok;
        bool carriedRight = true;
        // Each read is copied to the same offset it has in the stream, so successive reads in one
        // buffer are adjacent in memory, while a change of buffer breaks that adjacency.
        Bytes buffers[2] = {Bytes(s.size()), Bytes(s.size())};
        std::size_t b = 0, runFrom = 0;  // the buffer the current run lies in, and where it began
        auto overwrite = [&](std::size_t which, std::size_t from, std::size_t to) {
          std::fill(buffers[which].begin() + static_cast<std::ptrdiff_t>(from),
                    buffers[which].begin() + static_cast<std::ptrdiff_t>(to), std::uint8_t{0xEE});
        };
        while (at < s.size() && r == FrameCutter::Result::Ok) {
          // The first read is the shift, if there is one, and does not use up an entry of the
          // pattern, because k only advances in the other branch. The minimum trims the last read
          // to the bytes that are left.
          const std::size_t n = std::min(at == 0 && shift > 0 ? shift : p.reads[k++ % p.reads.size()], s.size() - at);
          const bool kept = reads == Reads::Kept || reads == Reads::RunsInTwoBuffers ||
                            (reads == Reads::KeptButEveryThird && read % 3 != 2);
          const bool moves = reads == Reads::RunsInTwoBuffers && read > 0 && read % 3 == 0;
          // The old run is remembered before b and runFrom change, since it may only be
          // overwritten after the next Feed: until that call returns, the cutter may still read
          // from it.
          const std::size_t left = b, leftFrom = runFrom;
          if (moves) {
            b ^= 1;
            runFrom = at;
          }
          const auto piece = s.subspan(at, n);
          std::copy(piece.begin(), piece.end(), buffers[b].begin() + static_cast<std::ptrdiff_t>(at));
          r = cutter.Feed(std::span(buffers[b]).subspan(at, n), queue_, kept);
          if (moves) overwrite(left, leftFrom, at);
          // A read that is not kept ends the promise for the whole run, not just for its own
          // bytes, so everything from runFrom is overwritten and a new run begins behind it.
          if (!kept) {
            overwrite(b, runFrom, at + n);
            runFrom = at + n;
          }
          ++read;
          at += n;
          if (r != FrameCutter::Result::Ok) break;
          // upper_bound finds the first end beyond at, so a read that stops exactly on an end
          // counts that frame as done. With ends 24, 48 and 88, at = 48 expects 0 carried bytes
          // and at = 50 expects 2.
          const auto done = std::upper_bound(ends.begin(), ends.end(), at);
          const std::size_t lastEnd = done == ends.begin() ? 0 : *(done - 1);
          if (at <= stream.size()) carriedRight &= cutter.CarriedBytes() == static_cast<std::int32_t>(at - lastEnd);
        }
        EXPECT_TRUE(carriedRight) << p.what << ", shifted " << shift;
        EXPECT_EQ(Drain(), expected) << p.what << ", shifted " << shift;
        if (isBroken) {
          EXPECT_EQ(r, FrameCutter::Result::DecryptFailed) << p.what << ", shifted " << shift;
          EXPECT_GE(at, stream.size() + bad.size()) << "refused only once the bad frame was whole";
          EXPECT_EQ(cutter.CarriedBytes(), 0);
        } else {
          EXPECT_EQ(r, FrameCutter::Result::Ok) << p.what << ", shifted " << shift;
          EXPECT_EQ(cutter.CarriedBytes(), 0);
        }
      }
    }
  }
}

// 100,000 frames of random sizes in random chunks, fed by another thread while
// this one takes them: none lost, none reordered, none changed.
TEST_F(FrameTest, SoakOfRandomFramesAndSplits) {
  constexpr int kFrames = 100000;
  std::mt19937 rng(12345);
  // One size in a thousand is 40000 to 40999, 49 in a thousand are below 5000 and the rest below
  // 300. Rare large frames pass the 32768-byte read size without making the run long.
  auto sizeOf = [](std::mt19937& r) -> std::size_t {
    const unsigned k = r() % 1000;
    if (k == 0) return 40000 + r() % 1000;
    if (k < 50) return r() % 5000;
    return r() % 300;
  };
  // All sizes are drawn before the thread starts. Both threads only read the vector afterwards, so
  // it needs no lock.
  std::vector<std::size_t> sizes(kFrames);
  for (auto& s : sizes) s = sizeOf(rng);

  std::atomic<bool> failed{false};
  std::thread reader([&] {
    std::mt19937 r(999);
    FrameBuilder builder(cipher_, 1);
    FrameCutter cutter(cipher_);
    Bytes stream;
    std::size_t next = 0;
    int built = 0;
    while (built < kFrames || next < stream.size()) {
      // Keep a short stretch of the stream ahead, then cut it at random.
      while (built < kFrames && stream.size() - next < 64 * 1024) {
        // Build adds to the end of the stream. The frame's number serves as id and salt, which
        // lets the taking side check order and contents without sharing the bodies.
        builder.Build(built, Body(sizes[built], built), stream);
        ++built;
      }
      const std::size_t left = stream.size() - next;
      std::size_t n = r() % 4 == 0 ? 1 + r() % 16 : 1 + r() % 32768;
      n = std::min(n, left);
      if (cutter.Feed(std::span(stream).subspan(next, n), queue_) != FrameCutter::Result::Ok) failed = true;
      next += n;
      // Consumed bytes are dropped only after a megabyte, because each erase moves the unread rest
      // to the front. next has to go back to 0 with it.
      if (next > (1u << 20)) {
        stream.erase(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(next));
        next = 0;
      }
    }
  });

  int expected = 0;
  std::int32_t id = 0;
  ByteBuffer body;
  // Results are gathered in flags and checked after the join. A fatal assertion inside the loop
  // would return while the thread is still joinable, and destroying it in that state ends the
  // program.
  bool ordered = true, intact = true;
  while (expected < kFrames && !failed) {
    // GetPacket returns false on an empty queue instead of waiting, so the loop yields and asks
    // again. It also stops when the feeder reports a failure, since the missing messages would not
    // come.
    if (!queue_.GetPacket(id, body)) {
      std::this_thread::yield();
      continue;
    }
    ordered &= id == expected;
    intact &= static_cast<std::size_t>(body.GetDataSize()) == sizes[expected] &&
              (sizes[expected] == 0 || body.array() == Body(sizes[expected], expected));
    ++expected;
  }
  reader.join();
  EXPECT_FALSE(failed);
  EXPECT_TRUE(ordered);
  EXPECT_TRUE(intact);
  EXPECT_EQ(expected, kFrames);
  EXPECT_EQ(queue_.Count(), 0u);
}

TEST(CryptAES, NeedsAConfiguredKeyAndNeverLogsIt) {
  platform::Log::Clear();
  // The configuration is static and outlives a single test, so it is cleared here and again at the
  // end. The log is cleared first so that the one developer error counted below comes from
  // initialize.
  CryptAES::ResetForTests();
  EXPECT_FALSE(CryptAES::initialize());
  EXPECT_EQ(platform::Log::DeveloperErrors().size(), 1u);

  // A key of one byte is refused, and a refused pair must leave the cipher unconfigured.
  EXPECT_FALSE(CryptAES::ConfigureHex("00", "11"));
  EXPECT_FALSE(CryptAES::IsConfigured());
  const std::string keyHex = platform::ToHex(kTestKey), ivHex = platform::ToHex(kTestIv);
  ASSERT_TRUE(CryptAES::ConfigureHex(keyHex, ivHex));
  EXPECT_TRUE(CryptAES::initialize());
  EXPECT_TRUE(CryptAES::bInitialized());

  const Bytes plain = Body(20, 5);
  Bytes back;
  ASSERT_TRUE(CryptAES::decrypt(CryptAES::encrypt(plain), back));
  EXPECT_EQ(back, plain);
  for (const auto& e : platform::Log::Entries()) {
    EXPECT_EQ(e.text.find(keyHex), std::string::npos);
    EXPECT_EQ(e.text.find(ivHex), std::string::npos);
  }
  CryptAES::ResetForTests();
}

}  // namespace

#include "platform/services/Crypto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <thread>

namespace platform {
namespace {

std::vector<std::uint8_t> Hex(std::string_view s) {
  std::vector<std::uint8_t> v;
  EXPECT_TRUE(FromHex(s, v));
  return v;
}

template <std::size_t N>
std::array<std::uint8_t, N> HexArray(std::string_view s) {
  auto v = Hex(s);
  std::array<std::uint8_t, N> a{};
  std::copy(v.begin(), v.end(), a.begin());
  return a;
}

// Published CBC-AES256 encryption example: four blocks under a fixed key and IV.
const auto kKey = HexArray<32>("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const auto kIv = HexArray<16>("000102030405060708090a0b0c0d0e0f");
const char* kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const char* kCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

TEST(Aes256Cbc, KnownAnswerBlocksThenPaddingBlock) {
  Aes256Cbc aes(kKey, kIv);
  auto out = aes.Encrypt(Hex(kPlain));
  ASSERT_EQ(out.size(), 80u);  // a whole block of padding follows aligned input
  EXPECT_EQ(ToHex(std::span(out).first(64)), kCipher);
  std::vector<std::uint8_t> back;
  ASSERT_TRUE(aes.Decrypt(out, back));
  EXPECT_EQ(ToHex(back), kPlain);
}

TEST(Aes256Cbc, EncryptAppendsToExistingOutput) {
  Aes256Cbc aes(kKey, kIv);
  std::vector<std::uint8_t> out{1, 2, 3};
  aes.Encrypt(Hex(kPlain), out);
  ASSERT_EQ(out.size(), 83u);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(ToHex(std::span(out).subspan(3, 16)), std::string(kCipher).substr(0, 32));
}

TEST(Aes256Cbc, FailuresLeaveOutputUnchanged) {
  Aes256Cbc aes(kKey, kIv);
  // A cipher block whose plain text is sixteen zero bytes: its last byte is
  // never valid padding.
  auto zeros = aes.Encrypt(std::vector<std::uint8_t>(16, 0));
  std::vector<std::uint8_t> badPadding(zeros.begin(), zeros.begin() + 16);
  auto good = aes.Encrypt(AsBytes("hello"));
  struct Case {
    const char* name;
    std::vector<std::uint8_t> cipher;
  } cases[] = {
      {"empty", {}},
      {"not a multiple of 16", std::vector<std::uint8_t>(good.begin(), good.begin() + 15)},
      {"one byte over",
       [&] {
         auto v = good;
         v.push_back(0);
         return v;
       }()},
      {"bad padding", badPadding},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> out{9, 9};
    EXPECT_FALSE(aes.Decrypt(c.cipher, out)) << c.name;
    EXPECT_EQ(out, (std::vector<std::uint8_t>{9, 9})) << c.name;
  }
}

TEST(Aes256Cbc, RoundTripLengthsZeroTo64OnSeveralThreads) {
  Aes256Cbc aes(kKey, kIv);
  auto run = [&](std::uint8_t seed) {
    for (std::size_t n = 0; n <= 64; ++n) {
      std::vector<std::uint8_t> plain(n);
      for (std::size_t i = 0; i < n; ++i) plain[i] = static_cast<std::uint8_t>(seed + i * 7);
      auto c = aes.Encrypt(plain);
      EXPECT_EQ(c.size(), (n / 16 + 1) * 16);
      std::vector<std::uint8_t> back;
      ASSERT_TRUE(aes.Decrypt(c, back)) << n;
      EXPECT_EQ(back, plain) << n;
    }
  };
  std::thread t1(run, 1), t2(run, 2);
  run(3);
  t1.join();
  t2.join();
}

TEST(Aes256Cbc, ManyKeysInterleavedOnOneThreadEachKeepTheirOwn) {
  // More keys than a thread remembers at once, used in turn, and keys made
  // after others went: each message is that key's, as a fresh key makes it.
  auto keyOf = [](int k) {
    Aes256Cbc::Key key{};
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(k * 17 + i);
    return key;
  };
  std::vector<std::unique_ptr<Aes256Cbc>> keys;
  for (int k = 0; k < 7; ++k) keys.push_back(std::make_unique<Aes256Cbc>(keyOf(k), kIv));
  const auto plain = Hex(kPlain);
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < 7; ++k) {
      const Aes256Cbc fresh(keyOf(k), kIv);
      const auto expected = fresh.Encrypt(plain);
      EXPECT_EQ(keys[static_cast<std::size_t>(k)]->Encrypt(plain), expected) << "key " << k;
      std::vector<std::uint8_t> back;
      ASSERT_TRUE(keys[static_cast<std::size_t>(k)]->Decrypt(expected, back));
      EXPECT_EQ(back, plain);
    }
    keys[static_cast<std::size_t>(round)] = std::make_unique<Aes256Cbc>(keyOf(round), kIv);
  }
  const auto published = Aes256Cbc(kKey, kIv).Encrypt(plain);
  EXPECT_EQ(ToHex(std::span(published).first(64)), kCipher);
}

TEST(Aes256Cbc, PrefixedAndPiecewiseFormsMatchTheWholeMessage) {
  Aes256Cbc aes(kKey, kIv);
  Aes256Cbc::Decryptor decryptor(aes);
  for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 100u, 300u}) {
    std::vector<std::uint8_t> plain(n);
    for (std::size_t i = 0; i < n; ++i) plain[i] = static_cast<std::uint8_t>(i * 5 + 1);
    const auto whole = aes.Encrypt(plain);
    ASSERT_EQ(whole.size(), Aes256Cbc::CipherLength(n));
    // The same plain text as a prefix of every possible length and the rest.
    for (std::size_t p = 0; p <= std::min<std::size_t>(n, 16); ++p) {
      std::vector<std::uint8_t> out(whole.size() + 1, 0xCC);
      EXPECT_EQ(aes.EncryptTo(std::span(plain).first(p), std::span(plain).subspan(p), out.data()), whole.size());
      EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.end() - 1), whole) << n << " split at " << p;
      EXPECT_EQ(out.back(), 0xCC) << "nothing written past the cipher text";
    }

    // Decrypted in two pieces cut at every byte, by one decryptor used
    // message after message: each Begin starts from the IV, whatever the
    // last message left held back.
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
      std::vector<std::uint8_t> out(whole.size());
      decryptor.Begin();
      std::size_t got = decryptor.Update(std::span(whole).first(cut), out.data());
      EXPECT_EQ(got, cut / 16 * 16);
      got += decryptor.Update(std::span(whole).subspan(cut), out.data() + got);
      ASSERT_EQ(got, whole.size());
      const std::size_t pad = Aes256Cbc::PaddingOf(out.data() + out.size() - 16);
      ASSERT_EQ(pad, whole.size() - n);
      EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.end() - static_cast<std::ptrdiff_t>(pad)), plain) << n << " cut at " << cut;
      // A message abandoned with a part block held back.
      decryptor.Begin();
      decryptor.Update(std::span(whole).first(std::min<std::size_t>(cut, 7)), out.data());
    }
    // In many pieces of one length: a held part block filled over several
    // pieces, and pieces that complete a block and leave another cut.
    for (std::size_t piece : {1u, 3u, 7u, 15u, 17u, 33u}) {
      std::vector<std::uint8_t> out(whole.size());
      decryptor.Begin();
      std::size_t got = 0;
      for (std::size_t at = 0; at < whole.size(); at += piece) {
        const std::size_t before = got;
        got += decryptor.Update(std::span(whole).subspan(at, std::min(piece, whole.size() - at)), out.data() + got);
        EXPECT_EQ(got % 16, 0u);
        EXPECT_EQ(got, std::min(at + piece, whole.size()) / 16 * 16) << "after " << before;
      }
      EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n)), plain)
          << n << " in pieces of " << piece;
    }
    // In place, right after another message: the cipher text overwritten by
    // its plain text, the next message still decrypting from the IV.
    for (int round = 0; round < 2; ++round) {
      std::vector<std::uint8_t> buffer = whole;
      decryptor.Begin();
      ASSERT_EQ(decryptor.Update(buffer, buffer.data()), whole.size());
      EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n)), plain)
          << n << " in place, round " << round;
    }
  }
}

TEST(Aes256Cbc, PaddingOfAcceptsOnlyWellFormedPkcs7) {
  struct Case {
    std::uint8_t last;
    std::uint8_t fill;  // the bytes before the last
    std::size_t fillCount;
    std::size_t expected;
  };
  const Case cases[] = {
      {1, 0, 0, 1}, {16, 16, 15, 16}, {4, 4, 3, 4}, {4, 4, 2, 0}, {0, 0, 0, 0}, {17, 17, 15, 0}, {16, 16, 14, 0},
  };
  for (const Case& c : cases) {
    std::array<std::uint8_t, 16> block{};
    block.fill(0xA5);
    block[15] = c.last;
    for (std::size_t i = 0; i < c.fillCount; ++i) block[14 - i] = c.fill;
    EXPECT_EQ(Aes256Cbc::PaddingOf(block.data()), c.expected) << int(c.last) << " after " << c.fillCount;
  }
  // Every last byte, with the block well padded for it and then one byte
  // changed at every place: only a change before the padding keeps it good.
  for (int last = 0; last < 256; ++last) {
    const auto pad = static_cast<std::size_t>(last);
    const bool valid = pad >= 1 && pad <= 16;
    std::array<std::uint8_t, 16> block{};
    block.fill(0x5A);
    for (std::size_t i = 0; i < std::min<std::size_t>(pad, 16); ++i) block[15 - i] = static_cast<std::uint8_t>(last);
    EXPECT_EQ(Aes256Cbc::PaddingOf(block.data()), valid ? pad : 0) << last;
    if (!valid) continue;
    for (std::size_t at = 0; at < 15; ++at) {
      std::array<std::uint8_t, 16> changed = block;
      changed[at] ^= 0x80;
      EXPECT_EQ(Aes256Cbc::PaddingOf(changed.data()), at < 16 - pad ? pad : 0) << last << " changed at " << at;
    }
  }
}

TEST(Digests, KnownAnswers) {
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // HMAC-SHA-256 test case 2 of the published HMAC vectors.
  EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Random, BytesDifferAndHaveTheAskedLength) {
  auto a = RandomBytes(32), b = RandomBytes(32);
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
  EXPECT_TRUE(RandomBytes(0).empty());
}

TEST(Aes256Gcm, SealOpenAndRejectTampering) {
  auto key = RandomBytes(32);
  auto box = Aes256GcmSeal(key, AsBytes("secret text"));
  EXPECT_EQ(box.size(), 12u + 11u + 16u);
  std::vector<std::uint8_t> out;
  ASSERT_TRUE(Aes256GcmOpen(key, box, out));
  EXPECT_EQ(std::string(out.begin(), out.end()), "secret text");
  for (std::size_t i : {std::size_t{0}, std::size_t{15}, box.size() - 1}) {
    auto bad = box;
    bad[i] ^= 1;
    std::vector<std::uint8_t> o;
    EXPECT_FALSE(Aes256GcmOpen(key, bad, o)) << i;
    EXPECT_TRUE(o.empty());
  }
  std::vector<std::uint8_t> o;
  EXPECT_FALSE(Aes256GcmOpen(RandomBytes(32), box, o));
  EXPECT_FALSE(Aes256GcmOpen(key, std::span(box).first(27), o));
}

}  // namespace
}  // namespace platform

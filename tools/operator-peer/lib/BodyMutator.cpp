#include "tools/operator-peer/lib/BodyMutator.h"

#include <algorithm>
#include <array>
#include <limits>

namespace operatorpeer {

namespace {

// splitmix64: spreads (seed, id, ordinal) into a well-mixed generator seed.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

bool IsNumber(const Field& f) {
  return (f.type == "byte" || f.type == "int16" || f.type == "int32") && f.value.is_number_integer();
}

// Values that size work or overflow sums: amounts of 10^11 and 5.9 × 10^13 as
// the high half of a money record, counts past any hand, the ends of the range.
constexpr std::array<std::int64_t, 9> kHuge{1000, 2000, 65535, 589824, 1000000, 99999999,
                                            std::numeric_limits<std::int32_t>::max(), 21474836, 500000};
constexpr std::array<std::int64_t, 4> kNegative{-1, -2, -99999999, std::numeric_limits<std::int32_t>::min()};

std::int64_t FitType(const std::string& type, std::int64_t v) {
  if (type == "byte") return static_cast<std::uint8_t>(v);
  if (type == "int16") return static_cast<std::int16_t>(v);
  return static_cast<std::int32_t>(v);
}

}  // namespace

BodyMutator::BodyMutator(std::uint64_t seed, double rate) : seed_(seed), rate_(rate) {}

BodyMutator::Mutated BodyMutator::Mutate(std::int32_t id, const std::vector<Field>& fields) {
  const std::uint32_t ordinal = sent_[id]++;
  std::mt19937_64 random(Mix(seed_ ^ Mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) << 32 | ordinal)));
  Mutated m{id, fields, SIZE_MAX, {}, {}};
  // The greeting is left alone, so that every variant reaches the room, and
  // so are the pings, which come once a second and would take most mutations.
  if (id == 1 || id == 7 || std::uniform_real_distribution<double>(0, 1)(random) >= rate_) return m;

  std::vector<std::size_t> numbers;
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (IsNumber(fields[i])) numbers.push_back(i);
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };

  switch (random() % 7) {
    case 0:  // cut short
      m.cutAt = fields.empty() ? 0 : pick(fields.size() * 4);
      m.what = "cut at byte " + std::to_string(m.cutAt);
      return m;
    case 1: {  // bit flips
      const std::size_t n = 1 + pick(3);
      for (std::size_t k = 0; k < n; ++k) m.flips.push_back(pick(std::max<std::size_t>(fields.size(), 1) * 32));
      m.what = std::to_string(n) + " bits flipped";
      return m;
    }
    case 2:
    case 3:
      if (!numbers.empty()) {  // a huge number, in one field or in several
        const std::size_t n = 1 + pick(std::min<std::size_t>(numbers.size(), 3));
        for (std::size_t k = 0; k < n; ++k) {
          Field& f = m.fields[numbers[pick(numbers.size())]];
          f.value = FitType(f.type, kHuge[pick(kHuge.size())]);
        }
        m.what = "huge numbers";
        return m;
      }
      break;
    case 4:
      if (!numbers.empty()) {  // a negative number
        Field& f = m.fields[numbers[pick(numbers.size())]];
        f.value = FitType(f.type, kNegative[pick(kNegative.size())]);
        m.what = "a negative number";
        return m;
      }
      break;
    case 5: {  // a long list: a small count grown, its records repeated after it
      std::vector<std::size_t> counts;
      for (std::size_t i : numbers) {
        const auto v = fields[i].value.get<std::int64_t>();
        if (v >= 1 && v <= 60 && i + 1 < fields.size()) counts.push_back(i);
      }
      if (!counts.empty()) {
        const std::size_t at = counts[pick(counts.size())];
        const auto count = fields[at].value.get<std::int64_t>();
        // The fields after the count up to the end, taken as count records.
        const std::vector<Field> tail(fields.begin() + static_cast<std::ptrdiff_t>(at) + 1, fields.end());
        const std::int64_t times = std::min<std::int64_t>(2000 / count, std::max<std::size_t>(4000 / tail.size(), 1));
        for (std::int64_t k = 1; k < times; ++k) m.fields.insert(m.fields.end(), tail.begin(), tail.end());
        Field& f = m.fields[at];
        f.value = FitType(f.type, count * times);
        m.what = "a list of " + std::to_string(count * times) + " for " + std::to_string(count);
        return m;
      }
      break;
    }
    default:
      break;
  }
  // An id the room family does not use, or a neighbour's.
  static constexpr std::array<std::int32_t, 3> kShift{97, 1, -1};
  m.id = id + kShift[pick(kShift.size())];
  m.what = "sent as id " + std::to_string(m.id);
  return m;
}

void BodyMutator::ApplyToBytes(const Mutated& m, std::vector<std::uint8_t>& body) {
  if (m.cutAt < body.size()) body.resize(m.cutAt);
  for (std::size_t bit : m.flips)
    if (!body.empty()) body[(bit / 8) % body.size()] ^= static_cast<std::uint8_t>(1u << (bit % 8));
}

}  // namespace operatorpeer

#include "platform/render/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define CASINO_AVX2_PATH 1
#endif

#include "platform/services/Files.h"

namespace platform::render {

namespace {

BlendPath g_blendPath = Surface::BestBlendPath();

inline int Div255(int x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline int Channel(float v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The range of pixel centres px where k0 + k1·px >= 0 narrows [lo, hi).
inline bool Narrow(double k0, double k1, double& lo, double& hi) {
  constexpr double eps = 1e-9;
  if (k1 > eps) {
    lo = std::max(lo, -k0 / k1);
  } else if (k1 < -eps) {
    hi = std::min(hi, -k0 / k1);
  } else if (k0 < -1e-7) {
    return false;
  }
  return lo < hi;
}

struct Tint {
  int r, g, b, a;
};

// 16.16 fixed point, held to a range that cannot overflow along a row.
inline std::int64_t Fixed(double v) {
  if (!(v == v)) return 0;
  return static_cast<std::int64_t>(std::floor(std::clamp(v, -1e12, 1e12) * 65536.0));
}

// Source over destination, straight alpha.
[[gnu::always_inline]] inline void BlendPixel(std::uint8_t* d, int r, int g, int b, int a) {
  if (a <= 0) return;
  if (a >= 255) {
    const std::uint8_t px[4] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
    std::memcpy(d, px, 4);
    return;
  }
  int da = d[3];
  int inv = 255 - a;
  if (da == 255) {
    const std::uint8_t px[4] = {static_cast<std::uint8_t>(Div255(r * a + d[0] * inv)),
                                static_cast<std::uint8_t>(Div255(g * a + d[1] * inv)),
                                static_cast<std::uint8_t>(Div255(b * a + d[2] * inv)), 255};
    std::memcpy(d, px, 4);
    return;
  }
  // Over a transparent or translucent pixel (art being drawn).
  int dw = Div255(da * inv);
  int oa = a + dw;
  if (oa <= 0) return;
  d[0] = static_cast<std::uint8_t>((r * a + d[0] * dw) / oa);
  d[1] = static_cast<std::uint8_t>((g * a + d[1] * dw) / oa);
  d[2] = static_cast<std::uint8_t>((b * a + d[2] * dw) / oa);
  d[3] = static_cast<std::uint8_t>(std::min(255, oa));
}

struct Lut {
  bool on = false;
  std::uint8_t c[3][256];
};

template <bool kTint>
[[gnu::always_inline]] inline void Put(std::uint8_t* d, const std::uint8_t* t, const Tint& k, const Lut& lut) {
  if constexpr (!kTint) {
    if (t[3] == 255) std::memcpy(d, t, 4);
    else BlendPixel(d, t[0], t[1], t[2], t[3]);
  } else {
    if (lut.on && t[3] == 255) {
      const std::uint8_t px[4] = {lut.c[0][t[0]], lut.c[1][t[1]], lut.c[2][t[2]], 255};
      std::memcpy(d, px, 4);
      return;
    }
    BlendPixel(d, Div255(t[0] * k.r), Div255(t[1] * k.g), Div255(t[2] * k.b), t[3] == 255 ? k.a : Div255(t[3] * k.a));
  }
}

// Over an opaque pixel, BlendPixel of a colour with alpha a (0 … 255) is
// Div255(c·a + d·(255 − a)) for each of r, g and b, alpha staying 255: one
// formula for every a, so blocks of four opaque pixels go through 16-bit
// lanes (every sum stays below 65,536) and give exactly what BlendPixel
// gives. Pixels that are not opaque take BlendPixel itself.
bool Opaque4(const std::uint8_t* d) { return (d[3] & d[7] & d[11] & d[15]) == 255; }
// Over a pixel of alpha 0, BlendPixel of a colour gives the colour itself
// (its weight is 0): blocks of such pixels (a picture being drawn) take it
// as it is.
bool Clear4(const std::uint8_t* d) { return (d[3] | d[7] | d[11] | d[15]) == 0; }
inline void Set4(std::uint8_t* d, int r, int g, int b, int a) {
  const std::uint8_t px[4] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                              static_cast<std::uint8_t>(a)};
  for (int j = 0; j < 16; j += 4) std::memcpy(d + j, px, 4);
}

#if defined(__SSE2__)
// Div255 in each lane: ((x + 128) · 257) >> 16 is (y + (y >> 8)) >> 8 for y = x + 128.
inline __m128i Div255x8(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Two pixels' alpha spread over their four lanes each.
inline __m128i AlphaLanes(__m128i px) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Colours c (16-bit lanes, two pixels) over the two opaque pixels of d.
inline __m128i Over8(__m128i c, __m128i d) {
  const __m128i a = AlphaLanes(c);
  const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return Div255x8(_mm_add_epi16(_mm_mullo_epi16(c, a), _mm_mullo_epi16(d, inv)));
}
#endif

// Texels t landing over four opaque pixels d, tinted by k unless plain.
inline void Over4Portable(std::uint8_t* d, const std::uint8_t* t, const Tint& k, bool plain) {
  const int kc[4] = {k.r, k.g, k.b, k.a};
  for (int p = 0; p < 16; p += 4) {
    int c[4];
    for (int j = 0; j < 4; ++j) c[j] = plain ? t[p + j] : Div255(t[p + j] * kc[j]);
    for (int j = 0; j < 3; ++j) d[p + j] = static_cast<std::uint8_t>(Div255(c[j] * c[3] + d[p + j] * (255 - c[3])));
    d[p + 3] = 255;
  }
}

inline void Over4(std::uint8_t* d, const std::uint8_t* t, const Tint& k, bool plain) {
#if defined(__SSE2__)
  if (g_blendPath != BlendPath::Portable) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    __m128i lo = _mm_unpacklo_epi8(src, zero), hi = _mm_unpackhi_epi8(src, zero);
    if (!plain) {
      const __m128i kk = _mm_setr_epi16(static_cast<short>(k.r), static_cast<short>(k.g), static_cast<short>(k.b),
                                        static_cast<short>(k.a), static_cast<short>(k.r), static_cast<short>(k.g),
                                        static_cast<short>(k.b), static_cast<short>(k.a));
      lo = Div255x8(_mm_mullo_epi16(lo, kk));
      hi = Div255x8(_mm_mullo_epi16(hi, kk));
    }
    lo = Over8(lo, _mm_unpacklo_epi8(dst, zero));
    hi = Over8(hi, _mm_unpackhi_epi8(dst, zero));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    return;
  }
#endif
  Over4Portable(d, t, k, plain);
}

// One colour with alpha a (1 … 254) over four opaque pixels.
inline void Fill4(std::uint8_t* d, int r, int g, int b, int a) {
#if defined(__SSE2__)
  if (g_blendPath != BlendPath::Portable) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const short sr = static_cast<short>(r * a), sg = static_cast<short>(g * a), sb = static_cast<short>(b * a);
    const __m128i src = _mm_setr_epi16(sr, sg, sb, 0, sr, sg, sb, 0);
    const __m128i inv = _mm_set1_epi16(static_cast<short>(255 - a));
    const __m128i lo = Div255x8(_mm_add_epi16(src, _mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), inv)));
    const __m128i hi = Div255x8(_mm_add_epi16(src, _mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), inv)));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    return;
  }
#endif
  const int inv = 255 - a, s[3] = {r * a, g * a, b * a};
  for (int p = 0; p < 16; p += 4)
    for (int j = 0; j < 3; ++j) d[p + j] = static_cast<std::uint8_t>(Div255(s[j] + d[p + j] * inv));
}

#if defined(CASINO_AVX2_PATH)
// The same blends eight pixels at a time in 256-bit lanes, for processors
// that have them (checked at run time). Unpacking and packing work inside
// each 128-bit half, so pixels keep their order.
#define CASINO_AVX2 __attribute__((target("avx2")))

CASINO_AVX2 inline __m256i Div255x16(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

CASINO_AVX2 inline bool Opaque8(const std::uint8_t* d) {
  const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  const __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
  return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(px, alpha), alpha)) == -1;
}

CASINO_AVX2 inline __m256i Over16(__m256i c, __m256i d) {
  const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  const __m256i inv = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
  return Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(c, a), _mm256_mullo_epi16(d, inv)));
}

// Texels t over eight opaque pixels d, as Over4 on each half.
CASINO_AVX2 inline void Over8Avx2(std::uint8_t* d, const std::uint8_t* t, __m256i kk, bool plain) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t));
  const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
  __m256i lo = _mm256_unpacklo_epi8(src, zero), hi = _mm256_unpackhi_epi8(src, zero);
  if (!plain) {
    lo = Div255x16(_mm256_mullo_epi16(lo, kk));
    hi = Div255x16(_mm256_mullo_epi16(hi, kk));
  }
  lo = Over16(lo, _mm256_unpacklo_epi8(dst, zero));
  hi = Over16(hi, _mm256_unpackhi_epi8(dst, zero));
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque));
}

// One colour with alpha a (1 … 254) over eight opaque pixels, as Fill4.
CASINO_AVX2 inline void Fill8Avx2(std::uint8_t* d, __m256i src, __m256i inv) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
  const __m256i lo = Div255x16(_mm256_add_epi16(src, _mm256_mullo_epi16(_mm256_unpacklo_epi8(dst, zero), inv)));
  const __m256i hi = Div255x16(_mm256_add_epi16(src, _mm256_mullo_epi16(_mm256_unpackhi_epi8(dst, zero), inv)));
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque));
}
#endif

// n pixels set to px: short runs (a magnified texel) by plain stores, long
// ones by doubling copies.
inline void FillPixels(std::uint8_t* d, std::size_t n, const std::uint8_t px[4]) {
  if (n == 0) return;
  if (n < 32) {
#if defined(__SSE2__)
    if (n >= 4) {
      // Four pixels a store, the last store overlapping the one before it.
      std::uint32_t v;
      std::memcpy(&v, px, 4);
      const __m128i four = _mm_set1_epi32(static_cast<int>(v));
      for (std::size_t i = 0; i + 4 < n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4), four);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + (n - 4) * 4), four);
      return;
    }
#endif
    for (std::size_t i = 0; i < n; ++i) std::memcpy(d + i * 4, px, 4);
    return;
  }
  std::memcpy(d, px, 4);
  const std::size_t total = n * 4;
  for (std::size_t done = 4; done < total;) {
    const std::size_t step = std::min(done, total - done);
    std::memcpy(d + done, d, step);
    done += step;
  }
}

#if defined(CASINO_AVX2_PATH)
// The leading blocks of eight pixels of a translucent run of one colour:
// eight opaque pixels at a time, the other blocks by four or one.
CASINO_AVX2 int BlendRunAvx2(std::uint8_t* d, int n, int r, int g, int b, int a) {
  const short sr = static_cast<short>(r * a), sg = static_cast<short>(g * a), sb = static_cast<short>(b * a);
  const __m256i src = _mm256_setr_epi16(sr, sg, sb, 0, sr, sg, sb, 0, sr, sg, sb, 0, sr, sg, sb, 0);
  const __m256i inv = _mm256_set1_epi16(static_cast<short>(255 - a));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint8_t* p = d + i * 4;
    if (Opaque8(p)) {
      Fill8Avx2(p, src, inv);
      continue;
    }
    for (int h = 0; h < 8; h += 4)
      if (Opaque4(p + h * 4)) Fill4(p + h * 4, r, g, b, a);
      else if (Clear4(p + h * 4)) Set4(p + h * 4, r, g, b, a);
      else for (int j = h; j < h + 4; ++j) BlendPixel(p + j * 4, r, g, b, a);
  }
  return i;
}

// The leading blocks of eight pixels of a span of texels, as PutSpan.
CASINO_AVX2 int PutSpanAvx2(std::uint8_t* d, int n, const std::uint8_t* t, const Tint& k, bool plain, const Lut& lut) {
  const short kr = static_cast<short>(k.r), kg = static_cast<short>(k.g), kb = static_cast<short>(k.b),
              ka = static_cast<short>(k.a);
  const __m256i kk = _mm256_setr_epi16(kr, kg, kb, ka, kr, kg, kb, ka, kr, kg, kb, ka, kr, kg, kb, ka);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint8_t* p = d + i * 4;
    const std::uint8_t* q = t + i * 4;
    if (plain && Opaque8(q)) {
      // Opaque texels, untinted: they land as they are, whatever is below.
      std::memcpy(p, q, 32);
      continue;
    }
    if (Opaque8(p)) {
      Over8Avx2(p, q, kk, plain);
      continue;
    }
    for (int h = 0; h < 32; h += 16) {
      if (Opaque4(p + h)) Over4(p + h, q + h, k, plain);
      else if (plain) for (int j = h; j < h + 16; j += 4) Put<false>(p + j, q + j, k, lut);
      else for (int j = h; j < h + 16; j += 4) Put<true>(p + j, q + j, k, lut);
    }
  }
  return i;
}
#endif

// The pixels of a translucent run done eight at a time, where the processor can.
inline int BlendRunWide(std::uint8_t* d, int n, int r, int g, int b, int a) {
#if defined(CASINO_AVX2_PATH)
  if (g_blendPath == BlendPath::Avx2 && n >= 8) return BlendRunAvx2(d, n, r, g, b, a);
#else
  (void)d, (void)n, (void)r, (void)g, (void)b, (void)a;
#endif
  return 0;
}

// One colour over n pixels, as BlendPixel on each.
[[gnu::always_inline]] inline void BlendRun(std::uint8_t* d, int n, int r, int g, int b, int a) {
  if (a <= 0) return;
  if (a >= 255) {
    const std::uint8_t px[4] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
    FillPixels(d, static_cast<std::size_t>(std::max(n, 0)), px);
    return;
  }
  int i = BlendRunWide(d, n, r, g, b, a);
  for (; i + 4 <= n; i += 4)
    if (Opaque4(d + i * 4)) Fill4(d + i * 4, r, g, b, a);
    else if (Clear4(d + i * 4)) Set4(d + i * 4, r, g, b, a);
    else for (int j = i; j < i + 4; ++j) BlendPixel(d + j * 4, r, g, b, a);
  for (; i < n; ++i) BlendPixel(d + i * 4, r, g, b, a);
}

// One texel written over the n pixels of a row that show it.
[[gnu::always_inline]] inline void PutRun(std::uint8_t* d, int n, const std::uint8_t* t, const Tint& k, bool plain) {
  // The colour the texel lands as, as Put gives it.
  if (plain) {
    if (t[3] == 255) {
      FillPixels(d, static_cast<std::size_t>(std::max(n, 0)), t);
    } else {
      BlendRun(d, n, t[0], t[1], t[2], t[3]);
    }
    return;
  }
  BlendRun(d, n, Div255(t[0] * k.r), Div255(t[1] * k.g), Div255(t[2] * k.b), t[3] == 255 ? k.a : Div255(t[3] * k.a));
}

// Texels t over the n pixels of d, one each, as Put gives them.
void PutSpan(std::uint8_t* d, int n, const std::uint8_t* t, const Tint& k, bool plain, const Lut& lut) {
  int i = 0;
#if defined(CASINO_AVX2_PATH)
  if (g_blendPath == BlendPath::Avx2 && n >= 8) i = PutSpanAvx2(d, n, t, k, plain, lut);
#endif
  for (; i + 4 <= n; i += 4) {
    std::uint8_t* p = d + i * 4;
    const std::uint8_t* q = t + i * 4;
    if (Opaque4(p)) Over4(p, q, k, plain);
    else if (plain) for (int j = 0; j < 16; j += 4) Put<false>(p + j, q + j, k, lut);
    else for (int j = 0; j < 16; j += 4) Put<true>(p + j, q + j, k, lut);
  }
  for (; i < n; ++i)
    if (plain) Put<false>(d + i * 4, t + i * 4, k, lut);
    else Put<true>(d + i * 4, t + i * 4, k, lut);
}

// Pixels of a row each picked their texel, sx = (fx + i·dfx) >> 16 held to
// [0, maxX], as the per-pixel path picks it; texels outside the visible span
// [lo, hi) draw nothing. Untinted, straight from the source as Put gives each
// texel (opaque ones copied, clear ones skipped); tinted, picked into a
// buffer (clear outside the visible span), then blended as at own size.
void PickRow(std::uint8_t* d, int n, const std::uint8_t* row, std::int64_t fx, std::int64_t dfx, int maxX,
             const Tint& k, bool plain, const Lut& lut, int lo, int hi) {
  if (plain) {
    std::int64_t at = fx;
    for (int i = 0; i < n; ++i, at += dfx) {
      const std::int64_t raw = at >> 16;
      const int sx = static_cast<int>(raw < 0 ? 0 : raw > maxX ? maxX : raw);
      if (sx < lo || sx >= hi) continue;
      const std::uint8_t* t = row + sx * 4;
      if (t[3] == 255) std::memcpy(d + i * 4, t, 4);
      else if (t[3] != 0) BlendPixel(d + i * 4, t[0], t[1], t[2], t[3]);
    }
    return;
  }
  constexpr int kChunk = 256;
  alignas(16) std::uint8_t texels[kChunk * 4];
  for (int i0 = 0; i0 < n; i0 += kChunk) {
    const int m = std::min(kChunk, n - i0);
    std::int64_t at = fx + dfx * i0;
    for (int i = 0; i < m; ++i, at += dfx) {
      const std::int64_t raw = at >> 16;
      const int sx = static_cast<int>(raw < 0 ? 0 : raw > maxX ? maxX : raw);
      std::uint32_t texel = 0;
      if (sx >= lo && sx < hi) std::memcpy(&texel, row + sx * 4, 4);
      std::memcpy(texels + i * 4, &texel, 4);
    }
    PutSpan(d + i0 * 4, m, texels, k, plain, lut);
  }
}

// A row of an upright quad: source texel sx = (fx + i·dfx) >> 16 (held to
// [0, maxX]) for pixel i, as the per-pixel path picks it; magnified, written
// as runs of the pixels that show the same texel. The visible span [lo, hi) of the source
// row (its texels with alpha) bounds what is read; the rest draws nothing.
void UprightRow(std::uint8_t* d, int n, const std::uint8_t* row, std::int64_t fx, std::int64_t dfx, int maxX,
                const Tint& k, bool plain, const Lut& lut, int lo, int hi) {
  const std::int64_t first = fx >> 16;
  if (dfx == 65536 && first >= 0 && first + n - 1 <= maxX) {
    // At its own size: one texel a pixel, the visible ones only.
    const int s0 = static_cast<int>(first);
    const int a = std::clamp(lo - s0, 0, n), b = std::clamp(hi - s0, a, n);
    PutSpan(d + a * 4, b - a, row + (s0 + a) * 4, k, plain, lut);
    return;
  }
  const std::int64_t slope = dfx - 65536;
  if (slope != 0 && slope > -4096 && slope < 4096) {
    // Near its own size: pixel i shows texel i + shift, the shift changing
    // only every sixteen pixels or more. Each stretch of one shift goes as at
    // own size where its texels lie inside the row's visible span; the pixels
    // around that pick their texels one by one.
    auto shiftAt = [&](std::int64_t i) { return ((fx + dfx * i) >> 16) - i; };
    int i = 0;
    while (i < n) {
      const std::int64_t shift = shiftAt(i);
      // Where the shift changes, from its slope, made exact by the checks.
      const std::int64_t at = fx + slope * i;
      const std::int64_t guess = slope > 0 ? i + (((shift + 1) << 16) - at + slope - 1) / slope
                                           : i + (at - (shift << 16)) / -slope + 1;
      int end = static_cast<int>(std::clamp<std::int64_t>(guess, i + 1, n));
      while (end < n && shiftAt(end) == shift) ++end;
      while (end > i + 1 && shiftAt(end - 1) != shift) --end;
      const std::int64_t from = std::max<std::int64_t>({i, lo - shift, -shift});
      const std::int64_t to = std::min<std::int64_t>({end, hi - shift, maxX + 1 - shift});
      const int a = static_cast<int>(std::clamp<std::int64_t>(from, i, end));
      const int b = static_cast<int>(std::clamp<std::int64_t>(to, a, end));
      if (a > i) PickRow(d + i * 4, a - i, row, fx + dfx * i, dfx, maxX, k, plain, lut, lo, hi);
      PutSpan(d + a * 4, b - a, row + (a + shift) * 4, k, plain, lut);
      if (end > b) PickRow(d + b * 4, end - b, row, fx + dfx * b, dfx, maxX, k, plain, lut, lo, hi);
      i = end;
    }
    return;
  }
  if (dfx > 16384 || dfx < -16384) {
    // Runs shorter than four pixels: each pixel picks its texel.
    PickRow(d, n, row, fx, dfx, maxX, k, plain, lut, lo, hi);
    return;
  }
  int i = 0;
  while (i < n) {
    const std::int64_t at = fx + dfx * i, raw = at >> 16;
    // The first pixel past i that reads another texel.
    std::int64_t next = n;
    if (dfx > 0) next = i + (((raw + 1) << 16) - at + dfx - 1) / dfx;
    else if (dfx < 0) next = i + (at - (raw << 16)) / -dfx + 1;
    const int end = static_cast<int>(std::clamp<std::int64_t>(next, i + 1, n));
    const int sx = static_cast<int>(raw < 0 ? 0 : raw > maxX ? maxX : raw);
    if (sx >= lo && sx < hi) PutRun(d + i * 4, end - i, row + sx * 4, k, plain);
    i = end;
  }
}

// A row of pixels at the source's own size: the opaque run [runBegin, runEnd)
// is copied whole, the texels around it blended.
void CopySpan(std::uint8_t* d, int n, const std::uint8_t* row, int sx0, int runBegin, int runEnd) {
  int a = std::clamp(runBegin - sx0, 0, n), b = std::clamp(runEnd - sx0, a, n);
  const Tint none{255, 255, 255, 255};
  static const Lut off{};
  PutSpan(d, a, row + sx0 * 4, none, true, off);
  std::memcpy(d + a * 4, row + (sx0 + a) * 4, static_cast<std::size_t>(b - a) * 4);
  PutSpan(d + b * 4, n - b, row + (sx0 + b) * 4, none, true, off);
}

// The n pixels of a row that read one row of the source (with its cached
// runs, if any) from fixed-point position fx on.
void UprightPiece(std::uint8_t* d, int n, const std::uint8_t* row, int sw, const SourceRowRun* run, std::int64_t fx,
                  std::int64_t dfx, const Tint& k, bool plain, const Lut& lut) {
  if (run && run->visibleBegin >= run->visibleEnd) return;  // nothing shows on this row
  const int maxX = sw - 1;
  const int sx0 = static_cast<int>(fx >> 16);
  if (dfx == 65536 && sx0 >= 0 && sx0 + n - 1 <= maxX && plain && run) {
    // At its own size: only the texels with alpha are read.
    const int a = std::clamp(run->visibleBegin - sx0, 0, n), b = std::clamp(run->visibleEnd - sx0, a, n);
    CopySpan(d + a * 4, b - a, row, sx0 + a, run->begin, run->end);
  } else if (dfx == 65536 && sx0 >= 0 && sx0 + n - 1 <= maxX && run && k.r == 0 && k.g == 0 && k.b == 0) {
    // Tinted black at its own size (a dimming layer): the opaque run lands
    // as one colour, black at the tint's alpha, blended as a fill.
    const int a = std::clamp(run->begin - sx0, 0, n), b = std::clamp(run->end - sx0, a, n);
    UprightRow(d, a, row, fx, dfx, maxX, k, plain, lut, run->visibleBegin, run->visibleEnd);
    BlendRun(d + a * 4, b - a, 0, 0, 0, k.a);
    UprightRow(d + b * 4, n - b, row, fx + dfx * b, dfx, maxX, k, plain, lut, run->visibleBegin, run->visibleEnd);
  } else {
    UprightRow(d, n, row, fx, dfx, maxX, k, plain, lut, run ? run->visibleBegin : 0, run ? run->visibleEnd : sw);
  }
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  int l = std::max(x, o.x), t = std::max(y, o.y);
  int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
  if (r <= l || b <= t) return {l, t, 0, 0};
  return {l, t, r - l, b - t};
}

Surface::Surface(int width, int height, Color32 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), clip_{0, 0, width_, height_} {
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  // Made zero (transparent black) already.
  if (fill.r || fill.g || fill.b || fill.a) Clear(fill);
}

Color32 Surface::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const std::uint8_t* p = &px()[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Surface::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  runsValid_ = false;
  std::uint8_t* p = &px()[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Surface::Clear(Color32 c) {
  runsValid_ = false;
  const std::uint8_t fill[4] = {c.r, c.g, c.b, c.a};
  FillPixels(px(), static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
}

BlendPath Surface::BestBlendPath() {
#if defined(CASINO_AVX2_PATH)
  __builtin_cpu_init();  // may run before the processor's features are read at start-up
  if (__builtin_cpu_supports("avx2")) return BlendPath::Avx2;
#endif
#if defined(__SSE2__)
  return BlendPath::Sse2;
#else
  return BlendPath::Portable;
#endif
}

bool Surface::SetBlendPath(BlendPath path) {
  const BlendPath best = BestBlendPath();
  if (static_cast<int>(path) > static_cast<int>(best)) return false;
  g_blendPath = path;
  return true;
}

BlendPath Surface::blendPath() { return g_blendPath; }

Surface Surface::View() {
  Surface v;
  v.width_ = width_;
  v.height_ = height_;
  v.shared_ = px();
  v.clip_ = {0, 0, width_, height_};
  v.rowPaths_ = rowPaths_;
  return v;
}

void Surface::SetClip(const PixelRect& r) { clip_ = r.Intersect({0, 0, width_, height_}); }

inline void Surface::Blend(std::uint8_t* d, int r, int g, int b, int a) const { BlendPixel(d, r, g, b, a); }

void Surface::DrawQuad(const Quad& q, const Surface* source, Rect uv, Color tint, std::span<const HalfPlane> cuts) {
  if (source && source->empty()) return;
  if (source) DrawPixels(q, source->px(), source->width_, source->height_, &source->OpaqueRuns(), uv, tint, cuts);
  else DrawPixels(q, nullptr, 0, 0, nullptr, uv, tint, cuts);
}

void Surface::DrawQuad(const Quad& q, const std::uint8_t* src, int sw, int sh, Rect uv, Color tint,
                       std::span<const HalfPlane> cuts) {
  DrawPixels(q, src, sw, sh, nullptr, uv, tint, cuts);
}

const std::vector<Surface::Run>& Surface::OpaqueRuns() const {
  if (runsValid_) return runs_;
  runs_.assign(static_cast<std::size_t>(height_), Run{});
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* row = &px()[static_cast<std::size_t>(y) * width_ * 4];
    Run best;
    int first = width_, last = -1;
    for (int x = 0; x < width_;) {
      if (row[x * 4 + 3] == 0) {
        ++x;
        continue;
      }
      first = std::min(first, x);
      last = x;
      if (row[x * 4 + 3] != 255) {
        ++x;
        continue;
      }
      int begin = x;
      while (x < width_ && row[x * 4 + 3] == 255) ++x;
      last = x - 1;
      if (x - begin > best.end - best.begin) {
        best.begin = begin;
        best.end = x;
      }
    }
    best.visibleBegin = first;
    best.visibleEnd = last + 1;
    runs_[static_cast<std::size_t>(y)] = best;
  }
  opaqueAll_ = std::all_of(runs_.begin(), runs_.end(), [&](const Run& r) { return r.begin == 0 && r.end == width_; });
  opaqueBlock_ = {};
  if (height_ > 0) {
    const int mid = height_ / 2;
    const Run& m = runs_[static_cast<std::size_t>(mid)];
    if (m.end > m.begin) {
      auto holds = [&](int y) {
        const Run& r = runs_[static_cast<std::size_t>(y)];
        return r.begin <= m.begin && r.end >= m.end;
      };
      int top = mid, bottom = mid + 1;
      while (top > 0 && holds(top - 1)) --top;
      while (bottom < height_ && holds(bottom)) ++bottom;
      opaqueBlock_ = {m.begin, top, m.end - m.begin, bottom - top};
    }
  }
  runsValid_ = true;
  return runs_;
}

bool Surface::OpaqueAll() const {
  OpaqueRuns();
  return opaqueAll_;
}

const PixelRect& Surface::OpaqueBlock() const {
  OpaqueRuns();
  return opaqueBlock_;
}

namespace {

// The pixel centres p (as doubles) in [lo, hi] where a + b·p lies inside
// [c0, c1], b != 0 or a constant a.
bool CentresReading(double a, double b, double c0, double c1, double& lo, double& hi) {
  if (b == 0) return a >= c0 && a <= c1;
  double p0 = (c0 - a) / b, p1 = (c1 - a) / b;
  if (p0 > p1) std::swap(p0, p1);
  lo = std::max(lo, p0);
  hi = std::min(hi, p1);
  return lo <= hi;
}

}  // namespace

PixelRect Surface::OpaqueInside(const Quad& q, const Surface& source, Rect uv, Color tint) const {
  if (empty() || source.empty() || clip_.empty() || Channel(tint.a) != 255) return {};
  if (!std::isfinite(uv.x) || !std::isfinite(uv.y) || !std::isfinite(uv.width) || !std::isfinite(uv.height)) return {};
  if (q.u.y != 0 || q.v.x != 0) return {};
  const double ox = q.origin.x, oy = q.origin.y, ux = q.u.x, vy = q.v.y;
  if (!std::isfinite(ox) || !std::isfinite(oy) || !std::isfinite(ux) || !std::isfinite(vy)) return {};
  if (std::abs(ux) < 1 || std::abs(vy) < 1) return {};
  const PixelRect& block = source.OpaqueBlock();
  if (block.empty()) return {};
  // Centres a thousandth of a pixel inside the quad, as in OpaqueCover.
  constexpr double kMargin = 1e-3;
  double xLo = std::min(ox, ox + ux) + kMargin, xHi = std::max(ox, ox + ux) - kMargin;
  double yLo = std::min(oy, oy + vy) + kMargin, yHi = std::max(oy, oy + vy) - kMargin;
  // The texel a centre reads, as the drawing finds it: column
  // (uv.x + u·uv.width)·width with u = (px − ox) / ux, row
  // (1 − uv.y − v·uv.height)·height with v = (py − oy) / vy, each taken whole.
  // A sixteenth of a texel inside the block's edges, and the most the
  // drawing's fixed-point steps can drift along a row, outweigh its rounding.
  const double kTexel = 1.0 / 16 + (width_ + 2) / 65536.0;
  const double sw = source.width_, sh = source.height_;
  const double colA = (uv.x - ox / ux * uv.width) * sw, colB = uv.width / ux * sw;
  const double rowA = (1.0 - uv.y + oy / vy * uv.height) * sh, rowB = -uv.height / vy * sh;
  if (!CentresReading(colA, colB, block.x + kTexel, block.right() - kTexel, xLo, xHi)) return {};
  if (!CentresReading(rowA, rowB, block.y + kTexel, block.bottom() - kTexel, yLo, yHi)) return {};
  const int left = CeilPixel(xLo - 0.5), right = FloorPixel(xHi - 0.5) + 1;
  const int top = CeilPixel(yLo - 0.5), bottom = FloorPixel(yHi - 0.5) + 1;
  if (right <= left || bottom <= top) return {};
  return PixelRect{left, top, right - left, bottom - top}.Intersect(clip_);
}

PixelRect Surface::OpaqueCover(const Quad& q, const Surface& source, Rect uv, Color tint) const {
  if (empty() || source.empty() || clip_.empty()) return {};
  // DrawPixels draws nothing for these; a tint below 255 lets what is below show.
  if (Channel(tint.r) != 255 || Channel(tint.g) != 255 || Channel(tint.b) != 255 || Channel(tint.a) != 255) return {};
  if (!std::isfinite(uv.x) || !std::isfinite(uv.y) || !std::isfinite(uv.width) || !std::isfinite(uv.height)) return {};
  if (q.u.y != 0 || q.v.x != 0) return {};
  const double x0 = std::min<double>(q.origin.x, q.origin.x + q.u.x), x1 = std::max<double>(q.origin.x, q.origin.x + q.u.x);
  const double y0 = std::min<double>(q.origin.y, q.origin.y + q.v.y), y1 = std::max<double>(q.origin.y, q.origin.y + q.v.y);
  if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return {};
  if (x1 - x0 < 1 || y1 - y0 < 1 || !source.OpaqueAll()) return {};
  // Pixel centres at least a thousandth of a pixel inside the edges: the
  // drawing takes every centre on or inside them, each with some texel, and
  // every texel of the source is opaque.
  constexpr double kMargin = 1e-3;
  const int left = CeilPixel(x0 + kMargin - 0.5), right = FloorPixel(x1 - kMargin - 0.5) + 1;
  const int top = CeilPixel(y0 + kMargin - 0.5), bottom = FloorPixel(y1 - kMargin - 0.5) + 1;
  if (right <= left || bottom <= top) return {};
  return PixelRect{left, top, right - left, bottom - top}.Intersect(clip_);
}

void Surface::DrawPixels(const Quad& q, const std::uint8_t* src, int sw, int sh, const std::vector<Run>* runs, Rect uv,
                         Color tint, std::span<const HalfPlane> cuts) {
  if (empty() || clip_.empty()) return;
  runsValid_ = false;
  if (src && (sw <= 0 || sh <= 0)) return;
  if (!src) sw = sh = 1;
  int tr = Channel(tint.r), tg = Channel(tint.g), tb = Channel(tint.b), ta = Channel(tint.a);
  if (ta == 0) return;
  if (src && sw == 1 && sh == 1) {
    // One texel (a plain white picture, tinted): every pixel shows it, as
    // Put would give it, so the quad is a fill of that colour.
    const bool plain = tr == 255 && tg == 255 && tb == 255 && ta == 255;
    if (!plain) {
      ta = src[3] == 255 ? ta : Div255(src[3] * ta);
      tr = Div255(src[0] * tr), tg = Div255(src[1] * tg), tb = Div255(src[2] * tb);
    } else {
      tr = src[0], tg = src[1], tb = src[2], ta = src[3];
    }
    if (ta == 0) return;
    src = nullptr;
    runs = nullptr;
  }
  const double ox = q.origin.x, oy = q.origin.y;
  const double ux = q.u.x, uy = q.u.y, vx = q.v.x, vy = q.v.y;
  const double det = ux * vy - uy * vx;
  if (!std::isfinite(det) || std::abs(det) < 1e-9 || !std::isfinite(ox) || !std::isfinite(oy)) return;
  if (!std::isfinite(uv.x) || !std::isfinite(uv.y) || !std::isfinite(uv.width) || !std::isfinite(uv.height)) return;

  // Rows covered by the quad's corners, within the clip.
  double minY = std::min({oy, oy + uy, oy + vy, oy + uy + vy});
  double maxY = std::max({oy, oy + uy, oy + vy, oy + uy + vy});
  int y0 = std::max(clip_.y, FloorPixel(minY));
  int y1 = std::min(clip_.bottom(), CeilPixel(maxY));
  if (y0 >= y1) return;

  // u and v along a row: u = u0 + du·px, v = v0 + dv·px.
  const double du = vy / det, dv = -uy / det;
  const double fxScale = uv.width * sw, fyScale = uv.height * sh;

  // Tinting opaque texels by table, for quads big enough to repay it.
  Lut lut;
  if (src && ta == 255 && !(tr == 255 && tg == 255 && tb == 255) && std::abs(det) >= 2048) {
    lut.on = true;
    for (int i = 0; i < 256; ++i) {
      lut.c[0][i] = static_cast<std::uint8_t>(Div255(i * tr));
      lut.c[1][i] = static_cast<std::uint8_t>(Div255(i * tg));
      lut.c[2][i] = static_cast<std::uint8_t>(Div255(i * tb));
    }
  }
  // Source steps along a row, the same on every row.
  const double dfx = du * fxScale, dfy = -dv * fyScale;
  const std::int64_t dfxi = Fixed(dfx), dfyi = Fixed(dfy);
  const bool plainTint = tr == 255 && tg == 255 && tb == 255 && ta == 255;
  const int maxX = sw - 1, maxSy = sh - 1;
  const Tint k{tr, tg, tb, ta};
  // An upright quad without cuts (u along the rows, v down them): u does not
  // change down the picture, so the span every row covers and its first
  // source column are found once, on the first row; only whether a row lies
  // inside and which source row it reads are found row by row. The values
  // are those each row would find (the terms left out are zeros).
  const bool upright = uy == 0 && vx == 0 && cuts.empty();
  bool spanFound = false;
  double spanLo = 0, spanHi = 0;
  int spanX0 = 0, spanX1 = 0;
  std::int64_t spanFxi = 0;
  for (int y = y0; y < y1; ++y) {
    const double py = y + 0.5;
    const double v0 = (ux * (py - oy) + uy * ox) / det;
    int x0 = 0, x1 = 0;
    std::int64_t fxi = 0;  // the first pixel centre's source column, 16.16 fixed point
    if (upright && spanFound) {
      double lo = spanLo, hi = spanHi;
      if (!Narrow(v0, dv, lo, hi) || !Narrow(1.0 - v0, -dv, lo, hi)) continue;
      x0 = spanX0;
      x1 = spanX1;
      fxi = spanFxi;
    } else {
      const double u0 = (-ox * vy - (py - oy) * vx) / det;
      double lo = clip_.x, hi = clip_.right();
      if (!Narrow(u0, du, lo, hi) || !Narrow(1.0 - u0, -du, lo, hi)) {
        if (upright) return;  // no row has any pixel
        continue;
      }
      const double uLo = lo, uHi = hi;
      if (!Narrow(v0, dv, lo, hi) || !Narrow(1.0 - v0, -dv, lo, hi)) continue;
      bool visible = true;
      for (const HalfPlane& h : cuts)
        if (!Narrow(h.a * u0 + h.b * v0 + h.c, h.a * du + h.b * dv, lo, hi)) {
          visible = false;
          break;
        }
      if (!visible) continue;
      x0 = std::max(clip_.x, CeilPixel(lo - 0.5));
      x1 = std::min(clip_.right(), CeilPixel(hi - 0.5));
      if (src) fxi = Fixed((uv.x + (u0 + du * (x0 + 0.5)) * uv.width) * sw);
      if (upright) {
        spanFound = true;
        spanLo = uLo;
        spanHi = uHi;
        spanX0 = x0;
        spanX1 = x1;
        spanFxi = fxi;
      }
    }
    if (x0 >= x1) continue;
    std::uint8_t* const row = &px()[(static_cast<std::size_t>(y) * width_ + x0) * 4];
    const int n = x1 - x0;
    // The first pixel centre's source row (16.16 fixed point).
    const double pv = v0 + dv * (x0 + 0.5);
    const std::int64_t fyi = src ? Fixed((1.0 - (uv.y + pv * uv.height)) * sh) : 0;
    // Pixels [a, b) of the row, each showing what it shows in the whole row:
    // the texel steps go on from the row's first pixel.
    auto span = [&](int a, int b) {
      if (a >= b) return;
      pixelsDrawn_ += static_cast<std::uint64_t>(b - a);
      std::uint8_t* d = row + a * 4;
      if (!src) {
        if (rowPaths_) {
          BlendRun(d, b - a, tr, tg, tb, ta);
        } else {
          for (int x = a; x < b; ++x, d += 4) Blend(d, tr, tg, tb, ta);
        }
        return;
      }
      if (rowPaths_ && dfyi >= -8192 && dfyi <= 8192) {
        // Upright or nearly: the row goes as pieces that each read one row of
        // the source, the rows the per-pixel path steps through.
        for (int i = a; i < b;) {
          const std::int64_t at = fyi + dfyi * i, rowStart = (at >> 16) << 16;
          int end = b;
          if (dfyi > 0) end = static_cast<int>(std::min<std::int64_t>(b, (rowStart + 65536 - fyi + dfyi - 1) / dfyi));
          else if (dfyi < 0) end = static_cast<int>(std::min<std::int64_t>(b, (fyi - rowStart) / -dfyi + 1));
          const int sy = static_cast<int>(std::clamp<std::int64_t>(at >> 16, 0, maxSy));
          UprightPiece(row + i * 4, end - i, src + static_cast<std::size_t>(sy) * sw * 4, sw,
                       runs ? &(*runs)[static_cast<std::size_t>(sy)] : nullptr, fxi + dfxi * i, dfxi, k, plainTint, lut);
          i = end;
        }
        return;
      }
      // Pixel by pixel. What the loop reads is copied first: held by
      // reference, every write of a pixel (a byte store, which may alias
      // anything) would make the compiler read it again.
      const std::uint8_t* const texels = src;
      const std::int64_t stepX = dfxi, stepY = dfyi, lastX = maxX, lastY = maxSy;
      const std::size_t stride = static_cast<std::size_t>(sw);
      const Tint by = k;
      std::int64_t fx = fxi + stepX * a, fy = fyi + stepY * a;
      auto each = [&](auto put) {
        for (int x = a; x < b; ++x, d += 4, fx += stepX, fy += stepY) {
          const std::int64_t sx = std::clamp<std::int64_t>(fx >> 16, 0, lastX);
          const std::int64_t sy = std::clamp<std::int64_t>(fy >> 16, 0, lastY);
          put(d, texels + (static_cast<std::size_t>(sy) * stride + static_cast<std::size_t>(sx)) * 4);
        }
      };
      if (plainTint) each([&](std::uint8_t* p, const std::uint8_t* t) { Put<false>(p, t, by, lut); });
      else each([&](std::uint8_t* p, const std::uint8_t* t) { Put<true>(p, t, by, lut); });
    };
    // The hole, where it crosses the row, is left as it is.
    if (y >= hole_.y && y < hole_.bottom() && hole_.x < x1 && hole_.right() > x0) {
      span(0, hole_.x - x0);
      span(hole_.right() - x0, n);
    } else {
      span(0, n);
    }
  }
}

void Surface::FillRect(const PixelRect& r, Color color) {
  PixelRect c = r.Intersect(clip_);
  if (c.empty()) return;
  FillQuad(Quad::FromRect(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.width),
                          static_cast<float>(c.height)),
           color);
}

void Surface::StrokeRect(const PixelRect& r, int t, Color color) {
  if (r.empty() || t <= 0) return;
  t = std::min({t, (r.width + 1) / 2, (r.height + 1) / 2});
  FillRect({r.x, r.y, r.width, t}, color);
  FillRect({r.x, r.bottom() - t, r.width, t}, color);
  FillRect({r.x, r.y + t, t, r.height - 2 * t}, color);
  FillRect({r.right() - t, r.y + t, t, r.height - 2 * t}, color);
}

// The pixels of one row a shape covers, left to right: the fully covered ones
// go as runs of one colour, each edge one blended with the colour's alpha
// scaled by its coverage.
class CoverageRow {
 public:
  CoverageRow(std::uint8_t* row, Color c)
      : row_(row), c_(c), r_(Channel(c.r)), g_(Channel(c.g)), b_(Channel(c.b)), a_(Channel(c.a)) {}
  void Put(int x, float coverage) {
    if (coverage >= 1.0f) {
      if (runStart_ < 0) runStart_ = x;
      return;
    }
    End(x);
    if (coverage > 0.0f) BlendPixel(row_ + x * 4, r_, g_, b_, Channel(c_.a * coverage));
  }
  void End(int x) {
    if (runStart_ < 0) return;
    BlendRun(row_ + runStart_ * 4, x - runStart_, r_, g_, b_, a_);
    runStart_ = -1;
  }

 private:
  std::uint8_t* row_;
  Color c_;
  int r_, g_, b_, a_;
  int runStart_ = -1;
};

void Surface::FillRoundedRect(Rect r, float radius, Color top, Color bottom) {
  if (r.width <= 0 || r.height <= 0) return;
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
  const float hx = r.width * 0.5f - radius, hy = r.height * 0.5f - radius;
  int x0 = std::max(clip_.x, FloorPixel(r.x));
  int x1 = std::min(clip_.right(), CeilPixel(r.xMax()));
  int y0 = std::max(clip_.y, FloorPixel(r.y));
  int y1 = std::min(clip_.bottom(), CeilPixel(r.yMax()));
  if (x0 >= x1 || y0 >= y1) return;
  runsValid_ = false;
  // Per row, the columns whose pixel centres lie two pixels or more inside
  // the outline (the straight edges and the corners' circles alike) come out
  // fully covered (coverage 1.5 at the least, far past any rounding of the
  // distances below), so the run of them is taken whole instead of pixel by
  // pixel. Past the corners' centres (ay > 0) the run narrows along the
  // circle; between them it reaches radius - 2 past hx.
  const int edgeX0 = CeilPixel(r.x + 2.0 - 0.5), edgeX1 = FloorPixel(r.xMax() - 2.0 - 0.5) + 1;
  for (int y = y0; y < y1; ++y) {
    float py = y + 0.5f;
    CoverageRow row(&px()[static_cast<std::size_t>(y) * width_ * 4], Color::Lerp(top, bottom, (py - r.y) / r.height));
    float ay = std::abs(py - cy) - hy;
    float qy = std::max(ay, 0.0f);
    int innerX0 = 0, innerX1 = 0;
    if (rowPaths_ && std::min(py - r.y, r.yMax() - py) >= 2.0f) {
      const double inside = static_cast<double>(radius) - 2.0;
      if (ay <= inside) {
        const double reach = ay <= 0 ? inside : std::sqrt(inside * inside - static_cast<double>(ay) * ay);
        const double half = static_cast<double>(hx) + reach;
        innerX0 = std::max({x0, edgeX0, CeilPixel(cx - half - 0.5)});
        innerX1 = std::min({x1, edgeX1, FloorPixel(cx + half - 0.5) + 1});
      }
    }
    for (int x = x0; x < x1; ++x) {
      if (x == innerX0 && innerX0 < innerX1) {
        row.Put(x, 1.0f);
        x = innerX1 - 1;
        continue;
      }
      float ax = std::abs(x + 0.5f - cx) - hx;
      float qx = std::max(ax, 0.0f);
      // Signed distance to the outline: negative inside, also deeper than the radius.
      float dist = std::sqrt(qx * qx + qy * qy) + std::min(std::max(ax, ay), 0.0f) - radius;
      // Sharp edges of the rectangle itself count as well.
      float edge = std::min({x + 0.5f - r.x, r.xMax() - (x + 0.5f), py - r.y, r.yMax() - py});
      row.Put(x, std::min(0.5f - dist, edge + 0.5f));
    }
    row.End(x1);
  }
}

void Surface::FillDisc(Vector2 centre, float radius, Color color) { FillRing(centre, radius, -1.0f, color); }

void Surface::FillRing(Vector2 c, float outer, float inner, Color color) {
  if (outer <= 0) return;
  int x0 = std::max(clip_.x, FloorPixel(c.x - outer - 1));
  int x1 = std::min(clip_.right(), CeilPixel(c.x + outer + 1));
  int y0 = std::max(clip_.y, FloorPixel(c.y - outer - 1));
  int y1 = std::min(clip_.bottom(), CeilPixel(c.y + outer + 1));
  if (x0 >= x1 || y0 >= y1) return;
  runsValid_ = false;
  // Per row, the columns that lie two pixels or more inside the outer circle
  // (and outside the inner one) come out fully covered, and those two pixels
  // or more inside the inner circle not at all: each such run is taken whole.
  // The margin is far past any rounding of the distances per pixel.
  auto halfWidth = [](float radius, float dy) {
    const double k = static_cast<double>(radius) * radius - static_cast<double>(dy) * dy;
    return k > 0 ? std::sqrt(k) : -1.0;
  };
  auto columns = [&](double half, int& a, int& b) {
    a = b = 0;
    if (half < 0) return;
    a = std::max(x0, CeilPixel(c.x - half - 0.5));
    b = std::min(x1, FloorPixel(c.x + half - 0.5) + 1);
  };
  for (int y = y0; y < y1; ++y) {
    CoverageRow row(&px()[static_cast<std::size_t>(y) * width_ * 4], color);
    const float rowDy = y + 0.5f - c.y;
    // Runs [a, b) of the row: full, then (rings) the hole's near part, empty.
    int fullA = 0, fullB = 0, nearA = 0, nearB = 0, emptyA = 0, emptyB = 0;
    if (rowPaths_) {
      columns(outer > 2.0f ? halfWidth(outer - 2.0f, rowDy) : -1.0, fullA, fullB);
      if (inner >= 0) {
        columns(halfWidth(inner + 2.0f, rowDy), nearA, nearB);
        columns(inner > 2.0f ? halfWidth(inner - 2.0f, rowDy) : -1.0, emptyA, emptyB);
      }
    }
    for (int x = x0; x < x1; ++x) {
      if (x >= fullA && x < fullB && !(x >= nearA && x < nearB)) {
        // Fully covered up to the end of the run or the hole's near part.
        const int end = x < nearA && nearA < nearB ? std::min(fullB, nearA) : fullB;
        row.Put(x, 1.0f);
        x = end - 1;
        continue;
      }
      if (x >= emptyA && x < emptyB) {
        row.Put(x, 0.0f);
        x = emptyB - 1;
        continue;
      }
      float dx = x + 0.5f - c.x, dy = y + 0.5f - c.y;
      float d = std::sqrt(dx * dx + dy * dy);
      float cov = std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
      if (inner >= 0) cov *= std::clamp(d - inner + 0.5f, 0.0f, 1.0f);
      row.Put(x, cov);
    }
    row.End(x1);
  }
}

Texture Surface::ToTexture() const {
  Texture t(width_, height_);
  t.pixels.assign(px(), px() + static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  return t;
}

Surface Surface::FromTexture(const Texture& texture) {
  if (!texture.alive || texture.width <= 0 || texture.height <= 0 ||
      texture.pixels.size() != static_cast<std::size_t>(texture.width) * texture.height * 4)
    return {};
  Surface s(texture.width, texture.height);
  s.pixels_ = texture.pixels;
  return s;
}

bool WritePng(const Surface& surface, const std::string& path, std::string* error) {
  auto png = EncodePng(surface.ToTexture());
  if (!png) {
    if (error) *error = "the picture could not be encoded";
    return false;
  }
  if (!Files::WriteAllBytes(path, *png)) {
    if (error) *error = "could not write " + path;
    return false;
  }
  return true;
}

}  // namespace platform::render

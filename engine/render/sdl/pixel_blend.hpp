#pragma once
// How the software paths blend a pixel with its own alpha over another (ARGB8888): each colour
// channel moved towards the source by its alpha, taken as a share of 256 (255 counting as all of
// it), so a clear pixel keeps what is under it and a full one replaces it; the alpha moved towards
// full the same way. Over the opaque frame that is SDL's blend of its copies to within a level,
// without its branches; over a cleared picture it leaves the colours multiplied by their alpha
// (premultiplied), which blendPremultiplied then lays over the frame. With SSE2, four at a time.
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

inline uint32_t blendPixel(uint32_t s, uint32_t d) {
  uint32_t a = s >> 24;
  a += a >> 7;
  const uint32_t keep = 256 - a;
  const uint32_t rb = (((s & 0xff00ff) * a + (d & 0xff00ff) * keep) >> 8) & 0xff00ff;
  const uint32_t ag = ((((s & 0xff00) | 0xff000000u) >> 8) * a + ((d & 0xff00ff00) >> 8) * keep) & 0xff00ff00;
  return ag | rb;
}

// A pixel tinted as SDL tints: each channel times the tint's (ARGB), over 255.
inline uint32_t tintPixel(uint32_t c, uint32_t tint) {
  auto channel = [&](int shift) { return ((c >> shift) & 0xFF) * ((tint >> shift) & 0xFF) / 255 << shift; };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

// A premultiplied pixel (its colours already times its alpha) over another.
inline uint32_t blendPremultiplied(uint32_t p, uint32_t d) {
  uint32_t a = p >> 24;
  a += a >> 7;
  const uint32_t keep = 256 - a;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t c = ((p >> shift) & 0xFF) + (((d >> shift) & 0xFF) * keep >> 8);
    out |= (c > 255 ? 255 : c) << shift;
  }
  return out;
}

#if defined(__SSE2__)
namespace simd {

// Two pixels widened to 16 bits a channel, blended by the source alphas given (0 to 256, in every
// channel's lane).
inline __m128i blendWide(__m128i s, __m128i d, __m128i a) {
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), a);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, keep)), 8);
}

// The alphas of two widened pixels in every lane, 255 made 256.
inline __m128i alphasOf(__m128i s) {
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  return _mm_add_epi16(a, _mm_srli_epi16(a, 7));
}

// Four pixels of s over four of d, as blendPixel: the alpha lanes move towards full.
inline __m128i blendFour(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i sl = _mm_unpacklo_epi8(s, zero), sh = _mm_unpackhi_epi8(s, zero);
  const __m128i lo = blendWide(_mm_or_si128(sl, full), _mm_unpacklo_epi8(d, zero), alphasOf(sl));
  const __m128i hi = blendWide(_mm_or_si128(sh, full), _mm_unpackhi_epi8(d, zero), alphasOf(sh));
  return _mm_packus_epi16(lo, hi);
}

// Four premultiplied pixels over four others, as blendPremultiplied.
inline __m128i blendPremultipliedFour(__m128i p, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  auto kept = [](__m128i wide, __m128i a) { return _mm_srli_epi16(_mm_mullo_epi16(wide, _mm_sub_epi16(_mm_set1_epi16(256), a)), 8); };
  const __m128i lo = kept(_mm_unpacklo_epi8(d, zero), alphasOf(_mm_unpacklo_epi8(p, zero)));
  const __m128i hi = kept(_mm_unpackhi_epi8(d, zero), alphasOf(_mm_unpackhi_epi8(p, zero)));
  return _mm_adds_epu8(p, _mm_packus_epi16(lo, hi));
}

// A tint (ARGB) widened to 16 bits a channel, twice, for tintFour.
inline __m128i wideTint(uint32_t tint) { return _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), _mm_setzero_si128()); }

// Four pixels tinted as tintPixel does (the tint widened by wideTint).
inline __m128i tintFour(__m128i s, __m128i tint) {
  const __m128i zero = _mm_setzero_si128();
  auto times = [&](__m128i wide) {
    const __m128i v = _mm_mullo_epi16(wide, tint);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(1)), _mm_srli_epi16(v, 8)), 8);  // v / 255
  };
  return _mm_packus_epi16(times(_mm_unpacklo_epi8(s, zero)), times(_mm_unpackhi_epi8(s, zero)));
}

// True when all four pixels are clear; when all four are opaque.
inline bool allClear(__m128i s) {
  return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_setzero_si128())) == 0xFFFF;
}
inline bool allOpaque(__m128i s) {
  return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_set1_epi32(255))) == 0xFFFF;
}

}  // namespace simd
#endif

}  // namespace engine

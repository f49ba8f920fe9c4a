#pragma once
// How the software paths blend a pixel with its own alpha over one of the frame (ARGB8888): each
// colour channel moved towards the source by its alpha, taken as a share of 256 (255 counting as
// all of it), so a clear pixel keeps the frame's and a full one replaces it; the frame's alpha
// stays (the frame is opaque). That is SDL's blend of its copies to within a level, without its
// branches. With SSE2, four pixels at a time.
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
  const uint32_t g = (((s & 0xff00) * a + (d & 0xff00) * keep) >> 8) & 0xff00;
  return (d & 0xff000000) | rb | g;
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

// Four pixels of s over four of d, as blendPixel.
inline __m128i blendFour(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i sl = _mm_unpacklo_epi8(s, zero), sh = _mm_unpackhi_epi8(s, zero);
  const __m128i lo = blendWide(sl, _mm_unpacklo_epi8(d, zero), alphasOf(sl));
  const __m128i hi = blendWide(sh, _mm_unpackhi_epi8(d, zero), alphasOf(sh));
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  return _mm_or_si128(_mm_and_si128(d, alpha), _mm_andnot_si128(alpha, _mm_packus_epi16(lo, hi)));
}

// Four pixels tinted as SDL tints, each channel times the tint's over 255 (the tint widened to
// 16 bits a channel, twice).
inline __m128i tintFour(__m128i s, __m128i tint) {
  const __m128i zero = _mm_setzero_si128();
  auto times = [&](__m128i wide) {
    const __m128i v = _mm_mullo_epi16(wide, tint);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(1)), _mm_srli_epi16(v, 8)), 8);  // v / 255
  };
  return _mm_packus_epi16(times(_mm_unpacklo_epi8(s, zero)), times(_mm_unpackhi_epi8(s, zero)));
}

// True when all four pixels are clear.
inline bool allClear(__m128i s) {
  return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_setzero_si128())) == 0xFFFF;
}

}  // namespace simd
#endif

}  // namespace engine

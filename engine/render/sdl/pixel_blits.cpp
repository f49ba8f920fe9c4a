#include "engine/render/sdl/pixel_blits.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/sdl/pixel_blend.hpp"

namespace engine {
namespace {

PixelBox within(const PixelPicture& into, const PixelBox& clip, PixelBox box) {
  return {std::max({box.x0, clip.x0, 0}), std::max({box.y0, clip.y0, 0}), std::min({box.x1, clip.x1, into.width}),
          std::min({box.y1, clip.y1, into.height})};
}

uint32_t* rowOf(const PixelPicture& p, int y) { return p.pixels + static_cast<std::ptrdiff_t>(y) * p.pitch; }

#if defined(__SSE2__)
// Two pixels widened to 16 bits a channel, blended as blendPixel does, by the source alphas given
// (0 to 256, in every channel's lane).
inline __m128i blendTwo(__m128i s, __m128i d, __m128i a) {
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), a);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, keep)), 8);
}

// The alphas of two widened pixels in every lane, 255 made 256; the frame's alpha lane kept.
inline __m128i alphasOf(__m128i s) {
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  return _mm_add_epi16(a, _mm_srli_epi16(a, 7));
}

inline __m128i keepFrameAlpha(__m128i blended, __m128i d) {
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  return _mm_or_si128(_mm_and_si128(d, alpha), _mm_andnot_si128(alpha, blended));
}

void blendRow(const uint32_t* src, uint32_t* dst, int n) {
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero));
    if (clear == 0xFFFF) continue;  // much of an image is see-through
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i sl = _mm_unpacklo_epi8(s, zero), sh = _mm_unpackhi_epi8(s, zero);
    const __m128i lo = blendTwo(sl, _mm_unpacklo_epi8(d, zero), alphasOf(sl));
    const __m128i hi = blendTwo(sh, _mm_unpackhi_epi8(d, zero), alphasOf(sh));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), keepFrameAlpha(_mm_packus_epi16(lo, hi), d));
  }
  for (; i < n; ++i) dst[i] = blendPixel(src[i], dst[i]);
}

void blendColourRow(uint32_t argb, uint32_t* dst, int n) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(argb)), zero);
  const __m128i a = alphasOf(s);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i lo = blendTwo(s, _mm_unpacklo_epi8(d, zero), a), hi = blendTwo(s, _mm_unpackhi_epi8(d, zero), a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), keepFrameAlpha(_mm_packus_epi16(lo, hi), d));
  }
  for (; i < n; ++i) dst[i] = blendPixel(argb, dst[i]);
}
#else
void blendRow(const uint32_t* src, uint32_t* dst, int n) {
  for (int i = 0; i < n; ++i) dst[i] = blendPixel(src[i], dst[i]);
}

void blendColourRow(uint32_t argb, uint32_t* dst, int n) {
  for (int i = 0; i < n; ++i) dst[i] = blendPixel(argb, dst[i]);
}
#endif

}  // namespace

void copyImage(const PixelPicture& into, const PixelBox& clip, const PixelImage& image, int x, int y) {
  const PixelBox b = within(into, clip, {x, y, x + image.width, y + image.height});
  if (b.x0 >= b.x1 || b.y0 >= b.y1) return;
  const int n = b.x1 - b.x0;
  for (int row = b.y0; row < b.y1; ++row) {
    const uint32_t* src = image.pixels + static_cast<std::ptrdiff_t>(row - y) * image.pitch + (b.x0 - x);
    uint32_t* dst = rowOf(into, row) + b.x0;
    if (image.opaque) {
      std::memcpy(dst, src, static_cast<size_t>(n) * 4);
      continue;
    }
    blendRow(src, dst, n);
  }
}

void fillBox(const PixelPicture& into, const PixelBox& clip, PixelBox box, uint32_t argb) {
  const PixelBox b = within(into, clip, box);
  if (b.x0 >= b.x1 || b.y0 >= b.y1) return;
  const uint32_t a = argb >> 24;
  if (a == 0) return;
  const int n = b.x1 - b.x0;
  if (a == 255) {
    for (int row = b.y0; row < b.y1; ++row) std::fill_n(rowOf(into, row) + b.x0, n, argb);
    return;
  }
  for (int row = b.y0; row < b.y1; ++row) blendColourRow(argb, rowOf(into, row) + b.x0, n);
}

}  // namespace engine

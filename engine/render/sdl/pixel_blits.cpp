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
// Two pixels widened to 16 bits a channel, blended as blendPixel does: the colour moved towards
// the source by its alpha over 256, the alpha by SDL's own rule; a source alpha of 0 keeps the
// pixel and one of 255 replaces it.
inline __m128i blendTwo(__m128i s, __m128i d, __m128i alphaLanes) {
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i colour = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(256), a)), _mm_mullo_epi16(s, a)), 8);
  const __m128i alpha = _mm_add_epi16(a, _mm_srli_epi16(_mm_mullo_epi16(d, _mm_xor_si128(a, full)), 8));
  __m128i out = _mm_or_si128(_mm_and_si128(alphaLanes, alpha), _mm_andnot_si128(alphaLanes, colour));
  const __m128i opaque = _mm_cmpeq_epi16(a, full), clear = _mm_cmpeq_epi16(a, _mm_setzero_si128());
  out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
  return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
}

void blendRow(const uint32_t* src, uint32_t* dst, int n) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i alphas = _mm_srli_epi32(s, 24);
    const int allClear = _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero));
    if (allClear == 0xFFFF) continue;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(255))) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i lo = blendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alphaLanes);
    const __m128i hi = blendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alphaLanes);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
  for (; i < n; ++i) dst[i] = blendPixel(src[i], dst[i]);
}
#else
void blendRow(const uint32_t* src, uint32_t* dst, int n) {
  for (int i = 0; i < n; ++i) dst[i] = blendPixel(src[i], dst[i]);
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
  // As SDL blends a filled rectangle: the colour taken by its alpha once, the picture by the rest.
  auto mul = [](uint32_t u, uint32_t v) { return (u * v + 255) >> 8; };
  const uint32_t r = mul((argb >> 16) & 0xFF, a), g = mul((argb >> 8) & 0xFF, a), bl = mul(argb & 0xFF, a), keep = 255 - a;
  for (int row = b.y0; row < b.y1; ++row) {
    uint32_t* dst = rowOf(into, row) + b.x0;
    for (int i = 0; i < n; ++i) {
      const uint32_t d = dst[i];
      dst[i] = (mul(keep, d >> 24) + a) << 24 | (mul(keep, (d >> 16) & 0xFF) + r) << 16 | (mul(keep, (d >> 8) & 0xFF) + g) << 8 |
               (mul(keep, d & 0xFF) + bl);
    }
  }
}

}  // namespace engine

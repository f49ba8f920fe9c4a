/*
 * Lays images and plain boxes into a picture in memory. Both entry points first cut their box down
 * to the clip and the picture, then work row by row, choosing between a straight copy or fill and
 * a blend. The row helpers come in an SSE2 form, four pixels at a time with the rest done singly,
 * and a plain form for other builds.
 */
#include "engine/render/sdl/pixel_blits.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/render/sdl/pixel_blend.hpp"

namespace engine {
namespace {

// A box wholly outside comes back with its ends crossed or equal, so callers must test for that
// before using its size.
PixelBox within(const PixelPicture& into, const PixelBox& clip, PixelBox box) {
  return {std::max({box.x0, clip.x0, 0}), std::max({box.y0, clip.y0, 0}), std::min({box.x1, clip.x1, into.width}),
          std::min({box.y1, clip.y1, into.height})};
}

uint32_t* rowOf(const PixelPicture& p, int y) { return p.pixels + static_cast<std::ptrdiff_t>(y) * p.pitch; }

#if defined(__SSE2__)
// The template flag settles the kind of blend at compile time, which keeps the choice out of the
// pixel loop.
template <bool premultiplied>
void blendRow(const uint32_t* src, uint32_t* dst, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    if (simd::allClear(s)) continue;  // much of an image is see-through, or solid
    if (simd::allOpaque(s)) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), premultiplied ? simd::blendPremultipliedFour(s, d) : simd::blendFour(s, d));
  }
  for (; i < n; ++i) dst[i] = premultiplied ? blendPremultiplied(src[i], dst[i]) : blendPixel(src[i], dst[i]);
}

// Clear pixels can be skipped before tinting, since a tint cannot raise an alpha of zero. Opaque
// ones get no shortcut, because the tint may lower their alpha.
void tintedBlendRow(const uint32_t* src, uint32_t* dst, int n, uint32_t tint) {
  const __m128i wide = simd::wideTint(tint);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    if (simd::allClear(s)) continue;
    s = simd::tintFour(s, wide);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), simd::blendFour(s, d));
  }
  for (; i < n; ++i) dst[i] = blendPixel(tintPixel(src[i], tint), dst[i]);
}

// Half-clear red 0x80FF0000 over opaque black: alpha 128 counts as 129 of 256, red becomes 255 *
// 129 >> 8 = 128, and the result is 0xFF800000.
void blendColourRow(uint32_t argb, uint32_t* dst, int n) {
  const __m128i s = _mm_set1_epi32(static_cast<int>(argb));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), simd::blendFour(s, d));
  }
  for (; i < n; ++i) dst[i] = blendPixel(argb, dst[i]);
}
#else
template <bool premultiplied>
void blendRow(const uint32_t* src, uint32_t* dst, int n) {
  for (int i = 0; i < n; ++i) dst[i] = premultiplied ? blendPremultiplied(src[i], dst[i]) : blendPixel(src[i], dst[i]);
}

void tintedBlendRow(const uint32_t* src, uint32_t* dst, int n, uint32_t tint) {
  for (int i = 0; i < n; ++i) dst[i] = blendPixel(tintPixel(src[i], tint), dst[i]);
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
    // Skips the rows and columns cut off by the clip: an image at x = -3 clipped to 0 starts from
    // its column 3.
    const uint32_t* src = image.pixels + static_cast<std::ptrdiff_t>(row - y) * image.pitch + (b.x0 - x);
    uint32_t* dst = rowOf(into, row) + b.x0;
    // Tested before opaque, as a tint with partial alpha makes even an opaque image need blending.
    if (image.tint != 0xFFFFFFFF && !image.premultiplied) {
      tintedBlendRow(src, dst, n, image.tint);
      continue;
    }
    if (image.opaque) {
      std::memcpy(dst, src, static_cast<size_t>(n) * 4);
      continue;
    }
    if (image.premultiplied) blendRow<true>(src, dst, n);
    else blendRow<false>(src, dst, n);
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

#include "story/cinema/utf8_width.hpp"

namespace story_text {

int bubbleWidth(std::string_view text) {
  int width = 20;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte says how long the character is; stray continuation bytes count alone.
    size_t length = 1;
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    width += lead < 0x80 ? 12 : 20;
    i += length;
  }
  return width;
}

}  // namespace story_text

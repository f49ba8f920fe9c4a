#pragma once
// The width the dialogue view gives a sentence's bubble: 20, plus 12 for each character of the
// ASCII range and 20 for any other (a Chinese character is about twice as wide). Characters are
// counted as UTF-8 code points, not bytes.
#include <string_view>

namespace story_text {

int bubbleWidth(std::string_view text);

}  // namespace story_text

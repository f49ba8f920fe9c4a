/*
 * Splits the new text once into units, each a whole tag or one code point, then builds the text
 * for a given progress by writing units until enough visible ones are out. The old text follows
 * from that same character count on.
 */
#include "engine/tween/typed_text.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

// Length of a markup tag starting at i ("<name>", "</name>", "<name=value>"), or 0.
size_t tagLength(std::string_view s, size_t i) {
  if (s[i] != '<') return 0;
  size_t j = i + 1;
  if (j < s.size() && s[j] == '/') ++j;
  const size_t nameStart = j;
  while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j]))) ++j;
  // A '<' with no letter after it, as in "a < b", is plain text.
  if (j == nameStart) return 0;
  if (j < s.size() && s[j] == '=') {
    while (j < s.size() && s[j] != '>' && s[j] != '<') ++j;
  }
  if (j >= s.size() || s[j] != '>') return 0;
  return j + 1 - i;
}

// "color" of "<color=#FF0000>" or "</color>".
std::string_view tagName(std::string_view tag) {
  // Relies on tagLength having accepted the tag, so tag[1] exists.
  size_t b = tag[1] == '/' ? 2 : 1, e = b;
  while (e < tag.size() && std::isalpha(static_cast<unsigned char>(tag[e]))) ++e;
  return tag.substr(b, e - b);
}

}  // namespace

size_t utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  // Bytes from 0xF8 up start no valid sequence and count as one.
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

TypedText::TypedText(std::string_view from, std::string_view to, bool richText) : from_(from), to_(to) {
  for (size_t i = 0; i < to_.size();) {
    size_t len = richText ? tagLength(to_, i) : 0;
    const bool visible = len == 0;
    // Limited to the bytes left, so a sequence broken off at the end cannot reach past the text.
    if (visible) len = std::min(utf8SequenceLength(static_cast<unsigned char>(to_[i])), to_.size() - i);
    units_.push_back({i, i + len, visible});
    if (visible) ++visibleCount_;
    i += len;
  }
  for (size_t i = 0; i < from_.size();) {
    fromStarts_.push_back(i);
    i += std::min(utf8SequenceLength(static_cast<unsigned char>(from_[i])), from_.size() - i);
  }
}

std::string TypedText::at(float p) const {
  p = std::clamp(p, 0.0f, 1.0f);
  // The small addition keeps a product that lands just under a whole number, such as 2.99999, from
  // losing a character.
  const auto shown = static_cast<size_t>(std::floor(p * static_cast<float>(visibleCount_) + 1e-4f));
  std::string out;
  std::vector<std::string_view> open;  // tags written and not yet closed
  size_t visible = 0;
  bool cut = false;
  for (const Unit& u : units_) {
    const std::string_view text(to_.data() + u.begin, u.end - u.begin);
    // Tags right after the last shown character belong to what is still hidden.
    if (visible == shown && shown < visibleCount_) {
      cut = true;
      break;
    }
    out.append(text);
    if (u.visible) {
      ++visible;
    } else if (text[1] == '/') {
      if (!open.empty() && open.back() == tagName(text)) open.pop_back();
    } else {
      open.push_back(tagName(text));
    }
  }
  if (cut) {
    // Closes innermost first, so half-typed text stays well nested: for "ab" inside one tag, p =
    // 0.5 writes the opening tag, "a" and the closing tag.
    for (auto it = open.rbegin(); it != open.rend(); ++it) out.append("</").append(*it).append(">");
  }
  if (shown < fromStarts_.size()) out.append(from_, fromStarts_[shown], std::string::npos);
  return out;
}

}  // namespace engine

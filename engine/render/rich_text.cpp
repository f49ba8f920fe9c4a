/*
 * Walks UTF-8 text once and stamps every decoded code point with the style in force. At a '<' it
 * first tries to read a tag; one that is well formed and fits the open styles changes the style
 * stack and yields no character, while anything else is decoded as ordinary text. Stripping runs
 * the same pass and encodes the surviving characters again, so both agree on what is markup.
 */
#include "engine/render/rich_text.hpp"

#include <array>
#include <charconv>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Needs at least two characters, which parseColor ensures by checking the length first. "a5" gives
// 10 * 16 + 5 = 165.
std::optional<uint8_t> hexByte(std::string_view two) {
  int hi = hexDigit(two[0]), lo = hexDigit(two[1]);
  if (hi < 0 || lo < 0) return std::nullopt;
  return static_cast<uint8_t>(hi * 16 + lo);
}

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr std::array<NamedColor, 12> kNamedColors{{
    {"black", Color::fromBytes(0, 0, 0)},        {"blue", Color::fromBytes(0, 0, 255)},
    {"brown", Color::fromBytes(165, 42, 42)},    {"cyan", Color::fromBytes(0, 255, 255)},
    {"green", Color::fromBytes(0, 128, 0)},      {"grey", Color::fromBytes(128, 128, 128)},
    {"lime", Color::fromBytes(0, 255, 0)},       {"magenta", Color::fromBytes(255, 0, 255)},
    {"orange", Color::fromBytes(255, 165, 0)},   {"red", Color::fromBytes(255, 0, 0)},
    {"white", Color::fromBytes(255, 255, 255)},  {"yellow", Color::fromBytes(255, 255, 0)},
}};

enum class TagKind { Color, Bold, Italic, Size };

// Only an opening tag fills in color or size; a closing one is told apart by its kind alone.
struct Tag {
  TagKind kind;
  bool closing = false;
  Color color;
  int size = 0;
};

// Reads a tag starting at text[pos] == '<'; returns its length or 0 when it is no tag.
size_t readTag(std::string_view text, size_t pos, Tag& tag) {
  // The first '>' ends the tag, even inside quotes. Names and values are compared as they stand,
  // so a space within the brackets makes it plain text.
  size_t end = text.find('>', pos);
  if (end == std::string_view::npos) return 0;
  std::string_view body = text.substr(pos + 1, end - pos - 1);
  tag.closing = !body.empty() && body.front() == '/';
  if (tag.closing) body.remove_prefix(1);
  std::string_view name = body, value;
  if (auto eq = body.find('='); eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = body.substr(eq + 1);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
  }
  // An empty value cannot tell "b=" from "b", so the '=' itself is looked for; the first of these
  // is no tag.
  const bool hasValue = body.find('=') != std::string_view::npos;
  if (tag.closing && hasValue) return 0;
  if (name == "b" && !hasValue) tag.kind = TagKind::Bold;
  else if (name == "i" && !hasValue) tag.kind = TagKind::Italic;
  else if (name == "color") {
    tag.kind = TagKind::Color;
    if (!tag.closing) {
      auto c = parseColor(value);
      if (!c) return 0;
      tag.color = *c;
    }
  } else if (name == "size") {
    tag.kind = TagKind::Size;
    if (!tag.closing) {
      int size = 0;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
      // The number must use up the whole value, so "12px" is refused, as is anything outside 1 to
      // 512.
      if (ec != std::errc() || ptr != value.data() + value.size() || size <= 0 || size > 512) return 0;
      tag.size = size;
    }
  } else {
    return 0;
  }
  // Counts both brackets: for "<b>" at pos 0, end is 2 and the length 3.
  return end - pos + 1;
}

FontStyle withFlags(bool bold, bool italic) {
  if (bold && italic) return FontStyle::BoldAndItalic;
  if (bold) return FontStyle::Bold;
  if (italic) return FontStyle::Italic;
  return FontStyle::Normal;
}

// Colours and sizes are stacks because closing a tag must bring back the one around it, while bold
// and italic need just a depth. The kinds are independent, so tags may close in another order than
// they opened. base is a reference and must outlive this.
struct StyleStack {
  const TextBaseStyle& base;
  std::vector<Color> colors;
  std::vector<int> sizes;
  int bold = 0, italic = 0;

  // Returns false, with nothing changed, for a closing tag that has no open partner; the parser
  // then shows that tag as text.
  bool apply(const Tag& tag) {
    switch (tag.kind) {
      case TagKind::Color:
        if (!tag.closing) colors.push_back(tag.color);
        else if (colors.empty()) return false;
        else colors.pop_back();
        return true;
      case TagKind::Size:
        if (!tag.closing) sizes.push_back(tag.size);
        else if (sizes.empty()) return false;
        else sizes.pop_back();
        return true;
      case TagKind::Bold: return adjust(bold, tag.closing);
      case TagKind::Italic: return adjust(italic, tag.closing);
    }
    return false;
  }
  static bool adjust(int& depth, bool closing) {
    if (!closing) { ++depth; return true; }
    if (depth == 0) return false;
    --depth;
    return true;
  }
  StyledChar make(char32_t cp, int index) const {
    // Tags can add bold or italic to the base style but cannot take them away.
    bool baseBold = base.style == FontStyle::Bold || base.style == FontStyle::BoldAndItalic;
    bool baseItalic = base.style == FontStyle::Italic || base.style == FontStyle::BoldAndItalic;
    return {cp, colors.empty() ? base.color : colors.back(), sizes.empty() ? base.size : sizes.back(),
            withFlags(baseBold || bold > 0, baseItalic || italic > 0), index, !sizes.empty(), !colors.empty()};
  }
};

}  // namespace

// pos must be inside the text. It moves on by at least one byte whatever the input, so loops over
// the text end.
char32_t decodeUtf8(std::string_view text, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(pos);
  if (lead < 0x80) { ++pos; return lead; }
  // Number of bytes that follow the lead. Stray continuation bytes, C0, C1 and F5 upwards cannot
  // start a character and give -1.
  const int extra = lead >= 0xC2 && lead < 0xE0 ? 1 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xF0 && lead < 0xF5 ? 3 : -1;
  if (extra < 0 || pos + static_cast<size_t>(extra) >= text.size()) {
    ++pos;
    return kReplacement;
  }
  // The mask keeps the lead's payload bits, five, four or three of them. C3 A9 starts as 3 and
  // becomes 3 * 64 + 0x29 = 0xE9.
  char32_t cp = lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char c = byte(pos + i);
    // Only the lead is skipped, so the byte that broke the sequence is decoded in its own right
    // and not swallowed.
    if ((c & 0xC0) != 0x80) { ++pos; return kReplacement; }
    cp = (cp << 6) | (c & 0x3F);
  }
  pos += extra + 1;
  // Surrogates and values past the Unicode range have valid byte patterns, so the whole sequence
  // is consumed for one replacement character.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  return cp;
}

// Picks the shortest form by range and does not check the code point: 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::optional<Color> parseColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour and eight overwrite it.
    std::array<uint8_t, 4> bytes{0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i) {
      auto b = hexByte(text.substr(i * 2, 2));
      if (!b) return std::nullopt;
      bytes[i] = *b;
    }
    return Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  }
  // Names match in lower case only, whereas hex digits may be in either case.
  for (const auto& named : kNamedColors) {
    if (named.name == text) return named.color;
  }
  return std::nullopt;
}

void parseRichText(std::string_view utf8, const TextBaseStyle& base, bool richText, std::vector<StyledChar>& out) {
  out.clear();
  StyleStack styles{base, {}, {}, 0, 0};
  int index = 0;
  size_t pos = 0;
  while (pos < utf8.size()) {
    if (richText && utf8[pos] == '<') {
      Tag tag{};
      // The order matters: styles change only once the tag has been read whole. In "a<b>c" the tag
      // is skipped, leaving a with index 0 and a bold c with index 1.
      if (size_t length = readTag(utf8, pos, tag); length > 0 && styles.apply(tag)) {
        pos += length;
        continue;
      }
    }
    char32_t cp = decodeUtf8(utf8, pos);
    out.push_back(styles.make(cp, index++));
  }
}

std::string stripRichText(std::string_view utf8) {
  std::vector<StyledChar> chars;
  // The base style has no effect on the result, as only the code points are used. Bad bytes come
  // out as U+FFFD.
  parseRichText(utf8, TextBaseStyle{}, true, chars);
  std::string out;
  for (const auto& c : chars) appendUtf8(out, c.codepoint);
  return out;
}

}  // namespace engine

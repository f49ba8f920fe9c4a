#include "framework/common/material_data.hpp"

#include <algorithm>
#include <string_view>

#include "framework/common/culture.hpp"

namespace vorn::Common {

void MaterialData::newProductMaterialNum(int n) { m_productMaterialNum.assign(static_cast<size_t>(n < 0 ? 0 : n), 0); }

void MaterialData::setProductMaterialNum(int idx, int v) {
  if (idx >= 0 && static_cast<size_t>(idx) < m_productMaterialNum.size()) m_productMaterialNum[static_cast<size_t>(idx)] = v;
}

int MaterialData::getProductMaterialNum(int idx) const {
  if (idx < 0 || static_cast<size_t>(idx) >= m_productMaterialNum.size()) return 0;
  return m_productMaterialNum[static_cast<size_t>(idx)];
}

namespace {

constexpr std::string_view kSentenceEnds[] = {".", "!", "?", "#", "。", "！", "？"};

// Just past the end of the sentence that starts at `from`: its end mark (a "#" line break is
// one) and a blank after it.
size_t sentenceEnd(std::string_view text, size_t from) {
  size_t end = text.size(), mark = 0;
  for (std::string_view m : kSentenceEnds) {
    if (const size_t at = text.find(m, from); at < end) {
      end = at;
      mark = m.size();
    }
  }
  if (end == text.size()) return end;
  end += mark;
  return end < text.size() && text[end] == ' ' ? end + 1 : end;
}

// The description without its sentences that tell the damage ("Damage %c-%d.").
std::string withoutDamageLine(std::string_view text) {
  std::string out;
  for (size_t from = 0; from < text.size();) {
    const size_t end = sentenceEnd(text, from);
    const std::string_view sentence = text.substr(from, end - from);
    if (sentence.find("%c") == std::string_view::npos && sentence.find("%d") == std::string_view::npos) out += sentence;
    from = end;
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == '#')) out.pop_back();
  return out;
}

}  // namespace

void MaterialData::replaceAttr() { replacePlaceholders({}); }

// Numbers hold no "%", so one pass over the description finds every placeholder there is.
void MaterialData::replacePlaceholders(std::initializer_list<Placeholder> placeholders) {
  // A card tells only what applies to the item's kind: bait and lures, food and materials deal
  // no damage, so a damage line in their description is left out rather than read "0-0".
  const auto deals = [&](char letter) {
    return std::any_of(placeholders.begin(), placeholders.end(),
                       [letter](const Placeholder& p) { return p.letter == letter && p.value != 0; });
  };
  if (!deals('c') && !deals('d')) m_Describ = withoutDamageLine(m_Describ);
  std::string out;
  size_t copied = 0;
  for (size_t at = m_Describ.find('%'); at != std::string::npos && at + 1 < m_Describ.size(); at = m_Describ.find('%', at + 1)) {
    const char letter = m_Describ[at + 1];
    const auto fits = [letter](const Placeholder& p) { return p.letter == letter; };
    const Placeholder* placeholder = std::find_if(placeholders.begin(), placeholders.end(), fits);
    if (placeholder == placeholders.end()) continue;
    out.append(m_Describ, copied, at - copied);
    out += culture::formatInt(placeholder->value);
    copied = ++at + 1;
  }
  if (copied == 0) return;  // no placeholder: the text stays as it is
  out.append(m_Describ, copied);
  m_Describ = std::move(out);
}

}  // namespace vorn::Common

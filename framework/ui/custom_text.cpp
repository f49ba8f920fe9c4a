/*
 * Turns a text key into the label's text. The codec reads the key from the layout, reflect stores
 * it in m_msgTextKey, and start passes it to flushTextKey, which looks its name up in the message
 * table.
 */
#include "framework/ui/custom_text.hpp"

#include <string>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "framework/common/game_data.hpp"

namespace {

// Layouts name the key ("key_bag") or give its number.
struct TextKeyField {
  TextKey::TextKey_Idx key = TextKey::TextKey_Idx_none;
};

}  // namespace

template <>
struct engine::FieldCodec<TextKeyField> {
  static void read(const nlohmann::json& v, TextKeyField& out, engine::FieldContext& ctx) {
    if (v.is_number_integer()) {
      // A number is cast without a check against the known keys, while a name must be found by
      // fromName.
      out.key = static_cast<TextKey::TextKey_Idx>(v.get<int>());
      return;
    }
    if (!v.is_string()) return ctx.error("expected a text key name or number");
    auto key = TextKey::fromName(v.get<std::string>());
    // On an error the key keeps the value it had before the read.
    if (!key) return ctx.error("unknown text key \"" + v.get<std::string>() + "\"");
    out.key = *key;
  }
};

void CustomText::start() {
  Text::start();
  flushTextKey(m_msgTextKey);
}

void CustomText::flushTextKey(TextKey::TextKey_Idx key) {
  const std::string_view name = TextKey::name(key);
  const std::string* text = name.empty() ? nullptr : vorn::Common::GameData::m_msg.find(name);
  // A missing key, preview language or table entry ends in the same warning, and both the shown
  // text and m_msgTextKey stay as they were.
  if (key != TextKey::TextKey_Idx_none && m_previewLanguage != vorn::res_Location_none && text) {
    m_msgTextKey = key;
    setText(*text);
    return;
  }
  engine::log::warning(gameObject()->name(), "->CustomText flushTextKey not found the textKey:", name);
}

void CustomText::reflect(engine::Fields<CustomText>& f) {
  f.inherit<engine::ui::Text>()
      .setter<TextKeyField>("m_msgTextKey", [](CustomText& t, const TextKeyField& k) { t.m_msgTextKey = k.key; })
      .add("m_previewLanguage", &CustomText::m_previewLanguage);
}

ENGINE_COMPONENT(CustomText)

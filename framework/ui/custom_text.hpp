#pragma once
// A label that shows a text of the message table by its key. The layout sets the key and the
// language it was laid out for (m_previewLanguage); without that language the label keeps the
// layout's own text.
#include "engine/ui/text.hpp"
#include "framework/common/res_location.hpp"
#include "framework/common/text_key.hpp"

class CustomText : public engine::ui::Text {
 public:
  TextKey::TextKey_Idx m_msgTextKey = TextKey::TextKey_Idx_none;
  vorn::res_Location m_previewLanguage = vorn::res_Location_none;

  void flushTextKey(TextKey::TextKey_Idx key);

  static void reflect(engine::Fields<CustomText>& f);

 protected:
  void start() override;
};

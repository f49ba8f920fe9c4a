#pragma once
// A label of the item screens' layouts that shows a message-table text by its key, in the
// language in use when the screen opens; the layout's own text stays when the table has no such
// key. Unlike CustomText it takes any key of the table, not only the numbered text ids.
#include <string>

#include "engine/core/fields.hpp"
#include "engine/ui/text.hpp"

class MsgLabel : public engine::ui::Text {
 public:
  std::string m_msgKey;

  static void reflect(engine::Fields<MsgLabel>& f);

 protected:
  void start() override;
};

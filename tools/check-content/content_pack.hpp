#pragma once
// The whole content pack read the way the game reads it, in both languages, for checking.
#include <string>
#include <vector>

#include "framework/common/game_data.hpp"

namespace check_content {

struct LanguagePack {
  std::string name;  // "en", "ch"
  vorn::Common::TextTable texts;
  vorn::Common::MaterialTable items;
  vorn::Common::CinemaTable cinemas;
  vorn::Common::ShopTable shop;
  vorn::Common::MonsterChatTable chat;
};

struct ContentPack {
  LanguagePack en, ch;
  vorn::Common::TextTable textsTraditional;
  vorn::Common::MapDesTable maps;
  vorn::Common::DailySignTable signIn;
  std::shared_ptr<ControlBenchData> benches;
  vorn::Common::TaskTable tasks;
};

}  // namespace check_content

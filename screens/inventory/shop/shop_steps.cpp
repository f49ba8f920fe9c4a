// Script steps for the main shop's scenarios, which meet a real time server:
//
//   wait-for-log TEXT SECONDS   runs frames until a logged line contains TEXT; fails when none
//                               has after SECONDS of real time (a server's reply comes in real
//                               time, not in the frames' time)
//   shop-tables                 reads the shop's goods and the item table again in the language
//                               in use (after story-language), so the shop shows that language
#include <chrono>
#include <string>
#include <thread>

#include "engine/script/script.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/game_loader.hpp"
#include "framework/core/global.hpp"

namespace {

using engine::script::Context;

// A frame now and then: the wait is for the network, and frames run on game time.
constexpr auto kPause = std::chrono::milliseconds(5);

bool logged(const std::string& text) {
  for (const auto& line : engine::script::loggedLines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

void waitForLog(Context& ctx) {
  const std::string& argument = ctx.argument();
  const auto space = argument.rfind(' ');
  double seconds = 0;
  try {
    if (space == std::string::npos) throw std::invalid_argument("no seconds");
    seconds = std::stod(argument.substr(space + 1));
  } catch (const std::exception&) {
    return ctx.fail("usage: wait-for-log TEXT SECONDS");
  }
  const std::string text = argument.substr(0, space);
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!logged(text)) {
    if (std::chrono::steady_clock::now() > until)
      return ctx.fail("nothing logged contains '" + text + "' after " + argument.substr(space + 1) + " s");
    ctx.frames(1);
    std::this_thread::sleep_for(kPause);
  }
}

void shopTables(Context&) {
  using vorn::Common::GameData;
  using vorn::Common::GameLoader;
  const bool chinese = vorn::Global::m_curLanguage == vorn::res_Location_ch;
  GameData::m_materialData.clear();
  GameLoader::ParserMaterials(GameData::m_materialData, chinese ? "xmlData/materials" : "xmlData/materials_en");
  GameData::m_shopItemData.clear();
  GameLoader::ParserShopItem(GameData::m_shopItemData);
}

}  // namespace

ENGINE_SCRIPT_STEP("wait-for-log", "TEXT SECONDS", waitForLog)
ENGINE_SCRIPT_STEP("shop-tables", "", shopTables)

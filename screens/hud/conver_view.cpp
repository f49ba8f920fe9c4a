/*
 * Runs the title screen in two stages: start makes the title transparent, shifts the buttons aside
 * and binds their clicks, then initViewFinish fades the title in and slides the buttons back. The
 * slide undoes exactly the shift made in start, so start has to come first and both must use the
 * same distance. Whether a save exists decides if the resume button takes part. Resume and new
 * game both lead to the save dialog but hand over its mode in different ways.
 */
#include "screens/hud/conver_view.hpp"

#include <memory>
#include <string>

#include "engine/core/application.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui/ui_tweens.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/file_utils.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "framework/ui/ui_manager.hpp"
#include "framework/ui/ui_param.hpp"
#include "player/player_data.hpp"
#include "player/save_view.hpp"

namespace {

constexpr float kSplashSeconds = 2;
constexpr float kTitleWait = 2;
constexpr float kTitleFadeSeconds = 0.5f;
constexpr float kButtonShift = 600;  // the buttons wait this far to the right of their place
constexpr float kButtonSlideSeconds = 0.5f;
constexpr float kFirstButtonDelay = 0.5f, kButtonStagger = 0.2f;

engine::GameObject* nodeOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

void shiftRight(engine::Component* c) {
  if (c) c->transform().setLocalPosition(c->transform().localPosition() + engine::Vec2{kButtonShift, 0});
}

}  // namespace

// Looks for a save file in the folders named 0 to slots - 1 under the write path. start passes the
// number of title buttons as the count, so three buttons mean folders 0, 1 and 2.
bool ConverView::anySaveExists(size_t slots) {
  bool found = false;
  for (size_t i = 0; i < slots; ++i)
    if (FileUtils::getFileStream(vorn::Global::mWritePath + std::to_string(i) + "/" + PlayerData::kSaveFileName)) found = true;
  return found;
}

void ConverView::start() {
  const bool chinese = vorn::Global::m_curLanguage != vorn::res_Location_en;
  m_logo = chinese ? m_logo_ch : m_logo_en;
  if (engine::GameObject* other = nodeOf(chinese ? m_logo_en.get() : m_logo_ch.get())) other->setActive(false);
  if (engine::GameObject* logo = nodeOf(m_logo.get())) logo->setActive(true);
  BaseUI::start();
  // Alpha 0 instead of inactive: initViewFinish fades these same images up to 1.
  for (engine::ui::Image* image : {m_bg.get(), m_logo.get()})
    if (image) image->setColor(engine::Color::white().withAlpha(0));
  const bool hasSave = anySaveExists(m_buttons.size());
  if (m_logoBg && m_logoBg->childCount() > 0) {
    if (auto* splash = m_logoBg->child(0)->getComponent<engine::ui::Image>()) {
      // The callback runs two seconds later, so it holds its own Ref and tests it before use.
      engine::Ref<engine::GameObject> cover = m_logoBg;
      engine::tween::fade(splash, 1, kSplashSeconds).onComplete([cover] {
        if (cover) cover->setActive(false);
      });
    }
  }
  for (size_t i = 0; i < m_buttons.size(); ++i) {
    // Without a save the resume button is switched off and left unshifted; the slide skips
    // inactive buttons, so it needs no way back.
    if (i == 0 && !hasSave) {
      if (engine::GameObject* resume = nodeOf(m_buttons[0].get())) resume->setActive(false);
      continue;
    }
    shiftRight(m_buttons[i].get());
  }
  if (m_buttons.size() > 0 && m_buttons[0]) m_buttons[0]->onClick.addListener([this] { keyResumeGame(); });
  if (m_buttons.size() > 1 && m_buttons[1]) m_buttons[1]->onClick.addListener([this] { keyNewGame(); });
  if (m_buttons.size() > 2 && m_buttons[2]) m_buttons[2]->onClick.addListener([this] { keyExit(); });
  AudioManager::playMusic(AudioManager::m_defaultPlayer.get(), "bgm_Cover");
}

engine::Routine ConverView::initViewFinish() {
  co_await engine::nextFrame();
  co_await engine::wait(kTitleWait);
  for (engine::ui::Image* image : {m_bg.get(), m_logo.get()})
    if (image) engine::tween::fade(image, 1, kTitleFadeSeconds);
  // Counts only the buttons that slide, so a hidden one leaves no gap: three start after 0.5, 0.7
  // and 0.9 seconds, two after 0.5 and 0.7.
  int k = 0;
  for (const auto& button : m_buttons) {
    engine::GameObject* node = nodeOf(button.get());
    if (!node || !node->activeSelf()) continue;
    engine::tween::localMove(&node->transform(), {-kButtonShift, 0}, kButtonSlideSeconds)
        .setRelative()
        .setEase(engine::Ease::OutBack)
        .setDelay(kFirstButtonDelay + kButtonStagger * static_cast<float>(k++));
  }
}

void ConverView::keyNewGame() {
  AudioManager::playAudio("au_Click");
  if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->newGameClick();
  auto param = std::make_shared<vorn::UI::uiParam>();
  param->PutObjectValue("m_funtype", static_cast<int>(SaveView::functionType_newGame));
  vorn::DataBundle* bundle = vorn::DataBundle::getDefaultBundle();
  // The dialog is not opened here: the broadcast carries its type and the parameter to the
  // listeners, so the mode has to travel inside the parameter.
  bundle->setValue<int>("type", vorn::UI::ui_view_dialg_save)->setValue("param", param);
  vorn::BroadcastCenter::BoradCast(vorn::Common::GameData::BROADCAST_addDialg, bundle);
}

void ConverView::keyResumeGame() {
  AudioManager::playAudio("au_Click");
  // The load call below passes null and names no dialog, so the choice must be set first. The mode
  // is then written straight onto the returned view, and only if that view is a SaveView.
  vorn::UI::UIManager::setNextDialg(vorn::UI::ui_view_dialg_save);
  if (auto* save = dynamic_cast<SaveView*>(vorn::UI::UIManager::LoadDialg(nullptr)))
    save->m_funtype = SaveView::functionType_load;
}

void ConverView::keyExit() {
  AudioManager::playAudio("au_Click");
  engine::Application::current().quit();
}

void ConverView::reflect(engine::Fields<ConverView>& f) {
  f.inherit<vorn::UI::BaseUI>()
      .add("m_logo_en", &ConverView::m_logo_en)
      .add("m_logo_ch", &ConverView::m_logo_ch)
      .add("m_bg", &ConverView::m_bg)
      .add("m_buttons", &ConverView::m_buttons)
      .add("m_logoBg", &ConverView::m_logoBg);
}

ENGINE_COMPONENT(ConverView)

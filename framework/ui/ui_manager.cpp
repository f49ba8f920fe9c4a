/*
 * Keeps the open views in one vector whose back is the top of the stack. The static entry points
 * find the running manager through current(), store the wanted type in mNextView or mNextDialg,
 * and leave the building to open(), which takes layout and kind from the view table. Closing takes
 * a view off the vector before it is told and destroyed, then hands the focus to the view below.
 * Entries can go null when a view is destroyed elsewhere, so prune() has to run before the back is
 * used.
 */
#include "framework/ui/ui_manager.hpp"

#include "framework/common/game_loader.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/texture_registry.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "framework/services/talking_data_sdk.hpp"

namespace vorn::UI {

// Without a manager the operation is logged and turns into a no-op or a null result; loadView with
// a type then logs twice, once for setNextView and once for itself.
UIManager* UIManager::current(const char* operation) {
  UIManager* m = instance.get();
  if (!m) engine::log::error("UIManager.", operation, ": no view manager in the scene");
  return m;
}

void UIManager::setNextView(ui_view view) {
  if (UIManager* m = current("setNextView")) m->mNextView = view;
}

void UIManager::setNextDialg(ui_view dialg) {
  if (UIManager* m = current("setNextDialg")) m->mNextDialg = dialg;
}

BaseUI* UIManager::loadView(std::shared_ptr<uiParam> param) {
  UIManager* m = current("loadView");
  // Checked before the stack is cleared, so a load with nothing requested leaves the open views
  // alone.
  if (!m || m->mNextView == ui_view_none) return nullptr;
  m->clearAllViews();
  return m->open(m->mNextView, ViewKind::FullScreen, std::move(param));
}

BaseUI* UIManager::loadView(ui_view vtype, std::shared_ptr<uiParam> param) {
  setNextView(vtype);
  return loadView(std::move(param));
}

BaseUI* UIManager::LoadDialg(std::shared_ptr<uiParam> param) {
  UIManager* m = current("LoadDialg");
  if (!m) return nullptr;
  return m->open(m->mNextDialg, ViewKind::Dialog, std::move(param));
}

BaseUI* UIManager::LoadDialg(ui_view vtype, std::shared_ptr<uiParam> param) {
  setNextDialg(vtype);
  return LoadDialg(std::move(param));
}

// The kind must match the caller: LoadDialg with ui_view_game finds a FullScreen row and gets
// null. The pending type is reset only once a view has opened.
BaseUI* UIManager::open(ui_view type, ViewKind kind, std::shared_ptr<uiParam> param) {
  const ViewInfo* info = viewInfo(type);
  if (!info || info->kind != kind) return nullptr;
  if (type == ui_view_dialog_atkteack) {
    if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->teachData("3_gongjijiaoxue");
  }
  engine::GameObject* go = engine::instantiate(info->layout);
  if (!go) return nullptr;
  auto* view = go->getComponent<BaseUI>();
  if (!view) {
    engine::log::warning("UIManager: the layout ", info->layout, " has no BaseUI; it stays unmanaged");
    return nullptr;
  }
  // Parameters and manager go in before requestFocus(), so whatever that call runs can already use
  // them.
  view->m_paramSession = std::move(param);
  view->m_manager = this;
  view->requestFocus();
  view->m_uiType = type;
  (kind == ViewKind::FullScreen ? mNextView : mNextDialg) = ui_view_none;
  m_views.push_back(view);
  return view;
}

// Each pass reads the back afresh instead of iterating, so the vector may change during
// onDisAppear(). The focus is not passed down, because every view goes.
void UIManager::clearAllViews() {
  m_maxCanvasSortLayer = 0;
  while (!m_views.empty()) {
    BaseUI* view = m_views.back().get();
    m_views.pop_back();
    if (!view) continue;
    view->m_hasFocus = false;
    view->onDisAppear();
    engine::destroy(view->gameObject());
  }
  // What the old views alone used is read again when next needed.
  engine::textures::releaseFilePixels();
}

void UIManager::DestoryCurActived() {
  UIManager* m = current("DestoryCurActived");
  if (!m) return;
  // Drops null entries first, since the view taken from the back below is used without a null
  // test.
  m->prune();
  // Nothing is open: nothing to close.
  if (m->m_views.empty()) return;
  BaseUI* view = m->m_views.back().get();
  m->m_views.pop_back();
  view->m_hasFocus = false;
  view->onDisAppear();
  engine::destroy(view->gameObject());
  if (BaseUI* next = m->top()) next->requestFocus();
}

void UIManager::DestoryTopWithType(ui_view type, bool loop) {
  UIManager* m = current("DestoryTopWithType");
  if (!m) return;
  // With loop set, closes the unbroken run of this type at the top: from game, tips, bag, tips,
  // tips it removes the last two and stops at bag.
  do {
    BaseUI* t = m->top();
    if (!t || t->m_uiType != type) return;
    DestoryCurActived();
  } while (loop);
}

void UIManager::DestoryView(BaseUI* view) {
  UIManager* m = current("DestoryView");
  if (!m || !view) return;
  // DestoryCurActived() closes whatever is at the back, so this path relies on the focused view
  // being the top one.
  if (view->m_hasFocus) {
    DestoryCurActived();
    return;
  }
  // A view without the focus leaves the stack quietly; the focus stays where it is.
  std::erase_if(m->m_views, [view](const engine::Ref<BaseUI>& v) { return v.get() == view; });
  engine::destroy(view->gameObject());
}

engine::GameObject* UIManager::GetCurrViewObj() {
  UIManager* m = current("GetCurrViewObj");
  BaseUI* t = m ? m->top() : nullptr;
  return t ? t->gameObject() : nullptr;
}

void UIManager::setToTop(BaseUI* view) {
  prune();
  BaseUI* t = top();
  if (!t || t == view) return;
  t->loseFocus();
  // With A, B, C open, raising A gives B, C, A. A view not in the list still takes the focus from
  // the old top but is not inserted; open() pushes new views itself.
  auto it = std::find_if(m_views.begin(), m_views.end(), [view](const engine::Ref<BaseUI>& v) { return v.get() == view; });
  if (it == m_views.end()) return;
  m_views.erase(it);
  m_views.push_back(view);
}

BaseUI* UIManager::top() {
  prune();
  return m_views.empty() ? nullptr : m_views.back().get();
}

void UIManager::prune() {
  std::erase_if(m_views, [](const engine::Ref<BaseUI>& v) { return !v; });
}

std::vector<BaseUI*> UIManager::views() {
  prune();
  std::vector<BaseUI*> out;
  for (auto& v : m_views) out.push_back(v.get());
  return out;
}

void UIManager::BroadcaseListener(const std::string&, DataBundle* bundle) {
  // A missing type becomes 0, ui_view_mian, which is FullScreen, so open() refuses it as a dialog.
  const int type = bundle ? bundle->getValue<int>("type", 0) : 0;
  auto param = bundle ? bundle->getValue<std::shared_ptr<uiParam>>("param", nullptr) : nullptr;
  setNextDialg(static_cast<ui_view>(type));
  LoadDialg(std::move(param));
}

void UIManager::awake() {
  // Must come first: loadView() below is static and reaches this manager through instance.
  instance = this;
  if (Global::m_runingMode == Game_RuningMode_Edit) return;
  // After a broken table the start-up error screen stands alone: no title over half-filled tables.
  if (Common::GameLoader::fatalError()) return;
  loadView(nullptr);
}

void UIManager::start() {
  BroadcastCenter::addListener(Common::GameData::BROADCAST_addDialg, listen(this, &UIManager::BroadcaseListener));
}

void UIManager::onDestroy() {
  // A newer manager may have taken over instance, and its registration must survive this one's
  // end.
  if (instance.get() == this) instance.reset();
  m_maxCanvasSortLayer = 0;
  BroadcastCenter::removeListener(Common::GameData::BROADCAST_addDialg, listen(this, &UIManager::BroadcaseListener));
}

void UIManager::reflect(engine::Fields<UIManager>& f) { f.add("mNextView", &UIManager::mNextView); }

}  // namespace vorn::UI

ENGINE_COMPONENT_NAMED(vorn::UI::UIManager, "UIManager")

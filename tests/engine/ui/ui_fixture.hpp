/*
 * Runs an application without a window loop: each touch helper feeds a pointer event for pointer 0
 * and then steps one frame, so the UI has handled it before the next call. Points are given in UI
 * space and turned into screen space on the way in.
 */
#pragma once
// A headless application with the UI service, and quick builders for UI objects.
#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_service.hpp"
#include "engine/ui/ui_space.hpp"

namespace engine::ui::testing {

class UiFixture : public ::testing::Test {
 protected:
  Application app;
  // Initialised from app, so it has to be declared after it.
  UiService& ui = app.service<UiService>();

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app.step(1.0f / 60);
  }

  GameObject* canvas(int order = 0, GameObject* parent = nullptr) {
    GameObject* go = createGameObject("Canvas", parent);
    go->addComponent<RectTransform>();
    auto* c = go->addComponent<Canvas>();
    c->setSortingOrder(order);
    // A nested canvas gets its own sorting switched on, so that the order given here counts apart
    // from its parent's.
    if (parent) c->setOverrideSorting(true);
    return go;
  }

  // An object of the given size centred at a point relative to its parent's centre.
  GameObject* box(const char* name, GameObject* parent, Vec2 center, Vec2 size, bool image = true) {
    GameObject* go = createGameObject(name, parent);
    auto* rt = go->addComponent<RectTransform>();
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(center);
    if (image) go->addComponent<Image>();
    return go;
  }

  // Screen-centre-relative point in UI space.
  static Vec2 at(Vec2 fromCenter) { return kScreenSize / 2 + fromCenter; }

  void press(Vec2 point) {
    input::pointerDown(0, uiToScreen(point));
    step();
  }
  void moveTo(Vec2 point) {
    input::pointerMove(0, uiToScreen(point));
    step();
  }
  void release(Vec2 point) {
    input::pointerUp(0, uiToScreen(point));
    step();
  }
  void tap(Vec2 point) {
    press(point);
    release(point);
  }
  // Takes frames + 2 steps in all: the press, the even moves and the release. A delta of 400 over
  // 8 frames moves 50 a frame.
  void drag(Vec2 from, Vec2 delta, int frames) {
    press(from);
    for (int i = 1; i <= frames; ++i) moveTo(from + delta * (static_cast<float>(i) / frames));
    release(from + delta);
  }
};

}  // namespace engine::ui::testing

/*
 * Checks that the first component to wake keeps the singleton, that a second takes its whole
 * object down with it, and that destroying the first clears the instance.
 */
#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "framework/core/singleton.hpp"

namespace {
class Controller : public vorn::Singleton<Controller> {};
}  // namespace

TEST(Singleton, TheFirstStaysASecondDestroysItsObjectAndDestroyingClears) {
  engine::Application app;
  int told = 0;
  auto token = Controller::InstanceSet.add([&] { ++told; });
  // The listener is added before this line so that it hears the first instance being set; the
  // count of 1 shows the second never was.
  auto* first = engine::createGameObject("first")->addComponent<Controller>();
  auto* secondObject = engine::createGameObject("second");
  engine::createGameObject("child", secondObject);
  secondObject->addComponent<Controller>();
  app.step(0.1f);
  EXPECT_EQ(Controller::s_Instance(), first);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(app.scene().find("second"), nullptr);

  auto* other = engine::createGameObject("other");
  engine::Ref<engine::GameObject> otherRef(other);
  engine::destroy(other);
  app.step(0.1f);
  EXPECT_EQ(Controller::s_Instance(), first);

  engine::destroy(first->gameObject());
  app.step(0.1f);
  EXPECT_FALSE(Controller::s_InstanceExists());
  Controller::InstanceSet.remove(token);
}

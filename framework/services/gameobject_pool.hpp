#pragma once
// Queues of inactive copies of templates ("Prefabs/" + name) for objects made and dropped often,
// like rain drops. A copy comes out inactive; the caller activates it, and hands it back with
// recleObject when done.
#include <deque>
#include <map>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"

namespace vorn::Common {

class GameobjectPool {
 public:
  static GameobjectPool& getIntance();

  // Fills the queue of the template up to size copies.
  void addPools(const std::string& prefabName, int size);
  // The oldest pooled copy, a new inactive one when the queue is empty, or null for a name that
  // was never pooled.
  engine::GameObject* getObject(const std::string& prefabName);
  void recleObject(const std::string& prefabName, engine::GameObject* obj);

  // Copies go when their scene goes; the queues then only hold refs that read null.
  std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> mPrefabPools;

 private:
  static engine::GameObject* makeCopy(const std::string& prefabName);
};

}  // namespace vorn::Common

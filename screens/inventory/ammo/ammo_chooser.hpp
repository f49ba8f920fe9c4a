#pragma once
// The entries of an ammunition chooser, shared by the bag's, the storehouse's and the HUD's.
// The chooser panel's child "bulletSelected" is a scroll view; its first child is the content
// that receives the entries and carries a content-size fitter. An entry is a copy of the entry
// template (a prefab with "Image", "Text", "star0".."star4" and the unload label "Text1").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "player/danyao.hpp"
#include "screens/inventory/ammo/ammo_loading.hpp"

namespace engine {
class GameObject;
}

namespace ammo_chooser {

// What an entry shows and does.
struct Rows {
  std::string entryTemplate;                       // resource path of the entry prefab
  std::function<int(const ammo::Entry&)> starsOf;  // stars shown on a stack's entry
  std::function<void(const ammo::Entry&)> choose;  // a stack's entry pressed
  std::function<void()> unload;                    // the unload entry pressed; none: no unload entry
};

// The scroll view "bulletSelected" and its content.
engine::GameObject* scrollView(engine::GameObject* panel);
engine::GameObject* content(engine::GameObject* panel);

// Replaces the entries by one per entry of the stacks (the content-size fitter on exactly when
// there are more than 3 stacks), then the unload entry. Returns the height of the stacks'
// entries, each with 4 of spacing.
float fill(engine::GameObject* panel, const std::vector<std::shared_ptr<Danyao>>& stacks, const Rows& rows);

}  // namespace ammo_chooser

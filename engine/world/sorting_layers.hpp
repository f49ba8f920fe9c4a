#pragma once
// The sorting layers of the world, back to front. Sprites and skeletons name their layer
// ("Default", "map", "role", "top"); within a layer, order in layer decides, and in a layer that
// sorts by height the lower object (smaller world y) stands in front (the top-down look), then
// the order things were added.
//
// The list comes from the resource "settings/sorting_layers" (assets/Resources/settings/
// sorting_layers.json), read on first use; "Default" is always there, first unless listed:
//
//   { "layers": [ { "name": "Default" }, { "name": "map" }, { "name": "role", "sortByY": true },
//                 { "name": "top" } ] }
#include <string>
#include <string_view>
#include <vector>

namespace engine::sorting {

struct SortingLayer {
  std::string name;
  bool sortByY = false;
};

// The position of the named layer, back to front; an unknown name is the Default layer (and is
// reported once).
int layerIndex(std::string_view name);
const SortingLayer& layer(int index);
int layerCount();

// Replaces the list (tests, tools).
void define(std::vector<SortingLayer> layers);
// Forgets the list; the settings file is read again on next use.
void reset();

}  // namespace engine::sorting

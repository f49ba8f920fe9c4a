#pragma once
// The C++ side of System.Collections.Generic.List<T>: a vector that is written as .NET's list
// (members _items, _size, _version) instead of as a plain T[] array.
#include <vector>

namespace engine::nrbf {

template <class T>
struct List : std::vector<T> {
  using std::vector<T>::vector;
  List() = default;
  List(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

}  // namespace engine::nrbf

#include "framework/core/data_bundle.hpp"

#include <memory>

#include "engine/core/log.hpp"

namespace vorn {
namespace {

// Last in, first out: a sender that takes a bundle right after a broadcast gets the same one.
struct Pool {
  std::vector<std::unique_ptr<DataBundle>> owned;
  std::vector<DataBundle*> idle;
};

Pool& pool() {
  static Pool p;
  return p;
}

}  // namespace

DataBundle* DataBundle::getDefaultBundle() {
  auto& p = pool();
  if (!p.idle.empty()) {
    DataBundle* b = p.idle.back();
    p.idle.pop_back();
    return b;
  }
  p.owned.push_back(std::make_unique<DataBundle>());
  return p.owned.back().get();
}

void DataBundle::recovery() {
  clearData();
  pool().idle.push_back(this);
}

void DataBundle::duplicateKey(std::string_view key) { engine::log::error("重复的key值 ", key); }

void DataBundle::wrongType(std::string_view key, const char* type) {
  engine::log::error("DataBundle: '", key, "' was not stored as ", type, "; the default is used");
}

}  // namespace vorn

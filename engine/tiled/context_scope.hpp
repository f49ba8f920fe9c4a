#pragma once
// Names where a message comes from ("layer 'walls': object 'door' (id 5)") while it is alive.
#include <string>

#include "engine/core/fields.hpp"

namespace engine::tiled {

class ContextScope {
 public:
  ContextScope(FieldContext& ctx, std::string what) : ctx_(ctx) { ctx_.pushScope(std::move(what)); }
  ~ContextScope() { ctx_.popScope(); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  FieldContext& ctx_;
};

}  // namespace engine::tiled

#pragma once
// Enum fields in layouts may be written by name ("Sliced") or by number (1).
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/fields.hpp"

namespace engine::ui {

template <class E, size_t N>
struct NamedEnumCodec {
  static void read(const nlohmann::json& v, E& out, FieldContext& ctx, const std::array<std::string_view, N>& names) {
    if (v.is_number_integer()) {
      int i = v.get<int>();
      if (i < 0 || static_cast<size_t>(i) >= N) return ctx.error("enum value out of range");
      out = static_cast<E>(i);
      return;
    }
    if (!v.is_string()) return ctx.error("expected an enum name or number");
    const auto name = v.get<std::string>();
    for (size_t i = 0; i < N; ++i) {
      if (names[i] == name) {
        out = static_cast<E>(i);
        return;
      }
    }
    ctx.error("unknown value \"" + name + "\"");
  }
};

}  // namespace engine::ui

// Declares the codec of an enum whose values are numbered 0..N-1 in the order of the names.
#define ENGINE_UI_NAMED_ENUM(Enum, ...)                                                      \
  template <>                                                                                \
  struct engine::FieldCodec<Enum> {                                                          \
    static void read(const nlohmann::json& v, Enum& out, engine::FieldContext& ctx) {        \
      static constexpr auto kNames = std::to_array<std::string_view>({__VA_ARGS__});         \
      engine::ui::NamedEnumCodec<Enum, kNames.size()>::read(v, out, ctx, kNames);            \
    }                                                                                        \
  };

#pragma once
// The record graph as JSON, for people to read and edit, and back.
//
//   {"root": VALUE, "objects": [OBJECT...]}
// OBJECT, each with "$id" (its node number):
//   {"$id": 3, "class": "TaskData", "library": "Assembly-CSharp, ...", "members": [
//       {"name": "m_Id", "type": "Int32", "value": 7}, ...]}
//     "library" is absent for system classes; "valueType": true marks structs written in place;
//     "untyped": true marks records without member types (members then have no "type").
//   {"$id": 5, "array": "SinglePrimitive"|"SingleObject"|"SingleString"|"Single"|"Jagged"|"Rectangular",
//    "element": TYPE, "lengths": [2, 3] (rectangular only), "values": [VALUE...]}
// TYPE: "Int32" (any primitive), "String", "Object", "Object[]", "String[]", "Int32[]" (a primitive
//   array), {"systemClass": NAME} or {"class": NAME, "library": LIB}.
// VALUE: null; a JSON string (a string object); a nested OBJECT or {"$ref": 3}; where the type is a
//   primitive, the bare primitive: true, 5, 2.5, "NaN", "-Infinity", "é" (Char), "1.25" (Decimal),
//   {"ticks": N, "kind": "Utc"} (DateTime), ticks (TimeSpan); elsewhere a primitive carries its
//   type: {"Int32": 5}.
// Objects nest where first used; past a depth they are listed in "objects" instead.
#include <nlohmann/json.hpp>

#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/result.hpp"

namespace nrbf_tool {

nlohmann::ordered_json toJson(const engine::nrbf::Graph& graph);
// Fails with a message naming the bad place.
engine::nrbf::Result<engine::nrbf::Graph> fromJson(const nlohmann::ordered_json& json);

}  // namespace nrbf_tool

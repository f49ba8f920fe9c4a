#pragma once
#include "tools/check-content/content_pack.hpp"
#include "tools/check-content/report.hpp"

namespace check_content {

// Reads every table of the pack under the resource root; a table that breaks its reader's rules
// or is missing is an error. Returns false when a table could not be read at all.
bool loadPack(ContentPack& pack, Report& report);

}  // namespace check_content

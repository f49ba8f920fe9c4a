#pragma once
#include <string>
#include <vector>

#include "tools/check-content/content_pack.hpp"
#include "tools/check-content/report.hpp"

namespace check_content {

// Every TextKey and every task text has a non-empty text in English and Chinese.
void checkTexts(const ContentPack& pack, Report& report);
// The English and Chinese tables hold the same records with the same numbers.
void checkLanguagesAgree(const ContentPack& pack, Report& report);
// Every id a table names exists in the table it names.
void checkReferences(const ContentPack& pack, Report& report);
// The ids the game's rules name directly exist, of the kind the rules expect.
void checkRequiredIds(const ContentPack& pack, Report& report);
// Every picture a table names exists; missing ones whose path starts with a pending prefix are
// listed apart (art still to be drawn), all others are errors.
void checkResources(const ContentPack& pack, const std::vector<std::string>& pendingPrefixes, Report& report);

}  // namespace check_content

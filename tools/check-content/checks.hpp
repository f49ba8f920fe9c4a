#pragma once
#include <filesystem>

#include "tools/check-content/content_pack.hpp"
#include "tools/check-content/report.hpp"
#include "tools/check-content/resource_set.hpp"

namespace check_content {

// Every TextKey and every task text has a non-empty text in English and Chinese.
void checkTexts(const ContentPack& pack, Report& report);
// The English and Chinese tables hold the same records with the same numbers.
void checkLanguagesAgree(const ContentPack& pack, Report& report);
// Every id a table names exists in the table it names.
void checkReferences(const ContentPack& pack, Report& report);
// Every recipe ingredient and workbench material comes from somewhere in play; make times are
// -1 or at least 1.
void checkSources(const ContentPack& pack, Report& report);
// Each map description lists what its map's collect points give and what its traders sell.
void checkMapDescriptions(const ContentPack& pack, Report& report);
// Every monster a kill task names is the name key of a monster template.
void checkKillNames(const ContentPack& pack, Report& report);
// The ids the game's rules name directly exist, of the kind the rules expect.
void checkRequiredIds(const ContentPack& pack, Report& report);
// Every map of Prefabs/map has a node on the world map and a map description record.
void checkMapNodes(const ContentPack& pack, Report& report);
// Every picture a table names.
void checkTablePictures(const ContentPack& pack, ResourceSet& resources);
// Every layout, map, tileset and skeleton of the pack, and the content they name.
void checkDataFiles(ResourceSet& resources, Report& report);
// The content the game's code names (the source tree's game folders).
void checkCode(const std::filesystem::path& sourceRoot, ResourceSet& resources, Report& report);

}  // namespace check_content

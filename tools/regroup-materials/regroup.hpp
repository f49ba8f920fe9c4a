#pragma once
// The regrouping of the items table: from the flat form (one "Item" per item under
// "Materials") to the grouped form the items loader reads, one group per family ("Weapons",
// "Equips", ...), each holding a copy of every item of that family reduced to the attributes
// that family uses, with the family's own attributes also in the copy's child "data".
//
// The flat items stay where they are, and the groups already in the table are used again, an
// item whose "ID" its group holds being passed over: so a second run changes nothing, and a
// table in the grouped form alone is left as it is.
#include <string>

#include "framework/common/xml_document.hpp"

struct RegroupCount {
  int copied = 0;   // items copied into a group
  int skipped = 0;  // items their group already held
};

// Regroups the document in place. "" when done, else what is wrong (the document is then
// as it was).
std::string regroupMaterials(vorn::Common::XmlDocument& document, RegroupCount& count);

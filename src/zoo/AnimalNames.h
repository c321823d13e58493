#pragma once
// What players read for an animal: each species' name and each look's word in both editions. The
// saves and the models know a look by its own name ("Pig_Spotted"); texts never show that.
#include <string>
#include <string_view>

#include "zoo/AnimalType.h"

namespace animal_names {

// The species as a sentence names it: "cow" worldwide, 奶牛 in the Chinese edition.
std::string Species(AnimalType t, bool chinese);
// The species in capitals for titles ("COW"); the Chinese edition's name as it stands.
std::string SpeciesTitle(AnimalType t, bool chinese);
// A freed animal's title: its look's word and its species, "SPOTTED PIG" / 斑点猪; a plain look is
// the species alone. A look name the table does not know (an old or damaged save) gives the
// species alone, never the raw name.
std::string LookTitle(AnimalType t, std::string_view lookName, bool chinese);

}  // namespace animal_names

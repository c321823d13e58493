#include <gtest/gtest.h>

#include "zoo/AnimalNames.h"

// The titles a rescued animal shows, from the look names the cages and saves carry.
TEST(AnimalNames, ALookNameBecomesItsTitleInBothEditions) {
    struct Case {
        AnimalType type;
        const char* look;
        const char* worldwide;
        const char* chinese;
    };
    for (const Case& c : {
             Case{AnimalType::Pig, "Pig_Spotted", "SPOTTED PIG", "斑点猪"},
             Case{AnimalType::Cow, "Cow_Plain", "COW", "奶牛"},
             Case{AnimalType::Giraffe, "Giraffe_Golden", "GOLDEN GIRAFFE", "金色长颈鹿"},
             Case{AnimalType::Turtle, "Turtle_Crystal", "CRYSTAL TURTLE", "水晶乌龟"},
             // An old or damaged save's name never shows as it stands: the species does.
             Case{AnimalType::Tiger, "Tiger_Striped", "TIGER", "老虎"},
             Case{AnimalType::Goat, "", "GOAT", "山羊"},
             Case{static_cast<AnimalType>(40), "Pig_Spotted", "SPOTTED ANIMAL", "斑点动物"},
         }) {
        SCOPED_TRACE(c.look);
        EXPECT_EQ(animal_names::LookTitle(c.type, c.look, false), c.worldwide);
        EXPECT_EQ(animal_names::LookTitle(c.type, c.look, true), c.chinese);
    }
}

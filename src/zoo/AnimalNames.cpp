#include "zoo/AnimalNames.h"

#include <cctype>

namespace animal_names {
namespace {

struct SpeciesWords {
    AnimalType type;
    const char* worldwide;  // lower case, as in a sentence
    const char* chinese;
};

constexpr SpeciesWords kSpecies[] = {
    {AnimalType::Alpaca, "alpaca", "羊驼"},     {AnimalType::Cow, "cow", "奶牛"},
    {AnimalType::Flamingo, "flamingo", "火烈鸟"}, {AnimalType::Giraffe, "giraffe", "长颈鹿"},
    {AnimalType::Goat, "goat", "山羊"},         {AnimalType::Gorilla, "gorilla", "大猩猩"},
    {AnimalType::Horse, "horse", "马"},         {AnimalType::Kangaroo, "kangaroo", "袋鼠"},
    {AnimalType::Pig, "pig", "猪"},             {AnimalType::Rabbit, "rabbit", "兔子"},
    {AnimalType::Tiger, "tiger", "老虎"},       {AnimalType::Turtle, "turtle", "乌龟"},
};
constexpr SpeciesWords kNoSpecies{AnimalType::none, "animal", "动物"};

// A look's name ends in one of these after the species and an underscore; the two common looks
// are the plain one (no word) and the spotted one, the rare one is golden, the epic one crystal.
struct LookWords {
    const char* suffix;
    const char* worldwide;
    const char* chinese;
};
constexpr LookWords kLooks[] = {
    {"Plain", "", ""},
    {"Spotted", "SPOTTED ", "斑点"},
    {"Golden", "GOLDEN ", "金色"},
    {"Crystal", "CRYSTAL ", "水晶"},
};

const SpeciesWords& Find(AnimalType t) {
    for (const SpeciesWords& s : kSpecies)
        if (s.type == t) return s;
    return kNoSpecies;
}

std::string Capitals(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::string Species(AnimalType t, bool chinese) {
    const SpeciesWords& s = Find(t);
    return chinese ? s.chinese : s.worldwide;
}

std::string SpeciesTitle(AnimalType t, bool chinese) {
    return chinese ? Species(t, true) : Capitals(Species(t, false));
}

std::string LookTitle(AnimalType t, std::string_view lookName, bool chinese) {
    const size_t cut = lookName.rfind('_');
    const std::string_view suffix = cut == std::string_view::npos ? std::string_view() : lookName.substr(cut + 1);
    for (const LookWords& look : kLooks)
        if (suffix == look.suffix) return (chinese ? look.chinese : look.worldwide) + SpeciesTitle(t, chinese);
    return SpeciesTitle(t, chinese);
}

}  // namespace animal_names

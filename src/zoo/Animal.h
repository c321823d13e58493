#pragma once
// On the model of one species: its variations (looks) by rarity, the choice of the look for a freed
// animal, showing one look and hiding the others, and the idle loop of turning, walking and eating
// that the copies placed in a habitat run.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "zoo/AnimalRarity.h"
#include "zoo/AnimalType.h"
#include "platform/core/Links.h"

class Animator;
class AnimalVariation;
class SceneObject;
struct AnimalVariationSerializable;

class Animal : public Component {
public:
    AnimalType animalType = AnimalType::none;
    Ref<Animator> animalAnimator;  // the species' animator, or the shown look's own when it has one
    std::string animalNameChosen;
    float animalHeight = 0;  // where the NEW badge floats over this species
    std::vector<Ref<SceneObject>> commonsVariations, rareVariations, epicVariations;
    std::vector<Ref<SceneObject>> allAnimalsVariations;
    bool shouldRotate = false;  // set on the copies living in a habitat

    void Start() override;

    float GetAnimalHeight() const { return animalHeight; }

    // The look of the animal freed on the current level: a rarity by level, then a look of it.
    AnimalVariation* SetRarityAndChooseVariationRandomly();
    // Common, except on a multiple of 10: rare (epic at level 0).
    AnimalRarity SetRarityBasedOnLv() const;
    // Epic one time in ten, rare two in ten, else common.
    AnimalRarity SetRarityRandomly() const;
    // A look drawn uniformly among those of the rarity; nothing when the rarity has none.
    AnimalVariation* RandomizeVariation(AnimalRarity rarity) const;

    void SetAnimalVariationForThisAnimal(const AnimalVariationSerializable& animalVariation);
    void SetAnimalVariationForThisAnimal(const AnimalVariation& animalVariation);
    // Shows the look named `animalNameChosen` and takes its animator; hides the others.
    void SetTheRightAnimalVariationAndDesactiveTheOthers();

private:
    Routine IdleLoop();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("animalAnimator", animalAnimator);
        l.Required("commonsVariations", commonsVariations);
        l.Required("rareVariations", rareVariations);
        l.Required("epicVariations", epicVariations);
        l.Required("allAnimalsVariations", allAnimalsVariations);
    }
};

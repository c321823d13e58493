#pragma once
// On the cage at the end of an animal level. At its first frame it chooses the species by the
// level, then a rarity and a look of that species; the look fixes how many locks close the cage.
// Each key opens one lock; the "OpenCage" rewarded video opens all that remain for free. When the
// last lock opens the cage opens, OnCageOpen is raised and the animal joins the animals waiting on
// the zoo's central island.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "zoo/AnimalRarity.h"
#include "zoo/AnimalType.h"
#include "platform/core/Links.h"

class Animal;
class AnimalVariation;
class Animator;
class Lock;
class Player;
class SceneObject;

class AnimalsCage : public Component {
public:
    static inline Event<> OnCageOpen;

    std::vector<Ref<SceneObject>> allAnimals;  // one species model each, in the order of the choice
    Ref<Animal> animalChosen;
    std::vector<Ref<SceneObject>> allLocks;
    AnimalType animalTypeChoosen = AnimalType::none;
    AnimalRarity animalRarity = AnimalRarity::common;
    std::string animalName;
    Ref<AnimalVariation> animalVariationChosen;
    int numberOfLockToUnlock = 0;
    std::vector<Ref<Lock>> activeLocks;  // still closed, in the order of allLocks; the last opens first
    Ref<Animator> animatorAnimal, animator;
    Ref<Player> player;
    int currentLv = 0;
    int showAnimalsFromLevel = 4;  // the cage's own first animal level
    // The event that grants the "OpenCage" rewarded video, bound by the scene; the cage answers it
    // while enabled.
    Event<>* openCageDirectlyReward = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Opens one lock with one key; the last one opens the cage.
    void UnlockOneLock();
    void OpenCageDirectlyReward();
    void OpenCageDirectly();
    void SetAnimalInCage(const Animal* _animal);
    void SetAnimalVariationBeforeSaving();

    // The index into allAnimals for a level.
    int ChooseAnimalIndex() const;
    bool IsOpen() const { return open_; }

private:
    Routine OpenAllLocksForFree();
    Routine CageSound();
    void OpenTheCage();
    void OpenLastLock();
    int listenerId_ = 0;
    bool open_ = false;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("allAnimals", allAnimals);
        l.Required("animalChosen", animalChosen);
        l.Required("allLocks", allLocks);
        l.Required("animalVariationChosen", animalVariationChosen);
        l.Optional("activeLocks", activeLocks, "still closed, in the order of allLocks; the last opens first");
        l.Required("animatorAnimal", animatorAnimal);
        l.Required("animator", animator);
        l.Required("player", player);
    }
};

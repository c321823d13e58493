#pragma once
// On a habitat piece of the zoo map: the look of each habitat level, the animal copies living in
// it and its decorations.
#include "platform/core/Links.h"
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "zoo/AnimalVariationSerializable.h"

class Animal;
class HabitatDecorations;
class MapExtensions;
struct AnimalModel;

class ZooHabitat : public Component {
public:
    std::vector<Ref<SceneObject>> evolutions;  // one look per habitat level, each with an EvolutionHabitat
    Ref<MapExtensions> extension;
    int id = 0;
    Ref<SceneObject> player;
    std::vector<Ref<SceneObject>> allAnimalInThisHabitat;
    Ref<SceneObject> positionSpawnAnimal;
    Template poufAnimalDisappearParticle;
    Ref<HabitatDecorations> habitatDecorations;

    void DeclareLinks(LinkList& l) const override {
        l.Required("evolutions", evolutions);
        l.Required("extension", extension);
        l.Required("player", player);
        l.Required("positionSpawnAnimal", positionSpawnAnimal);
        l.Required("poufAnimalDisappearParticle", poufAnimalDisappearParticle);
        l.Required("habitatDecorations", habitatDecorations);
        l.Optional("allAnimalInThisHabitat", allAnimalInThisHabitat, "filled as animals move in");
    }

    static inline Event<Animal*> OnShowingUiNew;
    static inline Event<> HideUiNew;

    void Awake() override;
    void Start() override;

    // Shows the look of that level (the last one for a level beyond them) and hides the others;
    // after a purchase the character is set down on its nearest corner.
    void UpdateUpgrade(int _levelUpgrade, bool onBuyingExtention);
    // One more copy of the species model showing that animal's look.
    Animal* InstantiateOneAnimalInHabitat(const AnimalModel& _AnimaltoInstantate,
                                          const AnimalVariationSerializable& animalVariation,
                                          bool isNewAnimal);
    // The copies again, one per animal of the list.
    void UpdateAnimalNumber(const AnimalModel& _AnimaltoInstantate,
                            const std::vector<AnimalVariationSerializable>& animalVariation);
    void DisableAllAnimalsInThisHabitats();
    void UpdateDecorations();

private:
    int Id() const;
};

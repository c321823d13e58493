#pragma once
// On the zoo map root: restores the bought pieces, habitat levels, animals and decorations from the
// zoo saves, shows the waiting animals on the central island's boats, and runs the map's start:
// a freed animal either goes to its habitat or is shown on its boat by a camera shot.
#include "platform/core/Links.h"
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "zoo/AnimalModel.h"
#include "zoo/AnimalVariationSerializable.h"

class MapExtensions;
class ZooCentralIsland;

class ZooMap : public Component {
public:
    static constexpr float kCameraShotSeconds = 2.0f;
    static constexpr glm::vec3 kCameraShotOffset{0, 9, -9};

    std::vector<Ref<SceneObject>> allMapExtentions;  // every purchasable piece, each with a MapExtensions
    Ref<ZooCentralIsland> zooCentralIsland;
    std::vector<AnimalModel> animalsToInstantiate;  // one model per species
    Ref<SceneObject> cameraZooMap;                  // active during the camera shots only
    // The purchase manager's side of the map, bound by the scene: its hint object, and its pass that
    // moves waiting animals into their habitats (argument: whether it comes from the map's start).
    Ref<SceneObject> hintUi;
    std::function<void(bool fromStart)> checkIfOneAnimalIsWaitingAndHecouldGoToOneIsland;

    void DeclareLinks(LinkList& l) const override {
        l.Required("allMapExtentions", allMapExtentions);
        l.Required("zooCentralIsland", zooCentralIsland);
        l.Required("cameraZooMap", cameraZooMap);
        l.Required("hintUi", hintUi);
        l.Required("checkIfOneAnimalIsWaitingAndHecouldGoToOneIsland", checkIfOneAnimalIsWaitingAndHecouldGoToOneIsland);
    }
    // Whether this start found a freed animal; kept for the zoo state, which is entered later.
    bool startedWithNewAnimal = false;

    static inline Event<ZooMap*> OnInstantiateZooMap;
    static inline Event<> OnZooMapOkToSpawnIdleDiamonds;
    static inline Event<> OnUpdateMap;

    void Start() override;
    void Update() override;

    void UpdateMap();
    std::vector<MapExtensions*> GetAListOfAllUnlockedExtensions();
    // After an upgrade: the saved level shows and the character is set down on it.
    void UpdateOneHabitat(int _extentionID);
    void UpdateOneHabitat(MapExtensions* _mapExtension);
    void UpdateOneHabitatWithOneAnimal(MapExtensions* _mapExtension,
                                       const AnimalVariationSerializable& animal, bool isNewAnimal);
    void UpdateOneHabitatDecoration(int _extentionID);
    void PutCameraOnHabitat(glm::vec3 positionHabitat);
    void PutCameraOnNewAnimal(glm::vec3 positionBoatNewAnimal);

    int GetNumberOfHabitats() const;
    int GetNumberOfBridges() const;
    SceneObject* GetHabitat(int _id) const;
    MapExtensions* ReturnMapExtentionWithId(int _extentionID) const;
    const AnimalModel* GetAnimalToInstantiate(AnimalType _animalType) const;
    // The model once per animal of the list.
    static std::vector<const AnimalModel*> GetAllAnimalVariationsToInstantiate(
        const AnimalModel& model, const std::vector<AnimalVariationSerializable>& animals);

private:
    Routine StartSequence();
    Routine CameraShot(glm::vec3 target);
    // Restores one unlocked habitat piece: level and animals from its record.
    void RestoreHabitat(MapExtensions& piece, bool onBuying);
    void AddRandomWaitingAnimal();
};

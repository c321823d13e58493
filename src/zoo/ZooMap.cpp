/*
 * Connects the zoo saves to the objects of the map, matching pieces and records by idExtension.
 * Start launches a routine that restores everything, waits for the end of the frame and then
 * branches on whether a new animal has arrived. UpdateMap sets the lock state of the pieces, hands
 * each unlocked habitat its record and finally has the boats rebuilt. The remaining methods
 * refresh a single habitat, run a timed camera shot or answer queries by walking allMapExtentions.
 */
#include "zoo/ZooMap.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/system/Random.h"
#include "zoo/Animal.h"
#include "zoo/AnimalVariation.h"
#include "zoo/MapExtensions.h"
#include "zoo/MapExtensionsData.h"
#include "zoo/ZooCentralIsland.h"
#include "zoo/ZooCentralIslandData.h"
#include "zoo/ZooHabitat.h"

namespace {

// Gives null both for an empty reference and for an object without MapExtensions, so callers need
// a single test.
MapExtensions* PieceOf(const Ref<SceneObject>& o) {
    return o ? o->GetComponent<MapExtensions>() : nullptr;
}

void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void ZooMap::Start() {
    StartRoutine(StartSequence());
}

Routine ZooMap::StartSequence() {
    // Raised before the first UpdateMap, so listeners can already hold the map when OnUpdateMap
    // follows.
    OnInstantiateZooMap.Raise(this);
    UpdateMap();
    co_await WaitForEndOfFrame();
    ZooCentralIslandData* island = ZooCentralIslandData::instance.get();
    if (!island || !island->thereIsANewAnimal) {
        UpdateMap();
        // On this path the diamonds event waits one second after the restore; the path for a new
        // animal raises it without that wait.
        co_await WaitForSeconds(1);
        OnZooMapOkToSpawnIdleDiamonds.Raise();
        co_return;
    }
    startedWithNewAnimal = true;
    Show(hintUi, false);
    Log::Info("<<<Start == thereIsANewAnimal");
    if (zooCentralIsland) zooCentralIsland->UpdateWaitingAnimalsOnTheBoats(true);
    // Read only after the rebuild above, which destroys the earlier boats and fills the list anew.
    // If there is no last boat, the shot is aimed at the map root instead.
    glm::vec3 lastBoat = transform().position();
    if (zooCentralIsland && !zooCentralIsland->allCagesOnIsland.empty() &&
        zooCentralIsland->allCagesOnIsland.back())
        lastBoat = zooCentralIsland->allCagesOnIsland.back()->transform.position();
    // Additions go to the end of the waiting list, so its last record is the newest animal. If a
    // habitat is found for that species, the bound pass takes over; otherwise the camera shows the
    // boat.
    HabitatRecord habitat;
    if (!island->allAnimalsVariations.empty() && island->allAnimalsVariations.back() &&
        MapExtensionsData::instance)
        habitat = MapExtensionsData::instance->IsThereAnIslandForThisParticularAnimal(
            island->allAnimalsVariations.back()->animalType);
    if (habitat && checkIfOneAnimalIsWaitingAndHecouldGoToOneIsland)
        checkIfOneAnimalIsWaitingAndHecouldGoToOneIsland(true);
    else
        PutCameraOnNewAnimal(lastBoat);
    OnZooMapOkToSpawnIdleDiamonds.Raise();
    // Cleared last, so the calls above still see it set and the next start of the map takes the
    // ordinary path. startedWithNewAnimal keeps the answer for later readers.
    island->thereIsANewAnimal = false;
}

void ZooMap::UpdateMap() {
    Log::Info("<<<UpdateMap");
    // Building this list also unlocks and locks the pieces, so that is settled before any habitat
    // is restored. OnUpdateMap follows the habitats, and its listeners run before the boats are
    // rebuilt.
    for (MapExtensions* piece : GetAListOfAllUnlockedExtensions())
        if (piece->mapExtensionType == MapExtensionType::Habitat) RestoreHabitat(*piece, false);
    OnUpdateMap.Raise();
    if (zooCentralIsland) zooCentralIsland->UpdateWaitingAnimalsOnTheBoats(false);
}

// More than a query: each piece whose id is in the saved list is unlocked on the way. Without save
// data nothing is unlocked here and the result is empty.
std::vector<MapExtensions*> ZooMap::GetAListOfAllUnlockedExtensions() {
    std::vector<MapExtensions*> unlocked;
    const MapExtensionsData* data = MapExtensionsData::instance.get();
    for (const auto& o : allMapExtentions) {
        MapExtensions* piece = PieceOf(o);
        if (!piece || !data) continue;
        for (int32_t id : data->zooUnlockedExtentions) {
            if (id != piece->idExtension) continue;
            unlocked.push_back(piece);
            piece->UnlockExtensions();
        }
    }
    // This pass has to follow the unlocking, because it locks whatever is_unlocked still reports
    // as locked.
    for (const auto& o : allMapExtentions)
        if (MapExtensions* piece = PieceOf(o); piece && !piece->is_unlocked) piece->LockExtension();
    return unlocked;
}

void ZooMap::RestoreHabitat(MapExtensions& piece, bool onBuying) {
    ZooHabitat* habitat = piece.GetComponent<ZooHabitat>();
    if (!habitat) return;
    const HabitatRecord record = MapExtensionsData::instance
                                     ? MapExtensionsData::instance->GetCurrentZooExtention(piece.idExtension)
                                     : nullptr;
    if (!record) {
        // An id in the unlocked list without its habitat record: shown bought, empty, at level 0.
        Log::Warning("Habitat ", piece.idExtension, " is unlocked but has no record: it shows empty");
        habitat->UpdateUpgrade(0, onBuying);
        habitat->DisableAllAnimalsInThisHabitats();
        habitat->UpdateDecorations();
        return;
    }
    habitat->UpdateUpgrade(record->levelHabitat, onBuying);
    if (record->numberOfAnimals != 0) {
        // One model serves the whole list, since a habitat record names a single species. The
        // lookup gives null for the species none and for one without a model.
        if (const AnimalModel* model = GetAnimalToInstantiate(record->animalType))
            habitat->UpdateAnimalNumber(*model, record->allAnimalsVariationsInThisHabitat);
        else
            Log::Warning("Habitat ", piece.idExtension, " holds ", ToString(record->animalType),
                         " but the map has no such model");
    }
    // A decoration paid for shows again at every visit.
    habitat->UpdateDecorations();
}

void ZooMap::UpdateOneHabitat(int _extentionID) {
    MapExtensions* piece = ReturnMapExtentionWithId(_extentionID);
    ZooHabitat* habitat = piece ? piece->GetComponent<ZooHabitat>() : nullptr;
    if (!habitat) {
        Log::Warning("No habitat with id ", _extentionID, " on the map");
        return;
    }
    const HabitatRecord record = MapExtensionsData::instance
                                     ? MapExtensionsData::instance->GetCurrentZooExtention(_extentionID)
                                     : nullptr;
    // Passing true also sets the character down on the new look, which the overload taking a piece
    // does not do. The animal copies are left as they are.
    habitat->UpdateUpgrade(record ? record->levelHabitat : 0, true);
}

void ZooMap::UpdateOneHabitat(MapExtensions* _mapExtension) {
    if (_mapExtension && _mapExtension->mapExtensionType == MapExtensionType::Habitat)
        RestoreHabitat(*_mapExtension, false);
}

void ZooMap::UpdateOneHabitatWithOneAnimal(MapExtensions* _mapExtension,
                                           const AnimalVariationSerializable& animal, bool isNewAnimal) {
    if (!_mapExtension || _mapExtension->mapExtensionType != MapExtensionType::Habitat) return;
    ZooHabitat* habitat = _mapExtension->GetComponent<ZooHabitat>();
    if (!habitat) return;
    const HabitatRecord record =
        MapExtensionsData::instance
            ? MapExtensionsData::instance->GetCurrentZooExtention(_mapExtension->idExtension)
            : nullptr;
    if (!record) return;
    habitat->UpdateUpgrade(record->levelHabitat, false);
    // The record must already count the newcomer when this is called: with the count still at 0,
    // no copy is made. Unlike RestoreHabitat, this path adds one copy and leaves the others
    // standing.
    if (record->numberOfAnimals == 0) return;
    if (const AnimalModel* model = GetAnimalToInstantiate(animal.animalType))
        habitat->InstantiateOneAnimalInHabitat(*model, animal, isNewAnimal);
}

void ZooMap::UpdateOneHabitatDecoration(int _extentionID) {
    MapExtensions* piece = ReturnMapExtentionWithId(_extentionID);
    if (ZooHabitat* habitat = piece ? piece->GetComponent<ZooHabitat>() : nullptr)
        habitat->UpdateDecorations();
}

void ZooMap::PutCameraOnHabitat(glm::vec3 positionHabitat) {
    StartRoutine(CameraShot(positionHabitat));
}

void ZooMap::PutCameraOnNewAnimal(glm::vec3 positionBoatNewAnimal) {
    StartRoutine(CameraShot(positionBoatNewAnimal));
}

// A target at (10, 0, 20) puts the camera at (10, 9, 11), above and behind it. The position is set
// before LookAt, because the viewing direction depends on it. The routine then sleeps for the
// length of the shot, switches the camera off and shows the hint again, which StartSequence had
// hidden for a new animal.
Routine ZooMap::CameraShot(glm::vec3 target) {
    if (cameraZooMap) {
        cameraZooMap->SetActive(true);
        cameraZooMap->transform.SetPosition(target + kCameraShotOffset);
        cameraZooMap->transform.LookAt(target);
    }
    co_await WaitForSeconds(kCameraShotSeconds);
    Show(cameraZooMap, false);
    Show(hintUi, true);
}

int ZooMap::GetNumberOfHabitats() const {
    int n = 0;
    for (const auto& o : allMapExtentions)
        if (const MapExtensions* p = PieceOf(o);
            p && p->mapExtensionType == MapExtensionType::Habitat && p->is_unlocked)
            ++n;
    return n;
}

int ZooMap::GetNumberOfBridges() const {
    int n = 0;
    // Bridges marked freeExtension are left out, so the count covers only unlocked ones without
    // that mark.
    for (const auto& o : allMapExtentions)
        if (const MapExtensions* p = PieceOf(o);
            p && p->mapExtensionType == MapExtensionType::Bridge && p->is_unlocked && !p->freeExtension)
            ++n;
    return n;
}

// Stops at the first piece with this id, whatever its type, and gives null when there is none.
SceneObject* ZooMap::GetHabitat(int _id) const {
    for (const auto& o : allMapExtentions)
        if (const MapExtensions* p = PieceOf(o); p && p->idExtension == _id) return o.get();
    return nullptr;
}

// Walks the whole list, so if an id occurs twice the last piece is returned, where GetHabitat
// gives the first.
MapExtensions* ZooMap::ReturnMapExtentionWithId(int _extentionID) const {
    MapExtensions* found = nullptr;
    for (const auto& o : allMapExtentions)
        if (MapExtensions* p = PieceOf(o); p && p->idExtension == _extentionID) found = p;
    return found;
}

// The result points into animalsToInstantiate, so it must not be kept across a change of that
// vector.
const AnimalModel* ZooMap::GetAnimalToInstantiate(AnimalType _animalType) const {
    if (_animalType == AnimalType::none) return nullptr;
    for (const auto& m : animalsToInstantiate)
        if (m.animalType == _animalType && m.model) return &m;
    return nullptr;
}

std::vector<const AnimalModel*> ZooMap::GetAllAnimalVariationsToInstantiate(
    const AnimalModel& model, const std::vector<AnimalVariationSerializable>& animals) {
    // Three animals give three equal pointers to the caller's model, which therefore has to
    // outlive the result.
    return std::vector<const AnimalModel*>(animals.size(), &model);
}

void ZooMap::Update() {
#if SLIDESTACK_DEBUG_KEYS
    // Compiled in only when SLIDESTACK_DEBUG_KEYS is non-zero; otherwise Update does nothing.
    if (Input::GetKeyDown(Key::C)) AddRandomWaitingAnimal();
#endif
}

void ZooMap::AddRandomWaitingAnimal() {
    if (animalsToInstantiate.empty() || !ZooCentralIslandData::instance) return;
    const AnimalModel& m = animalsToInstantiate[static_cast<size_t>(
        Random::Range(0, static_cast<int>(animalsToInstantiate.size())))];
    if (!m.model) return;
    // A model outside the map, only to draw a look of its species.
    SceneObject* probe = m.model(nullptr);
    Animal* animal = probe ? probe->GetComponent<Animal>() : nullptr;
    if (AnimalVariation* v = animal ? animal->RandomizeVariation(animal->SetRarityRandomly()) : nullptr) {
        // The variation comes from the probe's Animal, so it is turned into a saved record before
        // the probe is destroyed below. The boats are rebuilt next, and the bound pass then gets
        // false because this is not the start of the map.
        ZooCentralIslandData::instance->SetANewAnimalToTheCentralIsland(*v);
        if (zooCentralIsland) zooCentralIsland->UpdateWaitingAnimalsOnTheBoats(false);
        if (checkIfOneAnimalIsWaitingAndHecouldGoToOneIsland)
            checkIfOneAnimalIsWaitingAndHecouldGoToOneIsland(false);
    }
    // Placed outside the branch above, so a probe that yielded no variation is removed as well.
    if (probe) World::Get().Destroy(probe);
}

#pragma once
// The save class of the decoration shown in each habitat ("/HabitatDecorationsData.dat"), and the
// random choice of a new decoration among the names set in the scene.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "zoo/DecorationsData.h"

class HabitatDecorationsData : public Component {
public:
    static inline Ref<HabitatDecorationsData> instance;
    static inline const std::string savedFileName = "/HabitatDecorationsData.dat";

    std::vector<DecorationsData> decorationsData;
    // Every habitat decoration's name (scene); each names a decoration object in every habitat.
    std::vector<std::string> allDecorationsNames;

    void Awake() override;

    void Load();
    void SaveData();
    void Deletedata();

    // The decoration of the first record with that id, or "bugExtension".
    std::string GetHabitatDecoration(int _idHabitat) const;
    // A record {id, "none"} when the habitat has none yet (saved); else nothing.
    void AddOneHabitat(int _idHabitat);
    // A new random decoration for every record with that id, then a save.
    void AddOneHabitatDecorationRandomly(int _idHabitat);
    // A name drawn uniformly from the scene's names other than the current one.
    std::string GetRandomDecoration(const std::string& currentDecoration) const;
    // Sets the decoration of every record with that id, without saving.
    void SaveOneDecoration(int _idHabitat, const std::string& nameDecoration);
};

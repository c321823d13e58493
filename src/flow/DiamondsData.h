#pragma once
// The diamond wallet: a save class with its own one-number file, loaded when the first instance
// of a scene wakes and written at every change.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class DiamondsData : public Component {
public:
    static inline Ref<DiamondsData> instance;
    static inline const std::string savedFileName = "/diamondsdata.dat";
    // The new total, after every change.
    static inline Event<int> OnAddingDiamonds;

    int numberOfDiamonds = 0;
    bool spawnwithlayers = false;

    void Awake() override;

    void AddDiamonds(int numberOfDiamondsToAd);
    void BuySomethingWithDiamond(int numberOfDiamondsBuy);
    bool CanIBuyThis(int price) const { return numberOfDiamonds >= price; }
    void AddOneDiamondData() { AddDiamonds(1); }
    void Deletedata();
    void Load();
    void SaveData();
};

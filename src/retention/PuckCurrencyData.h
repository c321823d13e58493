#pragma once
// The save class of the puck currency ("/puckCurrency.dat"). Nothing in the game adds to it yet;
// the file is made at the first load.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class PuckCurrencyData : public Component {
public:
    static inline Ref<PuckCurrencyData> instance;
    static inline const std::string savedFileName = "/puckCurrency.dat";
    static inline Event<int> OnAddingPuckToCurrency;  // the new total

    int numberOfPuckCurrency = 0;

    void Awake() override;
    void Load();
    void SaveData();
    void AddPuckCurrency(int n);
    void Deletedata();
};

#pragma once
// The save class of the reference moment from which the diamonds produced while the zoo was not
// visited are counted ("/timeData.dat"): set when the file is first made and each time the player
// leaves the zoo map for the home screen. Every copy loads the file when it wakes.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TimerData : public Component {
public:
    static inline Ref<TimerData> instance;
    static inline const std::string savedFileName = "/timeData.dat";

    std::string savedTime;  // a local date and time as text

    void Awake() override;

    void Load();
    void SaveData();
    void Deletedata();

    // The reference moment becomes now; saved.
    void ResetTime();
    std::string GetSavedDataString() const;
    // Whole seconds from the reference moment to now; negative when the clock was set back, 0
    // when the saved text is not a date this device can read.
    int GetTotalSecondsLastSaveAndNow() const;
};

#pragma once
// The developer's day tools. DaysManager moves the local clock by whole days and reloads the scene,
// so the daily gifts, the missions and the chest can be tried on later days; DateSelector shows
// the date the game now sees. The shift lasts until the app ends.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Text;

class DaysManager : public Component {
public:
    bool testDays = false;   // a shift is on
    int numberOfDays = 0;    // days added to today
    int todayDayOfTheYear = 0;

    void Start() override;
    // Moves the shift by `days` (back to today for the opposite move) and reloads the scene.
    void AddDays(int days);
};

class DateSelector : public Component {
public:
    Ref<Text> dateText;
    bool chinese = false;  // the edition's date format

    // Each time it shows: the date may have moved since.
    void OnEnable() override;
    // "Sunday, December 27, 2026" (or "2026年12月27日 星期日"), as the device writes a long date.
    static std::string LongDate(int64_t ticks, bool chinese = false);
    void DeclareLinks(LinkList& l) const override {
        l.Required("dateText", dateText);
    }
};

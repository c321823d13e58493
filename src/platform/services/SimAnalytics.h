#pragma once
// Records every analytics and attribution event and appends it to "analytics.jsonl" in the data
// directory, so a person can read what the game reported:
//   {"time":12.5,"kind":"design","name":"IAP_New_Bought"}
//   {"time":20.0,"kind":"design","name":"ZooMapTimer","values":{"value":"42.5"}}
//   {"time":40.1,"kind":"attribution","name":"level_achieved_5","values":{}}
#include <map>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

class SimAnalytics : public Analytics {
public:
    struct Record {
        std::string kind;  // "init", "design" or "attribution"
        std::string name;
        std::map<std::string, std::string> values;
    };

    void Initialize() override;
    void DesignEvent(const std::string& name) override;
    void DesignEvent(const std::string& name, float value) override;  // kept in values["value"]
    void AttributionEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

    int Count(const std::string& name) const;
    std::vector<Record> records;

private:
    void Append(const Record& r);
};

// A JSON string literal of `s`, quotes included.
std::string JsonQuote(const std::string& s);

#pragma once
// Analytics design events and attribution milestones. What the game reports is written to
// "analytics.jsonl" in the data directory, one JSON object per line.
#include <map>
#include <string>

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Initialize() = 0;
    virtual void DesignEvent(const std::string& name) = 0;
    // A design event carrying a value (an elapsed time, an amount).
    virtual void DesignEvent(const std::string& name, float value) = 0;
    virtual void AttributionEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

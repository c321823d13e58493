#pragma once
// The ad-quality SDK: started once with the app key. The key is configuration and is never logged.
#include <string>

class AdQuality {
public:
    virtual ~AdQuality() = default;
    virtual void Initialize(const std::string& appKey) = 0;
    virtual bool initialized() const = 0;
};

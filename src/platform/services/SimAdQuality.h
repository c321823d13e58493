#pragma once
// The simulated ad-quality SDK: remembers that it was started. The key is kept in memory only.
#include "platform/services/AdQuality.h"

class SimAdQuality : public AdQuality {
public:
    void Initialize(const std::string& appKey) override {
        ++initCalls;
        appKey_ = appKey;
    }
    bool initialized() const override { return initCalls > 0; }
    const std::string& appKey() const { return appKey_; }
    int initCalls = 0;

private:
    std::string appKey_;
};

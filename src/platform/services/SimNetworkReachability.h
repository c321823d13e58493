#pragma once
// The simulated network state, as configured ("network") or set by hand.
#include "platform/services/NetworkReachability.h"

class SimNetworkReachability : public NetworkReachability {
public:
    explicit SimNetworkReachability(SimConfig& config) : config_(config) {}
    Reachability reachability() const override { return config_.network; }
    void Set(Reachability r) { config_.network = r; }

private:
    SimConfig& config_;
};

#pragma once
// Whether the device can reach the network, and how.
#include "platform/services/SimConfig.h"

class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual Reachability reachability() const = 0;
    bool reachable() const { return reachability() != Reachability::NotReachable; }
};

#pragma once
// The simulated back ends of one app run, sharing one configuration and one record of owned
// products. Built on first use from "services.cfg" in the data directory and the command-line
// options; a fresh app run (Statics::ResetAll) builds a new one.
#include "platform/services/OwnedProducts.h"
#include "platform/services/SimAdMediation.h"
#include "platform/services/SimAdQuality.h"
#include "platform/services/SimAnalytics.h"
#include "platform/services/SimConfig.h"
#include "platform/services/SimHaptics.h"
#include "platform/services/SimNetworkReachability.h"
#include "platform/services/SimPublisherSdk.h"
#include "platform/services/SimStoreModule.h"

class ServiceSim {
public:
    explicit ServiceSim(const std::vector<std::string>& options);
    ServiceSim(const ServiceSim&) = delete;
    ServiceSim& operator=(const ServiceSim&) = delete;

    SimConfig config;
    OwnedProducts owned;
    SimPublisherSdk sdk{config, owned};
    SimAdMediation ads{config};
    SimStoreModule store{config, owned};
    SimAnalytics analytics;
    SimAdQuality adQuality;
    SimHaptics haptics;
    SimNetworkReachability network{config};
};

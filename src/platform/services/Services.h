#pragma once
// Where game code finds the services. Each answers through its simulated back end (ServiceSim).
#include <string>
#include <vector>

#include "platform/services/AdMediation.h"
#include "platform/services/AdQuality.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/StoreModule.h"

class ServiceSim;

class Services {
public:
    static PublisherSdk& sdk();
    static AdMediation& ads();
    static StoreModule& store();
    static Analytics& analytics();
    static AdQuality& adQuality();
    static Haptics& haptics();
    static NetworkReachability& network();

    // "key=value" options from the command line, applied over services.cfg when the back ends are
    // built (so call it before the first use).
    static void SetOptions(std::vector<std::string> options);
    // The simulated back ends, for the harness and the window's overlays.
    static ServiceSim& sim();
};

/*
 * Hands out the services from one lazily built ServiceSim. Each accessor goes through sim(), which
 * builds the back ends from the stored options on first use. The callback registered with Statics
 * drops both, so the next call after a reset starts afresh.
 */
#include "platform/services/Services.h"

#include <memory>

#include "platform/core/Statics.h"
#include "platform/services/ServiceSim.h"

namespace {
struct State {
    std::unique_ptr<ServiceSim> sim;
    std::vector<std::string> options;
    State() {
        Statics::Register([this] {
            sim.reset();
            options.clear();
        });
    }
};
State& S() {
    static State s;
    return s;
}
}  // namespace

// Only stores the options: back ends already built do not see them.
void Services::SetOptions(std::vector<std::string> options) { S().options = std::move(options); }

ServiceSim& Services::sim() {
    State& s = S();
    if (!s.sim) s.sim = std::make_unique<ServiceSim>(s.options);
    return *s.sim;
}

PublisherSdk& Services::sdk() { return sim().sdk; }
AdMediation& Services::ads() { return sim().ads; }
StoreModule& Services::store() { return sim().store; }
Analytics& Services::analytics() { return sim().analytics; }
AdQuality& Services::adQuality() { return sim().adQuality; }
Haptics& Services::haptics() { return sim().haptics; }
NetworkReachability& Services::network() { return sim().network; }

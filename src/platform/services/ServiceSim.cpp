#include "platform/services/ServiceSim.h"

#include "platform/system/AtomicFile.h"
#include "platform/system/DataDir.h"

ServiceSim::ServiceSim(const std::vector<std::string>& options) {
    if (DataDir::writable()) {
        const std::string path = DataDir::File("/services.cfg");
        if (auto bytes = atomic_file::Read(path, 64 * 1024))
            config.ApplyText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                             "services.cfg");
    }
    config.ApplyOptions(options);
    owned.Load();
    for (const std::string& id : config.owned) owned.Add(id);
}

/*
 * Sets up the simulated services once, at construction: the configuration file is applied first,
 * then the options, then the stored purchases are loaded and the configured ones added. A
 * configuration file that is missing, too large or unreadable does not stop the later steps.
 */
#include "platform/services/ServiceSim.h"

#include <sys/stat.h>

#include "platform/core/Log.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDir.h"

namespace {
constexpr size_t kMaxConfigBytes = 64 * 1024;
}

ServiceSim::ServiceSim(const std::vector<std::string>& options) {
    // Read whenever it is there: a read-only data directory still has a configuration to follow.
    const std::string path = DataDir::File("/services.cfg");
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        // Type and size are checked before reading, so an oversized file gets its own warning; a
        // missing one fails stat and logs nothing.
        auto bytes = S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) <= kMaxConfigBytes
                         ? atomic_file::Read(path, kMaxConfigBytes)
                         : std::nullopt;
        if (bytes)
            config.ApplyText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                             "services.cfg");
        else if (S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) > kMaxConfigBytes)
            Log::Warning("Services: ", path, " is larger than ", kMaxConfigBytes / 1024,
                         " KB and is ignored; the services answer as by default");
        else
            Log::Warning("Services: ", path, " cannot be read and is ignored; the services answer as by default");
    }
    config.ApplyOptions(options);
    owned.Load();
    // Must follow Load, which clears the set; ids already stored cause no new write.
    for (const std::string& id : config.owned) owned.Add(id);
}

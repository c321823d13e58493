#include "platform/save/SaveStore.h"

#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDir.h"

namespace {
struct Fallback {
    std::map<std::string, std::vector<uint8_t>> memory;  // files the disk refused, by path
    std::set<std::string> reported;
};
Fallback& State() {
    static Fallback f;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Statics::Register([] { f = Fallback{}; });
    }
    return f;
}
}  // namespace

std::string SaveStore::path() const { return DataDir::File(fileName_); }

bool SaveStore::Exists() const {
    const std::string p = path();
    return atomic_file::Exists(p) || State().memory.count(p) > 0;
}

std::optional<std::vector<uint8_t>> SaveStore::Read() const {
    const std::string p = path();
    if (atomic_file::Exists(p)) return atomic_file::Read(p, kMaxBytes);
    auto it = State().memory.find(p);
    if (it != State().memory.end()) return it->second;
    return std::nullopt;
}

bool SaveStore::Write(const std::vector<uint8_t>& bytes) const {
    const std::string p = path();
    Fallback& f = State();
    if (atomic_file::Write(p, bytes.data(), bytes.size())) {
        f.memory.erase(p);
        return true;
    }
    f.memory[p] = bytes;
    if (f.reported.insert(p).second)
        Log::Error("Save file ", p, " cannot be written: progress is kept in memory for this session only");
    return false;
}

void SaveStore::KeepAside(const std::string& reason) const {
    const std::string p = path();
    State().memory.erase(p);
    if (!atomic_file::Exists(p)) return;
    const std::string aside = atomic_file::KeepAside(p, ".corrupt");
    if (aside.empty()) {
        Log::Error("Save file ", p, " is damaged (", reason, ") and could not be moved aside");
    } else {
        Log::Error("Save file ", p, " is damaged (", reason, "): kept as ", aside, ", starting from defaults");
    }
}

void SaveStore::Delete() const {
    const std::string p = path();
    State().memory.erase(p);
    atomic_file::Remove(p);
}

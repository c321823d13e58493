#include "platform/save/SaveStore.h"

#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDir.h"

namespace {
// The bytes of each save file as last read or written, by path, with the file's stamp then. A
// scene load wakes a dozen save classes; each asks the disk only whether its file is still the
// one it knows (one stat) instead of opening and reading it again. A file the disk refused lives
// in `memory` instead, and that copy wins over an older one left on the disk.
struct Known {
    atomic_file::Stamp stamp;
    std::vector<uint8_t> bytes;
};
struct State {
    std::map<std::string, Known> disk;
    std::map<std::string, std::vector<uint8_t>> memory;
    std::set<std::string> reported;
};
State& Files() {
    static State s;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Statics::Register([] { s = State{}; });
    }
    return s;
}
}  // namespace

std::string SaveStore::path() const { return DataDir::File(fileName_); }

bool SaveStore::Exists() const {
    const std::string p = path();
    return Files().memory.count(p) > 0 || atomic_file::Exists(p);
}

std::optional<std::vector<uint8_t>> SaveStore::Read() const {
    const std::string p = path();
    State& s = Files();
    if (auto m = s.memory.find(p); m != s.memory.end()) return m->second;
    const auto stamp = atomic_file::StampOf(p);
    if (!stamp) {
        s.disk.erase(p);
        return std::nullopt;
    }
    if (auto it = s.disk.find(p); it != s.disk.end() && it->second.stamp == *stamp) return it->second.bytes;
    auto bytes = atomic_file::Read(p, kMaxBytes);
    if (bytes) {
        s.disk[p] = Known{*stamp, *bytes};  // stamped before the read: a change meanwhile reads again
    } else {
        s.disk.erase(p);
    }
    return bytes;
}

bool SaveStore::Write(const std::vector<uint8_t>& bytes) const {
    const std::string p = path();
    State& s = Files();
    if (atomic_file::Write(p, bytes.data(), bytes.size())) {
        s.memory.erase(p);
        if (const auto stamp = atomic_file::StampOf(p)) {
            s.disk[p] = Known{*stamp, bytes};
        } else {
            s.disk.erase(p);
        }
        return true;
    }
    s.disk.erase(p);
    s.memory[p] = bytes;
    if (s.reported.insert(p).second)
        Log::Error("Save file ", p, " cannot be written: progress is kept in memory for this session only");
    return false;
}

void SaveStore::KeepAside(const std::string& reason) const {
    const std::string p = path();
    State& s = Files();
    s.memory.erase(p);
    s.disk.erase(p);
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
    Files().memory.erase(p);
    Files().disk.erase(p);
    atomic_file::Remove(p);
}

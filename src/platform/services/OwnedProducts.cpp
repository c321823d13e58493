/*
 * Holds product ids in a set and mirrors them to a text file. Load replaces the set from the file,
 * and Add rewrites the whole file after each new id. When the directory is not writable, the file
 * is neither read nor written and additions last only in memory.
 */
#include "platform/services/OwnedProducts.h"

#include "platform/core/Log.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDir.h"

namespace {
const char* kFile = "/services-owned.txt";
constexpr size_t kMaxBytes = 64 * 1024;

bool ValidId(const std::string& id) {
    // An id is 1 to 200 printable ASCII characters without spaces, so it can never break across
    // lines in the file.
    if (id.empty() || id.size() > 200) return false;
    for (char c : id)
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7e) return false;
    return true;
}
}  // namespace

void OwnedProducts::Load() {
    ids_.clear();
    if (!DataDir::writable()) return;
    auto bytes = atomic_file::Read(DataDir::File(kFile), kMaxBytes);
    if (!bytes) return;
    std::string line;
    auto flush = [&] {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (ValidId(line)) {
            ids_.insert(line);
        } else if (!line.empty()) {
            Log::Warning("services: dropped an unreadable line of ", kFile);
        }
        line.clear();
    };
    for (uint8_t b : *bytes) {
        if (b == '\n') {
            flush();
        } else {
            line.push_back(static_cast<char>(b));
        }
    }
    // Handles a last line without a newline; after a final newline, line is empty and passes
    // silently.
    flush();
}

void OwnedProducts::Add(const std::string& id) {
    if (!ValidId(id) || !ids_.insert(id).second) return;
    Save();
}

void OwnedProducts::Save() const {
    if (!DataDir::writable()) return;
    std::string out;
    for (const std::string& id : ids_) out += id + "\n";
    if (!atomic_file::Write(DataDir::File(kFile), out)) Log::Warning("services: could not write ", kFile);
}

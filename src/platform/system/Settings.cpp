/*
 * Keeps typed settings in a map and mirrors them to a text file. Init loads the file in full or
 * not at all, and each change then rewrites the whole file through atomic_file, so a setter costs
 * a disk write. With an empty path the same calls work in memory only. A file that exists but
 * cannot be used is moved aside first, because the next change would overwrite it.
 */
#include "platform/system/Settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <variant>

#include "platform/core/Log.h"
#include "platform/system/AtomicFile.h"

namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    std::map<std::string, Value> values;
    std::string path;  // empty: in memory only
    // Limits the log to one write error until the store is initialised again.
    bool warnedWrite = false;
};

Store& S() {
    static Store s;
    return s;
}

constexpr const char* kHeader = "# slidestack settings 1";

// Tabs separate fields and newlines separate entries, so neither may appear raw in a key or text
// value. The backslash is escaped too, so that Unescape can tell it from the start of an escape.
std::string Escape(const std::string& in) {
    std::string out;
    for (char c : in) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

bool Unescape(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        // A lone backslash at the end is refused, as is an unknown escape below.
        if (++i >= in.size()) return false;
        switch (in[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

// A line is one type letter, a tab, the key, a tab and the value. For an int "coins" of 5 the tabs
// are at 1 and 7, so the key is the 5 characters from position 2. When a key appears twice, the
// later line wins.
bool ParseLine(const std::string& line, std::map<std::string, Value>& into) {
    const size_t a = line.find('\t');
    const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos || a != 1) return false;
    std::string key, raw;
    if (!Unescape(line.substr(a + 1, b - a - 1), key) || !Unescape(line.substr(b + 1), raw)) return false;
    char* end = nullptr;
    switch (line[0]) {
        case 'i': {
            long v = std::strtol(raw.c_str(), &end, 10);
            // An empty value needs its own test, since strtol reads it as 0 with end at the
            // terminator. *end refuses trailing text such as "5x".
            if (raw.empty() || *end || v < INT32_MIN || v > INT32_MAX) return false;
            into[key] = static_cast<int>(v);
            return true;
        }
        case 'f': {
            float v = std::strtof(raw.c_str(), &end);
            if (raw.empty() || *end) return false;
            into[key] = v;
            return true;
        }
        case 's': into[key] = raw; return true;
        default: return false;
    }
}

void Persist() {
    Store& s = S();
    if (s.path.empty()) return;
    std::ostringstream out;
    out << kHeader << '\n';
    for (const auto& [key, v] : s.values) {
        if (const int* i = std::get_if<int>(&v)) {
            out << "i\t" << Escape(key) << '\t' << *i << '\n';
        } else if (const float* f = std::get_if<float>(&v)) {
            char buf[32];
            // Nine significant digits are enough to read back the identical float: 0.1f is written
            // as 0.100000001.
            std::snprintf(buf, sizeof buf, "%.9g", *f);
            out << "f\t" << Escape(key) << '\t' << buf << '\n';
        } else {
            out << "s\t" << Escape(key) << '\t' << Escape(std::get<std::string>(v)) << '\n';
        }
    }
    if (!atomic_file::Write(s.path, out.str()) && !s.warnedWrite) {
        s.warnedWrite = true;
        Log::Error("Settings could not be written to '", s.path, "'");
    }
}

template <class T>
T Get(const std::string& key, T fallback) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return fallback;
    // The stored type must match exactly: a key set with SetInt gives the fallback when read with
    // GetFloat.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

}  // namespace

void Settings::InitInMemory() {
    S() = Store{};
}

void Settings::Init(const std::string& filePath) {
    Store& s = S();
    s = Store{};
    // Set before reading, so that later changes are saved even when the file is missing or
    // damaged.
    s.path = filePath;
    auto bytes = atomic_file::Read(filePath, 16u << 20);
    if (!bytes) {
        // A missing file is the normal first start and passes silently. One that exists was
        // unreadable or over the 16 MiB limit.
        if (atomic_file::Exists(filePath)) {
            const std::string aside = atomic_file::KeepAside(filePath, ".damaged");
            Log::Error("Settings file '", filePath, "' cannot be read; starting with default settings (kept as '",
                       aside, "')");
        }
        return;
    }
    // Filled separately, so that a bad line halfway leaves no partly loaded settings behind.
    std::map<std::string, Value> loaded;
    std::istringstream in(std::string(bytes->begin(), bytes->end()));
    std::string line;
    // A file edited on another system may end its lines with CR LF; a CR of a value is written
    // escaped, so a raw one can only be a line ending.
    const auto next = [&in, &line] {
        if (!std::getline(in, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    // An empty file fails here and counts as damaged; a header alone is valid and means no
    // settings.
    bool ok = next() && line == kHeader;
    while (ok && next()) {
        if (line.empty()) continue;
        ok = ParseLine(line, loaded);
    }
    if (!ok) {
        const std::string aside = atomic_file::KeepAside(filePath, ".damaged");
        Log::Error("Settings file '", filePath, "' is damaged; starting with default settings (kept as '", aside,
                   "')");
        return;
    }
    s.values = std::move(loaded);
}

void Settings::SetInt(const std::string& key, int value) {
    // Replaces an earlier value of any type, so a key has one type at a time.
    S().values[key] = value;
    Persist();
}
void Settings::SetFloat(const std::string& key, float value) {
    S().values[key] = value;
    Persist();
}
void Settings::SetString(const std::string& key, const std::string& value) {
    S().values[key] = value;
    Persist();
}
int Settings::GetInt(const std::string& key, int fallback) { return Get<int>(key, fallback); }
float Settings::GetFloat(const std::string& key, float fallback) { return Get<float>(key, fallback); }
std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    return Get<std::string>(key, fallback);
}
bool Settings::HasKey(const std::string& key) { return S().values.count(key) != 0; }
void Settings::DeleteKey(const std::string& key) {
    // Deleting an unknown key leaves the file untouched.
    if (S().values.erase(key)) Persist();
}
void Settings::DeleteAll() {
    S().values.clear();
    // The file stays, holding just the header.
    Persist();
}
const std::string& Settings::filePath() { return S().path; }

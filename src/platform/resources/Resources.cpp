/*
 * Reads text files under a settable root folder and keeps a process-wide table of templates by
 * name. LoadFolder and LoadText share ReadFile and report a failed read in the log instead of
 * throwing it to the caller; LoadFolder then sorts its results with NaturalLess. Templates take a
 * separate path: RegisterTemplate fills the table and raises the version, and Load hands back a
 * copy of the entry.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Log.h"
#include <cctype>

namespace fs = std::filesystem;

namespace {

// Built on first use, so a call made during another file's static initialisation still finds the
// string constructed.
std::string& Root() {
    static std::string root = SLIDESTACK_ASSETS_DIR;
    return root;
}

std::map<std::string, Template>& Registry() {
    static std::map<std::string, Template> table;
    return table;
}

std::optional<std::string> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    // An empty file inserts nothing and sets failbit on s, not on in, so it gives an empty string
    // and not nullopt.
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}

}  // namespace

void Resources::SetRoot(std::string root) { Root() = std::move(root); }
const std::string& Resources::root() { return Root(); }

bool Resources::NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i]));
        const bool db = std::isdigit(static_cast<unsigned char>(b[j]));
        if (da && db) {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            // Compare digit runs by value without converting: strip leading zeros, then length, then text.
            size_t si = i, sj = j;
            while (si + 1 < ei && a[si] == '0') ++si;
            while (sj + 1 < ej && b[sj] == '0') ++sj;
            // With leading zeros stripped, the longer run is the larger number: "2" against "10"
            // is one digit against two, so "Pattern_2" comes first. Nothing is converted, so a
            // very long run cannot overflow.
            if (ei - si != ej - sj) return ei - si < ej - sj;
            const int c = a.compare(si, ei - si, b, sj, ej - sj);
            if (c != 0) return c < 0;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // At least one string is used up here, so the one with nothing left sorts first: "Level"
    // before "Level2".
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    return a < b;  // equal by value ("01" vs "1"): fall back to plain order so the sort is strict
}

std::vector<TextAsset> Resources::LoadFolder(const std::string& folder, const std::string& extension) {
    std::vector<TextAsset> out;
    const fs::path dir = fs::path(Root()) / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Log::Warning("Resources: no folder ", dir.string());
        return out;
    }
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const fs::path& p = entry.path();
        // extension() includes the dot and covers only the last suffix, so callers pass ".txt",
        // not "txt"; the match is case-sensitive.
        if (!extension.empty() && p.extension() != extension) continue;
        auto text = ReadFile(p);
        if (!text) {
            Log::Error("Resources: cannot read ", p.string());
            continue;
        }
        out.push_back({p.stem().string(), p.string(), std::move(*text)});
    }
    // directory_iterator promises no order, so indexes into the list depend on this sort.
    std::sort(out.begin(), out.end(), [](const TextAsset& x, const TextAsset& y) { return NaturalLess(x.name, y.name); });
    return out;
}

std::optional<TextAsset> Resources::LoadText(const std::string& relativePath) {
    const fs::path p = fs::path(Root()) / relativePath;
    auto text = ReadFile(p);
    if (!text) {
        Log::Error("Resources: cannot read ", p.string());
        return std::nullopt;
    }
    return TextAsset{p.stem().string(), p.string(), std::move(*text)};
}

namespace {
int gTemplateVersion = 0;
}

void Resources::RegisterTemplate(const std::string& name, Template t) {
    Registry()[name] = std::move(t);
    // Replacing an existing name counts too, since a copy taken earlier from Load is then out of
    // date.
    ++gTemplateVersion;
}

int Resources::templateVersion() { return gTemplateVersion; }

bool Resources::HasTemplate(const std::string& name) { return Registry().count(name) != 0; }

Template Resources::Load(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("Resources: no template named \"", name, "\"");
        return {};
    }
    return it->second;
}

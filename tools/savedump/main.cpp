// savedump FILE...: prints a save file as JSON (class, members, values); several files print as one
// JSON object keyed by path. Exits 1 when a file is missing or damaged, after printing the others.
#include <cstdio>
#include <string>

#include "platform/nrbf/JsonDump.h"
#include "platform/nrbf/Reader.h"
#include "platform/system/AtomicFile.h"

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        std::fputs("usage: savedump FILE...\nPrints each save file as JSON.\n", argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    int status = 0;
    const bool several = argc > 2;
    bool first = true;
    if (several) std::fputs("{\n", stdout);
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        auto bytes = atomic_file::Read(path, size_t{64} << 20);
        if (!bytes) {
            std::fprintf(stderr, "savedump: %s: cannot be read\n", path.c_str());
            status = 1;
            continue;
        }
        nrbf::Graph g;
        std::string error;
        if (!nrbf::Reader::Read(*bytes, g, error)) {
            std::fprintf(stderr, "savedump: %s: damaged save file: %s\n", path.c_str(), error.c_str());
            status = 1;
            continue;
        }
        std::string json = nrbf::JsonDump::Write(g);
        if (several) {
            json.pop_back();
            std::string key;
            for (char c : path) key += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
            std::printf("%s\"%s\": %s", first ? "" : ",\n", key.c_str(), json.c_str());
            first = false;
        } else {
            std::fputs(json.c_str(), stdout);
        }
    }
    if (several) std::fputs("\n}\n", stdout);
    return status;
}

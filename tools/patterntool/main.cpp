// patterntool: the pattern authoring tool.
//   patterntool convert SHEET.csv OUT.pattern [NAME]   a CSV sheet to a pattern file
//   patterntool check FILE_OR_FOLDER...                  reads pattern files, reports every problem and
//                                                        duplicate names within a folder
// Exit status 0 when everything read, 1 when something was refused, 2 on wrong usage.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "runner/CSVReader.h"
#include "runner/LevelBuilder.h"
#include "runner/PatternFile.h"
#include "platform/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary, so the parsers get the bytes as they are on disk. An empty file counts as read
// and gives an empty text; what that means is left to the parser.
bool ReadAll(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

// Converts in memory first and opens the output once the sheet is accepted, so a refused sheet
// leaves an existing pattern file as it was.
int Convert(const fs::path& sheet, const fs::path& out, std::string name) {
    std::string text;
    if (!ReadAll(sheet, text)) {
        std::cerr << sheet.string() << ": cannot read\n";
        return 1;
    }
    // Without a name the pattern takes the sheet's file name less its extension: "river.csv"
    // becomes "river".
    if (name.empty()) name = sheet.stem().string();
    CsvRead r = CSVReader::Read(text, sheet.string(), name);
    // Warnings are printed before the result is looked at, so they show for a refused sheet too.
    for (const auto& w : r.warnings) std::cerr << "warning: " << w << "\n";
    if (!r.ok) {
        for (const auto& e : r.errors) std::cerr << "error: " << e << "\n";
        std::cerr << "refused: no pattern written\n";
        return 1;
    }
    std::ofstream o(out, std::ios::binary);
    o << PatternFile::Write(r.asset);
    // The open is not tested on its own: a stream that could not be opened fails here as well.
    if (!o) {
        std::cerr << out.string() << ": cannot write\n";
        return 1;
    }
    std::cout << out.string() << ": " << r.asset.width << " x " << r.asset.length << "\n";
    return 0;
}

// Adds to names one entry for each file it could read, an empty one when the parse was refused; an
// unreadable file adds none.
bool CheckFile(const fs::path& p, std::vector<std::string>& names) {
    std::string text;
    if (!ReadAll(p, text)) {
        std::cerr << p.string() << ": cannot read\n";
        return false;
    }
    PatternParse r = PatternFile::Parse(text, p.string(), p.stem().string());
    for (const auto& e : r.errors) std::cerr << "error: " << e << "\n";
    names.push_back(r.ok ? r.asset.name : "");
    return r.ok;
}

int Check(const std::vector<fs::path>& paths) {
    bool ok = true;
    for (const fs::path& p : paths) {
        // A fresh list for each path, so names are compared within one folder and not between
        // folders or with files given singly.
        std::vector<std::string> names;
        if (fs::is_directory(p)) {
            std::vector<fs::path> files;
            // Looks at the folder itself, not at folders inside it, and skips files with another
            // extension.
            for (const auto& e : fs::directory_iterator(p))
                if (e.path().extension() == ".pattern") files.push_back(e.path());
            // The directory gives its files in no set order; sorting keeps the messages in the
            // same order from run to run.
            std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
                return Resources::NaturalLess(a.stem().string(), b.stem().string());
            });
            // CheckFile stands left of the &&, so the remaining files are still checked after one
            // has failed.
            for (const auto& f : files) ok = CheckFile(f, names) && ok;
            std::string report;
            if (!LevelBuilder::checkIfArrayIsUnique(names, report)) {
                std::cerr << "error: " << p.string() << ": two patterns share a name\n";
                ok = false;
            }
            std::cout << p.string() << ": " << files.size() << " pattern(s)\n";
        } else {
            ok = CheckFile(p, names) && ok;
        }
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // A missing name is passed as an empty one, which Convert replaces.
    if (args.size() >= 3 && args.size() <= 4 && args[0] == "convert")
        return Convert(args[1], args[2], args.size() == 4 ? args[3] : "");
    if (args.size() >= 2 && args[0] == "check") return Check({args.begin() + 1, args.end()});
    std::cerr << "usage: patterntool convert SHEET.csv OUT.pattern [NAME]\n"
                 "       patterntool check FILE_OR_FOLDER...\n";
    return 2;
}

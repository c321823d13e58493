#pragma once
// CSVReader: turns a comma-separated sheet of cell codes into a pattern.
// Line 1 gives the width by its number of fields; every further line is a row, the last line being
// row 0 (the entry side, lowest Z). An empty field in row 0 gives the entry column, one in the last
// row the exit column (the rightmost wins). The first two teleports are linked to each other; a
// sheet whose teleports do not make exactly one pair is refused, as is a ragged or even-width sheet.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "runner/PatternAsset.h"

class SceneObject;

struct CsvRead {
    bool ok = false;
    PatternAsset asset;
    std::vector<std::string> errors;    // refused: "file:line: message"
    std::vector<std::string> warnings;  // accepted, but worth a look
};

class CSVReader : public Component {
public:
    static inline Ref<CSVReader> instance;

    std::string CSVFile;          // the sheet's text
    std::string CSVFileName = "sheet.csv";

    void Awake() override;
    // The pattern object made from the sheet, or nothing (with the reasons logged) when refused.
    SceneObject* Create();

    static CsvRead Read(std::string_view text, const std::string& source, const std::string& name);
};

#pragma once
// Resources: text assets read from the assets folder, and templates registered by name.
// A folder is read in natural order of file names ("Pattern_2" before "Pattern_10"), the same at
// every load, since game code selects assets by their index in a folder.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/World.h"

struct TextAsset {
    std::string name;  // file name without its extension
    std::string path;  // full path, for error messages
    std::string text;
};

class Resources {
public:
    // The folder assets are read from; SLIDESTACK_ASSETS_DIR unless set (tests point it elsewhere).
    static void SetRoot(std::string root);
    static const std::string& root();

    // Every regular file of `folder` (relative to the root) whose name ends in `extension`.
    // A missing folder gives an empty list and a warning; an unreadable file is skipped with an error.
    static std::vector<TextAsset> LoadFolder(const std::string& folder, const std::string& extension = "");
    static std::optional<TextAsset> LoadText(const std::string& relativePath);

    // Templates by name ("Coin", "Puck", ...); Load gives an empty template and an error when unknown.
    static void RegisterTemplate(const std::string& name, Template t);
    static bool HasTemplate(const std::string& name);
    static Template Load(const std::string& name);
    // Changes with every registration, so callers may cache what Load gave them.
    static int templateVersion();

    // Natural order: digit runs compare by value, everything else by character.
    static bool NaturalLess(const std::string& a, const std::string& b);
};

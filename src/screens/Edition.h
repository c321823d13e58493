#pragma once
// The edition switch as the screen texts read it: at each refresh, so a text never keeps the
// wording of an edition chosen earlier.
#include "flow/VersionConstants.h"

inline bool IsChineseEdition() {
    return VersionConstants::instance && VersionConstants::instance->chineseVersion;
}

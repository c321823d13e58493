/*
 * Shows one of two button objects at start; without a VersionConstants instance the non-Chinese
 * one is chosen.
 */
#include "runner/ChallengeModeButton.h"

#include "flow/VersionConstants.h"

void ChallengeModeButton::Start() {
    const bool chinese = VersionConstants::instance && VersionConstants::instance->chineseVersion;
    if (challengeModeButtonCN) challengeModeButtonCN->SetActive(chinese);
    if (challengeModeButton) challengeModeButton->SetActive(!chinese);
}

/*
 * Picks one of two strings by edition, once, in Start.
 */
#include "screens/ToggleTextContent_CN_WW.h"

#include "platform/ui/Text.h"
#include "screens/Edition.h"

void ToggleTextContent_CN_WW::Start() {
    if (TextToToggle) TextToToggle->text = IsChineseEdition() ? wordsChinese : wordsEnglish;
}

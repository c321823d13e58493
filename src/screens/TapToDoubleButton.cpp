/*
 * Writes the caption once, in Start, so coins or a bonus flag that change later leave it as it is.
 */
#include "screens/TapToDoubleButton.h"

#include <string>

#include "flow/Data.h"
#include "platform/math/Int32.h"
#include "platform/ui/Text.h"

void TapToDoubleButton::Start() {
    if (!numberOfCoinsIfIPress) return;
    const int times = Data::instance && Data::instance->isBonusLevel ? 5 : 3;
    numberOfCoinsIfIPress->text = "+" + std::to_string(Int32::Mul(variableMoney->value, times));
}

/*
 * Clamps the fill amount, so 1.3 is stored as 1.
 */
#include "platform/ui/Image.h"

#include <algorithm>

void Image::SetFillAmount(float v) { fillAmount_ = std::clamp(v, 0.0f, 1.0f); }

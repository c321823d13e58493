/*
 * Sorts a yaw into a quarter turn by bands with excluded ends: -270 gives 90, while 10 and 45 give
 * -1.
 */
#include "runner/TileOrientation.h"

#include <cmath>

int TileOrientation::QuarterTurn(float y, bool* error) {
    const float a = std::fabs(y);
    // Independent of the result: -90 sets it and still returns 270.
    if (error) *error = y > 370 || y < -0.5f;
    if ((-10 < y && y < 10) || (350 < a && a < 370)) return 0;
    if ((80 < y && y < 100) || (-290 < y && y < -250)) return 90;
    if (160 < a && a < 200) return 180;
    if ((-100 < y && y < -80) || (250 < y && y < 290)) return 270;
    return -1;
}

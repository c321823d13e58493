#pragma once
// Which of the four quarter turns a tile's yaw (degrees) falls in, tested band by band as the
// arrow and corner tiles read it; -1 when it is in none. `error` tells a yaw out of the valid range.
struct TileOrientation {
    // 0, 90, 180 or 270, or -1.
    static int QuarterTurn(float yaw, bool* error = nullptr);
};

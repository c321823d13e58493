#pragma once
// A request for a picture of the next frame the front end draws, written as a PNG file. A run that
// draws nothing drops it (and says so).
#include <optional>
#include <string>

class ScreenCapture {
public:
    // `sceneOnly`: the 3D scene without the screens drawn over it.
    static void Request(std::string path, bool sceneOnly = false);
    static bool pending();
    static bool sceneOnly();
    // The front end takes the request of the frame it is drawing.
    static std::optional<std::string> Take();
};

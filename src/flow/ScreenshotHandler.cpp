/*
 * Photographs pattern templates one after another. The routine copies a template, takes its name
 * for the file, requests a capture, waits, then hides the copy and moves the number on. Update
 * lowers the waiting flag once ScreenCapture has nothing pending.
 */
#include "flow/ScreenshotHandler.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ScreenCapture.h"
#include "platform/system/DataDir.h"

void ScreenshotHandler::Awake() {
    if (!instance) instance = this;
}

void ScreenshotHandler::TakeThemAll() { StartRoutine(TakeThemAllRoutine()); }

void ScreenshotHandler::TakeScreenshot_Static(int width, int height) {
    if (instance) instance->TakeScreenshot(width, height);
}

std::string ScreenshotHandler::FileName() const {
    char id[16];
    // Pads to four digits: number 7 with a pattern named Maze gives 0007_Maze.png.
    std::snprintf(id, sizeof id, "%04d", screenshotIDNumber);
    return std::string(id) + "_" + actualPatternName + ".png";
}

// The picture is of the scene as the front end draws its next frame, at the size it draws, without
// the screens over it.
void ScreenshotHandler::TakeScreenshot(int width, int height) {
    (void)width;
    (void)height;
    takeScreenshotOnNextFrame = true;
    ScreenCapture::Request(DataDir::File("/" + FileName()), true);
    Log::Info("Saved/", FileName());
}

void ScreenshotHandler::Update() {
    if (takeScreenshotOnNextFrame && !ScreenCapture::pending()) takeScreenshotOnNextFrame = false;
}

Routine ScreenshotHandler::TakeThemAllRoutine() {
    for (const Template& t : AllPatterns) {
        co_await WaitForSeconds(0.5);
        SceneObject* copy = t ? t(nullptr) : nullptr;
        // A template that yields no copy is passed over without using up a number.
        if (!copy) continue;
        copy->transform.SetPosition({0, 0, 0});
        // Must come before TakeScreenshot, because FileName reads it.
        actualPatternName = copy->name;
        TakeScreenshot(1080, 1920);
        // The copy has to stay visible until the requested frame is drawn; hiding it at once would
        // leave it out of the picture.
        co_await WaitForSeconds(0.2);
        copy->SetActive(false);
        ++screenshotIDNumber;
    }
}

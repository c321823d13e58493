/*
 * With the debug keys compiled in, turns key presses into time scales; P during slow motion
 * resumes.
 */
#include "runner/PauseSlomo.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"

void PauseSlomo::Update() {
#if SLIDESTACK_DEBUG_KEYS
    if (Input::GetKeyDown(Key::P)) Time::timeScale = AfterPause(Time::timeScale);
    if (Input::GetKeyDown(Key::S)) Time::timeScale = AfterSlowMotion(Time::timeScale);
#endif
}

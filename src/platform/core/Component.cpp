/*
 * Passes a component's requests on to the world and the routine scheduler, with the component
 * itself as the owner of its routines and delayed calls. Transform, name and routine starts go
 * through owner_, so they can't be used in a constructor, where it is still null.
 */
#include "platform/core/Component.h"

#include "platform/core/ComponentCast.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

uint32_t component_class::Next() {
    // One counter for all classes; IndexOf keeps its result in a static per class, so each class
    // draws a single number.
    static uint32_t count = 0;
    return ++count;  // 0 stays for a component no AddComponent made
}

Transform& Component::transform() const { return owner_->transform; }
const std::string& Component::name() const { return owner_->name; }

void Component::SetEnabled(bool on) { World::Get().SetEnabled(this, on); }

// Not the same as enabled(): an enabled component whose OnEnable hasn't run yet gives false.
bool Component::isActiveAndEnabled() const { return enableCalled_; }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's activity is checked, so a disabled component on an active object can still
    // start a routine.
    if (!owner_->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '", owner_->name, "' is inactive!");
        return {};
    }
    return Scheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Scheduler().Stop(handle); }
void Component::StopAllRoutines() { Scheduler().StopAllOf(this); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // The period of -1 marks a single call, where InvokeRepeating passes a real period.
    Scheduler().Invoke(this, name, delay, -1, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delay, float period, std::function<void()> fn) {
    Scheduler().Invoke(this, name, delay, period, std::move(fn));
}

// The null name stands for all of this component's delayed calls; the overload below passes a name
// to pick out its own.
void Component::CancelInvoke() { Scheduler().CancelInvoke(this, nullptr); }
void Component::CancelInvoke(const std::string& name) { Scheduler().CancelInvoke(this, &name); }
bool Component::IsInvoking(const std::string& name) const { return Scheduler().IsInvoking(this, &name); }

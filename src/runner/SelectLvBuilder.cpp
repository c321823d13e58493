/*
 * Picks a builder by cohort name, then switches the three objects in one pass. The name is a
 * constant, so the VarietyEarly builder is chosen.
 */
#include "runner/SelectLvBuilder.h"

#include <string>

#include "platform/core/Log.h"

void SelectLvBuilder::Start() {
    const std::string cohort = "VarietyEarly";
    Log::Info("AB Test : user is in Cohort :", cohort);
    SceneObject* on = LvBuild_Default.get();
    if (cohort == "DeathEarly") {
        Log::Info("AB Test : user is in DeathEarly Cohort");
        on = LvBuild_DeathEarly.get();
    } else if (cohort == "VarietyEarly") {
        Log::Info("AB Test : user is in VarietyEarly Cohort");
        on = LvBuild_VarietyEarly.get();
    }
    // Comparing with the choice also switches off builders that were left active.
    for (SceneObject* o : {LvBuild_Default.get(), LvBuild_DeathEarly.get(), LvBuild_VarietyEarly.get()})
        if (o) o->SetActive(o == on);
}

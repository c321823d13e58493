/*
 * Gives the level road tests their fixture. SetUp registers Build as the builder of scene 0 and
 * loads it, so each later load of that scene runs Build again, with `bind` and `extra` as they are
 * at that time; set them before the load that should use them. The helpers look up the current
 * instances on each call, so a test needs no pointer kept across a reload.
 */
#pragma once
// A small game scene for the level road: Data, AdsManager, GameManager, Money and a state machine
// whose states only record their entries. Registered as scene 0, so reloads rebuild it.
#include <functional>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "flow/AState.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/Money.h"
#include "flow/StateNames.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"

class RecordingState : public AState {
public:
    std::string stateName;
    // Points at the running fixture's list and is shared by all recording states. It is null
    // outside a test, and Enter then records nothing.
    static inline std::vector<std::string>* entries = nullptr;
    void Enter(AState*) override {
        if (entries) entries->push_back(stateName);
    }
    void Exit(AState*) override {}
    void Tick() override {}
    std::string GetName() const override { return stateName; }
};

class RoadScene : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        RecordingState::entries = &entries;
        world().RegisterScene(0, "Game", [this] { Build(); });
        world().LoadSceneNow(0);
    }
    void TearDown() override {
        // Cleared before the base class tears down, so that no state writes to the list from then
        // on.
        RecordingState::entries = nullptr;
        AppRun::TearDown();
    }
    // Extra binding applied to every new GameManager (the scene's seams).
    std::function<void(GameManager&)> bind;
    std::vector<std::string> entries;
    std::vector<int> levelInFileAtBuild;
    ServiceDriver services;

    void Build() {
        // Reads the file before this build makes its new Data, so the entry shows what had been
        // saved when the reload began. The first build has no Data yet and adds none.
        if (Data::instance) levelInFileAtBuild.push_back(SavedPlayer().bestLevelEver);
        world().CreateObject("Data")->AddComponent<Data>();
        world().CreateObject("AdsManager")->AddComponent<AdsManager>();
        auto* gm = world().CreateObject("GameManager")->AddComponent<GameManager>();
        // Runs before Money and the states are made, so a hook may capture them for later but
        // can't use them here.
        if (bind) bind(*gm);
        world().CreateObject("Money")->AddComponent<Money>();
        auto* states = world().CreateObject("States");
        auto* controller = states->AddComponent<GameStateController>();
        std::vector<AState*> list;
        for (const char* n : {StateNames::Menu, StateNames::Game, StateNames::Victory, StateNames::Defeat})
            list.push_back(Recorder(n));
        // Gets the list by reference before the controller takes it; whichever state ends up first
        // is the one entered at start.
        if (extra) extra(list);
        for (AState* s : list) controller->states.emplace_back(s);
    }
    // More objects of the scene; may replace or add states (Menu, Game, Victory, Defeat in order).
    std::function<void(std::vector<AState*>& states)> extra;
    static PlayerData SavedPlayer() {
        // The result of TryRead isn't checked, so a new player's data is the starting value when
        // there is nothing to read.
        PlayerData d = PlayerData::NewFile();
        SaveFile<PlayerData>(Data::savedFileName.value).TryRead(d);
        return d;
    }
    GameManager& gm() { return *GameManager::instance; }
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    void WaitReady() {
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(RunUntil([] { return AdsManager::instance && AdsManager::instance->corvidaReady; }));
    }
    void SetLevel(int level) {
        // Changes the value in memory and then the file, so that SavedPlayer and Data agree before
        // a test begins.
        Data::instance->variableLevel->value = level;
        Data::instance->SaveData();
    }
    // Replaces the controller's states and enters the first again.
    void SetStates(const std::vector<AState*>& states) {
        auto* c = GameStateController::instance();
        c->states.clear();
        for (AState* s : states) c->states.emplace_back(s);
        // Swapping the list doesn't enter anything by itself; switching the controller off and on
        // does.
        c->SetEnabled(false);
        c->SetEnabled(true);
    }
    AState* State(const std::string& name) { return GameStateController::instance()->FindState(name); }
    RecordingState* Recorder(const char* name) {
        auto* s = world().CreateObject(name)->AddComponent<RecordingState>();
        s->stateName = name;
        return s;
    }
    // Only marks the product as owned in the simulated store. No object of the scene is told about
    // it here.
    void RemoveAds() { services.sim().owned.Add(services.config().noAdsProduct); }
};

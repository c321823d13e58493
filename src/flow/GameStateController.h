#pragma once
// The screen-state machine of a scene: states in a table by name and a stack whose top is the
// current screen. Screens change only by state name, through s_Instance.
#include <string>
#include <unordered_map>
#include <vector>

#include "flow/AState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Links.h"

class GameStateController : public Component {
public:
    static inline Ref<GameStateController> s_Instance;
    static GameStateController* instance() { return s_Instance.get(); }

    // The name of the scene object of the entered state, after each successful switch.
    static inline Event<std::string> OnChangeState;
    static inline Event<> OnGameOver;

    std::vector<Ref<AState>> states;  // set in the scene; the first is entered at scene start

    std::vector<Ref<AState>> m_StateStack;
    std::unordered_map<std::string, Ref<AState>> m_StateDict;

    AState* topState() const;

    void SwitchState(const std::string& newState);
    void SwitchState(AState* newState);
    AState* FindState(const std::string& stateName) const;
    void PushState(const std::string& name);
    void PopState();
    // Waits `time` seconds of game time, then switches; start it with StartRoutine.
    Routine SwitchStateAfter(std::string state, float time);
    void GameOver();
    void ReplayGame();

    void OnEnable() override;
    void Update() override;

private:
    AState* Transition(AState* from, AState* to);
    void SwitchTo(AState* next);
    void RaiseChanges();

    // A switch asked for inside a state's Enter treats that state as the current one.
    AState* entering_ = nullptr;
    AState* redirect_ = nullptr;
    std::vector<Ref<AState>> changes_;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("states", states);
        l.Required("m_StateStack", m_StateStack);
    }
};

/*
 * Moves between screens by calling Exit on the old state and Enter on the new one, then updating
 * the stack. A switch replaces the top, a push adds to it and a pop goes back to the state below;
 * only the top state is ticked. An Enter may itself ask for a switch, so the stack and the change
 * events wait until the outermost transition has settled.
 */
#include "flow/GameStateController.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

AState* GameStateController::topState() const {
    return m_StateStack.empty() ? nullptr : m_StateStack.back().get();
}

void GameStateController::OnEnable() {
    s_Instance = this;
    m_StateDict.clear();
    if (states.empty()) return;
    for (const auto& s : states) {
        if (!s) continue;
        // States get their manager before the first PushState, since an Enter may already want to
        // switch.
        s->manager = this;
        const std::string name = s->GetName();
        if (!m_StateDict.emplace(name, s).second) Log::Error("Two states are named ", name, ": the first one is kept");
    }
    // With the stack emptied, the first state is entered with no previous state and no Exit call.
    m_StateStack.clear();
    if (states[0]) PushState(states[0]->GetName());
}

void GameStateController::Update() {
    if (AState* top = topState()) top->Tick();
}

AState* GameStateController::FindState(const std::string& stateName) const {
    auto it = m_StateDict.find(stateName);
    return it == m_StateDict.end() ? nullptr : it->second.get();
}

// Exit of `from`, then Enter of `to` while the stack is unchanged; returns the state entered last
// (another one when `to` switched on from inside its Enter).
AState* GameStateController::Transition(AState* from, AState* to) {
    if (from) from->Exit(to);
    // Both fields are saved because transitions can nest; the inner one must hand the outer one
    // its own values back.
    AState* savedEntering = entering_;
    AState* savedRedirect = redirect_;
    entering_ = to;
    redirect_ = nullptr;
    // If the state is destroyed during its own Enter this reference turns null, and nothing is
    // placed on the stack.
    Ref<AState> alive(to);
    to->Enter(from);
    AState* last = redirect_ ? redirect_ : to;
    entering_ = savedEntering;
    redirect_ = savedRedirect;
    return alive ? last : nullptr;
}

void GameStateController::SwitchState(const std::string& newState) {
    AState* s = FindState(newState);
    if (!s) {
        Log::Error("Can't find the state named ", newState);
        return;
    }
    SwitchTo(s);
}

void GameStateController::SwitchState(AState* newState) {
    if (!newState) {
        Log::Error("Can't find the state named ");
        return;
    }
    SwitchTo(newState);
}

void GameStateController::SwitchTo(AState* next) {
    changes_.emplace_back(next);
    if (entering_) {
        // Nested in the Enter of the state being entered: that state is the one to leave, and the
        // outer switch places whatever this one ends on.
        redirect_ = Transition(entering_, next);
        // Example: A is on top and the Enter of B asks for C. The calls run Exit A, Enter B, Exit
        // B, Enter C; then the outer switch removes A and places C, so B never reaches the stack.
        return;
    }
    AState* last = Transition(topState(), next);
    if (!m_StateStack.empty()) m_StateStack.pop_back();
    if (last) m_StateStack.emplace_back(last);
    RaiseChanges();
}

void GameStateController::PushState(const std::string& name) {
    AState* s = FindState(name);
    if (!s) {
        Log::Error("Can't find the state named ", name);
        return;
    }
    AState* last = Transition(topState(), s);
    if (last) m_StateStack.emplace_back(last);
    RaiseChanges();
}

void GameStateController::PopState() {
    if (m_StateStack.size() <= 1) {
        Log::Error("Can't pop states, only one in stack.");
        return;
    }
    AState* top = topState();
    AState* below = m_StateStack[m_StateStack.size() - 2].get();
    AState* last = below ? Transition(top, below) : nullptr;
    m_StateStack.pop_back();
    // The state below is normally in place already; it is replaced only when its Enter switched on
    // to another one.
    if (last && last != below) m_StateStack.back() = last;
    RaiseChanges();
}

void GameStateController::RaiseChanges() {
    // Inside an Enter the events are held back; the outermost change raises them in order, once
    // the stack is final.
    if (entering_) return;
    std::vector<Ref<AState>> changes;
    // The list is emptied before raising, so a listener that switches screens records its change
    // in a fresh list.
    changes.swap(changes_);
    for (const auto& s : changes)
        if (s) OnChangeState.Raise(s->gameObject()->name);
}

// The name is taken by value so that the routine owns it during the wait; a reference could
// outlive the caller's string.
Routine GameStateController::SwitchStateAfter(std::string state, float time) {
    co_await WaitForSeconds(time);
    SwitchState(state);
}

void GameStateController::GameOver() { OnGameOver.Raise(); }

void GameStateController::ReplayGame() { World::Get().LoadScene(World::Get().activeSceneIndex()); }

/*
 * Checks the order in which GameStateController enters, exits, stacks, ticks and announces its
 * states. The states append a line to one shared trace on each Enter and Exit, and the fixture
 * collects the names raised by OnChangeState, so a test proves an order by comparing lists. Build
 * already enters the first state, which is why tests clear the trace before the step they examine.
 * A last test counts the distinct state names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "flow/GameStateController.h"
#include "flow/StateNames.h"
#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"

namespace {

// Shared by all states, so that lines from different objects fall into one sequence. SetUp empties
// it for each test.
std::vector<std::string> g_trace;

class TraceState : public AState {
public:
    std::string stateName;
    int ticks = 0;
    std::function<void(TraceState*, AState*)> onEnter;
    std::string topDuringEnter;

    void Enter(AState* from) override {
        g_trace.push_back(stateName + ".Enter(" + (from ? from->GetName() : "null") + ")");
        // Asks the controller for its top while Enter is still running, which shows whether the
        // stack has been updated yet.
        AState* top = manager ? manager->topState() : nullptr;
        topDuringEnter = top ? top->GetName() : "none";
        // Runs after the trace line is written, so the lines of a switch made in here follow this
        // state's own Enter.
        if (onEnter) onEnter(this, from);
    }
    void Exit(AState* to) override { g_trace.push_back(stateName + ".Exit(" + (to ? to->GetName() : "null") + ")"); }
    void Tick() override { ++ticks; }
    std::string GetName() const override { return stateName; }
};

class StateMachine : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        g_trace.clear();
        GameStateController::OnChangeState.Add([this](std::string n) { changes.push_back(n); });
    }

    // The controller and one object per state, named "<state>Panel"; the controller enables last.
    GameStateController* Build(const std::vector<std::string>& names,
                               const std::function<void(TraceState*)>& configure = {}) {
        // Holds back the controller's start until Build returns. Its list is filled only after
        // AddComponent, so an earlier start would find no state to enter.
        World::BuildScope scope;
        for (const auto& n : names) {
            SceneObject* o = world().CreateObject(n + "Panel");
            auto* s = o->AddComponent<TraceState>();
            s->stateName = n;
            if (configure) configure(s);
            state[n] = s;
        }
        SceneObject* c = world().CreateObject("GameStateController");
        auto* ctrl = c->AddComponent<GameStateController>();
        // The order of `names` counts: the controller enters the first one at start.
        for (const auto& n : names) ctrl->states.emplace_back(state[n]);
        return ctrl;
    }

    // Plain pointers to components that belong to the world. Looking up a name that was never
    // built adds a null entry.
    std::map<std::string, TraceState*> state;
    std::vector<std::string> changes;
};

using Trace = std::vector<std::string>;

}  // namespace

TEST_F(StateMachine, SceneStartEntersTheFirstStateFromNothing) {
    auto* ctrl = Build({"Menu", "Game"});
    EXPECT_EQ(GameStateController::instance(), ctrl);
    EXPECT_EQ(g_trace, Trace{"Menu.Enter(null)"});
    // The stack is still empty during the first Enter; the state is put on it afterwards.
    EXPECT_EQ(state["Menu"]->topDuringEnter, "none");
    EXPECT_EQ(state["Game"]->manager.get(), ctrl);
    // Entering the first state at start isn't announced as a change.
    EXPECT_TRUE(changes.empty());
    RunFrames(3);
    EXPECT_EQ(state["Menu"]->ticks, 3);
    EXPECT_EQ(state["Game"]->ticks, 0);
}

TEST_F(StateMachine, SwitchExitsThenEntersThenReplacesTheTopThenRaises) {
    auto* ctrl = Build({"Menu", "Game"});
    g_trace.clear();
    ctrl->SwitchState("Game");
    EXPECT_EQ(g_trace, (Trace{"Menu.Exit(Game)", "Game.Enter(Menu)"}));
    // The old state stays on top until the new one's Enter has returned, so code in Enter that
    // asks for the top gets the state being left.
    EXPECT_EQ(state["Game"]->topDuringEnter, "Menu");
    ASSERT_EQ(ctrl->m_StateStack.size(), 1u);
    EXPECT_EQ(ctrl->topState(), state["Game"]);
    // The event carries the name of the state's object, \"GamePanel\", not the state name \"Game\"
    // passed to SwitchState.
    EXPECT_EQ(changes, Trace{"GamePanel"});

    g_trace.clear();
    ctrl->SwitchState("Game");  // to the current state: the same steps
    EXPECT_EQ(g_trace, (Trace{"Game.Exit(Game)", "Game.Enter(Game)"}));
    EXPECT_EQ(ctrl->m_StateStack.size(), 1u);
}

TEST_F(StateMachine, UnknownNamesChangeNothing) {
    auto* ctrl = Build({"Menu", "Game"});
    g_trace.clear();
    // The lookup minds upper and lower case, so \"menu\" doesn't find \"Menu\".
    ctrl->SwitchState("menu");
    ctrl->PushState("Nope");
    ctrl->SwitchState(static_cast<AState*>(nullptr));
    EXPECT_TRUE(log.Contains("Can't find the state named menu"));
    EXPECT_TRUE(log.Contains("Can't find the state named Nope"));
    // Two unknown names and the null state make three messages, so a null is reported like an
    // unknown name.
    EXPECT_EQ(log.Count("Can't find the state named"), 3);
    EXPECT_TRUE(g_trace.empty());
    EXPECT_TRUE(changes.empty());
    RunFrames(2);
    EXPECT_EQ(ctrl->topState(), state["Menu"]);
    EXPECT_EQ(state["Menu"]->ticks, 2);
}

TEST_F(StateMachine, PushAndPop) {
    auto* ctrl = Build({"Menu", "Settings"});
    // With a single state on the stack the pop is refused and logged, and Menu stays current.
    ctrl->PopState();
    EXPECT_TRUE(log.Contains("Can't pop states, only one in stack."));
    g_trace.clear();
    ctrl->PushState("Settings");
    EXPECT_EQ(ctrl->m_StateStack.size(), 2u);
    ctrl->PopState();
    EXPECT_EQ(g_trace, (Trace{"Menu.Exit(Settings)", "Settings.Enter(Menu)", "Settings.Exit(Menu)", "Menu.Enter(Settings)"}));
    EXPECT_EQ(ctrl->m_StateStack.size(), 1u);
    EXPECT_EQ(ctrl->topState(), state["Menu"]);
    // Unlike a switch, a push or a pop doesn't raise OnChangeState.
    EXPECT_TRUE(changes.empty());
}

TEST_F(StateMachine, AnEmptyStateListRegistersNothing) {
    auto* ctrl = Build({});
    EXPECT_EQ(ctrl->topState(), nullptr);
    ctrl->SwitchState("Menu");
    EXPECT_TRUE(log.Contains("Can't find the state named Menu"));
    // A frame with no current state must pass without a tick.
    RunFrames(1);
}

// The home screen switches on to the zoo map from inside its Enter. The zoo map becomes the
// current state, the state left exits once, and the home screen exits towards the zoo map.
TEST_F(StateMachine, ASwitchInsideEnterLeavesTheInnerStateOnTop) {
    bool zoo = false;
    auto* ctrl = Build({"Menu", "Game", "ZooMap"}, [&](TraceState* s) {
        if (s->stateName == "Menu")
            s->onEnter = [&zoo](TraceState* self, AState* from) {
                // The start enters Menu with a null `from`, and `zoo` is still false then, so only
                // the later switch from Game sets off the inner one.
                if (zoo && from) self->manager->SwitchState("ZooMap");
            };
    });
    ctrl->SwitchState("Game");
    g_trace.clear();
    changes.clear();
    zoo = true;
    ctrl->SwitchState("Menu");
    EXPECT_EQ(g_trace, (Trace{"Game.Exit(Menu)", "Menu.Enter(Game)", "Menu.Exit(ZooMap)", "ZooMap.Enter(Menu)"}));
    ASSERT_EQ(ctrl->m_StateStack.size(), 1u);
    EXPECT_EQ(ctrl->topState(), state["ZooMap"]);
    // Menu is announced first although the inner switch was asked for during its Enter. Listeners
    // therefore hear the outer switch before the inner one, and the last name they get is the real
    // current state.
    EXPECT_EQ(changes, (Trace{"MenuPanel", "ZooMapPanel"}));
    RunFrames(1);
    EXPECT_EQ(state["ZooMap"]->ticks, 1);
    // Menu was never on top when a frame ran: Build runs none, and by the time one does, ZooMap
    // has taken over.
    EXPECT_EQ(state["Menu"]->ticks, 0);
}

TEST_F(StateMachine, ASwitchInsideTheFirstEnterIsSafe) {
    auto* ctrl = Build({"Menu", "ZooMap"}, [](TraceState* s) {
        // This switch is asked for while the stack is still empty, yet Menu must be exited
        // properly and ZooMap end as the single entry.
        if (s->stateName == "Menu") s->onEnter = [](TraceState* self, AState*) { self->manager->SwitchState("ZooMap"); };
    });
    EXPECT_EQ(g_trace, (Trace{"Menu.Enter(null)", "Menu.Exit(ZooMap)", "ZooMap.Enter(Menu)"}));
    ASSERT_EQ(ctrl->m_StateStack.size(), 1u);
    EXPECT_EQ(ctrl->topState(), state["ZooMap"]);
}

TEST_F(StateMachine, SwitchStateAfterWaitsGameTime) {
    auto* ctrl = Build({"Menu", "Game"});
    ctrl->StartRoutine(ctrl->SwitchStateAfter("Game", 0.5f));
    RunSeconds(0.45);
    EXPECT_EQ(ctrl->topState(), state["Menu"]);
    // 0.45 s falls short of the 0.5 s wait and 0.55 s in total is past it, which leaves room for
    // frame steps on both sides.
    RunSeconds(0.1);
    EXPECT_EQ(ctrl->topState(), state["Game"]);
}

TEST_F(StateMachine, GameOverAndReplay) {
    int overs = 0;
    GameStateController::OnGameOver.Add([&] { ++overs; });
    int builds = 0;
    world().RegisterScene(3, "Level", [&] { ++builds; });
    world().LoadSceneNow(3);
    auto* ctrl = Build({"Menu"});
    ctrl->GameOver();
    EXPECT_EQ(overs, 1);
    ctrl->ReplayGame();
    RunFrames(1);
    // One build from LoadSceneNow and one from ReplayGame, which reloads the scene that is
    // current.
    EXPECT_EQ(builds, 2);
    // The scene's builder only counts, and the controller was added by hand after the load, so the
    // reload removes it and nothing makes a new one.
    EXPECT_FALSE(GameStateController::instance());
}

TEST(StateNames, TwentyTwoDistinctNames) {
    // The set merges equal strings, so its size counts distinct names rather than array entries.
    std::set<std::string> names(std::begin(StateNames::All), std::end(StateNames::All));
    EXPECT_EQ(names.size(), 22u);
    EXPECT_TRUE(names.count("NewPuckPopup") && names.count("ZooMapPopUp") && names.count("ChallengeSelection"));
}

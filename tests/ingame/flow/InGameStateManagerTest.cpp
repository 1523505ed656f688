#include "ingame/flow/InGameStateManager.h"

#include "ingame/flow/InGameStates.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Event = InGameStateEventType;

struct Journal final : Object {
    std::string Take() { return std::exchange(text, {}); }
    std::string text;
};

/// Writes "+name" when it starts and "-name" when it finishes; on its next start it may dispatch an event, and then
/// writes "!" once that call has returned.
class Recorder final : public InGameStateAbstract {
public:
    Recorder(Ptr<Journal> journal, std::string name) : m_Journal(std::move(journal)), m_Name(std::move(name)) {}

    std::string ToString() const override { return m_Name; }
    void DispatchOnStart(Event event) { m_OnStart = event; }

private:
    void Start() override {
        m_Journal->text += "+" + m_Name;
        if (const std::optional<Event> event = std::exchange(m_OnStart, std::nullopt)) {
            Dispatch(*event);
            m_Journal->text += "!";
        }
    }
    void Finish() override { m_Journal->text += "-" + m_Name; }

    Ptr<Journal> m_Journal;
    std::string m_Name;
    std::optional<Event> m_OnStart;
};

struct InGameStateManagerTest : testing::Test {
    Ptr<Recorder> State(const char* name) { return Make<Recorder>(journal, name); }

    /// The name of the active state.
    std::string Active() const { return machine->StateManagerBase::ActiveChild()->ToString(); }

    /// Starts the machine and walks it into `state` by the events of the ordinary cycle.
    void Reach(const std::string& state) {
        static const std::map<std::string, std::vector<Event>, std::less<>> paths = {
            {"initialize", {}},
            {"setup", {Event::Initialized}},
            {"start", {Event::Initialized, Event::SetupCompleted}},
            {"play", {Event::Initialized, Event::SetupCompleted, Event::Play}},
            {"questResult", {Event::Initialized, Event::SetupCompleted, Event::Play, Event::QuestResult}},
            {"end", {Event::Initialized, Event::SetupCompleted, Event::Play, Event::End}},
        };
        machine->Start();
        for (const Event event : paths.at(state))
            machine->Dispatch(event);
        ASSERT_EQ(Active(), state);
        journal->Take();
    }

    Ptr<Journal> journal = Make<Journal>();
    Ptr<Recorder> play = State("play");
    Ptr<InGameStateManager> machine = Make<InGameStateManager>(
        nullptr, InGameStateManager::States{State("initialize"), State("setup"), State("start"), play,
                                            State("questResult"), State("end")});
};

// The transition table: every event in every state either takes its one transition or is dropped, leaving the
// state as it was and running no hook.
TEST_F(InGameStateManagerTest, EachStateTakesOnlyItsOwnEventsAndDropsTheRest) {
    struct Row {
        const char* state;
        Event event;
        const char* target; // empty where the event is dropped
    };
    const std::vector<Row> table = {
        {"initialize", Event::Initialized, "setup"},
        {"initialize", Event::SetupCompleted, ""},
        {"initialize", Event::Play, ""},
        {"initialize", Event::QuestResult, ""},
        {"initialize", Event::End, ""},
        {"initialize", Event::ChangeMap, ""},
        {"setup", Event::Initialized, ""},
        {"setup", Event::SetupCompleted, "start"},
        {"setup", Event::Play, ""},
        {"setup", Event::QuestResult, ""},
        {"setup", Event::End, ""},
        {"setup", Event::ChangeMap, ""},
        {"start", Event::Initialized, ""},
        {"start", Event::SetupCompleted, ""},
        {"start", Event::Play, "play"},
        {"start", Event::QuestResult, ""},
        {"start", Event::End, "end"},
        {"start", Event::ChangeMap, ""},
        {"play", Event::Initialized, ""},
        {"play", Event::SetupCompleted, ""},
        {"play", Event::Play, ""},
        {"play", Event::QuestResult, "questResult"},
        {"play", Event::End, "end"},
        {"play", Event::ChangeMap, ""},
        {"questResult", Event::Initialized, ""},
        {"questResult", Event::SetupCompleted, ""},
        {"questResult", Event::Play, ""},
        {"questResult", Event::QuestResult, ""},
        {"questResult", Event::End, "end"},
        {"questResult", Event::ChangeMap, ""},
        {"end", Event::Initialized, ""},
        {"end", Event::SetupCompleted, ""},
        {"end", Event::Play, ""},
        {"end", Event::QuestResult, ""},
        {"end", Event::End, ""},
        {"end", Event::ChangeMap, "setup"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(std::string(row.state) + " on " + std::string(EnumName(row.event)));
        journal = Make<Journal>();
        machine = Make<InGameStateManager>(nullptr, InGameStateManager::States{State("initialize"), State("setup"),
                                                                               State("start"), State("play"),
                                                                               State("questResult"), State("end")});
        Reach(row.state);
        machine->Dispatch(row.event, Value(42));
        const std::string target = *row.target ? row.target : row.state;
        EXPECT_EQ(Active(), target);
        EXPECT_EQ(journal->Take(), *row.target ? "-" + std::string(row.state) + "+" + target : "");
    }
}

TEST_F(InGameStateManagerTest, IsInitializedOnceTheFirstSetupHasCompletedAndStaysSo) {
    machine->Start();
    machine->Dispatch(Event::Initialized);
    EXPECT_FALSE(machine->IsInitialized());
    machine->Dispatch(Event::SetupCompleted);
    EXPECT_TRUE(machine->IsInitialized());
    for (const Event event : {Event::Play, Event::End, Event::ChangeMap})
        machine->Dispatch(event);
    EXPECT_EQ(Active(), "setup");
    EXPECT_TRUE(machine->IsInitialized());
}

// A tutorial that ends the map as soon as play starts: the End dispatched inside Play's Start waits until that Start
// has returned, and then Play finishes and End starts, all before the outer dispatch returns.
TEST_F(InGameStateManagerTest, ADispatchInsideAStartRunsAfterThatStartHasReturned) {
    Reach("start");
    play->DispatchOnStart(Event::End);
    machine->Dispatch(Event::Play);
    EXPECT_EQ(journal->Take(), "-start+play!-play+end");
    EXPECT_EQ(Active(), "end");
}

// A dropped event inside a Start changes nothing, and the next one is taken as usual.
TEST_F(InGameStateManagerTest, ADroppedEventInsideAStartLeavesTheStateForTheNextEvent) {
    Reach("start");
    play->DispatchOnStart(Event::ChangeMap);
    machine->Dispatch(Event::Play);
    EXPECT_EQ(journal->Take(), "-start+play!");
    machine->Dispatch(Event::QuestResult);
    EXPECT_EQ(Active(), "questResult");
}

} // namespace
} // namespace Velk

/*
 * Checks, row by row, what a group of episode presentation commands sends to the screens when
 * executed and when completed. The fixture builds a cast with one enemy, wraps it in an episode,
 * and pushes a logging scene that records events in arrival order. The test then drives each
 * command by hand: it steps the routine from Execute, compares the log and the parameter, fires
 * the parameter's callback where the routine waits for one, and finally calls Complete against an
 * emptied log. Episode, execute parameter and log are shared by the rows, so the log has to be
 * cleared before each phase.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "app/dialogs/input/InputFieldDialogScene.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/scene/SceneObject.h"
#include "episode/Episode.h"
#include "episode/EpisodeResource.h"
#include "episode/EpisodeScene.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/commands/PresentationCommands.h"
#include "episode/stage/EpisodeCharacterSet.h"
#include "episode/stage/EpisodeLayoutHelper.h"
#include "ingame/boss/EpisodeEncountDirectionParam.h"
#include "ingame/boss/EpisodeEncountDirectionPostProcessParam.h"
#include "support/game/EpisodeStage.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;
using ExecuteParameter = EpisodeCommandBase::ExecuteParameter;
using Event = EpisodeScene::Event;

// The cast is reserved under this id and the cut-in rows ask for it; MONSTER + 1, which is 12, is
// reserved by nobody and so stands for a monster outside the cast.
constexpr int32_t MONSTER = 11;
// Links the reserved monster to its model: the same value is set as EnemyId and passed to the
// reservation.
constexpr int64_t FIELD_ENEMY = 42;

/// Notes the episode screen's events that reach the top of the stack, with their parameters.
struct PresentationEventLog : AppGameScene {
    bool Note(Event event, const Value& parameter) {
        // A parameter that is not an object pointer is stored as null, so a null entry means that
        // no object came, not that no event did.
        events.emplace_back(event, parameter.Is<Ptr<Object>>() ? parameter.As<Ptr<Object>>() : nullptr);
        return true;
    }
    bool OnTitleShow(const Value& parameter) { return Note(Event::FieldTitleShow, parameter); }
    bool OnTitleHide(const Value& parameter) { return Note(Event::FieldTitleHide, parameter); }
    bool OnCutinShow(const Value& parameter) { return Note(Event::BossCutinShow, parameter); }
    bool OnCutinHide(const Value& parameter) { return Note(Event::BossCutinHide, parameter); }
    bool OnNameDialog(const Value& parameter) { return Note(Event::ShowInputNameDialog, parameter); }

    std::vector<std::pair<Event, Ptr<Object>>> events;
};

// Each handler notes its own fixed Event value, so the string and the handler on a line must
// belong together; a swapped pair would log the wrong event without any error here.
VELK_REGISTER(PresentationEventLog) {
    VELK_SCENE_EVENT("FieldTitleShow", OnTitleShow);
    VELK_SCENE_EVENT("FieldTitleHide", OnTitleHide);
    VELK_SCENE_EVENT("BossCutinShow", OnCutinShow);
    VELK_SCENE_EVENT("BossCutinHide", OnCutinHide);
    VELK_SCENE_EVENT("ShowInputNameDialog", OnNameDialog);
}

/// A 3D episode whose cast holds a field enemy named "Thornback", under a screen that notes the events.
struct EpisodePresentationEventsTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        const Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        const auto enemy = Make<EnemyParameter>();
        enemy->EnemyUnitModel = Make<EnemyUnitModel>();
        enemy->EnemyUnitModel->EnemyId = FIELD_ENEMY;
        enemy->EnemyUnitModel->Name = std::string("Thornback");
        // The parameter refers to itself through the field of its base. The qualification is
        // needed because inside EnemyParameter the bare name means the class, not the inherited
        // field.
        enemy->CharacterParameter::EnemyParameter = enemy;
        const Handle<Character> monster = RegisteredCharacter(*registry, "Monster", {0, 0, 0}, enemy);
        monster->SetGroupType(CharacterGroup::Enemy);
        const Ptr<EpisodeResource> resource = EpisodeStage::Resources();
        resource->CharacterSet()->ReserveCreateMonsterIfDontReserve(false, MONSTER, 1, 1, 1, 0, FIELD_ENEMY, true,
                                                                    false);
        // Runs the creation to its end on the spot, since Step returns true while work is left.
        // The character therefore exists before the episode is built on this resource.
        Routine instantiate = resource->InstantiateReservedCharacters();
        while (instantiate.Step()) {
        }
        episode = EpisodeStage::HeaderOnly("4_900_001_001", resource);
        execute = Make<ExecuteParameter>(episode, nullptr, nullptr, false);
        log = PushScreen<PresentationEventLog>();
    }

    Handle<PresentationEventLog> log;
    Ptr<Episode> episode;
    Ptr<ExecuteParameter> execute;
};

// Gives every command type a factory with the same signature, so that Made<T> can be stored
// directly in a row's std::function.
template <class T>
Ptr<EpisodeCommandBase> Made() {
    return Make<T>();
}

Ptr<EpisodeCommandBase> Cutin(int32_t animationType, int32_t monsterId, bool immediate) {
    const auto command = Make<ShowBossCutinEpisodeCommand>();
    command->AnimationType = animationType;
    command->MonsterId = monsterId;
    command->IsImmediateExecute = immediate;
    return command;
}

// Each command's execute and complete steps, and the event each sends up the stack: the field title's commands send
// themselves (and complete as they execute, so a skip leaves the title as the last of them would), the cut-in sends
// its style with the cast monster's name for the rare-boss style only, its hide waits for the display's end.
TEST_F(EpisodePresentationEventsTest, EachCommandSendsItsEventWithItsParameterAtExecuteAndComplete) {
    // Tells which check the parameter of the execute step's first event gets. Complete has a
    // parameter check for PostProcess alone.
    enum class Sends {
        Itself,
        Nothing,
        Direction,
        PostProcess,
        NameDialog
    };
    struct Case {
        const char* name;
        // A factory rather than a command, so each command is created inside the loop, after SetUp
        // has run and under its row's trace.
        std::function<Ptr<EpisodeCommandBase>()> command;
        bool immediate;
        std::vector<Event> atExecute;
        std::vector<Event> atComplete;
        // Style and name below are read for Direction rows only; in other rows their values have
        // no effect.
        Sends parameter;
        /// The cut-in's style and name.
        UIEncountDirection::AnimationStyle style = UIEncountDirection::AnimationStyle::RareBossDirection;
        std::string charaName = {};
        /// The execute step waits for the screen's answer.
        bool waits = false;
    };
    // Rows are filled by position and trailing fields may be left out. A row that sets waits must
    // therefore fill style and charaName first, which is what the empty braces do.
    const Case cases[] = {
        {"show title",
         Made<ShowFieldTitleEpisodeCommand>,
         false,
         {Event::FieldTitleShow},
         {Event::FieldTitleShow},
         Sends::Itself},
        {"hide title",
         Made<HideFieldTitleEpisodeCommand>,
         false,
         {Event::FieldTitleHide},
         {Event::FieldTitleHide},
         Sends::Nothing},
        {"bare title",
         Made<FieldTitleEpisodeCommand>,
         false,
         {Event::FieldTitleShow},
         {Event::FieldTitleShow},
         Sends::Itself},
        {"rare boss",
         [] { return Cutin(2, MONSTER, false); },
         false,
         {Event::BossCutinShow},
         {},
         Sends::Direction,
         UIEncountDirection::AnimationStyle::RareBossDirection,
         "Thornback"},
        {"rare boss not in the cast",
         [] { return Cutin(2, MONSTER + 1, true); },
         true,
         {Event::BossCutinShow},
         {},
         Sends::Direction,
         UIEncountDirection::AnimationStyle::RareBossDirection,
         ""},
        {"fade in, unnamed",
         [] { return Cutin(0, MONSTER, false); },
         false,
         {Event::BossCutinShow},
         {},
         Sends::Direction,
         UIEncountDirection::AnimationStyle::FadeIn,
         ""},
        {"fade out",
         [] { return Cutin(1, MONSTER, false); },
         false,
         {Event::BossCutinShow},
         {},
         Sends::Direction,
         UIEncountDirection::AnimationStyle::FadeOut,
         ""},
        {"hide cut-in",
         Made<HideBossCutinEpisodeCommand>,
         false,
         {Event::BossCutinHide},
         {Event::BossCutinHide},
         Sends::PostProcess,
         {},
         {},
         true},
        {"name input",
         Made<OpenNameInputWindowEpisodeCommand>,
         false,
         {Event::ShowInputNameDialog},
         {},
         Sends::NameDialog,
         {},
         {},
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Ptr<EpisodeCommandBase> command = each.command();
        // One cut-in row sets the flag and the others leave it false, so a command that ignored
        // the field would fail on one side.
        EXPECT_EQ(command->GetImmediateFlag(), each.immediate);

        log->events.clear();
        Routine executing = command->Execute(execute);
        // The first step runs the command up to its first wait. Its result is kept because it
        // tells a finished routine (false) from one still waiting (true), which is compared with
        // waits below.
        const bool running = executing.Step();
        // The size is asserted before the entries are indexed. A failed assert leaves the whole
        // test, so the rows after it do not run.
        ASSERT_EQ(log->events.size(), each.atExecute.size());
        for (std::size_t i = 0; i < each.atExecute.size(); ++i)
            EXPECT_EQ(log->events[i].first, each.atExecute[i]);
        EXPECT_EQ(running, each.waits) << "the execute step waits for the screen's answer only where it has one";
        const Ptr<Object> sent = log->events.empty() ? nullptr : log->events.front().second;
        switch (each.parameter) {
        case Sends::Itself:
            // Compares identity, not content: the very command that was executed must arrive as
            // the parameter.
            EXPECT_EQ(sent.Get(), static_cast<Object*>(command.Get()));
            break;
        case Sends::Nothing:
            EXPECT_FALSE(sent);
            break;
        case Sends::Direction: {
            const Ptr<EpisodeEncountDirectionParam> direction = sent.As<EpisodeEncountDirectionParam>();
            ASSERT_TRUE(direction);
            EXPECT_EQ(direction->AnimationType, each.style);
            EXPECT_EQ(direction->CharaName, each.charaName);
            break;
        }
        case Sends::PostProcess: {
            const Ptr<EpisodeEncountDirectionPostProcessParam> post =
                sent.As<EpisodeEncountDirectionPostProcessParam>();
            ASSERT_TRUE(post && post->OnComplete);
            // Resumed once before the callback is fired. Without this, a routine that merely
            // pauses for one step and then ends would pass as one that waits for the callback.
            executing.StepIfReady();
            EXPECT_FALSE(executing.IsDone()) << "it waits for the display's end";
            post->OnComplete();
            executing.StepIfReady();
            EXPECT_TRUE(executing.IsDone()) << "the display's end ends it";
            break;
        }
        case Sends::NameDialog: {
            const Ptr<InputFieldDialogParameter> dialog = sent.As<InputFieldDialogParameter>();
            ASSERT_TRUE(dialog && dialog->onSubmitCallback);
            EXPECT_FALSE(dialog->enableCloseButton) << "the name input cannot be cancelled";
            executing.StepIfReady();
            EXPECT_FALSE(executing.IsDone()) << "it waits for the dialog to close";
            // Only the submit callback is fired, and that alone has to let the routine finish on
            // its next step.
            dialog->onSubmitCallback();
            executing.StepIfReady();
            EXPECT_TRUE(executing.IsDone()) << "the dialog's close ends it";
            break;
        }
        }

        // Emptied again so that events from the execute step are not counted for Complete. For the
        // hide title row, one FieldTitleHide is expected in each phase, not two in total.
        log->events.clear();
        command->Complete(execute);
        ASSERT_EQ(log->events.size(), each.atComplete.size());
        for (std::size_t i = 0; i < each.atComplete.size(); ++i)
            EXPECT_EQ(log->events[i].first, each.atComplete[i]);
        // Applies to the hide cut-in row, which sends BossCutinHide in both phases: during execute
        // its parameter carries a callback, here the same parameter type must arrive with the
        // callback unset.
        if (each.parameter == Sends::PostProcess && !log->events.empty()) {
            const auto post = log->events.front().second.As<EpisodeEncountDirectionPostProcessParam>();
            ASSERT_TRUE(post);
            EXPECT_FALSE(post->OnComplete) << "the complete step waits for nothing";
        }
    }
}

} // namespace
} // namespace Velk

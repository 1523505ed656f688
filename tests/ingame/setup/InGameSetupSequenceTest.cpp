#include "ingame/setup/InGameSetupSequence.h"

#include "data/maps/MapModel.h"
#include "data/party/UserPartyModel.h"
#include "engine/scene/SceneObject.h"
#include "ingame/flow/InGameStates.h"
#include "ingame/map/MapTransitionInfo.h"
#include "ingame/setup/InGameSetupPostProcesses.h"
#include "ingame/setup/InGameSetupProcesses.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

struct Journal final : Object {
    std::string text;
    int frame = 0;
};

/// Writes "<name" when it starts, waits `frames`, writes ">name" when it ends, and "~name" when torn down.
class Step final : public InGameSetupBase {
public:
    Step(Ptr<Journal> journal, std::string name, int frames)
        : m_Journal(std::move(journal)), m_Name(std::move(name)), m_Frames(frames) {}

    Routine Teardown(const std::vector<std::vector<Ptr<InGameSetupBase>>>&) override {
        m_Journal->text += "~" + m_Name;
        return {};
    }

private:
    Routine Process() override {
        m_Journal->text += "<" + m_Name;
        for (int frame = 0; frame < m_Frames; ++frame)
            co_await NextFrame();
        m_Journal->text += ">" + m_Name;
    }

    Ptr<Journal> m_Journal;
    std::string m_Name;
    int m_Frames;
};

struct InGameSetupSequenceTest : testing::Test {
    Ptr<InGameSetupSequence> Sequence(std::vector<std::vector<std::pair<const char*, int>>> stages) {
        const auto sequence = Make<InGameSetupSequence>();
        for (const auto& stage : stages) {
            InGameSetupSequence::Stage processes;
            for (const auto& [name, frames] : stage)
                processes.push_back(Make<Step>(journal, name, frames));
            sequence->AddProcesses(processes);
        }
        return sequence;
    }
    bool Run(const Ptr<InGameSetupSequence>& sequence, const Ptr<InGameSetupSequence>& previous = nullptr) {
        manager->StartRoutine(sequence->Process(manager, previous));
        return RunUntil([&] { return !sequence->Processing; });
    }
    std::string Take() { return std::exchange(journal->text, {}); }

    Ptr<Journal> journal = Make<Journal>();
    Handle<InGameManager> manager = SceneObject::Create("InGame")->AddComponent<InGameManager>();
};

TEST_F(InGameSetupSequenceTest, StartsAStageTogetherInOrderAndTheNextWhenAllHaveEnded) {
    const auto sequence = Sequence({{{"a", 3}, {"b", 1}}, {{"c", 0}}});
    EXPECT_TRUE(Run(sequence));
    EXPECT_EQ(Take(), "<a<b>b>a<c>c");
    EXPECT_TRUE(InGameSetupSequence::AllProcessCompleted(sequence->Stages()[0]));
    EXPECT_TRUE(InGameSetupSequence::AllProcessCompleted({}));
}

TEST_F(InGameSetupSequenceTest, TearsThePreviousDownOnceInOrderBeforeTheFirstStage) {
    const auto previous = Sequence({{{"p", 0}, {"q", 0}}, {{"r", 0}}});
    EXPECT_TRUE(Run(previous));
    Take();
    EXPECT_TRUE(Run(Sequence({{{"n", 0}}}), previous));
    EXPECT_EQ(Take(), "~p~q~r<n>n");
}

TEST_F(InGameSetupSequenceTest, WaitsWhileToldAndGoesOnOnceCleared) {
    const auto sequence = Sequence({{{"a", 0}}});
    sequence->Wait = true;
    manager->StartRoutine(sequence->Process(manager, nullptr));
    RunFrames(5);
    EXPECT_EQ(Take(), "");
    sequence->Wait = false;
    EXPECT_TRUE(RunUntil([&] { return !sequence->Processing; }));
    EXPECT_EQ(Take(), "<a>a");
}

TEST_F(InGameSetupSequenceTest, ThePlayStateFollowsTheCurrentSequence) {
    EXPECT_EQ(manager->PlayState(), InGamePlayState::None);
    EXPECT_EQ(manager->Mode(), InGameMode::Single);
    const auto sequence = Sequence({{{"a", 2}}});
    manager->StartRoutine(manager->Setup(sequence));
    EXPECT_EQ(manager->PlayState(), InGamePlayState::Loading);
    EXPECT_TRUE(RunUntil([&] { return !sequence->Processing; }));
    EXPECT_EQ(manager->PlayState(), InGamePlayState::Play);
}

/// The processes of the first stage and of the last, by their kinds.
std::vector<std::string> Kinds(const Ptr<InGameSetupSequence>& sequence) {
    std::vector<std::string> kinds;
    for (const auto& stage : sequence->Stages()) {
        std::string names;
        for (const Ptr<InGameSetupBase>& process : stage)
            names += std::string(names.empty() ? "" : " ") + process->GetTypeInfo().Name();
        kinds.push_back(names);
    }
    return kinds;
}

TEST(InGameSetupBuilders, BuildTheStagesOfEachKindOfQuestMap) {
    const auto field = InGameSetupSequence::CreateSingleFieldQuest(true, {});
    EXPECT_EQ(Kinds(field), (std::vector<std::string>{"InGameQuestAssetDownloadProcess InGameFieldSetupPreProcess "
                                                      "InGameResourceSetup InGameSinglePlayerSetup InGameQuestMapSetup",
                                                      "InGameQuestFieldSetupPostProcess"}));
    const auto entering = InGameSetupSequence::CreateSingleEnteringMap({});
    EXPECT_TRUE(entering->IsEnteringMap);
    EXPECT_EQ(Kinds(entering).back(), "InGameQuestEnteringMapSetupPostProcess");
    const auto nextLayout = InGameSetupSequence::CreateSingleDungeonQuestNextLayout(nullptr, true);
    EXPECT_EQ(Kinds(nextLayout).front(), "InGameDungeonSetupPreProcess InGameResourceSetup "
                                         "InGameSinglePlayerSetup InGameQuestMapSetup");
    const auto empty = InGameSetupSequence::CreateSingleEmptyMap();
    EXPECT_EQ(Kinds(empty).back(), "InGameMapSetupPostProcess");
}

TEST(InGameSetupBuilders, ATownPartyWithoutUnitsBuildsNone) {
    const auto party = Make<UserPartyModel>();
    EXPECT_FALSE(InGameSinglePlayerSetup::TownUnit(*party));
}

TEST(InGameSetupSounds, DefaultMusicStandsInForZero) {
    const auto map = Make<MapModel>();
    EXPECT_EQ(InGameSetupPostProcessBase::GetExploreBgmId(*map), 4);
    EXPECT_EQ(InGameSetupPostProcessBase::GetBossBgmId(*map), 13);
    map->BgmId = 21;
    map->BossBgmId = -1;
    map->Type = MapType::Dungeon;
    EXPECT_EQ(InGameSetupPostProcessBase::GetExploreBgmId(*map), 21);
    EXPECT_EQ(InGameSetupPostProcessBase::GetSoundSceneType(*map), SoundDef::SCENE_TYPE::Dungeon);
    map->Type = MapType::Town;
    EXPECT_EQ(InGameSetupPostProcessBase::GetSoundSceneType(*map), SoundDef::SCENE_TYPE::Forest);
}

} // namespace
} // namespace Velk

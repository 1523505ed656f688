/*
 * Builds a map by running ordered stages of set-up processes: those of one stage run together, and
 * the next stage starts once all have completed. The builders only assemble the stages; Process
 * then pauses the enemies, waits while Wait is set, tears down the previous sequence, runs the
 * stages and resumes the enemies. For the home, the later stages are appended when the server's
 * answer arrives, which then clears Wait. A process that throws never counts as completed, so its
 * sequence stops at that stage and an alert leads back to the title.
 */
#include "ingame/setup/InGameSetupSequence.h"

#include "actors/enemies/EnemyManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/Alert.h"
#include "data/account/MenuRecords.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/maps/MapModel.h"
#include "data/party/UserPartyModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "data/stages/QuestStageRecords.h"
#include "framework/logging/Log.h"
#include "ingame/dungeon/DungeonGenerateInfoData.h"
#include "ingame/dungeon/DungeonPerformances.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapTransitionInfo.h"
#include "ingame/quests/QuestManager.h"
#include "ingame/setup/InGameSetupPostProcesses.h"
#include "ingame/setup/InGameSetupProcesses.h"
#include "presentation/graphics/GraphicsManager.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(InGameQuestResultParam) {}
VELK_REGISTER(InGameSetupSequence) {}

namespace {

using Stage = InGameSetupSequence::Stage;
using UnitData = std::vector<Ptr<UnitAdditionalDataModel>>;

/// The quest whose field the prologue's young main character walks.
constexpr int32_t PROLOGUE_QUEST_ID = 900001109;

// Null when the user manager or its own user's record is missing; the player set-ups then receive
// a null party. It is read while a sequence is being filled, so selecting another party afterwards
// does not reach that sequence.
Ptr<UserPartyModel> CurrentParty() {
    return UserManager::IsValid() && UserManager::I()->My() ? UserManager::I()->My()->GetCurrentParty() : nullptr;
}

/// The prologue quest's field shows its young main character, built from the party's first unit; any other field
/// quest the party.
Ptr<InGameSetupBase> FieldQuestPlayerSetup(UnitData unitAdditionalData) {
    // The order of the checks matters: each manager and the quest stage are tested before the next
    // operand uses them.
    const bool prologueQuest = GameManager::IsValid() && GameManager::I()->IsPrologue() && QuestManager::IsValid() &&
                               QuestManager::I()->QuestStage() &&
                               QuestManager::I()->QuestStage()->QuestId == PROLOGUE_QUEST_ID;
    const Ptr<UserPartyModel> party = CurrentParty();
    // Without a party even the prologue quest takes the ordinary set-up, since there is no unit 1
    // to build from. On the prologue path the additional unit data goes unused.
    if (prologueQuest && party)
        return Make<InGameSinglePlayerRirurAzadSetup>(party->GetPartyUnitByNo(1));
    return Make<InGameSinglePlayerSetup>(party, false, std::move(unitAdditionalData));
}

/// The home's server data fills in the rest of its sequence.
class HomeSequenceCompletion final : public Object {
public:
    HomeSequenceCompletion(Weak<InGameSetupSequence> sequence, bool playBgm)
        : m_Sequence(std::move(sequence)), m_PlayBgm(playBgm) {}

    void OnFarmTop(const Ptr<FarmTopResponse>& response) {
        // The sequence may have been dropped while the request was under way. Pinning it keeps it
        // alive until this method returns.
        const Ptr<InGameSetupSequence> sequence = m_Sequence.Pin();
        if (!sequence)
            return;
        const Ptr<MapGenerateInfoModel> info = response->MapGenerateInfo;
        // Wait stays set on this path, so the runner never reaches the previous map's teardown and
        // no stage runs before the title takes over.
        if (!info) {
            Nivora::Logging::Log::Error("The home's answer has no map");
            GameManager::BackToTitleWithErrorMessage();
            return;
        }
        // The map set-up and its post-process are handed only the info, so the home's own data has
        // to travel inside it.
        info->HomeDataSet = response->HomeDataSet;
        info->UserFarmAssignDataSet = response->UserFarmAssignDataSet;
        if (response->MenuTop)
            Database::I().SetMenuTopModel(response->MenuTop);
        if (MapManager::IsValid()) {
            MapManager::I()->SetIsShouldShowMapName(false);
            MapManager::I()->SetHasLoginBonus(response->HasLoginBonus);
            MapManager::I()->SetOperationDialogs({response->Dialogs.begin(), response->Dialogs.end()});
        }
        const std::vector<TutorialType> tutorials(response->TutorialTypes.begin(), response->TutorialTypes.end());
        const std::vector<Ptr<UserGameContentFlagModel>> flags(response->UserGameContentFlags.begin(),
                                                               response->UserGameContentFlags.end());
        // One flag of this type is enough to turn the music off for the map's post-process: with
        // m_PlayBgm true and one such flag, it receives false. Null entries are skipped.
        const bool stampFirst = std::ranges::any_of(flags, [](const Ptr<UserGameContentFlagModel>& flag) {
            return flag && flag->Type == GameContentFlagType::RankQuestStampPerformance;
        });
        // With the request that CreateSingleHome queued as stage one, these become stages two to
        // four. The two post-processes have stages of their own because each has to wait for
        // everything before it.
        sequence->AddProcesses({Make<InGameFieldSetupPreProcess>(),
                                Make<InGameSinglePlayerSetup>(CurrentParty(), true, UnitData{}),
                                Make<InGameMapSetup>(info, nullptr, true)});
        sequence->AddProcesses({Make<InGameMapSetupPostProcess>(info, m_PlayBgm && !stampFirst, tutorials)});
        sequence->AddProcesses({Make<InGameHomeSetupPostProcess>(tutorials, flags)});
        // Cleared last. The runner goes straight on to the teardown, which shows the previous
        // map's processes a copy of these stages, so the list must be complete by then.
        sequence->Wait = false;
    }

private:
    // Weak, so that a pending answer does not keep an abandoned sequence alive through this
    // object.
    Weak<InGameSetupSequence> m_Sequence;
    bool m_PlayBgm;
};

} // namespace

void InGameSetupSequence::AddProcesses(Stage setupProcesses) {
    m_SetupProcesses.push_back(std::move(setupProcesses));
}

// Each entry is dereferenced, so a stage must not contain null.
bool InGameSetupSequence::AllProcessCompleted(const Stage& setups) {
    return std::ranges::all_of(setups, [](const Ptr<InGameSetupBase>& setup) { return setup->Completed(); });
}

Routine InGameSetupSequence::Process(Handle<InGameManager> manager, Ptr<InGameSetupSequence> prevSetup) {
    return ProcessSequencialSetup(std::move(manager), std::move(prevSetup));
}

Routine InGameSetupSequence::ProcessSequencialSetup(Handle<InGameManager> manager, Ptr<InGameSetupSequence> prevSetup) {
    // The pause comes before the wait and the teardown, so enemies stay still during the whole
    // change of maps. It is lifted only after the last stage; a sequence stuck at a failed process
    // leaves it in place.
    if (EnemyManager::IsValid()) {
        EnemyManager::I()->Pause();
        EnemyManager::I()->IsPauseForInGameSetup = true;
    }
    if (QuestManager::IsValid())
        QuestManager::I()->RegisterEnemyCreateEvent();
    // Only the home's sequence sets this here; the other builders leave it false and pass straight
    // through.
    while (Wait)
        co_await NextFrame();
    if (prevSetup)
        co_await prevSetup->Teardown(this);
    // The size is read again on every turn and no iterator is kept across the co_await, so a stage
    // appended during the run is still reached.
    for (std::size_t index = 0; index < m_SetupProcesses.size(); ++index)
        co_await ProcessParallelSetup(manager, m_SetupProcesses[index]);
    if (GraphicsManager::IsValid())
        GraphicsManager::I()->CompileShaders();
    if (EnemyManager::IsValid()) {
        EnemyManager::I()->IsPauseForInGameSetup = false;
        EnemyManager::I()->Resume();
    }
    // Set last, so whoever sees it false finds the shaders requested and the enemies resumed.
    Processing = false;
}

// The stage is taken by value: the coroutine's own copy keeps the processes alive and stays valid
// even if the sequence's list grows in the meantime.
Routine InGameSetupSequence::ProcessParallelSetup(Handle<InGameManager> manager, Stage setups) {
    for (const Ptr<InGameSetupBase>& setup : setups)
        manager->StartRoutine(setup->Execute());
    // Checked before the first wait, so an empty stage costs no frame. A process that failed keeps
    // this loop waiting.
    while (!AllProcessCompleted(setups))
        co_await NextFrame();
}

Routine InGameSetupSequence::Teardown(Ptr<InGameSetupSequence> nextSetupSequence) {
    // A copy held in this coroutine's frame. The teardowns receive it by reference and may be
    // suspended, so it has to outlive each co_await below.
    const std::vector<Stage> next = nextSetupSequence ? nextSetupSequence->m_SetupProcesses : std::vector<Stage>{};
    for (const Stage& stage : m_SetupProcesses)
        for (const Ptr<InGameSetupBase>& setup : stage)
            if (Routine teardown = setup->Teardown(next))
                co_await teardown;
}

// Builders

bool InGameSetupSequence::IsEnteringAcrossDue(const MapTransitionInfo& info) {
    // All three must hold: a required crossing with a known quest stage is due the first time, and
    // no longer once that quest's performance counts as played.
    return info.IsRequiredEnteringAcross && info.QuestStage &&
           !DungeonEnteringPerformance::IsPlayedEnteringPerformance(info.QuestStage->QuestId);
}

Ptr<InGameSetupSequence> InGameSetupSequence::CreateSingleHome(bool playBgm) {
    const auto sequence = Make<InGameSetupSequence>(InGameMode::Single);
    // Set before the request goes out, so the runner cannot pass the request stage while the rest
    // of the list is still missing.
    sequence->Wait = true;
    const auto request = Make<InGameSetupApiRequestOf<FarmTopApi>>(Make<FarmTopApi>());
    sequence->AddProcesses({request});
    const auto completion = Make<HomeSequenceCompletion>(sequence, playBgm);
    const auto answer = request->Send();
    // The lambda holds the completion, which refers to the sequence only weakly, so the observer
    // keeps the first alive without holding on to the second.
    answer->ObserveSuccess(Action<Ptr<FarmTopResponse>>(
        completion, [completion](const Ptr<FarmTopResponse>& response) { completion->OnFarmTop(response); }));
    // The request layer has retried and shown its dialogs; a request that fails for good leads to the title rather
    // than leave the player on the loading display.
    answer->ObserveFail(Action<Error>(completion, [](const Error&) { GameManager::BackToTitleWithErrorMessage(); }));
    return sequence;
}

Ptr<InGameSetupSequence> InGameSetupSequence::CreateSingleFieldQuest(bool playBGM, UnitData unitAdditionalData) {
    const auto sequence = Make<InGameSetupSequence>(InGameMode::Single);
    sequence->AddProcesses({Make<InGameQuestAssetDownloadProcess>(), Make<InGameFieldSetupPreProcess>(),
                            Make<InGameResourceSetup>(false), FieldQuestPlayerSetup(std::move(unitAdditionalData)),
                            Make<InGameQuestMapSetup>()});
    // A stage of its own, so that it starts only when the download, the party and the map are all
    // done.
    sequence->AddProcesses({Make<InGameQuestFieldSetupPostProcess>(playBGM)});
    return sequence;
}

Ptr<InGameSetupSequence> InGameSetupSequence::CreateSingleEnteringMap(UnitData unitAdditionalData) {
    const auto sequence = Make<InGameSetupSequence>(InGameMode::Single);
    sequence->IsEnteringMap = true;
    sequence->AddProcesses({Make<InGameQuestAssetDownloadProcess>(), Make<InGameDungeonSetupPreProcess>(),
                            Make<InGameResourceSetup>(false),
                            Make<InGameSinglePlayerSetup>(CurrentParty(), false, std::move(unitAdditionalData)),
                            Make<InGameQuestSimpleMapSetup>()});
    sequence->AddProcesses({Make<InGameQuestEnteringMapSetupPostProcess>(true)});
    return sequence;
}

Ptr<InGameSetupSequence> InGameSetupSequence::CreateSingleDungeonQuest(bool playBGM, UnitData unitAdditionalData) {
    const auto sequence = Make<InGameSetupSequence>(InGameMode::Single);
    sequence->AddProcesses({Make<InGameQuestAssetDownloadProcess>(), Make<InGameDungeonSetupPreProcess>(),
                            Make<InGameResourceSetup>(false),
                            Make<InGameSinglePlayerSetup>(CurrentParty(), false, std::move(unitAdditionalData)),
                            Make<InGameQuestMapSetup>()});
    sequence->AddProcesses({Make<InGameQuestDungeonSetupPostProcess>(playBGM)});
    return sequence;
}

Ptr<InGameSetupSequence> InGameSetupSequence::CreateSingleDungeonQuestNextLayout(
    Ptr<DungeonGenerateInfoData> nextLayoutInfo, bool playBGM) {
    const auto sequence = Make<InGameSetupSequence>(InGameMode::Single);
    // A copy, so moving it into the player set-up leaves the layout's own list intact for the map
    // set-up. Without layout info the list is empty and the map set-up gets null.
    UnitData unitData = nextLayoutInfo ? nextLayoutInfo->UnitAdditionalDataList : UnitData{};
    sequence->AddProcesses({Make<InGameDungeonSetupPreProcess>(), Make<InGameResourceSetup>(false),
                            Make<InGameSinglePlayerSetup>(CurrentParty(), false, std::move(unitData)),
                            Make<InGameQuestMapSetup>(nextLayoutInfo)});
    sequence->AddProcesses({Make<InGameQuestDungeonSetupPostProcess>(playBGM)});
    return sequence;
}

Ptr<InGameSetupSequence> InGameSetupSequence::CreateSingleEmptyMap() {
    const auto sequence = Make<InGameSetupSequence>(InGameMode::Single);
    // The town flag is true here, so a single unit appears on foot although this is no town.
    sequence->AddProcesses({Make<InGameQuestAssetDownloadProcess>(), Make<InGameFieldSetupPreProcess>(),
                            Make<InGameSinglePlayerSetup>(CurrentParty(), true, UnitData{}),
                            Make<InGameEmptyMapSetup>()});
    // This info builds no map; it only carries the stage's music to the post-process. Without a
    // quest stage the music id keeps its default.
    const auto info = Make<MapGenerateInfoModel>();
    info->Map = Make<MapModel>();
    if (QuestManager::IsValid())
        if (const Ptr<QuestStageModel> stage = QuestManager::I()->QuestStage())
            info->Map->BgmId = stage->BgmId;
    sequence->AddProcesses({Make<InGameMapSetupPostProcess>(info, true, std::vector<TutorialType>{})});
    return sequence;
}

// Processes

Routine InGameSetupBase::Execute() {
    // A process that raises would leave its stage waiting for ever under the UI lock: the player is told and
    // sent back to the title instead.
    bool failed = false;
    try {
        // Awaited inside the try, so an error raised after the process has been suspended is
        // caught as well.
        co_await Process();
    } catch (const std::exception& error) {
        Nivora::Logging::Log::Error("In-game set-up process failed: {0}", error.what());
        failed = true;
    }
    if (failed) {
        // The stack is in the middle of play's transition, under which a dialog screen would wait for ever: the
        // system's alert shows at once.
        Alert::Builder()
            .Title(TextHolder::ErrorTxt(TextIdError::ErrorTitle))
            .Message(TextHolder::ErrorTxt(TextIdError::ErrorGoToTitle))
            .ContinueText(TextHolder::ButtonTxt(TextIdButton::OK))
            .OnContinue(&GameManager::BackToTitle)
            .DontShowCancelButton()
            .Show();
        co_return;
    }
    m_Completed = true;
}

// Polls once per frame. After a failure the flag stays unset, so this does not end.
Routine InGameSetupBase::WaitForCompletion() {
    while (!m_Completed)
        co_await NextFrame();
}

Routine InGameSetupBase::Teardown(const std::vector<std::vector<Ptr<InGameSetupBase>>>&) {
    return {};
}

} // namespace Velk

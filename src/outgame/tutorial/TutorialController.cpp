/*
 * Walks the list of pending tutorials and runs them one at a time. A start waits for the scene
 * stack to settle, takes the first type that has an entry and can start on the current screen, and
 * opens either a dialog or a guided tutorial. When that ends, EndStep removes the type, reports it
 * to the server if needed and starts the walk again, until nothing can start and the callback
 * hears false. A quest's own tutorial uses the same runner but ends without that next walk. The
 * start, dialog and quest flags keep these asynchronous paths apart.
 */
#include "outgame/tutorial/TutorialController.h"

#include "actors/enemies/EnemyManager.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "combat/bullets/BulletManager.h"
#include "data/registry/Database.h"
#include "engine/core/format/Format.h"
#include "ingame/map/MapManager.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/tutorial/TutorialApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/tutorial/UITutorial.h"

#include <bitset>

namespace Velk {
namespace {

/// The gamepad home screen, by its name: it may start the free-walk tutorial as the touch one does.
constexpr const char* HOME_TOP_GAMEPAD_SCENE = "Velk.HomeTopGamePadScene";
/// The breeder mission list, by its name: the claiming tutorial begins there.
constexpr const char* BREEDER_MISSION_SCENE = "Velk.BreederMissionScene";
// The type that uses this set has no case in EntryOf, so the quest routine picks the set and adds
// the gamepad suffix itself.
constexpr const char* RETURN_FREE_WALK_QUEST = "TutorialHighlightSet_ReturnFreeWalkQuest";
constexpr const char* UNLOCK_GENERATION_BREEDING = "TutorialHighlightSet_UnlockGenerationBreeding_{0}";

// Without a scene manager the stack counts as idle, so a waiting start goes on instead of waiting
// for a manager to appear.
bool IsSceneStackBusy() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    return scenes && scenes->IsBusy();
}

Handle<HomeController> Home() {
    return MapManager::IsValid() ? MapManager::I()->GetHomeController() : nullptr;
}

Handle<Transform> SceneUIRoot() {
    return UIManager::IsValid() ? UIManager::I()->SceneUIRoot() : nullptr;
}

// Empty when there is no manager or no top scene. That equals none of the names compared in
// CanStartNow, so types tied to a screen stay pending.
std::string TopSceneName() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    const Handle<SceneManagement::GameScene> top = scenes ? scenes->PeekScene() : nullptr;
    return top ? top->GetTypeInfo().FullName() : std::string();
}

/// The types that have an entry, by number, as EntryOf gives them: every start asks it of each pending type.
class TypesWithEntry {
public:
    // Built on the first call and kept from then on. EntryOf depends on nothing but the type, so
    // the table cannot go stale, and asking it avoids building the entry's string for each type
    // passed over.
    static const TypesWithEntry& Get() {
        static const TypesWithEntry types;
        return types;
    }

    bool Has(TutorialType type) const {
        // A number of 128 or more has no bit in the table and is answered by EntryOf directly, so
        // a larger enum value costs time but still gets the right answer.
        const auto index = static_cast<std::size_t>(type);
        return index < BOUND ? m_Types[index] : TutorialController::EntryOf(type).has_value();
    }

private:
    static constexpr std::size_t BOUND = 128;

    TypesWithEntry() {
        // The bound check matters because bitset::set throws for a position past its end.
        for (const TutorialType each : EnumValues<TutorialType>())
            if (static_cast<std::size_t>(each) < BOUND)
                m_Types.set(static_cast<std::size_t>(each), TutorialController::EntryOf(each).has_value());
    }

    std::bitset<BOUND> m_Types;
};

} // namespace

// Types that reach the default have no entry: the walk steps over them and they stay pending until
// a screen ends them. The names must match the data sets exactly, since a set that loads no
// sequence makes the walk drop its type.
std::optional<TutorialController::TutorialEntry> TutorialController::EntryOf(TutorialType type) {
    using enum TutorialType;
    switch (type) {
    case FarmBreed:
        return TutorialEntry{"TutorialHighlightSet_Breed", true};
    case QuestAcceptance:
        return TutorialEntry{"QuestFirstAcceptance", true};
    case FreeWalkQuest:
        return TutorialEntry{"TutorialHighlightSet_Departure_FreeWalk_Quest", true};
    case FarmRelease:
        return TutorialEntry{"TutorialHighlightSet_FarmRelease", true};
    case PassiveSkillTraining:
        return TutorialEntry{"TutorialHighlightSet_PassiveSkillTraining", true};
    case PassiveSkillGacha:
        return TutorialEntry{"TutorialHighlightSet_ChangeAbility", true};
    // The grade fills the placeholder, so grade 3 gives
    // "TutorialHighlightSet_UnlockGenerationBreeding_3".
    case MountMonsterGrade3:
        return TutorialEntry{Format(UNLOCK_GENERATION_BREEDING, 3), false};
    case MountMonsterGrade4:
        return TutorialEntry{Format(UNLOCK_GENERATION_BREEDING, 4), false};
    case ItemCreate:
        return TutorialEntry{"ItemRecipe_Tutorial", false};
    case CharacterJoin:
        return TutorialEntry{"TutorialHighlightSet_CharacterJoin", false};
    case MountMonsterPartyEdit:
        return TutorialEntry{"TutorialHighlightSet_MountMonsterPartyEdit", true};
    case BreederMission:
        return TutorialEntry{"TutorialHighlightSet_BreederMission", true};
    case CharacterShop:
        return TutorialEntry{"TutorialHighlightSet_Scout", true};
    case AfterQuestAcceptance:
        return TutorialEntry{"QuestAcceptance", true};
    case BreedingSearch:
        return TutorialEntry{"TutorialHighlightSet_BreedingSearch", false};
    case PassiveSkillTrainingAutoComplete:
        return TutorialEntry{"TutorialHighlightSet_AutoPassiveSkillTraining", false};
    case MountMonsterIndexLockedQuest:
        return TutorialEntry{"TutorialHighlightSet_MonsterIndex", false};
    case CharacterJoin2:
        return TutorialEntry{"TutorialHighlightSet_CharacterJoin2", false};
    case CharacterJoin3:
        return TutorialEntry{"TutorialHighlightSet_CharacterJoin3", false};
    case BreederMissionRecive:
        return TutorialEntry{"TutorialHighlightSet_BreederMissionReceive", true};
    case BreederMissionReciveComplete:
        return TutorialEntry{"TutorialHighlightSet_BreederMissionReceiveComplete", false};
    case BreedDivirav:
        return TutorialEntry{"TutorialHighlightSet_BreedDivirav", false};
    case Ending:
        return TutorialEntry{"TutorialHighlightSet_Ending", false};
    case EndRoll:
        return TutorialEntry{"TutorialHighlightSet_EndRoll", false};
    // This name is a dialog asset, not a highlight data set. The start routine must branch on the
    // type before it reaches StartUITutorial, which could not load it as a sequence.
    case DLCItemDrop:
        return TutorialEntry{DLC_ITEM_DROP_DIALOG, false};
    case DLCNormalQuestClear:
        return TutorialEntry{"TutorialHighlightSet_Dlcv01End", false};
    default:
        return std::nullopt;
    }
}

// The types named here are only taken off the local list when EndStep ends them. EndTutorial does
// not ask this and sends whatever type it is given.
bool TutorialController::SendsCompletion(TutorialType type) {
    using enum TutorialType;
    return type != FreeWalkQuest && type != EndFreeWalkQuest && type != BreederMissionRecive && type != EndRoll;
}

// Queries

TutorialType TutorialController::NextTutorialType() const {
    return m_TutorialTypeList.empty() ? TutorialType{} : m_TutorialTypeList.front();
}

// The start flag covers the time between StartTutorial and the moment its routine wakes, when
// neither a tutorial nor a dialog exists yet to show that one is coming.
bool TutorialController::CanStartTutorial() const {
    return !m_TutorialTypeList.empty() && !m_UITutorial && !m_IsShowTutorialDialog && !m_IsStartTutorial;
}

bool TutorialController::HasTutorial(const std::vector<TutorialType>& types) const {
    return std::ranges::any_of(types, [this](TutorialType type) {
        return std::ranges::find(m_TutorialTypeList, type) != m_TutorialTypeList.end();
    });
}

bool TutorialController::IsActiveAnyTutorialType(const std::vector<TutorialType>& types) const {
    return m_UITutorial && std::ranges::find(types, m_CurrentTutorialType) != types.end();
}

bool TutorialController::IsActiveTutorial(const std::vector<std::string>& tutorialNames) const {
    return m_UITutorial &&
           std::ranges::any_of(tutorialNames, [this](const std::string& name) { return m_UITutorial->IsActive(name); });
}

bool TutorialController::CurrentStepIs(UITutorialStep step) const {
    return m_UITutorial && m_UITutorial->CurrentStep() == step;
}

bool TutorialController::CurrentWaitStepIs(UITutorialStep step) const {
    return m_UITutorial && !m_UITutorial->IsShowTutorialStep() && m_UITutorial->CurrentWaitStep() == step;
}

// Commands

void TutorialController::SetTutorialTypes(std::vector<TutorialType> types) {
    m_TutorialTypeList = std::move(types);
}

void TutorialController::SetHomeToFarmTutorialEpisode(std::optional<std::string> episodeAssetName, int32_t farmIndex) {
    m_HomeToFarmEpisodeAssetName = std::move(episodeAssetName);
    m_HomeToFarmTargetFarmIndex = farmIndex;
}

void TutorialController::StartTutorial(Action<bool> onComplete, bool isStandaloneWin, Action<> onStart) {
    // Set before the routine is launched, so CanStartTutorial already says no while the routine
    // waits for the scene stack.
    m_IsStartTutorial = true;
    if (GameManager::IsValid())
        GameManager::I()->StartRoutine(
            StartTutorialRoutine(std::move(onComplete), isStandaloneWin, std::move(onStart)));
}

// A false answer only passes the type over in this walk. It keeps its place in the list and is
// asked again at the next start.
bool TutorialController::CanStartNow(TutorialType type, bool isStandaloneWin) const {
    using enum TutorialType;
    switch (type) {
    case FreeWalkQuest: {
        const std::string top = TopSceneName();
        return top == TypeOf<HomeTopScene>().FullName() || (isStandaloneWin && top == HOME_TOP_GAMEPAD_SCENE);
    }
    // The claiming tutorial's guide stands on the mission list and waits there for a claim. Started anywhere else it
    // would wait unseen, holding the screen below it (at home, its start and Escape), until the player happened to
    // open the list; so it starts only there, when the list opens or when the tutorial before it ends there.
    case BreederMissionRecive:
        return TopSceneName() == BREEDER_MISSION_SCENE;
    // The dialog after the first claim follows the claim's own tutorial, not the other way about.
    case BreederMissionReciveComplete:
        return !HasTutorial(BreederMissionRecive);
    default:
        return true;
    }
}

Routine TutorialController::StartTutorialRoutine(Action<bool> onComplete, bool isStandaloneWin, Action<> onStart) {
    co_await WaitWhile([] { return IsSceneStackBusy(); });
    // Cleared before the walk, not after it: a tutorial that ends within its first step calls
    // StartTutorial again from inside the loop, and a later clear would wipe out that new start's
    // mark.
    m_IsStartTutorial = false;
    const TypesWithEntry& withEntry = TypesWithEntry::Get();
    // The index moves only when a type is passed over. A type whose data set is missing is erased,
    // which brings the next one to the same index. With A lacking an entry, B lacking its data and
    // C ready, the index goes from 0 to 1, B is erased, and C is then found at 1.
    for (std::size_t index = 0; index < m_TutorialTypeList.size();) {
        const TutorialType type = m_TutorialTypeList[index];
        if (!withEntry.Has(type) || !CanStartNow(type, isStandaloneWin)) {
            ++index;
            continue;
        }
        const std::optional<TutorialEntry> entry = EntryOf(type);
        if (type == TutorialType::DLCItemDrop) {
            OpenTutorialDialog(onComplete, isStandaloneWin);
            co_return;
        }
        m_IsPausing = false;
        // Stored before the start because OnEndInGameTutorial reads it, possibly while
        // StartUITutorial is still running.
        onTutorialComplete = onComplete;
        // Both conditions are needed. On the standalone build FarmBreed becomes
        // "TutorialHighlightSet_Breed_GP", while ItemCreate, which has no gamepad twin, stays
        // "ItemRecipe_Tutorial".
        const bool isGamePad = isStandaloneWin && entry->HasGamePadVariant;
        if (StartUITutorial(type, entry->DataSetName + (isGamePad ? std::string(GAMEPAD_TUTORIAL_SUFFIX) : ""))) {
            onStart();
            co_return;
        }
        // The type ended here alone: the walk goes on from the same place.
    }
    // Reached when the walk passes the end of the list with nothing started. Since EndStep hands
    // the same callback to the next start, this is also how a chain of finished tutorials reports
    // its end.
    onComplete(false);
}

void TutorialController::OpenTutorialDialog(const Action<bool>& onComplete, bool isStandaloneWin) {
    // A dialog sets no m_UITutorial, so this flag alone tells CanStartTutorial that one is open.
    m_IsShowTutorialDialog = true;
    const auto param = Make<InGameTutorialDialogScene::SceneParam>();
    param->assetName = DLC_ITEM_DROP_DIALOG;
    // Closing the dialog goes through the same EndStep as a guided tutorial, so the completion is
    // sent and the next pending type gets its turn.
    param->onFinish = {this, [this, onComplete, isStandaloneWin] {
                           m_IsShowTutorialDialog = false;
                           EndStep(TutorialType::DLCItemDrop, onComplete, isStandaloneWin);
                       }};
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(std::string("OPEN_TUTORIAL_DIALOG"), Value(param));
}

bool TutorialController::StartUITutorial(TutorialType type, const std::string& dataSetName) {
    const auto tutorial = Make<UITutorial>(type);
    tutorial->Initialize(dataSetName);
    // A missing set removes the type from the local list without telling the server. The removal
    // is required: the caller's loop does not advance its index after a false result and would
    // otherwise try the same type forever.
    if (!tutorial->HasSequence()) {
        VELK_LOG_ERROR(VelkLog::UI(), "The tutorial data set {0} of type {1} is missing: the tutorial is skipped",
                       dataSetName, EnumName(type));
        tutorial->Dispose();
        RemoveFirst(type);
        return false;
    }
    // All that hears the end is in place before the first step, which may end the tutorial at once.
    m_UITutorial = tutorial;
    m_CurrentTutorialType = type;
    tutorial->onEndTutorial.Add(this, &TutorialController::OnEndInGameTutorial);
    tutorial->StartCurrentStep(SceneUIRoot());
    return true;
}

void TutorialController::OnEndInGameTutorial() {
    // The member is emptied first, so a repeated call returns at once and the start made by
    // EndStep finds no tutorial running. The local pointer keeps the object alive through Remove
    // and Dispose.
    const Ptr<UITutorial> tutorial = std::exchange(m_UITutorial, nullptr);
    if (!tutorial)
        return;
    tutorial->onEndTutorial.Remove(this, &TutorialController::OnEndInGameTutorial);
    tutorial->Dispose();
    // The type is passed by value, which matters because EndStep resets m_CurrentTutorialType
    // before it decides whether to send the completion.
    EndStep(m_CurrentTutorialType, onTutorialComplete, GameManager::IsStandaloneWin());
    // The pad is set up again for the top scene only if it is still in its tutorial state; a pad
    // that has already moved to another state is left as it is.
    if (GameManager::IsStandaloneWin())
        if (const Ptr<UIPadInputController> pad = UIPadInputController::Find();
            pad && pad->GetUIPadInput() && pad->GetUIPadInput()->CurrentState() == UIPadInput::State::InTutorial)
            if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
                if (const Handle<AppGameScene> top = scenes->PeekScene().As<AppGameScene>())
                    pad->InitalizeUIPadInput(*top, Inactive::Include);
    // Sent after EndStep, so a screen that reacts by asking about pending types no longer finds
    // the one that ended.
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(std::string(ON_TUTORIAL_END));
}

// Erases one occurrence, so a type listed twice stays pending once more. A type not in the list,
// as a quest tutorial's may be, changes nothing.
void TutorialController::RemoveFirst(TutorialType type) {
    if (const auto found = std::ranges::find(m_TutorialTypeList, type); found != m_TutorialTypeList.end())
        m_TutorialTypeList.erase(found);
}

void TutorialController::EndStep(TutorialType type, Action<bool> onComplete, bool isStandaloneWin) {
    RemoveFirst(type);
    m_CurrentTutorialType = TutorialType{};
    if (SendsCompletion(type))
        SendCompletion(type, {}, true);
    // Reading the mark also clears it, so it stops the chain for this one tutorial only. The
    // completion callback is not called on this path.
    if (std::exchange(m_IsQuestUITutorial, false))
        return;
    StartTutorial(std::move(onComplete), isStandaloneWin);
}

// For a screen that ran the tutorial itself: no next tutorial is started here, and the response is
// handled without the steps reserved for EndStep.
void TutorialController::EndTutorial(TutorialType type, Action<> onComplete) {
    RemoveFirst(type);
    SendCompletion(type, std::move(onComplete), false);
}

void TutorialController::SendCompletion(TutorialType type, Action<> onComplete, bool isFromEndStep) {
    // Without a network manager nothing is sent and onComplete does not run.
    if (!NetworkManager::IsValid())
        return;
    const auto api = Make<TutorialCompleteApi>();
    api->Param->TutorialTypes = {type};
    NetworkManager::I()
        ->Request(api, false)
        ->ObserveSuccess(Action<Ptr<TutorialCompleteResponse>>(
            this, [type, onComplete, isFromEndStep](const Ptr<TutorialCompleteResponse>& response) {
                // Runs ahead of the null check, so the caller hears of the success even when the
                // response carries no body.
                onComplete();
                if (!response)
                    return;
                if (isFromEndStep && !response->UserFlags.empty())
                    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
                        scenes->Dispatch(std::string(UPDATE_USER_FLAG));
                // A grade of 0 means there is nothing to update.
                if (response->MaxBreedingGrade != 0)
                    if (const Handle<HomeController> home = Home())
                        home->UpdateMaxBreedingGrade(response->MaxBreedingGrade);
                if (response->UserPartyDataSet)
                    Database::I().UpdatePlayerActionDataSet(response->UserPartyDataSet->CurrentPartyActionDataSet);
                // New home motions are taken only when the breeding tutorial ended through
                // EndStep. They are handed over before the NPC refresh is requested, so the
                // refresh can use them.
                if (isFromEndStep && type == TutorialType::FarmBreed && !response->HomeMotions.empty())
                    if (const Handle<HomeController> home = Home()) {
                        home->UpdateHomeMotions({response->HomeMotions.begin(), response->HomeMotions.end()});
                        home->RequestRefreshNPC();
                    }
            }));
}

// The quest's own tutorial

void TutorialController::StartQuestUITutorial(TutorialType type) {
    // A request made while another start is waiting or a tutorial runs is dropped, not queued.
    if (m_IsStartTutorial || m_UITutorial || !GameManager::IsValid())
        return;
    m_IsStartTutorial = true;
    GameManager::I()->StartRoutine(StartQuestUITutorialRoutine(type));
}

Routine TutorialController::StartQuestUITutorialRoutine(TutorialType type) {
    co_await WaitUntil([] { return QuestManager::IsValid() && QuestManager::I()->IsReadyInGameUI(); });
    m_IsStartTutorial = false;
    // Other types do no more than wait for the quest UI and release the start flag.
    if (type != TutorialType::EndFreeWalkQuest)
        co_return;
    // Bullets and enemies are cleared from the field before the guide appears over it.
    if (BulletManager::IsValid())
        BulletManager::I()->ReleaseAll(false);
    if (EnemyManager::IsValid())
        EnemyManager::I()->VanishAll(true, true);
    // Set before the start, because a tutorial that ends in its first step reaches EndStep, which
    // reads the mark, before StartUITutorial returns.
    m_IsQuestUITutorial = true;
    m_IsPausing = false;
    const std::string name = std::string(RETURN_FREE_WALK_QUEST) +
                             (GameManager::IsStandaloneWin() ? std::string(GAMEPAD_TUTORIAL_SUFFIX) : "");
    // With no tutorial started, no EndStep will clear the mark. Left set, it would stop the chain
    // after the next ordinary tutorial.
    if (!StartUITutorial(type, name))
        m_IsQuestUITutorial = false;
}

} // namespace Velk

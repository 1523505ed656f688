/*
 * Runs the popup from its opening to the jump out of it. StartImpl takes the trigger from the
 * parameter, gathers the player's usable parents once and gives both to the view model, whose
 * callbacks lead back here. A quest click passes the quest to the scene manager as an event. A
 * breeding click picks a pair from the gathered parents, locks input, fades out and only then
 * dispatches the pair; if the dispatch is not taken, the fade and the lock are undone.
 */
#include "outgame/breeding/obtaininfo/GetMountMonsterInfoPopupScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/quests/TriggerRecords.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "outgame/breeding/obtaininfo/GetMountMonsterInfoViewModels.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "outgame/home/HomeTopScene.h"

namespace Velk {
namespace {

// A null entry or one without a monster gives 0, so callers can compare species without null
// checks of their own.
int64_t SpeciesOf(const Ptr<MountMonsterQuestDropModel>& entry) {
    return entry && entry->MountMonster ? entry->MountMonster->MountMonsterId : 0;
}

/// The first owned monster of the species and gender, or none.
Ptr<UserMountMonsterModel> FirstOf(std::span<const Ptr<UserMountMonsterModel>> owned, int64_t species, Gender gender) {
    // With several matches the earliest in the span wins, so the order kept by OwnedParents
    // decides which individual is bred.
    const auto found = std::ranges::find_if(owned, [&](const Ptr<UserMountMonsterModel>& monster) {
        return monster && monster->MountMonsterId == species && monster->Gender == gender;
    });
    return found == owned.end() ? nullptr : *found;
}

} // namespace

VELK_REGISTER(GetMountMonsterInfoPopupParameter) {}
VELK_REGISTER(GetMountMonsterInfoPopupScene) {}

std::vector<Ptr<UserMountMonsterModel>> GetMountMonsterInfoPopupScene::OwnedParents(
    const TriggerParamMountMonsterObtainModel& trigger) {
    const std::string me = UserManager::GetMyUserId();
    std::vector<Ptr<UserMountMonsterModel>> owned;
    for (const Ptr<UserMountMonsterModel>& monster : Database::I().UserMountMonsters()) {
        if (monster->Status != MonsterStatus::Normal || std::string_view(monster->UserId) != me)
            continue;
        // any_of only asks whether some entry names the species, so a species listed twice still
        // adds the monster once.
        if (std::ranges::any_of(trigger.BreedTargetMountMonsterQuestDrops,
                                [&](const auto& entry) { return SpeciesOf(entry) == monster->MountMonsterId; }))
            owned.push_back(monster);
    }
    return owned;
}

std::optional<std::pair<Ptr<UserMountMonsterModel>, Ptr<UserMountMonsterModel>>> GetMountMonsterInfoPopupScene::
    ChooseBreedingPair(const TriggerParamMountMonsterObtainModel& trigger,
                       std::span<const Ptr<UserMountMonsterModel>> owned) {
    const auto& entries = trigger.BreedTargetMountMonsterQuestDrops;
    // Only neighbours are compared: species A, B, C are tried as A with B, then B with C, but not
    // A with C. Starting at 1 keeps i - 1 in range, and a list of no or one entry yields no pair.
    // CanBreed in the view model file enables the button by the same test, so change both
    // together.
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const int64_t first = SpeciesOf(entries[i - 1]);
        const int64_t second = SpeciesOf(entries[i]);
        const Ptr<UserMountMonsterModel> maleOfFirst = FirstOf(owned, first, Gender::Male);
        const Ptr<UserMountMonsterModel> femaleOfFirst = FirstOf(owned, first, Gender::Female);
        const Ptr<UserMountMonsterModel> maleOfSecond = FirstOf(owned, second, Gender::Male);
        const Ptr<UserMountMonsterModel> femaleOfSecond = FirstOf(owned, second, Gender::Female);
        if (maleOfFirst && femaleOfSecond)
            return std::pair{maleOfFirst, femaleOfSecond};
        if (maleOfSecond && femaleOfFirst)
            return std::pair{maleOfSecond, femaleOfFirst};
    }
    return std::nullopt;
}

void GetMountMonsterInfoPopupScene::StartImpl() {
    const Ptr<Parameter> param = Param();
    m_Trigger = param ? param->TriggerParam : nullptr;
    const Ptr<UIInstance> layout = UI()->Load(ResourcePath, /*isABLoad=*/false, DEFAULT_UI_PRIORITY);
    if (m_Trigger)
        m_OwnedParents = OwnedParents(*m_Trigger);
    // The view model is made and its buttons are bound even without a trigger, so such a popup can
    // still be closed.
    m_ViewModel = Manage(Make<GetMountMonsterInfoPopupViewModel>());
    if (m_Trigger)
        m_ViewModel->Setup(*m_Trigger, m_OwnedParents);
    m_ViewModel->OnClickBreeding = {this, [this] { OnClickBreeding(); }};
    m_ViewModel->OnClickQuest = {this, [this](const Ptr<ModifiedQuestModel>& quest) { OnClickQuest(quest); }};
    m_ViewModel->OnClickClose = {this, [this] { Complete(); }};
    // Attached last, once the contents and the callbacks are in place.
    layout->SetViewModel(m_ViewModel);
}

void GetMountMonsterInfoPopupScene::OnClickQuest(const Ptr<ModifiedQuestModel>& quest) {
    if (!quest)
        return;
    const auto param = Make<HomeTopScene::DepartureModifiedQuestParam>();
    param->ModifiedQuest = quest;
    // This runs later, when the receiver of the parameter calls it, so the manager is fetched and
    // checked again at that moment.
    param->OnEnterQuest = {this, [this] {
                               if (const Handle<SceneManagement::GameSceneManagerBase> scenes = Manager())
                                   scenes->Dispatch(HomeTopScene::Event::Departure);
                           }};
    if (const Handle<SceneManagement::GameSceneManagerBase> scenes = Manager())
        scenes->Dispatch(HomeTopScene::Event::DepartureModifiedQuest, Value(param));
}

void GetMountMonsterInfoPopupScene::OnClickBreeding() {
    if (!m_Trigger)
        return;
    // Chosen from the list gathered in StartImpl, not from a fresh look at the registry.
    const auto pair = ChooseBreedingPair(*m_Trigger, m_OwnedParents);
    if (!pair)
        return;
    const Ptr<Parameter> param = Param();
    const auto breeding =
        BreedingScene::Parameter::Breeding(pair->first->UserMountMonsterId, pair->second->UserMountMonsterId,
                                           param ? param->QuestOpenParam : std::nullopt);
    // Input is locked before the fade starts, so a second click during its 0.3 seconds cannot
    // start another jump. The lambda holds its own pointer to the parameter, which keeps it alive
    // until the fade ends.
    UI()->SetInteractable(false);
    UIManager::I()->Fade()->Out(UIFade::FadeOutColor, {this, [this, breeding] { GoToBreeding(breeding); }},
                                FADE_OUT_TIME);
}

void GetMountMonsterInfoPopupScene::GoToBreeding(const Ptr<BreedingSceneParameter>& breeding) {
    const Handle<SceneManagement::GameSceneManagerBase> scenes = Manager();
    // Once the event is taken, the screen is left dark and locked here.
    if (scenes && scenes->Dispatch(SceneEvent::GoToBreeding, Value(breeding)))
        return;
    // No screen below takes the pair to breeding: the popup comes back as it was.
    UIManager::I()->Fade()->In();
    UI()->SetInteractable(true);
}

} // namespace Velk

/*
 * Runs the screen on which the player picks a trainer, working on a SkillTraining object that it
 * shares with its view model. Creation binds the view model to that training and waits for the
 * layout; after that, clicks arrive as view model actions and messages from other scenes arrive
 * through the registered scene events. Sorting and filtering go through one apply handler built on
 * first use. Shortening a cool time runs as a routine around a server request, and a flag blocks
 * leaving the screen or starting a second reduction until the answer is in.
 */
#include "outgame/units/training/SkillTrainingCharacterSelectScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "ingame/flow/InGameScene.h"
#include "net/endpoints/units/PassiveSkillApis.h"
#include "outgame/gacha/ConsumeOrbConfirmScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/units/training/SkillTraining.h"
#include "outgame/units/training/SkillTrainingCharacterSelectViewModels.h"
#include "outgame/units/training/SkillTrainingConfirmScene.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

// Null when there is no GameManager, so callers test the result before using it.
Ptr<TutorialController> Tutorial() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

// A missing user or gold record counts as 0 gold.
int32_t MyGold() {
    const Ptr<CurrentGoldModel> gold = UserManager::HasMy() ? UserManager::I()->My()->CurrentGold() : nullptr;
    return gold ? gold->Gold : 0;
}

std::string IdOf(const Ptr<UserCharacterModel>& character) {
    return character ? std::string(character->UserCharacterId) : std::string();
}

} // namespace

VELK_REGISTER(SkillTrainingCharacterSelectScene) {
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_BACK, ClickBack);
    VELK_SCENE_EVENT(SkillTrainingConfirmScene::SceneEvent::SkillTrainingStart, OnSkillTrainingStart);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopCharacter, OnDetailCharacter);
    VELK_SCENE_EVENT(PartyDetailPopupSceneCharacter::Event::LastSelectedCharacter, OnLastSelectedCharacter);
}

std::string SkillTrainingCharacterSelectScene::Title() const {
    return SkillTrainingText::CharacterSelectTitle();
}

Routine SkillTrainingCharacterSelectScene::OnCreateSceneImpl() {
    m_ViewModel = Manage(Make<SkillTrainingCharacterSelectViewModel>());
    // Without a training the view model stays empty, but the layout is still loaded and the screen
    // still opens.
    if (const Ptr<SkillTraining> training = Training())
        m_ViewModel->Setup(training);
    // The actions are connected before the layout is loaded, so handlers are in place by the time
    // the layout can raise a click.
    m_ViewModel->OnClickAbility.Add(this, &SkillTrainingCharacterSelectScene::OnClickAbility);
    m_ViewModel->OnClickForward.Add(this, &SkillTrainingCharacterSelectScene::OnForward);
    m_ViewModel->OnClickReduceCooltime.Add(this, &SkillTrainingCharacterSelectScene::OnReduceCooltime);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void SkillTrainingCharacterSelectScene::OnCompleteCreateScene() {
    SkillTrainingSceneBase::OnCompleteCreateScene();
    const Ptr<TutorialController> tutorial = Tutorial();
    const Ptr<SkillTraining> training = Training();
    // The selection hook is added only while the tutorial waits for this very step; in normal play
    // OnFirstSelect is never attached.
    if (!training || !tutorial || !tutorial->CurrentWaitStepIs(UITutorialStep::TapTrainingCharacter))
        return;
    training->Characters()->OnSelect.Add(this, &SkillTrainingCharacterSelectScene::OnFirstSelect);
    if (const Ptr<UITutorial> ui = tutorial->GetUITutorial())
        ui->StartCurrentStep();
}

void SkillTrainingCharacterSelectScene::OnFirstSelect(const Ptr<UserCharacterModel>& /*character*/) {
    // Removes itself first, so that only one selection moves the tutorial forward; later ones
    // would otherwise skip steps.
    Training()->Characters()->OnSelect.Remove(this, &SkillTrainingCharacterSelectScene::OnFirstSelect);
    if (const Ptr<TutorialController> tutorial = Tutorial())
        if (const Ptr<UITutorial> ui = tutorial->GetUITutorial())
            ui->ForwardStep();
}

void SkillTrainingCharacterSelectScene::ApplySortFilter() {
    const Ptr<SkillTraining> training = Training();
    if (!training || !m_Director)
        return;
    // The handler is made on the first call, with the director held at that moment, and reused
    // afterwards. Both trained-state comparers are handed over with it, on top of the sort the
    // player picks.
    if (!m_ApplyHandler)
        m_ApplyHandler = Make<SortFilterApplyHandler<UserCharacterModel>>(
            m_Director, training->CharacterSortUI(),
            std::vector<SortComparer>{SkillTraining::IsTrainedCharacterComparer(training),
                                      SkillTraining::HasTrainedSkillCharacterComparer(training)});
    m_ApplyHandler->Apply();
    m_ViewModel->SetSortFilterCondition(m_Director);
}

void SkillTrainingCharacterSelectScene::Toggle() {
    // There is nothing to toggle until ApplySortFilter has run once and made the handler.
    if (!m_ApplyHandler)
        return;
    m_ApplyHandler->ToggleSortOrder(true);
    m_ViewModel->SetSortFilterCondition(m_ApplyHandler->Director());
}

bool SkillTrainingCharacterSelectScene::CheckEmpty(const Ptr<SortFilterDirector>& director) {
    const Ptr<SkillTraining> training = Training();
    // A throwaway handler tries the given director, so neither m_Director nor the kept handler
    // changes when the player is only testing a condition.
    return training &&
           Make<SortFilterApplyHandler<UserCharacterModel>>(director, training->CharacterSortUI())->CheckEmpty();
}

void SkillTrainingCharacterSelectScene::OnClickAbility(const Ptr<PassiveSkillTrainingModel>& tapped) {
    const Ptr<SkillTraining> training = Training();
    const Ptr<UserCharacterModel> trainer = training ? training->TrainerUserCharacter() : nullptr;
    if (!trainer || !tapped)
        return;
    std::vector<Ptr<PassiveSkillTrainingModel>> fitting;
    std::vector<Ptr<PassiveSkillTrainingModel>> others;
    // Splits the records into the two groups of the trainer's detail, so the skill detail pages
    // only through the group that was tapped. With records A (fits), B (does not) and C (fits), a
    // tap on C passes on A and C, and a tap on B passes on B alone.
    for (const Ptr<PassiveSkillTrainingModel>& record : trainer->TrainablePassiveSkillModels())
        (training->CanTrain(record) ? fitting : others).push_back(record);
    const bool isFitting = std::ranges::find(fitting, tapped) != fitting.end();
    const auto [skills, index] = SkillTraining::SkillsForDetail(isFitting ? fitting : others, tapped);
    ShowPassiveSkillDetail(skills, index);
}

void SkillTrainingCharacterSelectScene::OnForward() {
    // The confirmation receives this scene's own parameter unchanged.
    PushIfActive<SkillTrainingConfirmScene>(Value(Param()));
}

void SkillTrainingCharacterSelectScene::OnReduceCooltime() {
    const Ptr<SkillTraining> training = Training();
    const Ptr<UserCharacterModel> character = training ? training->TrainerUserCharacter() : nullptr;
    // Needs a chosen trainer, and refuses while an earlier reduction still waits for its answer.
    if (!character || m_IsReducing)
        return;
    const auto param = Make<ConsumeOrbConfirmScene::SceneParam>();
    param->Title = TextHolder::SystemTxt(TextIdSystem::CoolTimeReduction);
    param->Sentence = param->Title;
    param->ConsumeOrb = training->CalcCoolTimeReductionRequiredGold(character);
    // The character is captured by value, so the reduction applies to the trainer the price was
    // shown for, whatever is selected when OK is pressed.
    param->OnOK.Add(this, [this, character] { StartRoutine(ReduceCoolTime(character)); });
    PushIfActive<ConsumeOrbConfirmScene>(Value(param));
}

// Takes the pointer by value: a coroutine copies its parameters into its frame, so the character
// outlives the call that started the routine and stays valid across the wait.
Routine SkillTrainingCharacterSelectScene::ReduceCoolTime(Ptr<UserCharacterModel> character) {
    const Ptr<SkillTraining> training = Training();
    // Set before the request and cleared as soon as the answer is in, whether it succeeded or not;
    // a path that left it set would keep Escape and further reductions blocked.
    m_IsReducing = true;
    const auto api = Make<PassiveSkillTrainingReduceCoolTimeApi>();
    api->Param->UserCharacterId = character->UserCharacterId;
    api->Param->CurrentGoldCount = MyGold();
    // The price is worked out again at sending time and not carried over from the dialog.
    api->Param->RequiredGoldCount = training->CalcCoolTimeReductionRequiredGold(character);
    const auto answer = Request(api);
    co_await answer;
    m_IsReducing = false;
    // A refused reduction goes no further: no effect plays and the character keeps its cool time.
    if (!answer->Failed() && answer->GetValue() && answer->GetValue()->UserPassiveSkillTraining)
        training->SucceedCoolTimeReduction(character);
}

bool SkillTrainingCharacterSelectScene::Escape() {
    // Leaving is refused while a reduction is under way, so the routine can finish with its scene
    // still open.
    if (!IsActive() || m_IsReducing)
        return false;
    // The training outlives this screen, so the chosen trainer is cleared before closing;
    // otherwise it would still be selected on return.
    if (const Ptr<SkillTraining> training = Training())
        training->Characters()->Select(nullptr);
    Complete();
    return true;
}

bool SkillTrainingCharacterSelectScene::ClickBack() {
    // The result of Escape is dropped: the click reports true even when a running reduction kept
    // the screen open.
    Escape();
    return true;
}

bool SkillTrainingCharacterSelectScene::OnSkillTrainingStart() {
    // Closes without clearing the selection, unlike Escape, since the training that just started
    // belongs to the chosen trainer.
    Complete();
    return false;
}

// Completes the detail popup's parameter in place, giving it the whole character list in its
// current order and the position of the shown one, so the popup can step through the same
// characters as this screen. The result is false on every path; the outcome travels in the
// parameter object.
bool SkillTrainingCharacterSelectScene::OnDetailCharacter(const Value& param) {
    const Ptr<DetailPopParameterCharacter> found = param.AsOr<Ptr<DetailPopParameterCharacter>>(nullptr);
    const Ptr<SkillTraining> training = Training();
    if (!IsActive() || !found || !training)
        return false;
    const Ptr<UserCharacterInfo> shown = found->Info();
    const std::string shownId = shown ? IdOf(shown->UserCharacter) : std::string();
    std::vector<Ptr<UserCharacterInfo>> infos;
    int32_t index = -1;
    for (const Ptr<SelectableItem<UserCharacterModel>>& item : *training->Characters()) {
        // The size before the push is the index the entry will get: a match on the third item
        // finds two infos and gives 2. Without a match the index stays -1.
        if (IdOf(item->Model) == shownId)
            index = static_cast<int32_t>(infos.size());
        infos.push_back(Make<UserCharacterInfo>(item->Model));
    }
    found->infoList = std::move(infos);
    found->initialIndex = index;
    return false;
}

bool SkillTrainingCharacterSelectScene::OnLastSelectedCharacter(const Value& param) {
    const Ptr<UserCharacterInfo> info = param.AsOr<Ptr<UserCharacterInfo>>(nullptr);
    const Ptr<SkillTraining> training = Training();
    if (!IsActive() || !info || !training)
        return false;
    const std::string id = IdOf(info->UserCharacter);
    // The popup hands back its own info object, so the list item is looked up by user character
    // id. An id that is no longer in the list leaves the selection as it was.
    for (const Ptr<SelectableItem<UserCharacterModel>>& item : *training->Characters())
        if (IdOf(item->Model) == id) {
            training->Characters()->Select(item);
            break;
        }
    return true;
}

} // namespace Velk

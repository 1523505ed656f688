/*
 * Fills the view model once from the visit's training and the player's money, then turns a tap on
 * start into one of two requests, the ordinary one or the tutorial's. Both coroutines raise
 * m_IsApiRunning before they wait and end in AfterTraining, which announces a success and lowers
 * the flag again. While it is up, neither a second submit nor the way back gets through. The view
 * model passes taps on as actions, which the scene subscribes to before it loads the layout. The
 * tutorial is looked up afresh at each decision, since it may end while the confirmation is open.
 */
#include "outgame/units/training/SkillTrainingConfirmScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/account/TutorialRequestRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/UserManager.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "net/endpoints/tutorial/TutorialUnitApis.h"
#include "net/endpoints/units/PassiveSkillApis.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/training/SkillTraining.h"
#include "outgame/units/training/SkillTrainingProgress.h"

namespace Velk {
namespace {

constexpr const char* ADDITIONAL_TEXT = "-";
constexpr int LAYOUT_PRIORITY = 50;

// Callers must expect null. A tutorial that is returned need not be running, which is why
// IsEnableEscape also asks IsRunning().
Ptr<UITutorial> RunningTutorial() {
    return GameManager::IsValid() ? GameManager::I()->InGameTutorial() : nullptr;
}

// Without a user or attributes the balance counts as 0, so any price above 0 then reads as a
// shortage.
int32_t MyMoney() {
    const Ptr<UserAttributeModel> attribute = UserManager::HasMy() ? UserManager::I()->My()->Attribute() : nullptr;
    return attribute ? attribute->Money : 0;
}

/// The trainer's records that fit the selected slot, in master order.
std::vector<Ptr<PassiveSkillTrainingModel>> FittingOf(const SkillTraining& training) {
    std::vector<Ptr<PassiveSkillTrainingModel>> fitting;
    // Without a trainer the list stays empty, which Setup treats like a slot that no record fits.
    if (const Ptr<UserCharacterModel> trainer = training.TrainerUserCharacter())
        for (const Ptr<PassiveSkillTrainingModel>& record : trainer->TrainablePassiveSkillModels())
            if (training.CanTrain(record))
                fitting.push_back(record);
    return fitting;
}

} // namespace

VELK_REGISTER(SkillTrainingConfirmViewModel) {}
VELK_REGISTER(SkillTrainingConfirmScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}

SkillTrainingConfirmViewModel::SkillTrainingConfirmViewModel() {
    m_CharacterThumbnail.Set(Make<ThumbnailViewModel>());
    m_TrainableAbility.Set(Make<CharacterAbilityListViewModel>());
    m_MountMonsterThumbnail.Set(Make<ThumbnailViewModel>());
    m_TrainSlot.Set(Make<AbilityIconViewModel>());
}

// Takes a snapshot: money that changes later does not reach the price check until Setup runs
// again.
void SkillTrainingConfirmViewModel::Setup(const SkillTraining& training, int32_t currentMoney) {
    if (const Ptr<UserCharacterModel> trainer = training.TrainerUserCharacter())
        m_CharacterThumbnail.Get()->Setup(trainer, ADDITIONAL_TEXT, /*isNew=*/false);
    if (const Ptr<UserMountMonsterModel> monster = training.TrainUserMountMonster())
        m_MountMonsterThumbnail.Get()->Setup(monster, ADDITIONAL_TEXT);
    const std::vector<Ptr<PassiveSkillTrainingModel>> fitting = FittingOf(training);
    m_TrainableAbility.Get()->Setup(fitting);
    // Two or more candidates make the result random. With 3 fitting records IsRandom is true and
    // the slot itself is shown, with 1 it is false and that record is shown, and with 0 it is
    // false and the slot is shown again.
    m_IsRandom.Set(fitting.size() > 1);
    // The one skill that fits shows as its training entry, so that tapping it opens its detail.
    if (fitting.size() == 1)
        m_TrainSlot.Get()->Setup(fitting.front());
    else
        m_TrainSlot.Get()->Setup(training.TrainPassiveSkillSlot());
    m_RequiredMoney.Set(training.RequiredMoney);
    m_CurrentMoney.Set(currentMoney);
    // The two flags are exact opposites, and an exact balance is enough: at a price of 500, a
    // balance of 500 can submit and 499 is a shortage.
    m_IsShortage.Set(currentMoney < training.RequiredMoney);
    m_CanSubmit.Set(currentMoney >= training.RequiredMoney);
}

void SkillTrainingConfirmViewModel::ClickAbility(const Ptr<AbilityIconViewModel>& icon) {
    // The cast gives null for an icon whose model is not a training entry, so such a tap raises
    // nothing.
    if (const Ptr<PassiveSkillTrainingModel> training =
            icon ? icon->GetModel().As<PassiveSkillTrainingModel>() : nullptr)
        OnClickAbility(training);
}

std::string SkillTrainingConfirmScene::Title() const {
    return SkillTrainingText::ConfirmationTitle();
}

Routine SkillTrainingConfirmScene::OnCreateSceneImpl() {
    m_ViewModel = Manage(Make<SkillTrainingConfirmViewModel>());
    // The values are set before the layout receives the view model, so its bindings start from
    // filled properties.
    if (const Ptr<SkillTraining> training = Training())
        m_ViewModel->Setup(*training, MyMoney());
    m_ViewModel->OnClickStart.Add(this, &SkillTrainingConfirmScene::OnSubmit);
    m_ViewModel->OnClickBack.Add(this, &SkillTrainingConfirmScene::OnBack);
    m_ViewModel->OnClickAbility.Add(this, &SkillTrainingConfirmScene::OnClickAbility);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    // The lambda holds its own copy of the layout pointer, which it needs because it is called
    // again while this coroutine is suspended.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    // Comes last because it reads CanSubmit, which Setup has to have decided, and because it
    // should end the tutorial only once the layout is there.
    EndTutorialOnShortage();
}

void SkillTrainingConfirmScene::EndTutorialOnShortage() {
    const Ptr<UITutorial> tutorial = RunningTutorial();
    // Only the tutorial of this very training is ended; one of another type is left alone even
    // when the money falls short.
    if (m_ViewModel->CanSubmit() || !tutorial || tutorial->GetTutorialType() != TutorialType::PassiveSkillTraining)
        return;
    VELK_LOG_INFO(VelkLog::UI(), "The training's tutorial ends at a confirmation that the player cannot pay for");
    tutorial->ForceFinish();
}

// Computed anew on each tap from the shared training, by the same filter that Setup used for the
// displayed list.
std::vector<Ptr<PassiveSkillTrainingModel>> SkillTrainingConfirmScene::FittingTrainings() const {
    const Ptr<SkillTraining> training = Training();
    return training ? FittingOf(*training) : std::vector<Ptr<PassiveSkillTrainingModel>>{};
}

void SkillTrainingConfirmScene::OnClickAbility(const Ptr<PassiveSkillTrainingModel>& tapped) {
    const auto [skills, index] = SkillTraining::SkillsForDetail(FittingTrainings(), tapped);
    ShowPassiveSkillDetail(skills, index);
}

void SkillTrainingConfirmScene::OnSubmit() {
    // The check for a training also serves both coroutines, which dereference it without asking
    // again.
    if (m_IsApiRunning || !Training())
        return;
    const Ptr<UITutorial> tutorial = RunningTutorial();
    // The step decides, not the tutorial's type: a tutorial that stands at any other step still
    // sends the ordinary request.
    if (tutorial && tutorial->CurrentStep() == UITutorialStep::SubmitStartPassiveSkillTraining)
        StartRoutine(TutorialSkillTraining());
    else
        StartRoutine(StartSkillTraining());
}

// Expects the trainer, the monster and the slot to be chosen, as all three are read straight into
// the request.
Routine SkillTrainingConfirmScene::StartSkillTraining() {
    const Ptr<SkillTraining> training = Training();
    m_IsApiRunning = true;
    const auto api = Make<PassiveSkillTrainingTrainApi>();
    api->Param->UserMountMonsterId = training->TrainUserMountMonster()->UserMountMonsterId;
    api->Param->UserCharacterId = training->TrainerUserCharacter()->UserCharacterId;
    api->Param->Rarity = training->TrainPassiveSkillSlot()->Rarity;
    api->Param->SlotNo = training->GetPassiveSkillSlotIndex(training->TrainPassiveSkillSlot());
    const auto answer = Request(api);
    co_await answer;
    // Success takes three things: the request did not fail, it brought a value, and that value
    // contains the monster. An answer without the monster is handled like a refusal.
    AfterTraining(!answer->Failed() && answer->GetValue() && answer->GetValue()->UserMountMonster);
}

// Sends the same four values as StartSkillTraining, wrapped in a tutorial record that adds type
// and step. A field added to one request probably belongs in the other too.
Routine SkillTrainingConfirmScene::TutorialSkillTraining() {
    const Ptr<SkillTraining> training = Training();
    m_IsApiRunning = true;
    const auto request = Make<TutorialRequestPassiveSkillTrainModel>();
    request->TutorialType = TutorialType::PassiveSkillTraining;
    request->TutorialStep = TutorialStep::Step0;
    request->UserMountMonsterId = training->TrainUserMountMonster()->UserMountMonsterId;
    request->UserCharacterId = training->TrainerUserCharacter()->UserCharacterId;
    request->Rarity = training->TrainPassiveSkillSlot()->Rarity;
    request->SlotNo = training->GetPassiveSkillSlotIndex(training->TrainPassiveSkillSlot());
    const auto api = Make<TutorialPassiveSkillTrainApi>();
    api->Param->TutorialRequestPassiveSkillTrain = request;
    const auto answer = Request(api);
    co_await answer;
    AfterTraining(!answer->Failed() && answer->GetValue() && answer->GetValue()->UserMountMonster);
}

void SkillTrainingConfirmScene::AfterTraining(bool succeeded) {
    if (succeeded)
        if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
            scenes->Dispatch(SceneEvent::SkillTrainingStart);
    // Lowered after the dispatch, so submit and escape stay blocked while the event is being
    // delivered, and lowered on failure as well, or the confirmation could never be used again.
    m_IsApiRunning = false;
}

bool SkillTrainingConfirmScene::IsEnableEscape() const {
    const Ptr<UITutorial> tutorial = RunningTutorial();
    // Any running tutorial closes the way back, not just the one for this training.
    return !m_IsApiRunning && IsActive() && !(tutorial && tutorial->IsRunning());
}

bool SkillTrainingConfirmScene::Escape() {
    if (!IsEnableEscape())
        return false;
    Complete();
    return true;
}

bool SkillTrainingConfirmScene::ClickBack() {
    Escape();
    // True even if Escape refused, so the result does not tell whether the scene closed.
    return true;
}

} // namespace Velk

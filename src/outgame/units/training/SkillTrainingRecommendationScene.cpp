/*
 * Offers recommended trainers for a monster's slots and trains them in a single request. On
 * creation the slots are matched with the recommended entries, the pairs are stored on the visit's
 * SkillTraining, and the view model receives pairs, total price and money. Start pushes the
 * confirmation popup with the total; its Ok event comes back to OnConfirmed, which starts
 * SendRequest. The outcome travels through the progress: Recommendation while the screen is open,
 * CompleteRecommend after an accepted request, MountMonsterSelection when the screen is left
 * without one.
 */
#include "outgame/units/training/SkillTrainingRecommendationScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "net/endpoints/units/PassiveSkillApis.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/training/SkillTraining.h"
#include "outgame/units/training/SkillTrainingAbilityDialogScene.h"
#include "outgame/units/training/SkillTrainingProgress.h"

namespace Velk {
namespace {

constexpr int HEADER_PRIORITY = 100;
constexpr int LAYOUT_PRIORITY = 50;

// Without a signed-in user or its attributes the money counts as 0, so any positive price then
// shows as a shortage.
int32_t MyMoney() {
    const Ptr<UserAttributeModel> attribute = UserManager::HasMy() ? UserManager::I()->My()->Attribute() : nullptr;
    return attribute ? attribute->Money : 0;
}

} // namespace

VELK_REGISTER(SkillTrainingRecommendationViewModel) {}
VELK_REGISTER(SkillTrainingRecommendationSceneParameter) {}
VELK_REGISTER(SkillTrainingRecommendationScene) {
    // The popup's Ok reaches this scene as a scene event, not as a callback, so the popup needs no
    // reference back to it.
    VELK_SCENE_EVENT(SkillTrainingRecommendationConfirmScene::SceneEvent::Ok, OnConfirmed);
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}
VELK_REGISTER(SkillTrainingRecommendationConfirmDialogViweModel) {}
VELK_REGISTER(SkillTrainingRecommendationConfirmScene) {}

void SkillTrainingRecommendationViewModel::Setup(int32_t grade, const std::vector<Ptr<SkillTrainingPair>>& pairs,
                                                 int32_t requiredMoney, int32_t currentMoney) {
    m_Grade.Set(grade);
    // Cleared first so that a second Setup replaces the rows instead of appending to them.
    m_Pairs.Clear();
    for (const Ptr<SkillTrainingPair>& pair : pairs) {
        const auto item = Make<SkillTrainingPairViewModel>();
        item->Setup(pair);
        item->OnClickCharacter.Add(this, [this](const Ptr<SkillTrainingPair>& tapped) { OnClickPair(tapped); });
        m_Pairs.Add(item);
    }
    m_RequiredMoney.Set(requiredMoney);
    m_CurrentMoney.Set(currentMoney);
    // Shortage and submit are exact opposites, and having just enough is enough: 500 money against
    // a price of 500 can submit, 499 cannot.
    m_IsShortage.Set(currentMoney < requiredMoney);
    m_CanSubmit.Set(currentMoney >= requiredMoney);
}

void SkillTrainingRecommendationViewModel::ClickPair(const Ptr<SkillTrainingPairViewModel>& pair) {
    if (pair)
        OnClickPair(pair->Model());
}

// Matches greedily in slot order. With slots Star5 empty, Star5 empty, Star3 filled and entries A
// (Star5) and B (Star3), the first slot takes A, the second finds no Star5 left, the third is
// filled and takes no one, and B stays unused. The result still has three pairs, so its indices
// match those of the slots.
std::vector<Ptr<SkillTrainingPair>> SkillTrainingRecommendationScene::PairSlots(
    const std::vector<Ptr<PassiveSkillStatusModel>>& slots,
    const std::vector<Ptr<PassiveSkillTrainingCharacterModel>>& entries) {
    // A working copy: taken entries are erased from it so that no entry serves two slots, while
    // the caller's list stays whole for TotalCost.
    std::vector<Ptr<PassiveSkillTrainingCharacterModel>> remaining = entries;
    std::vector<Ptr<SkillTrainingPair>> pairs;
    for (const Ptr<PassiveSkillStatusModel>& slot : slots) {
        Ptr<UserCharacterModel> character;
        if (!slot->HasPassiveSkill()) {
            const auto entry = std::ranges::find_if(
                remaining, [&](const Ptr<PassiveSkillTrainingCharacterModel>& e) { return e->Rarity == slot->Rarity; });
            if (entry != remaining.end()) {
                // The id is read before the erase, which invalidates the iterator. An entry whose
                // character is not found is used up all the same, and its slot is left without a
                // trainer.
                character = Database::I().UserCharacters().FindByKey((*entry)->UserCharacterId);
                remaining.erase(entry);
            }
        }
        pairs.push_back(Make<SkillTrainingPair>(slot, character));
    }
    return pairs;
}

// Sums over the entries, not over the pairs: if A costs 300 and B costs 100, the total is 400 even
// when B found no slot. An empty list costs 0.
int32_t SkillTrainingRecommendationScene::TotalCost(
    const SkillTraining& training, const std::vector<Ptr<PassiveSkillTrainingCharacterModel>>& entries) {
    int32_t total = 0;
    for (const Ptr<PassiveSkillTrainingCharacterModel>& entry : entries)
        total += training.GetCost(entry->Rarity);
    return total;
}

bool SkillTrainingRecommendationScene::IsRequire(SharedUIType type) const {
    return type == SharedUIType::UIOutGameHeader;
}

std::string SkillTrainingRecommendationScene::Title() const {
    return SkillTrainingText::BulkTrainingTitle();
}

bool SkillTrainingRecommendationScene::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    return type == UIOutGameHeaderViewModel::FrameType::Title || type == UIOutGameHeaderViewModel::FrameType::Money;
}

Ptr<SkillTraining> SkillTrainingRecommendationScene::Training() const {
    const Ptr<Parameter> param = Param();
    return param ? param->SkillTraining : nullptr;
}

Routine SkillTrainingRecommendationScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    const Ptr<SkillTraining> training = param->SkillTraining;
    std::vector<Ptr<PassiveSkillStatusModel>> slots(training->MountMonsterSkillSlots()->GetItems().begin(),
                                                    training->MountMonsterSkillSlots()->GetItems().end());
    // Kept on the training rather than in this scene, so the pairs outlive the screen; SendRequest
    // later writes the learned skills into them.
    training->RecommendResult = PairSlots(slots, param->Characters);
    const Ptr<UserMountMonsterModel> monster = training->TrainUserMountMonster();
    m_ViewModel = Manage(Make<SkillTrainingRecommendationViewModel>());
    m_ViewModel->Setup(monster ? monster->MountMonster()->Grade : 0, training->RecommendResult,
                       TotalCost(*training, param->Characters), MyMoney());
    m_ViewModel->OnClickStart.Add(this, &SkillTrainingRecommendationScene::OnClickStart);
    m_ViewModel->OnClickPair.Add(this, &SkillTrainingRecommendationScene::OnClickPair);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    if (param->Progress)
        param->Progress->SetValue(SkillTrainingProgress::State::Recommendation);
    // Creation ends when the layout and, if there is one, the header are loaded, so the screen
    // does not open half built.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
}

// Three cases in order: a pair with a trainer opens the ability dialog, a filled slot shows its
// skill, and an empty slot without a trainer gets the notice that no character can teach it.
void SkillTrainingRecommendationScene::OnClickPair(const Ptr<SkillTrainingPair>& pair) {
    if (!pair)
        return;
    if (pair->UserCharacter()) {
        Push<SkillTrainingAbilityDialogScene>(Value(
            Make<SkillTrainingAbilityDialogScene::Parameter>(Training(), pair->UserCharacter(), pair->Slot->Rarity)));
        return;
    }
    if (pair->Slot && pair->Slot->HasPassiveSkill()) {
        OnClickPassiveSkill(pair->Slot);
        return;
    }
    CommonDialogParam::Ok(SkillTrainingText::NoCharacterExistsTitle(), SkillTrainingText::NoCharacterExistsMessage())
        ->Show();
}

// The price is worked out again with the same function and entries as in OnCreateSceneImpl, so the
// popup asks for the sum shown on the screen.
void SkillTrainingRecommendationScene::OnClickStart() {
    if (const Ptr<Parameter> param = Param())
        Push<SkillTrainingRecommendationConfirmScene>(Value(TotalCost(*param->SkillTraining, param->Characters)));
}

bool SkillTrainingRecommendationScene::OnConfirmed() {
    // A second confirmation while a request is running is swallowed, so the training is not sent
    // twice.
    if (!m_IsApiRunning)
        StartRoutine(SendRequest());
    return true;
}

// Input is locked and the running flag set before the wait; the flag also blocks Escape. On
// failure both are undone. On success the lock stays, because the scene is about to complete.
Routine SkillTrainingRecommendationScene::SendRequest() {
    const Ptr<Parameter> param = Param();
    const Ptr<SkillTraining> training = param->SkillTraining;
    SetUIInteractable(false);
    m_IsApiRunning = true;
    // Copied before the wait, since the same id is needed afterwards to find the updated monster.
    const std::string monsterId = training->TrainUserMountMonster()->UserMountMonsterId;
    const auto api = Make<PassiveSkillTrainingAutoCompleteApi>();
    api->Param->UserMountMonsterId = monsterId;
    api->Param->CurrentMoney = MyMoney();
    const auto answer = Request(api);
    co_await answer;
    m_IsApiRunning = false;
    if (answer->Failed() || !answer->GetValue() || !answer->GetValue()->UserMountMonster) {
        // A refused training goes no further: the screen stays, usable again.
        SetUIInteractable(true);
        co_return;
    }
    // Has to come before Complete: FinishImpl resets a progress that still stands at
    // Recommendation, and the top scene would then not play the recommended direction.
    if (param->Progress)
        param->Progress->SetValue(SkillTrainingProgress::State::CompleteRecommend);
    // Pairs and PassiveSkills are matched by index, so both must be in the same slot order; the
    // shorter list ends the loop. Pairs without a trainer keep their slot: if pairs 0 and 2 have
    // one, only those two receive the monster's new skills.
    if (const Ptr<UserMountMonsterModel> monster = Database::I().UserMountMonsters().FindByKey(monsterId))
        for (std::size_t index = 0; index < monster->PassiveSkills.size() && index < training->RecommendResult.size();
             ++index)
            if (training->RecommendResult[index]->UserCharacter())
                training->RecommendResult[index]->UpdateSkill(monster->PassiveSkills[index]);
    Complete();
}

// Leaving is refused during the request, while another scene is in front, and while a tutorial
// runs.
bool SkillTrainingRecommendationScene::IsEnableEscape() const {
    const Ptr<UITutorial> tutorial = GameManager::IsValid() ? GameManager::I()->InGameTutorial() : nullptr;
    return !m_IsApiRunning && IsActive() && !(tutorial && tutorial->IsRunning());
}

bool SkillTrainingRecommendationScene::Escape() {
    if (!IsEnableEscape())
        return false;
    Complete();
    return true;
}

// Goes through Escape, so the header's back button obeys the same conditions as the back key. The
// event is answered with true even when leaving was refused.
bool SkillTrainingRecommendationScene::ClickBack() {
    Escape();
    return true;
}

// Tells leaving without training from success: a progress still at Recommendation returns to
// monster selection, while CompleteRecommend is left for the top scene to pick up.
void SkillTrainingRecommendationScene::FinishImpl() {
    const Ptr<Parameter> param = Param();
    if (param && param->Progress && param->Progress->Value() == SkillTrainingProgress::State::Recommendation)
        param->Progress->SetValue(SkillTrainingProgress::State::MountMonsterSelection);
}

void SkillTrainingRecommendationConfirmDialogViweModel::Setup(int32_t currentMoney, int32_t cost) {
    m_CurrentMoney.Set(currentMoney);
    // Not clamped at zero: 1000 money and a cost of 1200 show -200.
    m_RamainMoney.Set(currentMoney - cost);
}

void SkillTrainingRecommendationConfirmScene::StartImpl() {
    m_ViewModel = Manage(Make<SkillTrainingRecommendationConfirmDialogViweModel>());
    // The scene's parameter is the total cost itself, as pushed by OnClickStart.
    m_ViewModel->Setup(MyMoney(), Param());
    m_ViewModel->OnClickOk.Add(this, &SkillTrainingRecommendationConfirmScene::OnOk);
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(m_ViewModel);
}

void SkillTrainingRecommendationConfirmScene::OnOk() {
    Complete(Value(SceneEvent::Ok));
}

} // namespace Velk

/*
 * Proposes monsters for a farm's training slots from the player's chosen setting and sends the
 * assignment. Submitting filters and sorts the owned monsters, turns the order into a plan holding
 * just the slots that change, and sends it through the normal or the tutorial request. The setting
 * is shared between the popup's view model and OnSubmit, and m_IsSending keeps a second submit out
 * while an answer is awaited. A successful answer closes the scene with the assigned data.
 */
#include "outgame/farm/slots/FarmRecommendTrainingMonsterScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "data/account/TutorialRequestRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "net/endpoints/farm/FarmApis.h"
#include "net/endpoints/tutorial/TutorialFarmApis.h"
#include "outgame/breeding/details/MountMonsterSortProcessor.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/party/recommend/RecommendationSetting.h"
#include "outgame/tutorial/TutorialController.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

// False as well when there is no game manager or tutorial controller, so the normal request is the
// default.
bool IsRecommendedEditStep() {
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    return tutorial && tutorial->CurrentStepIs(UITutorialStep::SubmitRecommendedPartyEdit);
}

} // namespace

VELK_REGISTER(FarmRecommendTrainingMonsterScene) {}

void FarmRecommendTrainingMonsterScene::StartImpl() {
    m_Setting = Make<RecommendationSetting>();
}

Routine FarmRecommendTrainingMonsterScene::OnCreateSceneImpl() {
    // Covers the case where StartImpl has not run yet, since the view model and OnSubmit both need
    // a setting.
    if (!m_Setting)
        m_Setting = Make<RecommendationSetting>();
    m_ViewModel = Manage(Make<RecommendationSettingViewModel>());
    m_ViewModel->Setup(m_Setting);
    m_ViewModel->OnClickSubmit.Add(this, &FarmRecommendTrainingMonsterScene::OnSubmit);
    m_ViewModel->OnClickCancel.Add(this, &FarmRecommendTrainingMonsterScene::OnCancel);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    // The view model is already attached while this waits, and scene creation does not finish
    // until the layout has loaded.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

// Keeps the player's own monsters that have normal status and can still grow on this farm, then
// orders them by the setting. The order matters: the first goes to slot 1, the second to slot 2.
std::vector<Ptr<MountMonsterInfo>> FarmRecommendTrainingMonsterScene::Candidates(const RecommendationSetting& setting,
                                                                                 const Velk::FarmDetail& farm) {
    const std::string me = UserManager::GetMyUserId();
    std::vector<Ptr<MountMonsterInfo>> candidates;
    for (const Ptr<UserMountMonsterModel>& monster : Database::I().UserMountMonsters())
        if (std::string_view(monster->UserId) == me && monster->Status == MonsterStatus::Normal &&
            farm.CanGrowMountMonster(*monster))
            candidates.push_back(Make<MountMonsterInfo>(monster, nullptr, std::nullopt, true, false));
    MountMonsterSortProcessorRecommend processor;
    processor.ChangeSortConditions(setting.CreateRecommendCondition().ConvertToSortCondition());
    return processor.Sort(candidates);
}

// Compares the wanted monster of each slot with the present one and lists the differences. With
// slots 1 to 3 holding A, B and C and a sorted list of A, C, slot 1 is left out, slot 2 gets C and
// slot 3 gets an empty id. Candidates beyond the slot count are ignored, and the numbers run from
// 1 to the count of records.
std::vector<Ptr<FarmAssignSlotModel>> FarmRecommendTrainingMonsterScene::CreateSlotModels(
    const std::vector<Ptr<MountMonsterInfo>>& sorted, const std::vector<Ptr<UserFarmMountMonsterModel>>& slots) {
    std::vector<Ptr<FarmAssignSlotModel>> plan;
    const auto count = static_cast<int32_t>(slots.size());
    for (int32_t no = 1; no <= count; ++no) {
        const size_t index = static_cast<size_t>(no - 1);
        const std::string target = index < sorted.size() && sorted[index]->UserMountMonster
                                       ? std::string(sorted[index]->UserMountMonster->UserMountMonsterId)
                                       : std::string();
        // Found by number, not by position, so the records may come in any order and may include
        // nulls.
        const auto record = std::ranges::find_if(slots, [no](const auto& slot) { return slot && slot->No == no; });
        // A number that no record has is sent too: its current id is none, which no target equals.
        if (record != slots.end() && std::string_view((*record)->UserMountMonsterId) == target)
            continue;
        const auto slot = Make<FarmAssignSlotModel>();
        slot->No = no;
        slot->TargetId = target;
        plan.push_back(slot);
    }
    return plan;
}

void FarmRecommendTrainingMonsterScene::OnSubmit() {
    const Ptr<FarmEntranceSceneParameter> param = Param();
    // The farm detail is dereferenced just below and Send uses Param() without a check, so both
    // must be known to exist here.
    if (m_IsSending || !param || !param->FarmDetail)
        return;
    StartRoutine(Send(Candidates(*m_Setting, *param->FarmDetail)));
}

// Takes the list by value, since the routine can outlive the temporary that OnSubmit passes in; a
// reference would dangle after a suspension.
Routine FarmRecommendTrainingMonsterScene::Send(std::vector<Ptr<MountMonsterInfo>> sorted) {
    std::vector<Ptr<FarmAssignSlotModel>> plan = CreateSlotModels(sorted, Param()->MountMonsters);
    if (IsRecommendedEditStep())
        co_await SendTutorialRequest(std::move(plan));
    else
        co_await SendRequest(std::move(plan));
}

Routine FarmRecommendTrainingMonsterScene::SendRequest(std::vector<Ptr<FarmAssignSlotModel>> plan) {
    // Nothing differs, so the popup closes with no request and no Assigned event.
    if (plan.empty()) {
        Complete();
        co_return;
    }
    m_IsSending = true;
    const auto api = Make<FarmAssignApi>();
    for (const Ptr<FarmAssignSlotModel>& slot : plan)
        api->Param->Slots.push_back(slot);
    const auto answer = Request(api);
    co_await answer;
    // Lowered before the result is looked at, so that the player can submit again after a failure.
    m_IsSending = false;
    // A refusal is the error dialog's to tell; the slots stay as they were and the popup stays.
    if (answer->Failed() || !answer->GetValue())
        co_return;
    Complete(Value(SceneEvent::Assigned), Value(answer->GetValue()->UserFarmAssignDataSet));
}

// Unlike SendRequest, this sends an empty plan too, as the request also carries the tutorial type
// and step.
Routine FarmRecommendTrainingMonsterScene::SendTutorialRequest(std::vector<Ptr<FarmAssignSlotModel>> plan) {
    m_IsSending = true;
    const auto request = Make<TutorialRequestFarmAssignModel>();
    request->TutorialType = TutorialType::FarmRelease;
    request->TutorialStep = TutorialStep::Step0;
    const Ptr<UserFarmModel> farm = Param()->Farm();
    request->UserFarmId = farm ? std::string(farm->UserFarmId) : std::string();
    for (const Ptr<FarmAssignSlotModel>& slot : plan)
        request->Slots.push_back(slot);
    const auto api = Make<TutorialFarmAssignApi>();
    api->Param->TutorialRequestFarmAssign = request;
    const auto answer = Request(api);
    co_await answer;
    m_IsSending = false;
    if (answer->Failed() || !answer->GetValue())
        co_return;
    // Ends with the same event and data as the normal request, so the caller need not tell the two
    // apart.
    Complete(Value(SceneEvent::Assigned), Value(answer->GetValue()->UserFarmAssignDataSet));
}

} // namespace Velk

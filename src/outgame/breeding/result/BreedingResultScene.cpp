#include "outgame/breeding/result/BreedingResultScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/breeding/result/BreedingAbilityScene.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "outgame/breeding/result/BreedingResultViewModel.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr float DETAIL_FADE_IN_TIME = 0.5f;

void Dispatch(const Value& event, Value value = {}) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, std::move(value));
}

/// Asks the breeding screen to send itself the event once it is on top again.
void QueueOnBreeding(BreedingScene::Events event) {
    Dispatch(Value(BreedingScene::Events::RequestResumeEvent), Value(event));
}

} // namespace

VELK_REGISTER(BreedingResultScene) {
    VELK_SCENE_EVENT(BreedingAbilityScene::SceneEvent::NextType, OnNextType);
}
VELK_REGISTER(BreedingResultSceneParameter) {}

Ptr<BreedingResultSceneParameter> BreedingResultSceneParameter::Of(Ptr<MountMonsterBornResultModel> result,
                                                                   std::vector<Ptr<UserMountMonsterModel>> parents) {
    const auto parameter = Make<BreedingResultSceneParameter>();
    if (const Ptr<UserMountMonsterModel> born = result ? result->UserMountMonster() : nullptr) {
        parameter->PassiveSkills = BreedingResultPassiveSkill::Of(*born);
        parameter->PlayerSkills = BreedingResultPlayerSkill::Of(*born, parents);
    }
    parameter->Result = std::move(result);
    parameter->Parents = std::move(parents);
    return parameter;
}

Routine BreedingResultScene::OnCreateSceneImpl() {
    m_ViewModel = Manage(Make<BreedingResultViewModel>());
    const Ptr<Parameter> param = Param();
    m_ViewModel->Setup(param ? param->Result : nullptr);
    m_ViewModel->FollowDirection(param ? param->ViewController : nullptr);
    m_ViewModel->OnClickSkip = {this, &BreedingResultScene::Skip};
    m_ViewModel->OnClickNext = {this, &BreedingResultScene::OpenAbility};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void BreedingResultScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    // The breeding locked the banners for the result; a result that is left all the same lets them go.
    UnlockNotification();
    if (const Ptr<Parameter> param = Param())
        param->OnDestroy();
}

bool BreedingResultScene::Escape() {
    // The back key skips what plays, and never leaves the result by itself.
    Skip();
    return true;
}

void BreedingResultScene::Skip() {
    if (m_IsSkipped || !m_ViewModel->SkipVisible())
        return;
    m_IsSkipped = true;
    Dispatch(Value(BreedingScene::Events::ClickDirectionSkip));
}

void BreedingResultScene::OpenAbility() {
    if (m_IsAbilityOpened || m_IsDetailOpened || !IsActive())
        return;
    m_IsAbilityOpened = true;
    m_NextType = Breeding::NextEndBreedingType::Next;
    Push<BreedingAbilityScene>(Value(Param()));
}

bool BreedingResultScene::OnNextType(const Value& next) {
    if (const Breeding::NextEndBreedingType* type = next.TryGet<Breeding::NextEndBreedingType>())
        m_NextType = *type;
    return true;
}

void BreedingResultScene::OnCompleteShowUI() {
    UIScene::OnCompleteShowUI();
    if (!m_IsAbilityOpened)
        return;
    m_IsAbilityOpened = false;
    Dispatch(Value(BreedingScene::Events::ShowBlackBoard));
    const Ptr<Parameter> param = Param();
    const Ptr<UserMountMonsterModel> born = param && param->Result ? param->Result->UserMountMonster() : nullptr;
    if (born && m_NextType != Breeding::NextEndBreedingType::Next) {
        const BreedingScene::Events event = m_NextType == Breeding::NextEndBreedingType::SkillTraining
                                                ? BreedingScene::Events::ToSkillTraining
                                                : BreedingScene::Events::ToChangeAbility;
        Complete(Value(event), Value(std::string(born->UserMountMonsterId)));
    } else {
        OpenDetail();
        // The abilities left the screen black.
        if (UIManager::IsValid() && UIManager::I()->Fade())
            UIManager::I()->Fade()->In({}, DETAIL_FADE_IN_TIME);
    }
    UnlockNotification();
}

void BreedingResultScene::UnlockNotification() {
    if (std::exchange(m_IsNotificationUnlocked, true) || !UIManager::IsValid())
        return;
    UIManager::I()->UnlockNotification();
}

void BreedingResultScene::OpenDetail() {
    const Ptr<Parameter> param = Param();
    const Ptr<UserMountMonsterModel> born = param && param->Result ? param->Result->UserMountMonster() : nullptr;
    if (m_IsDetailOpened)
        return;
    m_IsDetailOpened = true;
    QueueOnBreeding(BreedingScene::Events::HideBlackBoard);
    QueueOnBreeding(BreedingScene::Events::ShowFrontUI);
    if (!born) {
        // A born monster that the registry lacks has no detail to show.
        Complete();
        return;
    }
    const auto detail = Make<DetailPopParameterMountMonster>();
    detail->SetInfo(Make<MountMonsterInfo>(born));
    detail->showLeftButtons = true;
    detail->BreedingResultPassiveSkills = param->PassiveSkills;
    detail->BreedingResultPlayerSkills = param->PlayerSkills;
    detail->BornResult = param->Result;
    detail->Parents = param->Parents;
    detail->ReplaceClose = param->ReplacedCloseMonsterDetail;
    Change<PartyDetailPopupSceneMountMonster>(Value(detail));
}

} // namespace Velk

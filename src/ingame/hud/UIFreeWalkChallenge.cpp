#include "ingame/hud/UIFreeWalkChallenge.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/sceneui/windows/UISimpleTextPopup.h"
#include "data/stages/ChallengeRecords.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/challenge/MissionHudPanels.h"
#include "ingame/freewalk/FreeWalkChallengeController.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UIFreeWalkChallenge) {
    VELK_FIELDS(m_RootCanvasGroup, m_MainRootCanvasGroup, m_MainAnimController, m_WarningRemainTimeAnimationController,
                m_MissionContentText, m_RemainingTimeText, m_DifficultyImage, m_DifficultySpriteSet, m_MinonIconImage,
                m_MountMonsterIconImage, m_ProgressRemainEnemyPanel, m_SuccessPopup, m_FailedPopup);
}

namespace {

constexpr int32_t SE_START = 3000024;
constexpr int32_t SE_SUCCESS = 3000025;
constexpr int32_t SE_FAILURE = 3000013;

void EnableImage(const Handle<Engine::Image>& image, bool enabled) {
    if (image)
        image->SetEnabled(enabled);
}

} // namespace

Ptr<Engine::Sprite> ChallengeMissionDifficultySpriteSet::Get(const std::vector<Ptr<Engine::Sprite>>& sprites,
                                                             ChallengeMissionDifficulty difficulty) {
    const int32_t index = static_cast<int32_t>(difficulty) - 1;
    if (index < 0 || index > 3 || index >= static_cast<int32_t>(sprites.size()))
        return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}

void UIFreeWalkChallenge::Setup(const Ptr<FreeWalkChallengeController>& controller) {
    m_FreeWalkChallengeController = controller;
    const Ptr<FieldBonusChallengeModel>& challenge = controller ? controller->ChallengeInfo() : nullptr;
    if (m_MissionContentText)
        m_MissionContentText->SetText(challenge ? std::string(challenge->Name) : std::string());
    if (m_DifficultyImage) {
        const Ptr<Engine::Sprite> sprite =
            controller
                ? ChallengeMissionDifficultySpriteSet::Get(m_DifficultySpriteSet, controller->ChallengeDifficulty())
                : nullptr;
        m_DifficultyImage->SetSprite(sprite);
        m_DifficultyImage->SetEnabled(static_cast<bool>(sprite));
    }
    if (m_ProgressRemainEnemyPanel)
        m_ProgressRemainEnemyPanel->UpdateText(controller ? &controller->RemainingCountData() : nullptr);
    if (m_RemainingTimeText)
        m_RemainingTimeText->SetText(std::to_string(challenge ? challenge->TimeLimit : 0));
    const bool isMountTask = challenge && (challenge->TaskType == FieldBonusChallengeTaskType::DefeatAnyMountMonster ||
                                           challenge->TaskType == FieldBonusChallengeTaskType::MergeMountMonster);
    EnableImage(m_MinonIconImage, !isMountTask);
    EnableImage(m_MountMonsterIconImage, isMountTask);
    m_IsShowWarning = false;
}

void UIFreeWalkChallenge::ShowUI() {
    if (m_MainAnimController)
        m_MainAnimController->Play(ANIM_NAME_START);
    SoundManager::PlaySEforUX(SE_START);
}

bool UIFreeWalkChallenge::IsShowUI() const {
    return m_MainAnimController && m_MainAnimController->GetSceneObject()->IsActiveSelf() && m_MainRootCanvasGroup &&
           m_MainRootCanvasGroup->Alpha() == 1;
}

void UIFreeWalkChallenge::HideMainUI(Action<> onComplete) {
    if (IsShowUI())
        m_MainAnimController->Play(ANIM_NAME_HIDE, -1, 1, std::move(onComplete));
    else
        onComplete();
}

void UIFreeWalkChallenge::UpdateRemainingTime() {
    if (!m_FreeWalkChallengeController)
        return;
    const int32_t seconds = static_cast<int32_t>(std::floor(m_FreeWalkChallengeController->RemainingTime()));
    if (seconds == static_cast<int32_t>(TIME_WARNING_REMAIN_TIME) && !m_IsShowWarning) {
        m_IsShowWarning = true;
        if (m_WarningRemainTimeAnimationController)
            m_WarningRemainTimeAnimationController->Play(ANIM_NAME_SHOW);
    }
    if (m_RemainingTimeText)
        m_RemainingTimeText->SetText(std::to_string(seconds));
}

void UIFreeWalkChallenge::UpdateEnemyCount() {
    if (m_ProgressRemainEnemyPanel && m_FreeWalkChallengeController)
        m_ProgressRemainEnemyPanel->UpdateText(&m_FreeWalkChallengeController->RemainingCountData());
}

void UIFreeWalkChallenge::ShowFinishUI(bool isSuccess) {
    SoundManager::PlaySEforUX(isSuccess ? SE_SUCCESS : SE_FAILURE);
    HideMainUI();
    const Ptr<FreeWalkChallengeController> controller = m_FreeWalkChallengeController;
    const auto done = Action<>(this, [controller, isSuccess] {
        if (!controller)
            return;
        if (isSuccess)
            controller->OnSuccess();
        else
            controller->OnFailed();
    });
    const Handle<UISimpleTextPopup>& popup = isSuccess ? m_SuccessPopup : m_FailedPopup;
    if (popup)
        popup->Show("", done);
    else
        done();
}

void UIFreeWalkChallenge::OnFront() {
    if (m_RootCanvasGroup)
        m_RootCanvasGroup->SetAlpha(1);
}

void UIFreeWalkChallenge::OnBehind() {
    if (m_RootCanvasGroup)
        m_RootCanvasGroup->SetAlpha(0);
}

Routine UIFreeWalkChallenge::Deinit() {
    m_FreeWalkChallengeController = nullptr;
    co_await UIWindowBase::Deinit();
}

} // namespace Velk

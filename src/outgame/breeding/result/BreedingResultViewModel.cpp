/*
 * Holds what the result screen binds to: the born monster's name and new mark, the skip button and
 * the birth's own view model. The skip button follows the direction's status through a
 * subscription, while PlayHatching and ResetHatching put the birth's view model in place and let
 * it go. A click on skip goes to the birth first, if there is one, and then out through
 * OnClickSkip.
 */
#include "outgame/breeding/result/BreedingResultViewModel.h"

#include "app/shell/GameManager.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/core/format/Format.h"
#include "outgame/breeding/hatching/HatchingBirthViewModel.h"
#include "outgame/breeding/top/BreedingViewController.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(BreedingResultViewModel) {}

void BreedingResultViewModel::Setup(const Ptr<MountMonsterBornResultModel>& result) {
    const Ptr<UserMountMonsterModel> born = result ? result->UserMountMonster() : nullptr;
    // A kind that the master data lacks has no name to tell.
    const bool named = born && (born->MountMonster() || born->HasNickname());
    m_BornName.Set(named ? Format(TextHolder::Get(TextIdPage::BreedingBorn), born->GetName()) : std::string());
    m_IsNew.Set(result && result->IsNew);
}

void BreedingResultViewModel::HideBornName() {
    m_BornName.Set(std::string());
    m_IsNew.Set(false);
}

void BreedingResultViewModel::FollowDirection(const Ptr<BreedingViewController>& viewController) {
    m_ViewController = viewController;
    // Drops the subscription to an earlier controller, also when the new one is null.
    m_DirectionStatus = {};
    if (!m_ViewController)
        return;
    m_DirectionStatus =
        m_ViewController->OnChangeDirectionStatus.Subscribe(this, &BreedingResultViewModel::OnChangeDirectionStatus);
    // Called once by hand, because the subscription reports later changes and not the present
    // status.
    OnChangeDirectionStatus(m_ViewController);
}

void BreedingResultViewModel::OnChangeDirectionStatus(const Ptr<BreedingViewController>& viewController) {
    SetSkipButtonActive(viewController && viewController->IsDirectionPlaying());
}

void BreedingResultViewModel::SetSkipButtonActive(bool active) {
    m_SkipVisible.Set(active);
    // The Windows desktop skips with a click or a key: its skip button shows no glyph.
    if (GameManager::IsStandaloneWin())
        m_SkipImageActive.Set(false);
}

void BreedingResultViewModel::ClickSkip() {
    // A click that arrives while the button is hidden has no effect.
    if (!m_SkipVisible.Get())
        return;
    if (m_Hatching)
        m_Hatching->Skip();
    OnClickSkip();
}

void BreedingResultViewModel::PlayHatching(const Ptr<HatchingBirth>& model, Action<> onPlayMonsterVoice,
                                           Action<> onToAbility, Action<> onSkipPerformance,
                                           Action<> onCompleteComment) {
    m_IsHatchingActive.Set(true);
    m_Hatching = Make<HatchingBirthViewModel>();
    // The callbacks are in place before Setup gets the model, and the view model is published
    // last, once it is complete.
    m_Hatching->OnPlayMonsterVoice = std::move(onPlayMonsterVoice);
    m_Hatching->OnToAbility = std::move(onToAbility);
    m_Hatching->OnSkipPerformance = std::move(onSkipPerformance);
    m_Hatching->OnCompleteCommentAnimationEvent = std::move(onCompleteComment);
    m_Hatching->Setup(model);
    m_HatchingBirth.Set(m_Hatching);
}

void BreedingResultViewModel::ResetHatching(bool isEffectRelease) {
    // The member is emptied before Reset runs, so a repeated call only switches the flag off
    // again.
    if (const Ptr<HatchingBirthViewModel> hatching = std::exchange(m_Hatching, nullptr))
        hatching->Reset(isEffectRelease);
    m_IsHatchingActive.Set(false);
}

} // namespace Velk

/*
 * Drives the boss encounter's cut-ins and black fade as routines over two animation controllers,
 * one for the direction and one for the fade. These routines go through Play, which looks the
 * animation up by name and logs an error when it isn't there. Whether the new mount monster's
 * panel is visible chooses the rare-boss cut-in and makes PostProcess wait for a tap. The touch
 * area links the two: RareBossDirection shows it once that cut-in has ended, and PostProcess waits
 * for it before it checks for a tap.
 */
#include "ingame/boss/UIEncountDirection.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterParameter.h"
#include "app/animation/SimpleAnimationController.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "ingame/boss/EpisodeEncountDirectionParam.h"
#include "ingame/boss/EpisodeEncountDirectionPostProcessParam.h"
#include "outgame/breeding/hatching/UnidentifiedMountMonsterDescriptionViewModel.h"
#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

VELK_REGISTER(UIEncountDirection) {
    VELK_FIELDS(m_BossName, m_ConceptLanguageBossName, m_FadeAnimationController, m_DirectionAnimationController,
                m_FadeEffect, m_NewMountMonsterUiRoot, m_CommentatorRoot, m_Context, m_TouchScreenRoot);
}

void UIEncountDirection::WhenCreated() {
    SetActive(m_TouchScreenRoot, false);
}

void UIEncountDirection::SetActive(const Handle<SceneObject>& root, bool active) {
    if (root)
        root->SetActive(active);
}

void UIEncountDirection::SetupNewMountMonsterUi(const Ptr<NewMountMonsterEncounterModel>& record) {
    SetActive(m_NewMountMonsterUiRoot, record != nullptr);
    SetActive(m_CommentatorRoot, record != nullptr);
    // Tested after the roots are switched, since the check asks whether the panel is really
    // visible. Under an inactive parent no view model is built.
    if (!record || !IsShowingNewMountMonster() || !m_Context)
        return;
    const auto viewModel = Make<UnidentifiedMountMonsterDescriptionViewModel>();
    viewModel->Setup(*record);
    m_Context->SetContext(viewModel);
}

// Also false while a parent of the panel is inactive, whatever the panel's own flag says.
bool UIEncountDirection::IsShowingNewMountMonster() const {
    return m_NewMountMonsterUiRoot && m_NewMountMonsterUiRoot->IsActiveInHierarchy();
}

Routine UIEncountDirection::Play(Handle<SimpleAnimationController> player, std::string name, bool wait) {
    // A missing controller or animation ends the routine here, so whoever awaits it goes on
    // without the cut-in instead of hanging.
    if (!player || !SimpleAnimationEntry::Find(player->Entries(), name)) {
        EngineLog::Error("[BossEncount] the layout has no animation " + name, this);
        co_return;
    }
    const RoutineHandle playing = player->Play(name, -1, 1);
    if (wait)
        co_await playing;
}

Routine UIEncountDirection::BlackFade(bool wait) {
    for (const Handle<UIEffectController>& effect : m_FadeEffect) {
        if (!effect)
            continue;
        // BlackFadeOut switches these objects off, so each must be active again before its effect
        // plays.
        effect->GetSceneObject()->SetActive(true);
        effect->Play(false);
    }
    co_await Play(m_FadeAnimationController, FADE_IN_ANIMATION, wait);
}

Routine UIEncountDirection::BlackFadeOut(bool wait) {
    // Each effect is stopped and released before its object goes inactive, and all of this happens
    // before the fade-out animation begins.
    for (const Handle<UIEffectController>& effect : m_FadeEffect) {
        if (!effect)
            continue;
        effect->Stop(true);
        effect->Release();
        effect->GetSceneObject()->SetActive(false);
    }
    co_await Play(m_FadeAnimationController, FADE_OUT_ANIMATION, wait);
}

Routine UIEncountDirection::FieldBossDirection(bool wait) {
    co_await Play(m_DirectionAnimationController, SHOW_FIELD_CUTIN_ANIMATION, wait);
}

Routine UIEncountDirection::SuddenPopBossDirection(bool wait) {
    co_await Play(m_DirectionAnimationController, SHOW_SUDDEN_POP_CUTIN_ANIMATION, wait);
}

Routine UIEncountDirection::NormalBossDirection(bool wait) {
    // Reads the targets given to Setup; with none, the name becomes empty text.
    if (m_BossName)
        m_BossName->SetText(CreateBossNameText(m_Targets));
    if (m_ConceptLanguageBossName) {
        m_ConceptLanguageBossName->SetEnabled(true);
        m_ConceptLanguageBossName->SetText(CONCEPT_LANGUAGE_LINE);
    }
    co_await Play(m_DirectionAnimationController, SHOW_INFO_ANIMATION, wait);
}

// The name comes from the caller, not from `m_Targets`, and is taken by value because the routine
// can outlast the parameter that held it.
Routine UIEncountDirection::RareBossDirection(std::string bossName) {
    if (m_ConceptLanguageBossName) {
        m_ConceptLanguageBossName->SetEnabled(true);
        m_ConceptLanguageBossName->SetText(CONCEPT_LANGUAGE_LINE);
    }
    if (m_BossName)
        m_BossName->SetText(bossName);
    if (IsShowingNewMountMonster()) {
        // Hidden first in case an earlier cut-in left it on: PostProcessRoutine would take an
        // active touch area as the end of this cut-in.
        SetActive(m_TouchScreenRoot, false);
        co_await Play(m_DirectionAnimationController, SHOW_UNIDENTIFIED_RAREBOSS_CUTIN_ANIMATION, true);
        SetActive(m_TouchScreenRoot, true);
    } else {
        co_await Play(m_DirectionAnimationController, SHOW_RAREBOSS_CUTIN_ANIMATION, true);
    }
}

void UIEncountDirection::ShowRareBossDirection(const Ptr<EpisodeEncountDirectionParam>& parameter) {
    if (!parameter)
        return;
    switch (parameter->AnimationType) {
    case AnimationStyle::RareBossDirection:
        StartRoutine(RareBossDirection(parameter->CharaName));
        break;
    case AnimationStyle::FadeOut:
        StartRoutine(BlackFadeOut(true));
        break;
    case AnimationStyle::FadeIn:
        StartRoutine(BlackFade(true));
        break;
    }
}

void UIEncountDirection::PostProcess(const Ptr<EpisodeEncountDirectionPostProcessParam>& parameter) {
    if (parameter)
        StartRoutine(PostProcessRoutine(parameter));
}

Routine UIEncountDirection::PostProcessRoutine(Ptr<EpisodeEncountDirectionPostProcessParam> parameter) {
    if (IsShowingNewMountMonster()) {
        // A tap made before the touch area shows already counts.
        const int tapCount = parameter->TapCount();
        // A layout without a touch area passes at once.
        co_await WaitUntil([this] { return !m_TouchScreenRoot || m_TouchScreenRoot->IsActiveSelf(); });
        // Compares with the count noted at the start: if that was 4 and a tap during the cut-in
        // made it 5, this wait ends on its first check.
        co_await WaitUntil([parameter, tapCount] { return parameter->TapCount() != tapCount; });
        co_await Play(m_DirectionAnimationController, HIDE_UNIDENTIFIED_RAREBOSS_CUTIN_ANIMATION, true);
    }
    // Both paths hide the window and wait for that, so the command completes only afterwards.
    co_await Hide();
    parameter->OnComplete();
}

std::string UIEncountDirection::CreateBossNameText(const std::vector<Handle<Character>>& targets) {
    std::string text;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Handle<Character>& target = targets[i];
        if (!target || !target->Parameter())
            continue;
        // The separator precedes each name except at index 0: targets named Aga and Bor give
        // "Aga", "&" and "Bor" on three lines.
        if (i != 0)
            text += "\n&\n";
        text += target->Parameter()->Name();
    }
    return text;
}

void UIEncountDirection::ImmediatelyEnd() {
    if (m_DirectionAnimationController)
        m_DirectionAnimationController->ImmediateEnd();
    // The fade is ended on its fade-out animation whichever fade was running. Hiding then runs as
    // a routine, so the window may still be closing when this method returns.
    if (m_FadeAnimationController)
        m_FadeAnimationController->ImmediateEnd(FADE_OUT_ANIMATION, false);
    StartRoutine(Hide());
}

} // namespace Velk

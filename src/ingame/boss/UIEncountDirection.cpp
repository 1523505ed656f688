#include "ingame/boss/UIEncountDirection.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterParameter.h"
#include "app/animation/SimpleAnimationController.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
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
}

Routine UIEncountDirection::Play(Handle<SimpleAnimationController> player, std::string name, bool wait) {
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
        effect->GetSceneObject()->SetActive(true);
        effect->Play(false);
    }
    co_await Play(m_FadeAnimationController, FADE_IN_ANIMATION, wait);
}

Routine UIEncountDirection::BlackFadeOut(bool wait) {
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
    if (m_BossName)
        m_BossName->SetText(CreateBossNameText(m_Targets));
    if (m_ConceptLanguageBossName) {
        m_ConceptLanguageBossName->SetEnabled(true);
        m_ConceptLanguageBossName->SetText(CONCEPT_LANGUAGE_LINE);
    }
    co_await Play(m_DirectionAnimationController, SHOW_INFO_ANIMATION, wait);
}

Routine UIEncountDirection::RareBossDirection(std::string bossName) {
    if (m_ConceptLanguageBossName) {
        m_ConceptLanguageBossName->SetEnabled(true);
        m_ConceptLanguageBossName->SetText(CONCEPT_LANGUAGE_LINE);
    }
    if (m_BossName)
        m_BossName->SetText(bossName);
    if (m_NewMountMonsterUiRoot && m_NewMountMonsterUiRoot->IsActiveInHierarchy()) {
        SetActive(m_TouchScreenRoot, false);
        co_await Play(m_DirectionAnimationController, SHOW_UNIDENTIFIED_RAREBOSS_CUTIN_ANIMATION, true);
        SetActive(m_TouchScreenRoot, true);
    } else {
        co_await Play(m_DirectionAnimationController, SHOW_RAREBOSS_CUTIN_ANIMATION, true);
    }
}

std::string UIEncountDirection::CreateBossNameText(const std::vector<Handle<Character>>& targets) {
    std::string text;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Handle<Character>& target = targets[i];
        if (!target || !target->Parameter())
            continue;
        if (i != 0)
            text += "\n&\n";
        text += target->Parameter()->Name();
    }
    return text;
}

void UIEncountDirection::ImmediatelyEnd() {
    if (m_DirectionAnimationController)
        m_DirectionAnimationController->ImmediateEnd();
    if (m_FadeAnimationController)
        m_FadeAnimationController->ImmediateEnd(FADE_OUT_ANIMATION, false);
    StartRoutine(Hide());
}

} // namespace Velk

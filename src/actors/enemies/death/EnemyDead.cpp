/*
 * Drives an enemy's death from the moment it activates to the report that the death has ended.
 * OnActivate sets up the motion transition and the physics, and OnDeactivate puts the transition
 * and the pushback capsule back. OnChangeSequence waits for the DeadLoop motion and then either
 * reports the end at once or starts a fade, which OnUpdate carries out frame by frame.
 * IsDeadLoopPlaying links the two: while it is false, OnUpdate does nothing.
 */
#include "actors/enemies/death/EnemyDead.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/motions/MonsterDeadTransition.h"
#include "actors/movement/CharacterPhysics.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/core/Clock.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/InGameEffectDefine.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

constexpr float DEFAULT_DEAD_DURATION = 2;

// A missing parameter, pop point or group gives None, the same value as a group without special
// behaviour, so an enemy placed outside any group still gets the extinction effect.
EnemyGroupBehavior BehaviourOf(const EnemyParameter* parameter) {
    const Ptr<EnemyPopPointState> point = parameter ? parameter->PopPointState() : nullptr;
    const Ptr<EnemyGroupState> group = point ? point->EnemyGroupState() : nullptr;
    return group ? group->EnemyGroupModel->Behavior : EnemyGroupBehavior::None;
}

// The result is always above zero, because OnChangeSequence divides by it. A missing config, or a
// duration of 0 or less, gives the default of 2 seconds.
float DeadDuration() {
    const Ptr<GlobalGraphicsConfig> config =
        GraphicsManager::IsValid() ? GraphicsManager::I()->GlobalConfig() : nullptr;
    return config && config->deadDuration > 0 ? config->deadDuration : DEFAULT_DEAD_DURATION;
}

} // namespace

void EnemyDead::OnReset() {
    Dead::OnReset();
    m_IsInMergeDead = false;
    IsDeadLoopPlaying = false;
    Transparency = 0;
    TransparencyPerSec = 0;
}

// Refuses a new death motion while one is playing or leading into the loop, and after a merge
// death until OnReset clears the flag.
bool EnemyDead::IsPlayableDead() const {
    if (m_IsInMergeDead || !m_Character) {
        return false;
    }
    const MotionKey current = m_Character->CurrentSequenceType();
    return !Velk::IsDead(current) && !Velk::IsToDeadLoop(current);
}

void EnemyDead::OnActivate() {
    if (!m_Character) {
        return;
    }
    if (const Ptr<SequencePlayer> sequences = m_Character->GetSequencePlayer()) {
        sequences->SetTransition(MonsterDeadTransition::Instance());
    }
    const Ptr<CharacterTransform> transforms = m_Character->Transforms();
    const Handle<Transform> height = transforms ? transforms->Height() : nullptr;
    const Ptr<CharacterPhysics> physics = m_Character->Physics();
    // Only a height node above y = 0 hands its position to the physics; a body on or below that
    // level stays where it is.
    if (height && height->Position().y > 0 && physics) {
        physics->SetPosition(height->Position());
    }
    if (physics) {
        physics->SetEnablePushbackCapsule(false);
    }
}

void EnemyDead::OnChangeSequence() {
    if (!m_Character || m_Character->CurrentSequenceType() != MotionKey::DeadLoop) {
        return;
    }
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*m_Character);
    const EnemyGroupBehavior behaviour = BehaviourOf(parameter.Get());
    const Ptr<EnemyUnitModel> unit = parameter ? parameter->EnemyUnitModel : nullptr;
    if (unit && unit->HasMergePotential && parameter->PopState &&
        parameter->PopState->MergeState != MergeStateType::None) {
        // Set before the boss check below, so a boss that stays on the map is also marked when it
        // is part of a merge, and IsPlayableDead then refuses another death.
        m_IsInMergeDead = true;
    }
    // Returning before IsDeadLoopPlaying is set keeps the body visible, since OnUpdate never
    // starts to fade it.
    if (behaviour == EnemyGroupBehavior::BossNotVanish) {
        InvokeOnEndMotion(m_Character);
        return;
    }
    if (m_IsInMergeDead) {
        m_Character->ClearCommand();
        InvokeOnEndMotion(m_Character);
        return;
    }
    IsDeadLoopPlaying = true;
    SoundManager::PlaySE(DEAD_SOUND_ID, 1, 1, false);
    const bool isMountMonster = parameter && parameter->IsMoumon();
    if (behaviour == EnemyGroupBehavior::None && !isMountMonster && EffectManager::IsValid()) {
        const Ptr<CharacterTransform> transforms = m_Character->Transforms();
        const Handle<Transform> node =
            transforms && transforms->Height() ? transforms->Height() : m_Character->RootTransform();
        EffectManager::I()->Play(InGameEffectDefine::ENEMY_DEAD_HASH, node->Position(), node->Rotation());
    }
    // Despite the name, 1 is the solid body and 0 the vanished one. With a duration of 2 seconds
    // the rate is 0.5 per second, so a frame of 0.1 seconds takes off 0.05.
    Transparency = 1;
    TransparencyPerSec = 1 / DeadDuration();
}

void EnemyDead::OnUpdate() {
    if (!IsDeadLoopPlaying || !m_Character) {
        return;
    }
    Transparency = std::max(0.0f, Transparency - TransparencyPerSec * Engine::Clock::DeltaTime());
    if (const Ptr<CharacterRenderer> renderer = m_Character->GetCharacterRenderer()) {
        renderer->SetTransparency(Transparency);
    }
    if (Transparency <= 0) {
        // Cleared before the report, so the end of this fade is announced once and later updates
        // return early.
        IsDeadLoopPlaying = false;
        InvokeOnEndMotion(m_Character);
    }
}

void EnemyDead::OnDeactivate() {
    if (!m_Character) {
        return;
    }
    if (const Ptr<SequencePlayer> sequences = m_Character->GetSequencePlayer()) {
        sequences->SetDefaultTransition();
    }
    if (const Ptr<CharacterPhysics> physics = m_Character->Physics()) {
        physics->SetEnablePushbackCapsule(true);
    }
}

} // namespace Velk

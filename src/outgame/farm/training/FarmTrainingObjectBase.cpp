/*
 * Puts a farm monster on a training object and runs the object's training routine.
 * `RegisterCharacters` stores the monster, and the later calls work on what it stored, doing
 * nothing to a monster that is not there. Starting, releasing and destroying share one routine
 * handle, so an object has at most one training routine of its own at a time.
 */
#include "outgame/farm/training/FarmTrainingObjectBase.h"

#include "actors/character/Character.h"
#include "engine/scene/SceneObject.h"
#include "outgame/farm/FarmCharacterController.h"
#include "outgame/farm/FarmMonsterEmoteAnimationSet.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(FarmTrainingObjectBase) {
    VELK_FIELDS(m_FarmCharacterPositionNode, m_TrainingObjectNode, m_CameraNode);
}

namespace {

/// The sound manager calls back only when a preload succeeds; the future completes either way.
Routine PreloadVoice(Routine preload, Ptr<Future<Ptr<SoundHolder>>> done) {
    co_await std::move(preload);
    if (!done->Completed())
        done->Success(nullptr);
}

} // namespace

void FarmTrainingObjectBase::RegisterCharacters(const Handle<FarmCharacterController>& farmCharacter,
                                                const Ptr<FarmMonsterAnimationSet>& monsterAnimationSet) {
    m_FarmCharacter = farmCharacter;
    // A null controller clears the character too, and the parenting below is then skipped.
    m_Character = farmCharacter ? farmCharacter->GetCharacter() : nullptr;
    m_MonsterAnimationSet = monsterAnimationSet;
    if (m_Character && m_FarmCharacterPositionNode)
        m_Character->Component::GetTransform()->SetParent(m_FarmCharacterPositionNode, KeepPose::Local);
}

void FarmTrainingObjectBase::ResetCharactersPosition() {
    if (!m_FarmCharacter || !m_FarmCharacterPositionNode)
        return;
    m_FarmCharacter->SetPosition(m_FarmCharacterPositionNode->Position());
    m_FarmCharacter->LookDirection(m_FarmCharacterPositionNode->Forward(), true, true);
}

void FarmTrainingObjectBase::StartTraining() {
    // Ends a routine that is still running, so a second call restarts the training instead of
    // running two side by side.
    ReleaseRoutine();
    m_Routine = StartRoutine(TrainingFarmCharacterRoutine());
}

void FarmTrainingObjectBase::ReleaseRoutine() {
    if (m_Routine.IsRunning())
        StopRoutine(m_Routine);
    m_Routine = nullptr;
}

void FarmTrainingObjectBase::Release() {
    // The routine stops before `OnRelease`, so it cannot go on using what a derived class lets go
    // of there.
    ReleaseRoutine();
    OnRelease();
}

void FarmTrainingObjectBase::SetActiveCharacters(bool active) {
    if (m_Character)
        m_Character->GetSceneObject()->SetActive(active);
}

Ptr<FarmTrainingObjectFuture> FarmTrainingObjectBase::LoadRequiredAssets(const FarmTrainingInfoSet& /*infoSet*/) {
    return nullptr;
}

Ptr<IFuture<Ptr<SoundHolder>>> FarmTrainingObjectBase::PreloadMonsterVoice(MonsterVoiceCategory voiceCategory,
                                                                           MountMonsterVoice::Type type) {
    const auto done = Make<Future<Ptr<SoundHolder>>>();
    if (!SoundManager::IsValid()) {
        done->Success(nullptr);
        return done;
    }
    const int32_t voiceId = MountMonsterVoiceExtensions::GetVoiceId(type, voiceCategory);
    // The routine runs on the sound manager, not on this object, so `ReleaseRoutine` does not stop
    // it. If the callback never comes, the wrapper still completes the future with null.
    SoundManager::I()->StartRoutine(PreloadVoice(
        SoundManager::I()->PreloadSoundData(
            SoundDef::TYPE::SE, voiceId, false,
            {this, [done](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& loaded) { done->Success(loaded); }}),
        done));
    return done;
}

void FarmTrainingObjectBase::WhenDestroyed() {
    // Stops the routine only; `OnRelease` is reached through `Release` alone.
    ReleaseRoutine();
}

} // namespace Velk

/*
 * Prepares one birth and serves what its performance asks for. The constructor decides whether
 * this is a first encounter, and Load uses that decision to pick the commentator's line, which it
 * preloads and PlayCommentatorVoice later plays by the same id. The clip, template and timing
 * getters read the birth asset and fall back to null or 0 while none is held, so a birth can go on
 * without it.
 */
#include "outgame/breeding/hatching/HatchingBirth.h"

#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/breeding/BreedingRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/core/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "outgame/breeding/hatching/HatchingBirthAssetData.h"
#include "outgame/breeding/hatching/MountTypeAnimation.h"
#include "presentation/sound/MountMonsterVoice.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/uimodel/UIModelRenderData.h"

namespace Velk {

VELK_REGISTER(HatchingBirth) {}

HatchingBirth::HatchingBirth(Ptr<UserMountMonsterModel> monster, Ptr<struct MonsterEggModel> egg,
                             Ptr<Engine::RenderTexture> renderTexture, bool requireEggAnimation, bool isBreedingResult,
                             std::string_view newEncounterText, Ptr<MountMonsterModel> master)
    : UserMountMonster(std::move(monster)), MonsterEggModel(std::move(egg)),
      MountMonsterRenderTexture(std::move(renderTexture)), RequireEggAnimation(requireEggAnimation),
      IsBreedingResult(isBreedingResult) {
    // The monster parameter has been moved from by now, so the master is looked up through the
    // member.
    if (!master && UserMountMonster)
        master = UserMountMonster->MountMonster();
    // NewMountMonster stays null on this path, and Load takes that as a monster met before.
    if (newEncounterText.empty() || !master)
        return;
    NewMountMonster = Make<NewMountMonsterEncounterModel>();
    NewMountMonster->Text = std::string(newEncounterText);
    NewMountMonster->Rarity = master->Rarity;
}

Routine HatchingBirth::Load() {
    if (ResourceManager::IsValid()) {
        const auto loading =
            ResourceManager::I()->TryLoad<HatchingBirthAssetData>(AssetPath::FarmHatching::NameData(NAME_BIRTH_ASSET));
        co_await loading->WaitForCompletion();
        // On failure, an asset set earlier through SetAssetData stays in place.
        if (loading->Succeeded())
            m_AssetData = loading->GetValue();
    }
    // Gives back the voice of an earlier Load before its holder is overwritten below.
    Release();
    m_CommentVoiceId =
        NewMountMonster
            ? m_CommentVoiceCtl.RandomChoiceVoiceId(NewMountMonster->Rarity)
            : ALREADY_OUT_VOICE_IDS[static_cast<std::size_t>(Random::Range(0, int(ALREADY_OUT_VOICE_IDS.size())))];
    if (!SoundManager::IsValid())
        co_return;
    // Cleared before the request, so that a callback that runs at once is not undone and the wait
    // below still ends.
    m_IsVoiceArrived = false;
    SoundManager::PreloadVoice(COMMENTATOR_ID, m_CommentVoiceId,
                               {this, [this](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) {
                                    m_CommentatorVoiceSoundHolder = holder;
                                    m_IsVoiceArrived = true;
                                }});
    co_await WaitUntil([this] { return m_IsVoiceArrived; });
}

void HatchingBirth::Release() {
    // The member is emptied before the release, so a second call finds nothing to release.
    if (m_CommentatorVoiceSoundHolder)
        std::exchange(m_CommentatorVoiceSoundHolder, nullptr)->Release();
}

void HatchingBirth::PlayCommentatorVoice() const {
    // Silent unless the preload brought a holder.
    if (m_CommentatorVoiceSoundHolder && SoundManager::IsValid())
        SoundManager::PlayVoice(COMMENTATOR_ID, m_CommentVoiceId, 0);
}

void HatchingBirth::PlayBirthVoice() const {
    const Ptr<MountMonsterModel> master = UserMountMonster ? UserMountMonster->MountMonster() : nullptr;
    const Ptr<MonsterModel> monster = master ? master->Monster() : nullptr;
    if (!monster)
        return;
    const MonsterVoiceCategory category = monster->VoiceCategory;
    const int32_t voiceId = MountMonsterVoiceExtensions::GetVoiceId(MountMonsterVoice::Type::Birth, category);
    if (voiceId <= 0)
        return;
    // The lambda holds only the voice id, so the cry does not need this object once it is
    // scheduled. Without the birth asset the delay is 0.
    Tweens::DelayedCall(GetVoiceTiming(master->MountType, category), [voiceId] {
        SoundManager::PlaySE(voiceId, 1, 1, false);
    })->SetUnscaled();
}

Ptr<UIModelRenderData> HatchingBirth::CreateEggRenderData() const {
    const auto renderData = Make<UIModelRenderData>();
    renderData->SetRenderData(MonsterEggModel);
    return renderData;
}

Ptr<SceneObject> HatchingBirth::GetEggParentTemplate() const {
    return m_AssetData ? m_AssetData->BirthEggParentTemplate : nullptr;
}

// The asset and its clip table can each be absent, and either case gives null.
Ptr<AnimationClip> HatchingBirth::GetMonsterBirthClip(MountType mountType) const {
    return m_AssetData && m_AssetData->MountMonsterBirthAnimations
               ? m_AssetData->MountMonsterBirthAnimations->GetAnimationClip(mountType)
               : nullptr;
}

Ptr<AnimationClip> HatchingBirth::GetMonsterMoveClip(MountType mountType) const {
    return m_AssetData && m_AssetData->MountMonsterMoveAnimations
               ? m_AssetData->MountMonsterMoveAnimations->GetAnimationClip(mountType)
               : nullptr;
}

float HatchingBirth::GetVoiceTiming(MountType mountType, MonsterVoiceCategory category) const {
    return m_AssetData ? m_AssetData->GetVoiceTiming(mountType, category) : 0;
}

float HatchingBirth::GetDetailToRarityTime() const {
    return m_AssetData ? m_AssetData->TimeFromDetailToRarity : 0;
}

} // namespace Velk

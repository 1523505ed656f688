#pragma once

#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Routine.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "outgame/breeding/hatching/UnidentifiedCommentVoiceController.h"

namespace Velk {

class HatchingBirthAssetData;
class SoundHolder;
class UIModelRenderData;
struct MonsterEggModel;
struct MountMonsterModel;
struct NewMountMonsterEncounterModel;
struct UserMountMonsterModel;

/// One birth performance: the monster born from its egg, whether the egg is shown first, and the commentator's line
/// that follows. Its set-up asset and that line are loaded by `Load`.
class HatchingBirth final : public Object {
public:
    static constexpr int32_t COMMENTATOR_ID = UnidentifiedCommentVoiceController::COMMENTATOR_ID;
    static constexpr const char* NAME_BIRTH_ASSET = "hatchingbirthassetdata";
    /// The commentator's lines for a monster met before.
    static constexpr std::array<int32_t, 3> ALREADY_OUT_VOICE_IDS{600029, 600030, 600031};

    /// A first encounter is kept only with its text and a master record (the one given, else the monster's own).
    HatchingBirth(Ptr<UserMountMonsterModel> monster, Ptr<MonsterEggModel> egg,
                  Ptr<Engine::RenderTexture> renderTexture, bool requireEggAnimation, bool isBreedingResult,
                  std::string_view newEncounterText, Ptr<MountMonsterModel> master = nullptr);

    /// Loads the set-up asset, then picks the commentator's line and preloads it. A failed asset load goes on.
    Routine Load();
    void Release();
    void PlayCommentatorVoice() const;
    /// The born monster's cry, as long after now as its mount type and voice family say, whatever the time scale.
    /// A monster of no voice family, or one the master data lacks, has none.
    void PlayBirthVoice() const;
    Ptr<UIModelRenderData> CreateEggRenderData() const;

    Ptr<SceneObject> GetEggParentTemplate() const;
    Ptr<AnimationClip> GetMonsterBirthClip(MountType mountType) const;
    Ptr<AnimationClip> GetMonsterMoveClip(MountType mountType) const;
    float GetVoiceTiming(MountType mountType, MonsterVoiceCategory category) const;
    float GetDetailToRarityTime() const;

    bool IsAssetLoaded() const { return m_AssetData != nullptr; }
    void SetAssetData(Ptr<HatchingBirthAssetData> data) { m_AssetData = std::move(data); }
    int32_t CommentVoiceId() const { return m_CommentVoiceId; }

    const Ptr<UserMountMonsterModel> UserMountMonster;
    const Ptr<MonsterEggModel> MonsterEggModel;
    const Ptr<Engine::RenderTexture> MountMonsterRenderTexture;
    const bool RequireEggAnimation;
    const bool IsBreedingResult;
    /// Only its text and rarity are filled; none for a monster met before.
    Ptr<NewMountMonsterEncounterModel> NewMountMonster;

private:
    Ptr<HatchingBirthAssetData> m_AssetData;
    UnidentifiedCommentVoiceController m_CommentVoiceCtl;
    int32_t m_CommentVoiceId = 0;
    Ptr<SoundHolder> m_CommentatorVoiceSoundHolder;
    bool m_IsVoiceArrived = false;
};

} // namespace Velk

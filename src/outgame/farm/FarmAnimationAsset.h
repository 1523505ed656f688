#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"
#include "presentation/sound/MountMonsterVoice.h"

namespace Velk {

/// An effect at a node of the member, seconds after its clip starts.
struct FarmAnimationEffectEventParam {
    float m_Time = 0;
    /// A name of the effect manager.
    std::string m_EffectName;
    /// Empty for the member's "c_move" node, or itself.
    std::string m_NodeName;
    /// The effect follows the node.
    bool m_IsTracking = false;
    /// In world axes.
    Vector3 m_Offset;

    float Time() const { return m_Time; }
};

/// A sound effect at the member.
struct FarmAnimationSEEventParam {
    float m_Time = 0;
    int32_t m_SEId = 0;
    bool m_IsSpatialDefault = true;
    bool m_IsOveridedSpatial = false;
    bool m_IsSpatial = true;
    std::string ExclusionKey;
    /// The sound's length once it has loaded, for a keyed sound.
    float ExclusionLength = 0;
    /// A monster's cry, which its controller may hold off.
    bool IsVoice = false;

    float Time() const { return m_Time; }
    bool IsSpatial() const { return m_IsOveridedSpatial ? m_IsSpatial : m_IsSpatialDefault; }
};

/// A mount monster's cry of a kind, made a sound effect of its voice family.
struct FarmAnimationMonsterVoiceEventParam {
    float m_Time = 0;
    MountMonsterVoice::Type m_VoiceType = MountMonsterVoice::Type::Fun;
    std::string m_ExclusionKey;
    bool m_IsSpatial = true;

    float Time() const { return m_Time; }
    FarmAnimationSEEventParam CreateSEEventParam(MonsterVoiceCategory voiceCategory) const;
};

/// A voice line of the character.
struct FarmAnimationCharacterVoiceEventParam {
    float m_Time = 0;
    int32_t m_VoiceId = 0;
    std::string ExclusionKey;
    float ExclusionLength = 0;

    float Time() const { return m_Time; }
};

/// A step of the member, whose effect and sound come from the ground under it.
struct FarmAnimationFootStepEventParam {
    float m_Time = 0;

    float Time() const { return m_Time; }
};

/// An effect and a monster's cry once a loop, at a moment drawn between the two times.
struct FarmAnimationRandomEventParam {
    float m_MinTime = 0;
    float m_MaxTime = 0;
    std::string m_EffectName;
    std::string m_NodeName;
    bool m_IsTracking = false;
    Vector3 m_Offset;
    float m_EffectDelay = 0;
    MountMonsterVoice::Type m_VoiceType = MountMonsterVoice::Type::None;
    float m_VoiceDelay = 0;
    std::string m_ExclusionKey;
    bool m_IsSpatial = true;

    bool HasEffect() const { return !m_EffectName.empty(); }
    bool HasMonsterVoice() const { return m_VoiceType != MountMonsterVoice::Type::None; }
    /// At the drawn moment itself; not marked a cry, so it sounds even while the monster's voices are held off.
    FarmAnimationSEEventParam CreateSEEventParam(MonsterVoiceCategory voiceCategory) const;
    FarmAnimationEffectEventParam CreateEffectEventParam() const;
};

/// A clip that a farm member or a town performance plays, with the effects, sounds and voices timed to it.
class FarmAnimationAsset final : public Asset {
public:
    const Ptr<AnimationClip>& Clip() const { return m_Clip; }
    const std::vector<FarmAnimationEffectEventParam>& Effects() const { return m_Effects; }
    const std::vector<FarmAnimationSEEventParam>& SEs() const { return m_SEs; }
    const std::vector<FarmAnimationMonsterVoiceEventParam>& MonsterVoices() const { return m_MonsterVoices; }
    const std::vector<FarmAnimationCharacterVoiceEventParam>& CharacterVoices() const { return m_CharacterVoices; }
    const std::vector<FarmAnimationFootStepEventParam>& FootSteps() const { return m_FootSteps; }
    /// Neither effect nor voice when the asset has none.
    const FarmAnimationRandomEventParam& RandomEvent() const { return m_RandomEvent; }

    void SetClip(Ptr<AnimationClip> clip) { m_Clip = std::move(clip); }
    std::vector<FarmAnimationEffectEventParam>& MutableEffects() { return m_Effects; }
    std::vector<FarmAnimationSEEventParam>& MutableSEs() { return m_SEs; }
    std::vector<FarmAnimationMonsterVoiceEventParam>& MutableMonsterVoices() { return m_MonsterVoices; }
    std::vector<FarmAnimationCharacterVoiceEventParam>& MutableCharacterVoices() { return m_CharacterVoices; }
    std::vector<FarmAnimationFootStepEventParam>& MutableFootSteps() { return m_FootSteps; }
    FarmAnimationRandomEventParam& MutableRandomEvent() { return m_RandomEvent; }

private:
    VELK_REFLECT(FarmAnimationAsset);

    Ptr<AnimationClip> m_Clip;
    std::vector<FarmAnimationEffectEventParam> m_Effects;
    std::vector<FarmAnimationSEEventParam> m_SEs;
    std::vector<FarmAnimationMonsterVoiceEventParam> m_MonsterVoices;
    std::vector<FarmAnimationCharacterVoiceEventParam> m_CharacterVoices;
    std::vector<FarmAnimationFootStepEventParam> m_FootSteps;
    FarmAnimationRandomEventParam m_RandomEvent;
};

} // namespace Velk

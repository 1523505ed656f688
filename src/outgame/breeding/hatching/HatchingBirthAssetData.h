#pragma once

#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "engine/scene/Asset.h"

namespace Engine {
class SceneObject;
}

namespace Velk {

class MountTypeAnimation;

/// How long after its birth cue a monster of each voice family cries: a common delay with an offset per family.
class HatchingBirthVoiceTimingData final : public Asset {
public:
    /// In seconds, never below 0. With a reference list the family is found by its name there; without one by its
    /// number, and a family beyond the offsets has no delay.
    float Get(MonsterVoiceCategory category) const;

    /// The family names the offsets stand for, in their order; none counts by the families' numbers.
    std::optional<std::vector<std::string>> m_ReferenceIndex;
    float CommonTiming = 1.2f;
    std::vector<float> VoiceOffsetTiming;
};

/// The set-up of a monster's birth performance: its motions by mount type, the timing of its cry, and the wait
/// before its rarity is revealed. The egg's rig is for the hatching screen.
class HatchingBirthAssetData final : public Asset {
public:
    static constexpr const char* NAME = "hatchingbirthassetdata";

    /// The Strike table serves every mount type without its own.
    float GetVoiceTiming(MountType mountType, MonsterVoiceCategory category) const;

    Ptr<SceneObject> BirthEggParentTemplate;
    Ptr<MountTypeAnimation> MountMonsterBirthAnimations;
    Ptr<HatchingBirthVoiceTimingData> StrikeVoiceTimingData;
    Ptr<HatchingBirthVoiceTimingData> HeavyMagicVoiceTimingData;
    Ptr<HatchingBirthVoiceTimingData> PowerVoiceTimingData;
    Ptr<HatchingBirthVoiceTimingData> WideVoiceTimingData;
    float TimeFromDetailToRarity = 0.4f;
    Ptr<MountTypeAnimation> MountMonsterMoveAnimations;
};

} // namespace Velk

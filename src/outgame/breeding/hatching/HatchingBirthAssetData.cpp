/*
 * Turns a mount type and a voice family into the delay of a birth cry: the mount type picks a
 * timing table and the family picks an offset in it.
 */
#include "outgame/breeding/hatching/HatchingBirthAssetData.h"

#include "engine/scene/SceneObject.h"
#include "outgame/breeding/hatching/MountTypeAnimation.h"

namespace Velk {

VELK_REGISTER(HatchingBirthVoiceTimingData) {
    VELK_FIELDS(m_ReferenceIndex, CommonTiming, VoiceOffsetTiming);
}

VELK_REGISTER(HatchingBirthAssetData) {
    VELK_FIELDS(BirthEggParentTemplate, MountMonsterBirthAnimations, StrikeVoiceTimingData, HeavyMagicVoiceTimingData,
                PowerVoiceTimingData, WideVoiceTimingData, TimeFromDetailToRarity, MountMonsterMoveAnimations);
}

float HatchingBirthVoiceTimingData::Get(MonsterVoiceCategory category) const {
    std::ptrdiff_t index = static_cast<std::ptrdiff_t>(category);
    // A name that is not listed yields the list's size as index, which gives 0 when there are no
    // more offsets than names.
    if (m_ReferenceIndex) {
        const auto found = std::ranges::find(*m_ReferenceIndex, EnumName(category));
        index = found - m_ReferenceIndex->begin();
    }
    if (index < 0 || static_cast<std::size_t>(index) >= VoiceOffsetTiming.size())
        return 0;
    // A common 1.2 with an offset of -0.5 gives 0.7 seconds, while an offset of -2 is held at 0.
    return std::max(CommonTiming + VoiceOffsetTiming[static_cast<std::size_t>(index)], 0.0f);
}

float HatchingBirthAssetData::GetVoiceTiming(MountType mountType, MonsterVoiceCategory category) const {
    const Ptr<HatchingBirthVoiceTimingData>* table = &StrikeVoiceTimingData;
    if (mountType == MountType::Power)
        table = &PowerVoiceTimingData;
    else if (mountType == MountType::Wide)
        table = &WideVoiceTimingData;
    else if (mountType == MountType::HeavyMagic)
        table = &HeavyMagicVoiceTimingData;
    // An unset table gives 0 and does not fall back to Strike's.
    return *table ? (*table)->Get(category) : 0;
}

} // namespace Velk

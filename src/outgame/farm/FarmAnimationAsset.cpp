/*
 * Registers the serialized fields of the farm animation events and turns authored cries and random
 * events into the plain sound and effect parameters that the event classes play.
 */
#include "outgame/farm/FarmAnimationAsset.h"

namespace Velk {

VELK_REGISTER(FarmAnimationEffectEventParam) {
    VELK_FIELDS(m_Time, m_EffectName, m_NodeName, m_IsTracking, m_Offset);
}
// `ExclusionLength` is not among the fields: it is measured from the loaded clip.
VELK_REGISTER(FarmAnimationSEEventParam) {
    VELK_FIELDS(m_Time, m_SEId, m_IsSpatialDefault, m_IsOveridedSpatial, m_IsSpatial, ExclusionKey, IsVoice);
}
VELK_REGISTER(FarmAnimationMonsterVoiceEventParam) {
    VELK_FIELDS(m_Time, m_VoiceType, m_ExclusionKey, m_IsSpatial);
}
VELK_REGISTER(FarmAnimationCharacterVoiceEventParam) {
    VELK_FIELDS(m_Time, m_VoiceId, ExclusionKey);
}
VELK_REGISTER(FarmAnimationFootStepEventParam) {
    VELK_FIELDS(m_Time);
}
VELK_REGISTER(FarmAnimationRandomEventParam) {
    VELK_FIELDS(m_MinTime, m_MaxTime, m_EffectName, m_NodeName, m_IsTracking, m_Offset, m_EffectDelay, m_VoiceType,
                m_VoiceDelay, m_ExclusionKey, m_IsSpatial);
}
VELK_REGISTER(FarmAnimationAsset) {
    VELK_FIELDS(m_Clip, m_Effects, m_SEs, m_MonsterVoices, m_CharacterVoices, m_FootSteps, m_RandomEvent);
}

// The sound id depends on both the kind of cry and the monster's category, so one asset serves
// several voice families. Setting the override flag makes `IsSpatial()` answer with this event's
// own flag instead of the default, which is true.
FarmAnimationSEEventParam FarmAnimationMonsterVoiceEventParam::CreateSEEventParam(
    MonsterVoiceCategory voiceCategory) const {
    FarmAnimationSEEventParam se;
    se.m_Time = m_Time;
    se.m_SEId = MountMonsterVoiceExtensions::GetVoiceId(m_VoiceType, voiceCategory);
    se.ExclusionKey = m_ExclusionKey;
    se.m_IsOveridedSpatial = true;
    se.m_IsSpatial = m_IsSpatial;
    se.IsVoice = true;
    return se;
}

// `m_Time` stays 0 because the `FarmAnimationRandomEvent` around the sound supplies the moment.
FarmAnimationSEEventParam FarmAnimationRandomEventParam::CreateSEEventParam(MonsterVoiceCategory voiceCategory) const {
    FarmAnimationSEEventParam se;
    se.m_SEId = MountMonsterVoiceExtensions::GetVoiceId(m_VoiceType, voiceCategory);
    se.ExclusionKey = m_ExclusionKey;
    se.m_IsOveridedSpatial = true;
    se.m_IsSpatial = m_IsSpatial;
    return se;
}

// The braces follow the declaration order of the struct's fields, the leading 0 being `m_Time`;
// reordering those fields would break this line.
FarmAnimationEffectEventParam FarmAnimationRandomEventParam::CreateEffectEventParam() const {
    return {0, m_EffectName, m_NodeName, m_IsTracking, m_Offset};
}

} // namespace Velk

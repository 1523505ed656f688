/*
 * Registers the fields of the sound assets, and picks, unloads and resets what a sound holds.
 */
#include "presentation/sound/library/SoundData.h"

#include "engine/core/random/Random.h"

namespace Nivora::Sound {

VELK_REGISTER(SoundData) {
    VELK_FIELDS(ID, Priority, IntervalLimit, VolumeScale, PitchOffset, RandomPitchWidth, LimitNum, CullingType,
                SimultaneousDelayTime, SimultaneousVolumeScale, Clip, ReleaseRate, OutputMixerGroup, MusicData,
                SpatialTypeIndex, SubClips);
}

VELK_REGISTER(VoiceData) {
    VELK_FIELDS(Hash, Key0, Key1);
}

VELK_REGISTER(CompositeSoundData) {
    VELK_FIELDS(SoundDataArray, ValueArray);
}

Ptr<AudioClip> SoundData::GetClip() const {
    if (!Clip || SubClips.empty())
        return Clip;
    const int subClipCount = static_cast<int>(SubClips.size());
    // The draw has one value more than there are sub-clips: with 3 of them, 0 to 2 index a
    // sub-clip and 3 stands for the main clip.
    const int draw = Random::Range(0, subClipCount + 1);
    return draw < subClipCount ? SubClips[draw] : Clip;
}

void SoundData::UnloadClips() const {
    if (Clip)
        Clip->Unload();
    for (const Ptr<AudioClip>& clip : SubClips) {
        if (clip)
            clip->Unload();
    }
}

void SoundData::Clear() {
    // Resets only the bookkeeping of the sound resources; the clips and the playing rules stay.
    m_RefCount = 0;
    m_AssetBundleName.clear();
}

} // namespace Nivora::Sound

#pragma once

#include "assets/resources/AssetHolderBase.h"

namespace Nivora::Sound {
class SoundData;
}

namespace Velk {

/// One reference on a sound's data, which stays loaded until every holder is released or dropped.
class SoundHolder : public AssetHolderBase {
public:
    explicit SoundHolder(Ptr<Sound::SoundData> data = nullptr) { Hold(std::move(data)); }
    ~SoundHolder() override { SoundHolder::Release(); }

    /// Moves the reference to other data.
    void Hold(Ptr<Sound::SoundData> data);
    void Release() override;
    /// None once released.
    const Ptr<Sound::SoundData>& Data() const { return soundData; }

private:
    Ptr<Sound::SoundData> soundData;
};

struct LoadedSound {
    Ptr<Sound::SoundData> Data;
    /// None for built-in data.
    Ptr<SoundHolder> Holder;
};

using SoundLoadCallback = Action<Ptr<Sound::SoundData>, Ptr<SoundHolder>>;

struct VoiceId {
    int32_t CardId = 0;
    int32_t VoiceNo = 0;
};

} // namespace Velk

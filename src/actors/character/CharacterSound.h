#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/scene/Transform.h"
#include "presentation/sound/SoundDef.h"

namespace Nivora::Sound {
class SoundPlayback;
}

namespace Velk {

/// A character's sound effects.
class ICharacterSound {
public:
    virtual ~ICharacterSound() = default;
    /// A playback only when asked for.
    virtual Ptr<Sound::SoundPlayback> PlaySE(int32_t soundId, float volume, float pitch, bool isLoop,
                                             const Handle<Transform>& target, SoundDef::TYPE soundType,
                                             bool isRequirePlayback) = 0;
};

/// The plain sound module: hands a character's sounds to the sound manager as they are.
class CharacterSound final : public CharacterModule, public ICharacterSound {
public:
    Ptr<Sound::SoundPlayback> PlaySE(int32_t soundId, float volume, float pitch, bool isLoop,
                                     const Handle<Transform>& target, SoundDef::TYPE soundType,
                                     bool isRequirePlayback) override;
};

} // namespace Velk

#pragma once

#include "engine/scene/Component.h"
#include "presentation/sound/SoundDef.h"

namespace Engine {
class AnimationClip;
}

namespace Nivora::Sound {
class SoundPlayback;
}

namespace Velk {

class SoundHolder;

/// Serves the sound events of its object's animations, whose integer is the sound id. It preloads the sounds that they
/// name and is silent until all have arrived. It holds at most one looping sound.
class UIAnimationSePlayer : public Component {
public:
    static constexpr std::string_view PLAYSE_FUNCTION_NAME = "PlaySE";
    static constexpr std::string_view PLAYJINGLE_FUNCTION_NAME = "PlayJingle";
    static constexpr std::string_view PLAYLOOPSERESTART_FUNCTION_NAME = "PlayLoopSeRestart";
    static constexpr std::string_view PLAYLOOPSEONCE_FUNCTION_NAME = "PlayLoopSeOnce";
    static constexpr std::string_view PLAYLOOPJINGLERESTART_FUNCTION_NAME = "PlayLoopJingleRestart";
    static constexpr std::string_view PLAYLOOPJINGLEONCE_FUNCTION_NAME = "PlayLoopJingleOnce";
    static constexpr std::string_view STOPSOUND_FUNCTION_NAME = "StopSound";

    void Setup();
    bool IsLoaded() const { return m_IsLoaded; }

    void PlaySE(int32_t id);
    void PlayJingle(int32_t id);
    void PlayLoopSeRestart(int32_t id) { RestartLoop(id, SoundDef::TYPE::SystemSE); }
    void PlayLoopJingleRestart(int32_t id) { RestartLoop(id, SoundDef::TYPE::Jingle); }
    /// These two do nothing until the held looping sound has been stopped, even if it has ended by itself.
    void PlayLoopSeOnce(int32_t id) { StartLoop(id, SoundDef::TYPE::SystemSE); }
    void PlayLoopJingleOnce(int32_t id) { StartLoop(id, SoundDef::TYPE::Jingle); }
    void StopLoopSound();

protected:
    void WhenCreated() override;
    void WhenDisabled() override { StopLoopSound(); }
    void WhenDestroyed() override;

private:
    VELK_REFLECT(UIAnimationSePlayer);

    std::vector<Ptr<AnimationClip>> FindClips() const;
    void LoadSoundEffects(const std::vector<int32_t>& ids);
    void StartLoop(int32_t id, SoundDef::TYPE type);
    void RestartLoop(int32_t id, SoundDef::TYPE type);

    bool m_SetupOnAwake = true;
    std::vector<Ptr<SoundHolder>> m_Holders;
    bool m_IsLoaded = false;
    Ptr<Sound::SoundPlayback> m_LoopSoundPlayback;
};

} // namespace Velk

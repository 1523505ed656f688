#pragma once

#include "presentation/sound/SoundBundles.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/SoundData.h"

namespace Testing {

/// A sound manager whose bundles are filled by the test. A load takes a frame, and one of an unknown bundle fails.
/// Every sound is a steady level, so the null device's recording tells what plays: see support/engine/Sounds.h.
class SoundStage {
public:
    SoundStage();

    Engine::Ptr<Nivora::Sound::SoundData> AddEffect(int32_t id, float level, double seconds = 1);
    /// Ten seconds, with a transition point at each.
    Engine::Ptr<Nivora::Sound::SoundData> AddMusic(int32_t id, float level);
    void AddProgressiveMusic(int32_t id, const std::vector<float>& levels, std::vector<float> thresholds);
    Engine::Ptr<Nivora::Sound::SoundData> AddVoice(int32_t cardId, int32_t voiceNo, float level);

    /// Loads that have not been given back.
    int OpenBundleCount() const;

    const Engine::Handle<Velk::SoundManager> Manager;

private:
    class Bundles;

    void Add(const Velk::AssetPath::AssetPathData& path, const Engine::Ptr<Engine::Asset>& asset);

    Engine::Ptr<Bundles> m_Bundles;
};

} // namespace Testing

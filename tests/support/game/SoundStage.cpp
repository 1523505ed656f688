/*
 * Feeds a real sound manager from an in-memory map of bundles. Each Add method builds sound data
 * around a steady clip and files it under the bundle name that the asset path gives for its kind
 * and id. A load looks that name up later on the main thread, so what counts is whether the sound
 * is there when the answer is delivered, not when the load is asked for.
 */
#include "support/game/SoundStage.h"

#include "engine/audio/Audio.h"
#include "engine/core/WorkerPool.h"
#include "presentation/sound/SoundResourceManager.h"
#include "support/engine/Sounds.h"

namespace Testing {

using namespace Velk;
using Sound::SoundData;

// The manager and the stage hold the same instance, so sounds added after construction are found
// too.
class SoundStage::Bundles : public SoundBundles {
public:
    Ptr<IFuture<Ptr<Asset>>> Load(const AssetPath::AssetPathData& path, bool isCache) override {
        const auto result = Make<Future<Ptr<Asset>>>();
        // Copies the bundle name, because `path` is only a reference and the answer runs after
        // Load has returned.
        const auto deliver = [this, result, isCache, name = path.AssetBundleName] {
            if (!Assets.contains(name))
                return result->Fail(KeyNotFoundException(name));
            // Adds one for a cached load and nothing for an uncached one. A load that failed has
            // already returned and is not counted.
            OpenCount += isCache;
            result->Success(Assets.at(name));
        };
        PostToMainThread({this, deliver});
        return result;
    }

    void Release(const std::string&) override { --OpenCount; }

    std::map<std::string, Ptr<Asset>> Assets;
    int OpenCount = 0;
};

namespace {

// Puts a transition point at the end of each second, counted in samples: at a rate of 48000 they
// would run 48000, 96000 and so on to 480000, the end of the clip.
Ptr<SoundData> SteadyMusic(float level) {
    constexpr int SECONDS = 10;
    const auto data = Make<SoundData>();
    data->Clip = SteadyClip(level, SECONDS);
    data->MusicData.emplace().HasUniqueData = true;
    for (int second = 1; second <= SECONDS; ++second)
        data->MusicData->TransitionPointSamples.push_back(second * Audio::SampleRate());
    return data;
}

} // namespace

SoundStage::SoundStage()
    : Manager(SceneObject::Create("Sound")->AddComponent<SoundManager>()), m_Bundles(Make<Bundles>()) {
    Manager->GetResourceManager()->SetBundles(m_Bundles);
}

Ptr<SoundData> SoundStage::AddEffect(int32_t id, float level, double seconds) {
    const auto data = Make<SoundData>();
    data->ID = id;
    data->Clip = SteadyClip(level, seconds);
    Add(AssetPath::Sound::NameData("se", id), data);
    return data;
}

Ptr<SoundData> SoundStage::AddMusic(int32_t id, float level) {
    const Ptr<SoundData> data = SteadyMusic(level);
    Add(AssetPath::Sound::NameData("bgm", id), data);
    return data;
}

void SoundStage::AddProgressiveMusic(int32_t id, const std::vector<float>& levels, std::vector<float> thresholds) {
    const auto data = Make<Sound::CompositeSoundData>();
    std::ranges::transform(levels, std::back_inserter(data->SoundDataArray), SteadyMusic);
    data->ValueArray = std::move(thresholds);
    Add(AssetPath::Sound::NameData("pbgm", id), data);
}

Ptr<SoundData> SoundStage::AddVoice(int32_t cardId, int32_t voiceNo, float level) {
    const auto data = Make<Sound::VoiceData>();
    data->Clip = SteadyClip(level);
    Add(AssetPath::Voice::NameData(cardId, voiceNo), data);
    return data;
}

int SoundStage::OpenBundleCount() const {
    return m_Bundles->OpenCount;
}

// Files by bundle name alone, so a second asset for the same bundle replaces the first.
void SoundStage::Add(const AssetPath::AssetPathData& path, const Ptr<Asset>& asset) {
    asset->SetName(path.AssetName);
    m_Bundles->Assets[path.AssetBundleName] = asset;
}

} // namespace Testing

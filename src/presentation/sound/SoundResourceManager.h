#pragma once

#include "presentation/sound/SoundBundles.h"
#include "presentation/sound/SoundDef.h"
#include "presentation/sound/SoundHolder.h"

namespace Engine {
class SceneObject;
}

namespace Nivora::Sound {
class CompositeSoundData;
}

namespace Velk {

/// Loads sound data from bundles or from the built-in resources. Data from a bundle stays cached until it is released
/// while no holder is left, or until `ReleaseAll`. Cached and built-in loads complete before they return.
class SoundResourceManager : public Object {
public:
    void SetBundles(Ptr<SoundBundles> bundles) { m_Bundles = std::move(bundles); }

    /// Only a managed load is cached and comes with a holder. A missing built-in sound succeeds with no data.
    Ptr<IFuture<LoadedSound>> Load(SoundDef::TYPE type, int32_t soundId, bool isManaged = true,
                                   bool isResourcesAssets = false);
    /// The data that `Load` would give, if it has been loaded before. It allocates nothing.
    /// The sounds loaded from bundles and not released.
    std::size_t LoadedCount() const { return m_CachedSoundDataDict.size(); }
    Ptr<Sound::SoundData> FindLoaded(SoundDef::TYPE type, int32_t soundId, bool isResourcesAssets) const;
    /// Goes by the data's name, which voices cannot be told apart by.
    void Release(const Ptr<Sound::SoundData>& usedSoundData);

    Ptr<IFuture<LoadedSound>> LoadVoice(int32_t cardId, int32_t voiceNo);
    void ReleaseVoice(int32_t cardId, int32_t voiceNo);

    /// Not cached here: each load wants its own release.
    Ptr<IFuture<Ptr<Sound::CompositeSoundData>>> LoadCompositeMusicData(int32_t musicId);
    void ReleaseCompositData(const Ptr<Sound::CompositeSoundData>& data);

    /// The template of a piece of adaptive music.
    Ptr<IFuture<Ptr<SceneObject>>> LoadAdaptivePlayer(int32_t musicId);

    /// Releases every cached sound, held or not. Sounds that are playing play on.
    void ReleaseAll(bool forceRelease = false);

private:
    Ptr<Sound::SoundData> FindCached(const std::string& key) const;
    Ptr<Sound::SoundData> LoadBuiltIn(SoundDef::TYPE type, int32_t soundId);
    Ptr<IFuture<LoadedSound>> LoadFromBundle(const std::string& key, const AssetPath::AssetPathData& path,
                                             bool isManaged);
    LoadedSound AddToCache(const std::string& key, const std::string& bundleName, const Ptr<Sound::SoundData>& data);
    void ReleaseIfUnheld(const std::string& key);
    void Unload(Sound::SoundData& data) const;

    Ptr<SoundBundles> m_Bundles = Make<SoundBundles>();
    /// By asset name, and voices by bundle name.
    std::map<std::string, Ptr<Sound::SoundData>> m_CachedSoundDataDict;
    /// Saves working the path out at each click.
    std::map<std::pair<SoundDef::TYPE, int32_t>, Ptr<Sound::SoundData>> m_BuiltInData;
};

} // namespace Velk

/*
 * Loads sounds asynchronously and keeps managed bundle data in a cache that later loads share. A
 * request is checked, then looked up in the cache, and on a miss it goes either to the built-in
 * resources or to a bundle. A managed load returns a holder with the data, and a release removes
 * the cached entry if the data says it may go. The cache key has to be the same on load and
 * release: the asset name for ordinary sounds, the bundle name for voices. Composite music and
 * adaptive players bypass this cache.
 */
#include "presentation/sound/SoundResourceManager.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sound/SoundUtils.h"
#include "presentation/sound/library/SoundData.h"

namespace Velk {
namespace {

using Sound::CompositeSoundData;
using Sound::SoundData;
using SoundDef::TYPE;

constexpr std::string_view ADAPTIVE_MUSIC_HEAD_NAME = "bbgm";

/// Throws for an asset that is missing or of another kind.
template <class T>
Ptr<T> Expect(const Ptr<Asset>& asset) {
    if (!asset)
        throw NullReferenceException("A sound bundle lacks its asset");
    return asset.Cast<T>();
}

// Wraps data that is already here in a completed future. A cached sound asked for unmanaged gets
// no holder, so that caller does not keep the entry in the cache.
Ptr<IFuture<LoadedSound>> Ready(const Ptr<SoundData>& data, bool withHolder) {
    return Future<LoadedSound>::FromValue({data, withHolder ? Make<SoundHolder>(data) : nullptr});
}

} // namespace

Ptr<IFuture<LoadedSound>> SoundResourceManager::Load(TYPE type, int32_t soundId, bool isManaged,
                                                     bool isResourcesAssets) {
    // Bad arguments come back as a failed future, not as an exception, so callers handle them
    // where they handle failed loads.
    if (type == TYPE::None || type == TYPE::Num)
        return Future<LoadedSound>::FromError(ArgumentException(EnumName(type)));
    if (soundId < 0)
        return Future<LoadedSound>::FromError(ArgumentException(std::to_string(soundId)));

    const std::string key = SoundUtils::AssetName(type, soundId);
    // The cache is consulted before the built-in flag, so data already loaded from a bundle wins
    // even when the built-in sound is asked for. SE and SystemSE share the head "se", hence also
    // one entry for the same id.
    if (const Ptr<SoundData> cached = FindCached(key))
        return Ready(cached, isManaged);
    if (isResourcesAssets)
        return Ready(LoadBuiltIn(type, soundId), false);
    return LoadFromBundle(key, AssetPath::Sound::NameData(SoundUtils::AssetHeadName(type), soundId), isManaged);
}

Ptr<SoundData> SoundResourceManager::FindLoaded(TYPE type, int32_t soundId, bool isResourcesAssets) const {
    if (const Ptr<SoundData> cached = FindCached(SoundUtils::AssetName(type, soundId)))
        return cached;
    // Unlike the cache, this map is keyed by type and id, so SE and SystemSE have separate entries
    // here.
    const auto builtIn = m_BuiltInData.find({type, soundId});
    return isResourcesAssets && builtIn != m_BuiltInData.end() ? builtIn->second : nullptr;
}

void SoundResourceManager::Release(const Ptr<SoundData>& usedSoundData) {
    // The name must equal the cache key, as in "se_01000001". If no entry has that name, nothing
    // happens.
    if (usedSoundData)
        ReleaseIfUnheld(usedSoundData->Name());
}

Ptr<IFuture<LoadedSound>> SoundResourceManager::LoadVoice(int32_t cardId, int32_t voiceNo) {
    const AssetPath::AssetPathData path = AssetPath::Voice::NameData(cardId, voiceNo);
    if (const Ptr<SoundData> cached = FindCached(path.AssetBundleName))
        return Ready(cached, true);
    return LoadFromBundle(path.AssetBundleName, path, true)->ObserveFail([](const Error& error) {
        EngineLog::Exception(error);
    });
}

void SoundResourceManager::ReleaseVoice(int32_t cardId, int32_t voiceNo) {
    ReleaseIfUnheld(AssetPath::Voice::NameData(cardId, voiceNo).AssetBundleName);
}

Ptr<IFuture<Ptr<CompositeSoundData>>> SoundResourceManager::LoadCompositeMusicData(int32_t musicId) {
    const auto path = AssetPath::Sound::NameData(std::string(SoundDef::PROGRESSIVE_BGM_ASSET_HEAD_NAME), musicId);
    // The path is copied into the callback because the load can finish after this method has
    // returned. Storing it on the data is what lets ReleaseCompositData find the bundle again.
    return m_Bundles->Load(path, true)->Concat([path](const Ptr<Asset>& asset) {
        const Ptr<CompositeSoundData> data = Expect<CompositeSoundData>(asset);
        data->AssetPathData = path;
        return data;
    });
}

void SoundResourceManager::ReleaseCompositData(const Ptr<CompositeSoundData>& data) {
    if (!data)
        return;
    m_Bundles->Release(data->AssetPathData.AssetBundleName);
    for (const Ptr<SoundData>& layer : data->SoundDataArray) {
        if (layer)
            layer->UnloadClips();
    }
}

Ptr<IFuture<Ptr<SceneObject>>> SoundResourceManager::LoadAdaptivePlayer(int32_t musicId) {
    return m_Bundles->Load(AssetPath::Sound::NameData(std::string(ADAPTIVE_MUSIC_HEAD_NAME), musicId), false)
        ->Concat(&Expect<SceneObject>);
}

void SoundResourceManager::ReleaseAll(bool) {
    // The map is emptied before the first unload, so a lookup made meanwhile cannot find data that
    // is being cleared.
    for (const auto& [key, data] : std::exchange(m_CachedSoundDataDict, {}))
        Unload(*data);
}

Ptr<SoundData> SoundResourceManager::FindCached(const std::string& key) const {
    const auto entry = m_CachedSoundDataDict.find(key);
    return entry == m_CachedSoundDataDict.end() ? nullptr : entry->second;
}

Ptr<SoundData> SoundResourceManager::LoadBuiltIn(TYPE type, int32_t soundId) {
    Ptr<SoundData> data;
    // The result is declared outside the callback, so it stays null when the load fails. That null
    // is stored and returned like any other result.
    RunLogged(nullptr, [&] { data = Resources::Load<SoundData>(SoundUtils::AssetPath(type, soundId)); });
    return m_BuiltInData[{type, soundId}] = data;
}

Ptr<IFuture<LoadedSound>> SoundResourceManager::LoadFromBundle(const std::string& key,
                                                               const AssetPath::AssetPathData& path, bool isManaged) {
    // The weak reference keeps a pending load from prolonging the manager's life. If the manager
    // has gone by then, the caller still gets the data, but uncached and without a holder.
    const auto take = [self = Weak<SoundResourceManager>(this), key, path, isManaged](const Ptr<Asset>& asset) {
        const Ptr<SoundData> data = Expect<SoundData>(asset);
        return isManaged && self ? self->AddToCache(key, path.AssetBundleName, data) : LoadedSound{data};
    };
    return m_Bundles->Load(path, true)->Concat(take);
}

LoadedSound SoundResourceManager::AddToCache(const std::string& key, const std::string& bundleName,
                                             const Ptr<SoundData>& data) {
    // Unload reads this name to give the bundle back, so it has to be set before the data can be
    // released.
    data->SetAssetBundleName(bundleName);
    const auto [entry, isNew] = m_CachedSoundDataDict.try_emplace(key, data);
    // Two loads were under way at once. The entry gives its bundle back only once.
    if (!isNew)
        m_Bundles->Release(bundleName);
    // The holder is made for the entry's data, not for the argument. When two loads of one key
    // overlap, both callers thus hold the same object, which is the one ReleaseIfUnheld asks.
    return {entry->second, Make<SoundHolder>(entry->second)};
}

void SoundResourceManager::ReleaseIfUnheld(const std::string& key) {
    // This pointer keeps the data alive after the erase, which may drop the last other reference,
    // until Unload is done with it.
    const Ptr<SoundData> data = FindCached(key);
    if (!data || !data->ShouldRelease())
        return;
    m_CachedSoundDataDict.erase(key);
    Unload(*data);
}

void SoundResourceManager::Unload(SoundData& data) const {
    // The bundle name is read before Clear resets the data.
    m_Bundles->Release(data.AssetBundleName());
    data.UnloadClips();
    data.Clear();
}

} // namespace Velk

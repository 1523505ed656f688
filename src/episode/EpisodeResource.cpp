/*
 * Loads the assets of one episode into maps keyed by path and hands them out again by that path.
 * Loads run as routines on the host component and report through a callback; lookups read the maps
 * at once and never start a load, so one made before the callback may find nothing. Scene
 * instances and emotion players are made from the loaded templates, and props wrap such instances.
 * Looping effects are tracked in lists of their own so that they can be stopped later.
 * ReleaseAllAsset takes all of this down except the scenes.
 */
#include "episode/EpisodeResource.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "app/shell/GameManager.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/content/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "episode/EmotionPlayer.h"
#include "episode/stage/EpisodeCharacterSet.h"
#include "episode/stage/EpisodeLayoutHelper.h"
#include "episode/stage/EpisodeStageSets.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/facial/FacialData.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sequences/SequenceEvent.h"

namespace Velk {
namespace {

// Id 0 gives "0" and -1 gives an empty string, so id 0 has a key of its own, apart from the key
// without an id.
std::string Suffix(int32_t uniqueId) {
    return uniqueId >= 0 ? std::to_string(uniqueId) : std::string();
}

} // namespace

// Static, with the resource passed by value: the coroutine keeps that reference across its wait,
// so the map it writes to still exists when the load ends.
template <class T>
Routine EpisodeResource::LoadAsset(Ptr<EpisodeResource> self, Cache<T> EpisodeResource::* cache, std::string key,
                                   AssetPathData path, Action<> onComplete) {
    // Without a resource manager nothing is stored, so a later call can still load. A failed load
    // does store an empty entry, which makes later calls skip the load.
    if (!((*self).*cache).contains(key) && ResourceManager::IsValid()) {
        const auto loading = ResourceManager::I()->Load<T>(path);
        co_await loading;
        ((*self).*cache).try_emplace(key, loading->Succeeded() ? loading->GetValue() : nullptr);
    }
    // Runs also after a failed or skipped load, because Instantiate and FillEmotionPool wait for
    // this call and would not go on without it. Whether an asset arrived shows only in the lookup.
    onComplete();
}

EpisodeResource::EpisodeResource(Handle<Component> host)
    : m_Manager(std::move(host)), m_EpisodeCharacterSet(Make<EpisodeCharacterSet>()) {
    m_LoopEffectList.reserve(8);
    m_LoopCharacterEffectList.reserve(8);
    if (m_Manager)
        m_EpisodeLayoutHelper = m_Manager->GetComponent<EpisodeLayoutHelper>();
}

// Bundle "ui", asset "bg" and id 12 give "uibg12"; with id -1 the key is "uibg".
std::string EpisodeResource::AssetKey(const AssetPathData& path, int32_t uniqueId) {
    return path.AssetBundleName + path.AssetName + Suffix(uniqueId);
}

template <class T>
RoutineHandle EpisodeResource::LoadInto(Cache<T> EpisodeResource::* cache, std::string key, const AssetPathData& path,
                                        Action<> onComplete) {
    return m_Manager->StartRoutine(LoadAsset<T>(this, cache, std::move(key), path, std::move(onComplete)));
}

RoutineHandle EpisodeResource::LoadTexture(const AssetPathData& path, Action<> onComplete) {
    return LoadInto(&EpisodeResource::m_Texture2DCache, AssetKey(path, -1), path, std::move(onComplete));
}

RoutineHandle EpisodeResource::LoadTexture(const AssetPathData& path, const std::string& subAssetName,
                                           Action<> onComplete) {
    // The sub-asset name is part of the key, so several textures of one bundle get separate
    // entries, and GetTexture has to be given the same name.
    return m_Manager->StartRoutine(
        LoadSubTexture(AssetKey(path, -1) + subAssetName, path, subAssetName, std::move(onComplete)));
}

Routine EpisodeResource::LoadSubTexture(std::string key, AssetPathData path, std::string subAssetName,
                                        Action<> onComplete) {
    if (!m_Texture2DCache.contains(key) && ResourceManager::IsValid()) {
        const auto holder = ResourceManager::I()->LoadHolder<Texture>(path);
        co_await holder;
        // Stays null unless both the holder and the texture inside it load. It is stored either
        // way, so a failure is not tried again under this key.
        Ptr<Texture> texture;
        if (holder->Succeeded() && holder->GetValue() && holder->GetValue()->GetHolder()) {
            const auto asset = holder->GetValue()->LoadAsync<Texture>(subAssetName);
            co_await asset;
            if (asset->Succeeded())
                texture = asset->GetValue();
        }
        m_Texture2DCache.try_emplace(key, texture);
    }
    onComplete();
}

RoutineHandle EpisodeResource::LoadAnimationClip(const AssetPathData& path, Action<> onComplete) {
    return LoadInto(&EpisodeResource::m_AnimationClipCache, AssetKey(path, -1), path, std::move(onComplete));
}

RoutineHandle EpisodeResource::PreLoadSceneObject(const AssetPathData& path, int32_t uniqueId, Action<> onComplete) {
    return LoadInto(&EpisodeResource::m_PrefabCache, AssetKey(path, uniqueId), path, std::move(onComplete));
}

RoutineHandle EpisodeResource::LoadSceneObject(const AssetPathData& path, int32_t uniqueId, Action<> onComplete,
                                               bool instantiate) {
    // Without an instance the template only lands in the prefab map, and GetSceneObject does not
    // find it.
    if (!instantiate)
        return PreLoadSceneObject(path, uniqueId, std::move(onComplete));
    return m_Manager->StartRoutine(Instantiate(path, uniqueId, std::move(onComplete)));
}

Routine EpisodeResource::Instantiate(AssetPathData path, int32_t uniqueId, Action<> onComplete) {
    // The preload is a routine of its own; its callback raises this flag and the wait below picks
    // it up. The flag says that the load has ended, not that it succeeded, hence the check of the
    // map afterwards.
    bool loaded = false;
    PreLoadSceneObject(path, uniqueId, {this, [&loaded] { loaded = true; }});
    co_await WaitUntil([&loaded] { return loaded; });
    if (const auto found = m_PrefabCache.find(AssetKey(path, uniqueId));
        found != m_PrefabCache.end() && found->second) {
        const Handle<SceneObject> instance =
            InstantiateInactive(found->second, m_Manager->GetSceneObject()->GetTransform());
        instance->SetName(Suffix(uniqueId));
        // Unlike AssetKey, this key leaves out the asset name: bundle "npc" and id 3 give "npc3",
        // the string that GetSceneObject builds too. Entries are not merged, so two calls with the
        // same id append two instances.
        m_SceneObjectCache.push_back({path.AssetBundleName + Suffix(uniqueId), instance});
    }
    onComplete();
}

RoutineHandle EpisodeResource::LoadDataAsset(const AssetPathData& path, Action<> onComplete) {
    return LoadInto(&EpisodeResource::m_ConfigCache, AssetKey(path, -1), path, std::move(onComplete));
}

Ptr<Future<>> EpisodeResource::LoadScene(const AssetPathData& path) {
    if (m_SceneContainer.contains(path.AssetBundleName) || !ResourceManager::IsValid())
        return Future<>::FromSuccess();
    // Entered empty before the load starts, so that an overlapping call does not load the scene a
    // second time. The handle is filled in on success and stays empty after a failure.
    m_SceneContainer.emplace(path.AssetBundleName, nullptr);
    const auto loaded = Make<Future<>>();
    ResourceManager::I()
        ->LoadScene(path, LoadSceneMode::Additive)
        ->Observe({this, [this, path, loaded](const bool&, const Error& error) {
                       if (error) {
                           loaded->Fail(error);
                           return;
                       }
                       // The load reports a bool and no scene, so the scene is looked up by its
                       // asset name.
                       m_SceneContainer[path.AssetBundleName] = Scene::Find(path.AssetName);
                       loaded->Success();
                   }});
    return loaded;
}

// True from the moment LoadScene registers the bundle, so also while the load still runs and after
// it failed.
bool EpisodeResource::IsLoadedScene(const AssetPathData& path) const {
    return m_SceneContainer.contains(path.AssetBundleName);
}

std::vector<Handle<Scene>> EpisodeResource::GetLoadScenes(
    const std::function<bool(const std::string&, const Handle<Scene>&)>& take) const {
    std::vector<Handle<Scene>> scenes;
    // Scenes that are still loading or failed have an empty handle and are passed over before the
    // condition is asked.
    for (const auto& [key, scene] : m_SceneContainer)
        if (scene && take(key, scene))
            scenes.push_back(scene);
    return scenes;
}

namespace {

// An absent key and the empty entry of a failed load both give null, so callers cannot tell the
// two apart.
template <class T>
Ptr<T> Find(const std::unordered_map<std::string, Ptr<T>>& cache, const std::string& key) {
    const auto found = cache.find(key);
    return found == cache.end() ? nullptr : found->second;
}

} // namespace

Ptr<Texture> EpisodeResource::GetTexture(const AssetPathData& path, const std::string& subAssetName) const {
    return Find(m_Texture2DCache, AssetKey(path, -1) + subAssetName);
}

Ptr<AnimationClip> EpisodeResource::GetAnimationClip(const AssetPathData& path) const {
    return Find(m_AnimationClipCache, AssetKey(path, -1));
}

Ptr<SceneObject> EpisodeResource::GetPrefab(const AssetPathData& path) const {
    return Find(m_PrefabCache, AssetKey(path, -1));
}

Handle<SceneObject> EpisodeResource::GetSceneObject(const AssetPathData& path, int32_t uniqueId) const {
    const std::string key = path.AssetBundleName + Suffix(uniqueId);
    for (const SceneObjectCache& cached : m_SceneObjectCache)
        if (cached.Key == key)
            return cached.Instance;
    return nullptr;
}

Ptr<Asset> EpisodeResource::GetDataAsset(const AssetPathData& path) const {
    return Find(m_ConfigCache, AssetKey(path, -1));
}

RoutineHandle EpisodeResource::LoadEmotion(const AssetPathData& path, int count, Action<> onComplete) {
    return m_Manager->StartRoutine(FillEmotionPool(path, count, std::move(onComplete)));
}

Routine EpisodeResource::FillEmotionPool(AssetPathData path, int count, Action<> onComplete) {
    bool loaded = false;
    // Loaded with id -1 because GetPrefab below builds its key without an id.
    PreLoadSceneObject(path, -1, {this, [&loaded] { loaded = true; }});
    co_await WaitUntil([&loaded] { return loaded; });
    const Ptr<SceneObject> prefab = GetPrefab(path);
    if (prefab) {
        const std::string key = AssetKey(path, -1);
        auto pool = std::ranges::find(m_EmotionHandlers, key, &EmotionHandler::Key);
        if (pool == m_EmotionHandlers.end()) {
            m_EmotionHandlers.push_back({key, prefab, {}});
            // push_back may move the vector's storage and invalidate iterators, so the position is
            // taken anew. No wait follows while it is in use, so no other routine adds a pool in
            // between.
            pool = std::prev(m_EmotionHandlers.end());
        }
        const Handle<Transform> host = m_Manager->GetSceneObject()->GetTransform();
        // Tops the pool up: with one player and a count of 3 it makes two more, with four players
        // it makes none.
        while (static_cast<int>(pool->Emotions.size()) < count) {
            const Handle<SceneObject> instance = Engine::Instantiate(prefab, Vector3::Zero(), Quaternion::Identity());
            pool->Emotions.push_back(Make<EmotionPlayer>(host, instance));
        }
    }
    onComplete();
}

Ptr<EmotionPlayer> EpisodeResource::GetEmotion(const AssetPathData& path) const {
    const std::string key = AssetKey(path, -1);
    for (const EmotionHandler& pool : m_EmotionHandlers) {
        if (pool.Key != key)
            continue;
        for (const Ptr<EmotionPlayer>& player : pool.Emotions) {
            // The hold is set on the player itself, which a const method can do through the
            // pointer. Nothing in this class clears it, so the player stays taken until its user
            // lets it go.
            if (!player->IsHold) {
                player->IsHold = true;
                return player;
            }
        }
        // FillEmotionPool adds a pool only when its key is not there yet, so no second pool can
        // match and the search ends here.
        return nullptr;
    }
    return nullptr;
}

Handle<Character> EpisodeResource::GetCharacter(int32_t characterId, bool isMonster, int32_t uniqueId,
                                                std::optional<int64_t> mountMonsterId) const {
    return m_EpisodeCharacterSet->GetCharacter(characterId, isMonster, uniqueId, mountMonsterId);
}

std::vector<Handle<Character>> EpisodeResource::GetAllCharacter(bool isMonster, bool onlyNpc) const {
    return m_EpisodeCharacterSet->GetAllCharacter(isMonster, onlyNpc);
}

Routine EpisodeResource::InstantiateReservedCharacters() {
    return m_EpisodeCharacterSet->CreateCharacter(m_Manager);
}

void EpisodeResource::SetCharacterStateForEpisode() {
    m_EpisodeCharacterSet->SetCharacterStateForEpisode();
}

void EpisodeResource::ReleaseAllAsset() {
    // The cast leaves first, while the loaded assets and instances it may use are still in place.
    m_EpisodeCharacterSet->ExitAllCharacter();
    m_AnimationClipCache.clear();
    m_Texture2DCache.clear();
    m_PrefabCache.clear();
    m_ConfigCache.clear();
    m_FaceAtlases.clear();
    m_PropContainer.clear();
    // Players are disposed explicitly, held or not: dropping the pool's reference alone would not
    // end one that a command still refers to.
    for (std::size_t i = m_EmotionHandlers.size(); i-- > 0;) {
        std::vector<Ptr<EmotionPlayer>>& players = m_EmotionHandlers[i].Emotions;
        for (std::size_t j = players.size(); j-- > 0;)
            players[j]->Dispose();
        m_EmotionHandlers.pop_back();
    }
    while (!m_LoopEffectList.empty()) {
        // AddAndGetLoopEffect turned auto release off, so these instances have to be given back
        // here. A lease that has become empty is skipped.
        if (const EffectLease& effect = m_LoopEffectList.back().Handler)
            effect->Release();
        m_LoopEffectList.pop_back();
    }
    // The cast's exit above may already have taken some of these characters away; StopOn passes
    // over them.
    for (std::size_t i = m_LoopCharacterEffectList.size(); i-- > 0;)
        StopOn(m_LoopCharacterEffectList[i].character, m_LoopCharacterEffectList[i].ev);
    m_LoopCharacterEffectList.clear();
    for (std::size_t i = m_SceneObjectCache.size(); i-- > 0;)
        if (const Handle<SceneObject>& instance = m_SceneObjectCache[i].Instance)
            Destroy(instance);
    m_SceneObjectCache.clear();
    // Comes last because an asset counts as unused only once the maps and instances above have let
    // go of it.
    Resources::UnloadUnused();
}

EffectLease EpisodeResource::AddAndGetLoopEffect(const std::string& effectName) {
    for (EpisodeEffect& record : m_LoopEffectList) {
        // Reuse takes a record that was stopped without release and whose instance still exists.
        // Names may repeat: while two effects of one name play, a third request adds a third
        // record.
        if (record.EffectName == effectName && !record.IsPlaying && record.Handler) {
            record.IsPlaying = true;
            return record.Handler;
        }
    }
    // An effect that is not loaded has no instance to give: the manager reports it, and nothing is recorded.
    const EffectLease effect =
        EffectManager::IsValid() ? EffectManager::I()->GetEffect(EffectManager::NameToHash(effectName)) : nullptr;
    if (!effect)
        return nullptr;
    // Keeps the instance from going back to the pool by itself, since StopLoopEffect may keep it
    // for another use.
    effect->IsAutoRelease = false;
    m_LoopEffectList.push_back({effectName, effect, true});
    return effect;
}

void EpisodeResource::StopLoopEffect(const std::string& effectName, bool release) {
    const auto found = std::ranges::find(m_LoopEffectList, effectName, &EpisodeEffect::EffectName);
    if (found == m_LoopEffectList.end())
        return;
    if (const EffectLease& effect = found->Handler) {
        effect->Stop();
        // Back under the host, a kept instance no longer depends on the object it was attached to.
        if (m_Manager)
            effect->GetTransform()->SetParent(m_Manager->GetTransform());
        if (release)
            effect->Release();
    }
    // Matters when the record is kept: it lets AddAndGetLoopEffect hand the same instance out
    // again.
    found->IsPlaying = false;
    // A record whose instance went away can never play again.
    if (release || !found->Handler)
        m_LoopEffectList.erase(found);
}

Ptr<SequenceEvent> EpisodeResource::AddAndGetCharacterLoopEffectEvent(int effectHash,
                                                                      const Handle<Character>& character) {
    auto event = Make<SequenceEvent>();
    // Nothing plays yet. StopOn later ends the effect by this very event, so the caller has to
    // play with it. Two calls for the same hash and character make two records, which take two
    // stops.
    m_LoopCharacterEffectList.push_back({effectHash, character, event});
    return event;
}

void EpisodeResource::StopCharacterLoopEffect(int effectHash, const Handle<Character>& character) {
    const auto found = std::ranges::find_if(m_LoopCharacterEffectList, [&](const EpisodeCharacterEffect& record) {
        return record.effectHash == effectHash && record.character == character;
    });
    if (found == m_LoopCharacterEffectList.end())
        return;
    StopOn(found->character, found->ev);
    m_LoopCharacterEffectList.erase(found);
}

void EpisodeResource::StopOn(const Handle<Character>& character, const Ptr<SequenceEvent>& event) {
    // The character or its effect player can be gone by the time of the stop, and then there is
    // nothing left to end.
    if (character && character->EffectPlayer())
        character->EffectPlayer()->Stop(event);
}

void EpisodeResource::RegisterProp(const AssetPathData& path, int32_t uniqueId) {
    // Needs an instance made before by LoadSceneObject with `instantiate` and the same id; a
    // template that was only preloaded registers nothing.
    if (const Handle<SceneObject> instance = GetSceneObject(path, uniqueId))
        m_PropContainer.try_emplace(AssetKey(path, uniqueId), Make<EpisodeProp>(instance));
}

Ptr<EpisodeProp> EpisodeResource::GetProp(const AssetPathData& path, int32_t uniqueId) const {
    const auto found = m_PropContainer.find(AssetKey(path, uniqueId));
    return found != m_PropContainer.end() ? found->second : nullptr;
}

bool EpisodeResource::ShouldLoadHighResolutionFaceAtlas() {
    // With no graphics manager there is no quality to ask for, so the standard atlas is chosen.
    if (!GraphicsManager::IsValid())
        return false;
    const VelkQuality quality = GraphicsManager::I()->CurrentQuality();
    if (GameManager::IsStandaloneWin())
        return quality == VelkQuality::Middle || quality == VelkQuality::High;
    return quality == VelkQuality::High;
}

RoutineHandle EpisodeResource::LoadOutgameHumanFaceAtlas(int32_t modelId, int32_t key, Action<> onComplete) {
    // Both variants are kept under the same key, so GetFaceAtlas need not know which one was
    // loaded.
    if (ShouldLoadHighResolutionFaceAtlas())
        return LoadOutgameHumanHighResFaceAtlas(modelId, key, std::move(onComplete));
    const std::string model = AssetPath::HumanModel_Outgame::NameData(modelId).AssetName;
    return m_Manager->StartRoutine(LoadFaceAtlas(AssetPath::FaceAtlas::NameData(model), key, std::move(onComplete)));
}

RoutineHandle EpisodeResource::LoadOutgameHumanHighResFaceAtlas(int32_t modelId, int32_t key, Action<> onComplete) {
    constexpr const char* HIGH_RES_SUFFIX = "_high";
    // The suffix joins the model name before the atlas path is built: a model "m1" asks for the
    // atlas of "m1_high".
    const std::string model = AssetPath::HumanModel_Outgame::NameData(modelId).AssetName + HIGH_RES_SUFFIX;
    return m_Manager->StartRoutine(LoadFaceAtlas(AssetPath::FaceAtlas::NameData(model), key, std::move(onComplete)));
}

Routine EpisodeResource::LoadFaceAtlas(AssetPathData path, int32_t key, Action<> onComplete) {
    if (ResourceManager::IsValid()) {
        const auto loading = ResourceManager::I()->Load<CharacterFaceAtlas>(path);
        co_await loading;
        // Unlike LoadAsset, a failure leaves no entry here, so a later call can still fill the
        // key. When the key already holds an atlas, that one stays and the new one is dropped.
        if (loading->Succeeded() && loading->GetValue())
            m_FaceAtlases.try_emplace(key, loading->GetValue());
    }
    onComplete();
}

Ptr<CharacterFaceAtlas> EpisodeResource::GetFaceAtlas(int32_t characterId) const {
    const auto found = m_FaceAtlases.find(characterId);
    return found == m_FaceAtlases.end() ? nullptr : found->second;
}

} // namespace Velk

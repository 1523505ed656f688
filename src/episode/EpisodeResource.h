#pragma once

#include "assets/AssetPathCategory.h"
#include "framework/futures/Future.h"
#include "presentation/effects/EffectHandler.h"

namespace Engine {
class AnimationClip;
class Asset;
class Component;
class Scene;
class SceneObject;
class Texture;
} // namespace Engine

namespace Velk {

class Character;
class CharacterFaceAtlas;
class EmotionPlayer;
class EpisodeCharacterSet;
class EpisodeLayoutHelper;
class EpisodeProp;
class SequenceEvent;

/// What one loaded episode script holds: the assets its commands load in their load step and look up by the same path
/// later, the instances made of loaded templates, the additive scenes, and the cast. Keys join bundle name, asset
/// name and a suffix without separators; a unique id of 0 or more is a suffix in decimal, a negative one none, so -1
/// and -5 address the same asset. A load of a key that is there already loads nothing; a failed load leaves the key
/// without an asset, so that lookups give none. The director releases it all in one call at the episode's end.
class EpisodeResource final : public Object {
public:
    using AssetPathData = AssetPath::AssetPathData;

    /// The names of the episode's own camera and motion clips, which the commands that play them build.
    static constexpr const char* ANIMATION_CAMERA_MONSTER_FORMAT = "cam_en_{0:D6}_episode_{1:D3}";
    static constexpr const char* ANIMATION_CAMERA_HUMAN_FORMAT = "cam_h_{0:D6}_episode_{1:D3}";
    static constexpr const char* ANIMATION_CAMERA_FIELD_FORMAT = "cam_bg_{0}_episode_{1:D2}";
    static constexpr const char* ANIMATION_CAMERA_NONTARGET_FORMAT = "cam_episode_{0:D3}";
    static constexpr const char* ENEMY_ANIMATION_CLIP_FORMAT = "en_{0:D6}_episode_{1:D3}";

    /// The host runs the loads and holds the instances; its object's layout helper serves the stage.
    explicit EpisodeResource(Handle<Component> host);

    /// Each runs its routine on the host and returns its handle; `onComplete` once the asset is there, also when it
    /// was there before.
    RoutineHandle LoadTexture(const AssetPathData& path, Action<> onComplete = {});
    /// A texture that the bundle holds beside its main asset, kept under bundle + asset + its name.
    RoutineHandle LoadTexture(const AssetPathData& path, const std::string& subAssetName, Action<> onComplete = {});
    RoutineHandle LoadAnimationClip(const AssetPathData& path, Action<> onComplete = {});
    /// With `instantiate`, every call makes a new inactive instance named after the unique id.
    RoutineHandle LoadSceneObject(const AssetPathData& path, int32_t uniqueId, Action<> onComplete = {},
                                  bool instantiate = false);
    RoutineHandle PreLoadSceneObject(const AssetPathData& path, int32_t uniqueId, Action<> onComplete = {});
    RoutineHandle LoadDataAsset(const AssetPathData& path, Action<> onComplete = {});
    /// An additive scene by its bundle, registered before it loads: a second load, also of one that failed, succeeds
    /// at once.
    Ptr<Future<>> LoadScene(const AssetPathData& path);
    bool IsLoadedScene(const AssetPathData& path) const;
    /// The loaded scenes that the condition takes, in key order.
    std::vector<Handle<Scene>> GetLoadScenes(
        const std::function<bool(const std::string&, const Handle<Scene>&)>& take) const;

    /// With a sub-asset name, the texture that LoadTexture of that name kept.
    Ptr<Texture> GetTexture(const AssetPathData& path, const std::string& subAssetName = {}) const;
    Ptr<AnimationClip> GetAnimationClip(const AssetPathData& path) const;
    /// Only a template loaded with a negative unique id.
    Ptr<SceneObject> GetPrefab(const AssetPathData& path) const;
    /// The first instance of that bundle and unique id, in creation order.
    Handle<SceneObject> GetSceneObject(const AssetPathData& path, int32_t uniqueId) const;
    Ptr<Asset> GetDataAsset(const AssetPathData& path) const;

    /// Loads the emotion's template, then makes sure its pool holds at least `count` players; a pool that holds
    /// more stays as it is. Nothing is pooled when the template failed to load.
    RoutineHandle LoadEmotion(const AssetPathData& path, int count, Action<> onComplete = {});
    /// The first free player of that emotion's pool, now held; none when every one is held or there is no pool.
    Ptr<EmotionPlayer> GetEmotion(const AssetPathData& path) const;

    const Ptr<EpisodeCharacterSet>& CharacterSet() const { return m_EpisodeCharacterSet; }
    const Handle<EpisodeLayoutHelper>& LayoutHelper() const { return m_EpisodeLayoutHelper; }
    Handle<Character> GetCharacter(int32_t characterId, bool isMonster, int32_t uniqueId,
                                   std::optional<int64_t> mountMonsterId = {}) const;
    std::vector<Handle<Character>> GetAllCharacter(bool isMonster, bool onlyNpc) const;
    /// Builds or finds every reserved cast member; the director waits for it after the loads.
    Routine InstantiateReservedCharacters();
    void SetCharacterStateForEpisode();

    /// The cast's end, then every map and instance, newest first, and the assets that nothing holds any longer are
    /// unloaded. The scenes stay: they belong to the commands that change the location.
    void ReleaseAllAsset();

    /// Whether out-game humans load their high-resolution face atlas: at graphics quality High, and on the Windows
    /// desktop edition at Middle too.
    static bool ShouldLoadHighResolutionFaceAtlas();

    /// The face atlas of the out-game model, the high-resolution one where this build shows it, kept under `key` (a
    /// character id). `onComplete` once the loading has ended, also when it failed: the key then holds no atlas.
    RoutineHandle LoadOutgameHumanFaceAtlas(int32_t modelId, int32_t key, Action<> onComplete = {});
    RoutineHandle LoadOutgameHumanHighResFaceAtlas(int32_t modelId, int32_t key, Action<> onComplete = {});
    /// The atlas kept under that character id; none when none was loaded.
    Ptr<CharacterFaceAtlas> GetFaceAtlas(int32_t characterId) const;

    /// The instance of that bundle and unique id becomes a prop of the cast, with its clip player and renderer;
    /// nothing without an instance. A prop registered before stays as it was.
    void RegisterProp(const AssetPathData& path, int32_t uniqueId);
    Ptr<EpisodeProp> GetProp(const AssetPathData& path, int32_t uniqueId) const;

    /// A looping effect of that name to place and play: the first of the name that stopped, or a new instance that
    /// stays out of the pool until it is released here. None when the effect is not loaded.
    EffectLease AddAndGetLoopEffect(const std::string& effectName);
    /// The first of the name stops, its particles living out, and goes back under the host; with `release`, back to
    /// the effect pool and forgotten.
    void StopLoopEffect(const std::string& effectName, bool release);
    /// A new event, kept with the hash and the character, under which the caller plays the effect on it.
    Ptr<SequenceEvent> AddAndGetCharacterLoopEffectEvent(int effectHash, const Handle<Character>& character);
    /// Stops the first effect of that hash kept for that very character, and forgets it.
    void StopCharacterLoopEffect(int effectHash, const Handle<Character>& character);
    std::size_t LoopEffectCount() const { return m_LoopEffectList.size(); }
    std::size_t CharacterLoopEffectCount() const { return m_LoopCharacterEffectList.size(); }

    /// bundle + asset + the suffix of the unique id.
    static std::string AssetKey(const AssetPathData& path, int32_t uniqueId);

    template <class T>
    using Cache = std::unordered_map<std::string, Ptr<T>>;

private:
    /// Waits for the asset and keeps it under the key, unless a load that overlapped this one kept its own first.
    template <class T>
    static Routine LoadAsset(Ptr<EpisodeResource> self, Cache<T> EpisodeResource::* cache, std::string key,
                             AssetPathData path, Action<> onComplete);
    template <class T>
    RoutineHandle LoadInto(Cache<T> EpisodeResource::* cache, std::string key, const AssetPathData& path,
                           Action<> onComplete);
    Routine LoadSubTexture(std::string key, AssetPathData path, std::string subAssetName, Action<> onComplete);
    Routine Instantiate(AssetPathData path, int32_t uniqueId, Action<> onComplete);

    static void StopOn(const Handle<Character>& character, const Ptr<SequenceEvent>& event);

    Routine FillEmotionPool(AssetPathData path, int count, Action<> onComplete);
    /// Always asks for the atlas, and keeps it unless the key holds one by then.
    Routine LoadFaceAtlas(AssetPathData path, int32_t key, Action<> onComplete);

    /// The pooled players of one emotion template, by bundle + asset.
    struct EmotionHandler {
        std::string Key;
        Ptr<SceneObject> Prefab;
        std::vector<Ptr<EmotionPlayer>> Emotions;
    };

    struct EpisodeEffect {
        std::string EffectName;
        EffectLease Handler;
        bool IsPlaying = false;
    };

    struct EpisodeCharacterEffect {
        int effectHash = 0;
        Handle<Character> character;
        Ptr<SequenceEvent> ev;
    };

    struct SceneObjectCache {
        std::string Key;
        Handle<SceneObject> Instance;
    };

    Handle<Component> m_Manager;
    Cache<Texture> m_Texture2DCache;
    Cache<AnimationClip> m_AnimationClipCache;
    Cache<SceneObject> m_PrefabCache;
    Cache<Asset> m_ConfigCache;
    std::map<std::string, Handle<Scene>> m_SceneContainer;
    Handle<EpisodeLayoutHelper> m_EpisodeLayoutHelper;
    std::vector<SceneObjectCache> m_SceneObjectCache;
    Ptr<EpisodeCharacterSet> m_EpisodeCharacterSet;
    Cache<EpisodeProp> m_PropContainer;
    std::unordered_map<int32_t, Ptr<CharacterFaceAtlas>> m_FaceAtlases;
    std::vector<EmotionHandler> m_EmotionHandlers;
    std::vector<EpisodeEffect> m_LoopEffectList;
    std::vector<EpisodeCharacterEffect> m_LoopCharacterEffectList;
};

} // namespace Velk

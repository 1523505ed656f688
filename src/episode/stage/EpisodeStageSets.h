#pragma once

#include "assets/AssetPathCategory.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "episode/Episode.h"

namespace Engine {
class AnimationClip;
class SceneObject;
} // namespace Engine

namespace Velk {

class CharacterRenderer;
class SimpleAnimationPlayer;

/// One piece of a scenery loop that slides past a standing cast: pieces set up one offset apart scroll together and
/// each jumps back by a piece as it passes one, so that the road looks endless.
class Episode3DFieldScroller final : public Component {
public:
    int32_t CreateObjectNum() const { return m_CreateObjectNum; }
    /// Rests at the default position plus `index` offsets; `speed` in units per second.
    void Setup(Vector3 defaultPosition, float speed, int32_t index);
    void Setup(float speed);
    void Play();
    /// Progress in pieces, within -1 and 1.
    float MoveRate() const { return m_MoveRate; }

private:
    VELK_REFLECT(Episode3DFieldScroller);

    void UpdateStep() override;
    void Move(float deltaTime);

    int32_t m_CreateObjectNum = 3;
    /// From one piece to the next: the direction of the scroll and the length of a piece.
    Vector3 m_ScrollOffset;
    int32_t m_Index = 0;
    float m_Speed = 0;
    Vector3 m_DefaultPosition;
    bool m_Play = false;
    float m_MoveRate = 0;
    float m_FieldLengthPerSpeed = 0;
};

/// The front and back effects of one 2D background effect set.
struct EpisodeEffectBgSet {
    Episode::EpisodeEffectLayerStyle FrontEffectLayerStyle = Episode::EpisodeEffectLayerStyle::None;
    std::string FrontEffectAssetName;
    Episode::EpisodeEffectLayerStyle BackEffectLayerStyle = Episode::EpisodeEffectLayerStyle::None;
    std::string BgEffectAssetName;
};

/// The 2D background effect sets by index.
class EpisodeEffectBgSetData final : public Asset {
public:
    static constexpr const char* FILE_NAME = "EpisodeEffectBgSetData";

    /// In the player's language.
    static AssetPath::AssetPathData GetAssetPath();
    /// False, with the path of an empty name, for an index beyond the list or a set without that effect.
    bool TryGetBgPath(int32_t index, AssetPath::AssetPathData& path) const;
    bool TryGetFrontPath(int32_t index, AssetPath::AssetPathData& path) const;
    /// False, with None, for an index beyond the list.
    bool TryGetFrontLayerStyle(int32_t index, Episode::EpisodeEffectLayerStyle& style) const;
    bool TryGetBgLayerStyle(int32_t index, Episode::EpisodeEffectLayerStyle& style) const;

    std::vector<EpisodeEffectBgSet> BgSet;

private:
    const EpisodeEffectBgSet* At(int32_t index) const;
};

/// Where a character's portrait stands in a talk record's frame.
class EpisodeCharacterModelConfig final : public Asset {
public:
    Vector2 Position;
    Quaternion Rotation = Quaternion::Identity();
    float OrthoSizeRate = 1;
};

/// The same by character type.
class EpisodeCharacterTypeConfig final : public Asset {
public:
    Vector2 Position;
    Quaternion Rotation;
    float OrthoSize = 1;
};

/// A scene object that an episode uses as a prop, with a player of its clips and a renderer.
class EpisodeProp final : public Object {
public:
    /// Plays clips on the prop, and after each its default clip, when it has one.
    class PropAnimationPlayer final : public Object {
    public:
        explicit PropAnimationPlayer(const Handle<SceneObject>& prop);

        /// Fades in over `time` seconds at `speed`, from the start; at its end runs `onEnd`, then goes back to the
        /// default clip.
        void Play(const Ptr<AnimationClip>& clip, float time, float speed, Action<> onEnd);
        void SetDefaultClip(const Ptr<AnimationClip>& clip) { m_CurrentDefaultClip = clip; }
        const Handle<SimpleAnimationPlayer>& Player() const { return m_Player; }

    private:
        Handle<SimpleAnimationPlayer> m_Player;
        Ptr<AnimationClip> m_CurrentDefaultClip;
        float m_DefaultTransitionSec = 0.2f;
    };

    explicit EpisodeProp(Handle<SceneObject> prop);

    const Handle<SceneObject>& Prop() const { return m_Prop; }
    const Ptr<PropAnimationPlayer>& AnimationPlayer() const { return m_AnimationPlayer; }
    const Ptr<CharacterRenderer>& Renderer() const { return m_Renderer; }

private:
    Handle<SceneObject> m_Prop;
    Ptr<PropAnimationPlayer> m_AnimationPlayer;
    Ptr<CharacterRenderer> m_Renderer;
};

} // namespace Velk

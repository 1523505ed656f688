/*
 * Declares the timeline clips as pairs: an asset with the authored fields, and the behaviour that
 * its CreateBehaviour makes and fills through Setup. Assets built on ExposedClipAsset also publish
 * text keys, by which a binding controller can supply their scene objects; the others take plain
 * values or a direct reference. Setup must run before the callbacks have an effect, since the
 * members start out null or zero. Behaviours that change something lasting undo or settle it when
 * they stop or are destroyed, while the event and one-time sound clips act only at the start.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Renderer.h"
#include "presentation/animation/ExternalController.h"
#include "presentation/animation/MotionKey.h"
#include "presentation/sound/SoundDef.h"
#include "presentation/timeline/TimelineBindingController.h"

namespace Velk {

// Declared only, as the classes below hold them through handles and pointers. The source file
// includes the definitions.
class Character;
class MapSettingFadeOperator;
class MapSettingFadeParam;
class SimpleAnimationPlayer;
class UIEffectController;
class ZoomBlurEpisodeCommand;

// The fixed underlying type makes this a complete type, so members can hold it by value without
// the list of its values.
enum class MotionVariation : int32_t;

/// A clip asset whose scene objects may come from the binding controller: its own reference first, then the
/// director's entry for the prefix and the key.
class ExposedClipAsset : public ClipAsset, public IHasExposureReferences {
public:
    // Returns a copy, in the order the constructor gave.
    std::vector<std::string> ReferencesKey() const override { return m_ExposureRefKey; }
    // Forms the director's entry together with a key, so two clips that both use "TargetCharacter"
    // can be bound to different objects.
    std::string ClipResolverKeyPrefix() const override { return m_ClipResolverKeyPrefix; }

protected:
    // The order matters: CreateBehaviour picks keys by index, so a new key belongs at the end and
    // an existing one must keep its place. The keys are matched as text, so their spelling is part
    // of the binding too.
    explicit ExposedClipAsset(std::vector<std::string> keys) : m_ExposureRefKey(std::move(keys)) {}

    std::string m_ClipResolverKeyPrefix;
    std::vector<std::string> m_ExposureRefKey;
};

// Materials.

/// Shows the texture offset of a renderer's material moving from a begin to an end offset along the curve.
class MaterialSetTextureOffsetPlayableBehaviour final : public ClipBehaviour {
public:
    // Holds scale and offset together, hence the four-component value that Setup takes.
    static constexpr const char* DEFAULT_PROPERTY = "_MainTex_ST";

    /// Shows the begin offset at once. An empty property name keeps the default.
    void Setup(Handle<Renderer> renderer, Vector2 begin, Vector2 end, Curve curve, Vector4 defaultValue,
               std::string propertyName);
    // Start and stop settle on one of the two ends, and only the frames between follow the curve.
    void WhenStarted(const ClipFrame& frame) override { Write(Snapped(frame)); }
    void FrameStep(const ClipFrame& frame) override { Write(Progress(frame)); }
    // With a curve that rises from 0 to 1, a stop past the middle leaves the end offset, while an
    // early stop goes back to the begin offset.
    void WhenStopped(const ClipFrame& frame) override { Write(Snapped(frame)); }

private:
    // The clamped curve value, shared by the frame step and the snap so that both judge by the
    // same number.
    float Progress(const ClipFrame& frame) const;
    /// 1 past the middle of the curve's range, else 0.
    float Snapped(const ClipFrame& frame) const { return Progress(frame) > 0.5f ? 1.0f : 0.0f; }
    // Const because it changes the renderer's property block and no member.
    void Write(float progress) const;

    Handle<Renderer> m_Renderer;
    Vector2 m_Begin;
    Vector2 m_End;
    Curve m_Curve;
    // The material's scale in x and y, its offset in z and w. The scale has to be written back
    // each time, as both share one property.
    Vector4 m_Default;
    PropertyId m_Property = DEFAULT_PROPERTY;
};

// The bound object is a scene object, and its renderer is looked up when the behaviour is made. An
// object without a renderer gives a clip that does nothing.
class MaterialSetTextureOffsetPlayableAsset final : public ExposedClipAsset {
public:
    static constexpr const char* SUFFIX = "_ST";
    static constexpr const char* DEFAULT_TEXTURE = "_MainTex";

    MaterialSetTextureOffsetPlayableAsset() : ExposedClipAsset({"TargetRender"}) {}
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) override;
    std::map<std::string, Handle<Object>> GetExposuredObjectDictionary(const TimelineDirector& director) const override;

private:
    VELK_REFLECT(MaterialSetTextureOffsetPlayableAsset);

    Vector2 m_Begin;
    Vector2 m_End;
    Curve m_Curve;
    // The texture's name without the suffix. If empty, CreateBehaviour fills it with
    // DEFAULT_TEXTURE, so it can change after loading.
    std::string m_PropertyName;
    ExposedReference m_Target;
};

/// Shows a material colour of a renderer moving from a begin to an end colour along the curve.
class MaterialColorLerpPlayableBehaviour final : public ClipBehaviour {
public:
    static constexpr const char* DEFAULT_PROPERTY = "_Color";

    // Shows the begin colour at once. An empty property name keeps the default.
    void Setup(Handle<Renderer> renderer, Color begin, Color end, Curve curve, std::string propertyName);
    // As with the texture offset, the start and the stop jump to one end and the frames between
    // blend.
    void WhenStarted(const ClipFrame& frame) override { Write(Snapped(frame)); }
    void FrameStep(const ClipFrame& frame) override { Write(Progress(frame)); }
    void WhenStopped(const ClipFrame& frame) override { Write(Snapped(frame)); }

private:
    float Progress(const ClipFrame& frame) const;
    // Exactly 0.5 still counts as the begin side: 0.5 gives 0 and 0.51 gives 1.
    float Snapped(const ClipFrame& frame) const { return Progress(frame) > 0.5f ? 1.0f : 0.0f; }
    void Write(float progress) const;

    Handle<Renderer> m_Renderer;
    Color m_Begin;
    Color m_End;
    Curve m_Curve;
    PropertyId m_Property = DEFAULT_PROPERTY;
};

// Uses the same key text as the texture offset clip, so the resolver prefix is what keeps the two
// apart on one director.
class MaterialColorLerpPlayableAsset final : public ExposedClipAsset {
public:
    MaterialColorLerpPlayableAsset() : ExposedClipAsset({"TargetRender"}) {}
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) override;
    std::map<std::string, Handle<Object>> GetExposuredObjectDictionary(const TimelineDirector& director) const override;

private:
    VELK_REFLECT(MaterialColorLerpPlayableAsset);

    ExposedReference m_Target;
    Color m_Begin;
    Color m_End;
    Curve m_Curve;
    // The full property name, unlike the texture clip's, which gets a suffix.
    std::string m_PropertyName = MaterialColorLerpPlayableBehaviour::DEFAULT_PROPERTY;
};

// Characters.

/// Plays a bare clip on a character, or on a simple animation player, while the clip plays.
class PlayMotionClipPlayableBehaviour final : public ClipBehaviour {
public:
    // Takes a character or a simple player. If both were given, the character would be used.
    void Setup(Handle<Character> character, Handle<SimpleAnimationPlayer> player, Ptr<AnimationClip> motion,
               Ptr<AnimationClip> defaultMotion, float transitionTime, float startTime);
    void WhenStarted(const ClipFrame& frame) override;
    void WhenStopped(const ClipFrame& frame) override;

private:
    Handle<Character> m_Character;
    Handle<SimpleAnimationPlayer> m_Player;
    // Null until Setup has run, which is how both callbacks know that there is nothing to do.
    Ptr<AnimationClip> m_Motion;
    Ptr<AnimationClip> m_DefaultMotion;
    float m_TransitionTime = -1;
    float m_StartTime = 0;
    // Held from the start to the stop on the character route only, then disposed of and cleared.
    // The simple player route leaves it invalid.
    NonSequenceAnimationPlayer m_NonSequencePlayer;
};

// Its keys stand for the target, the motion and the default motion, in that order. The motions are
// exposed too, so one timeline can play a different clip for each binding.
class PlayMotionClipPlayableAsset final : public ExposedClipAsset {
public:
    PlayMotionClipPlayableAsset()
        : ExposedClipAsset({"TargetCharacter", "TargetMotionClip", "TargetDefualtMotionClip"}) {}
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) override;
    /// Reports the character only.
    std::map<std::string, Handle<Object>> GetExposuredObjectDictionary(const TimelineDirector& director) const override;

private:
    VELK_REFLECT(PlayMotionClipPlayableAsset);

    ExposedReference m_Target;
    ExposedReference m_Motion;
    ExposedReference m_DefaultMotion;
    float m_TransitionTime = -1;
    float m_StartTime = 0;
};

/// Plays an action of a character's sequences while the clip plays, and resets its player at the stop.
class PlaySequencePlayableBehaviour final : public ClipBehaviour {
public:
    // A null character is allowed and makes the clip do nothing.
    void Setup(Handle<Character> character, MotionKey motion, MotionVariation variation);
    void WhenStarted(const ClipFrame& frame) override;
    void WhenStopped(const ClipFrame& frame) override;

private:
    Handle<Character> m_Character;
    MotionKey m_Motion = MotionKey::None;
    // Starts at the enum's zero value, as its named values are not known here.
    MotionVariation m_Variation{};
};

// Unlike the bare motion clip, only the character is exposed; the action and its variation are
// fixed in the asset.
class PlaySequencePlayableAsset final : public ExposedClipAsset {
public:
    PlaySequencePlayableAsset() : ExposedClipAsset({"TargetCharacter"}) {}
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) override;
    std::map<std::string, Handle<Object>> GetExposuredObjectDictionary(const TimelineDirector& director) const override;

private:
    VELK_REFLECT(PlaySequencePlayableAsset);

    ExposedReference m_Target;
    MotionKey m_Motion = MotionKey::None;
    MotionVariation m_Motionvariation{};
};

// Maps and the screen.

/// Fades the map's settings from one parameter set to another over the clip.
class FadeParamControlPlayableBehaviour final : public ClipBehaviour {
public:
    // Begin and end are handed to the operator at each start. The operator may be the map's own,
    // which this behaviour does not own.
    void Setup(Handle<MapSettingFadeParam> begin, Handle<MapSettingFadeParam> end,
               Handle<MapSettingFadeOperator> fadeOperator);
    void WhenStarted(const ClipFrame& frame) override;
    void FrameStep(const ClipFrame& frame) override;
    void WhenStopped(const ClipFrame& frame) override;

private:
    Handle<MapSettingFadeParam> m_Begin;
    Handle<MapSettingFadeParam> m_End;
    // The one member that must be present: each callback tests it and returns without it.
    Handle<MapSettingFadeOperator> m_FadeOperator;
};

// Keys in order: begin, end, fade. All three name scene objects, and the parameter sets and the
// operator are looked up on them. The fade may stay unbound, since the map's first operator then
// takes its place.
class FadeParamControlPlayableAsset final : public ExposedClipAsset {
public:
    FadeParamControlPlayableAsset() : ExposedClipAsset({"begin", "end", "fade"}) {}
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) override;
    std::map<std::string, Handle<Object>> GetExposuredObjectDictionary(const TimelineDirector& director) const override;

private:
    VELK_REFLECT(FadeParamControlPlayableAsset);

    ExposedReference m_Begin;
    ExposedReference m_End;
    ExposedReference m_FadeOperator;
};

/// A zoom blur that holds for the clip less its fades; its end leaves none.
class PlayZoomBlurPlayableBehaviour final : public ClipBehaviour {
public:
    // Durations are in the unit of the clip's own length, because the hold is found by subtracting
    // them from it.
    void Setup(float power, float blankRadius, float fadeInDuration, float fadeOutDuration,
               Handle<Transform> focusTarget);
    void WhenStarted(const ClipFrame& frame) override;
    // Used in place of a stop callback: the fade-out is already timed to finish with the clip, and
    // this clears what an interrupted one would leave.
    void WhenDestroyed() override;

private:
    float m_Power = 0;
    float m_BlankRadius = 0;
    float m_FadeInDuration = 0;
    float m_FadeOutDuration = 0;
    Handle<Transform> m_FocusTarget;
};

// Only the focus target is exposed; it resolves to a transform and not to a scene object as in the
// other clips.
class PlayZoomBlurPlayableAsset final : public ExposedClipAsset {
public:
    PlayZoomBlurPlayableAsset() : ExposedClipAsset({"ZoomBlur_Target"}) {}
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) override;
    std::map<std::string, Handle<Object>> GetExposuredObjectDictionary(const TimelineDirector& director) const override;

private:
    VELK_REFLECT(PlayZoomBlurPlayableAsset);

    float m_Power = 0;
    float m_BrankRadius = 0;
    float m_FadeInDuration = 0;
    float m_FadeOutDuration = 0;
    ExposedReference m_FocusTarget;
};

/// Sends a zoom blur to the screens as a scene event.
class DispatchZoomBlurPlayableBehaviour final : public ClipBehaviour {
public:
    // The command arrives without its hold time, which WhenStarted fills in from the clip's
    // length.
    void Setup(std::string eventName, Ptr<ZoomBlurEpisodeCommand> parameter);
    void WhenStarted(const ClipFrame& frame) override;

private:
    std::string m_EventName;
    // Held by pointer, so the object that is dispatched is the one written to at the start.
    Ptr<ZoomBlurEpisodeCommand> m_Parameter;
};

// Derives from ClipAsset directly, as its fields are plain values and there is nothing to bind.
// The blur itself is carried out by whoever handles the event.
class DispatchZoomBlurPlayableAsset final : public ClipAsset {
public:
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) override;

private:
    VELK_REFLECT(DispatchZoomBlurPlayableAsset);

    std::string eventName;
    float power = 0;
    float blankRadius = 0;
    float startDuration = 0;
    float endDuration = 0;
};

/// Shows a UI effect, or an object without one, while the clip plays.
class PlayEffectPlayableBehaviour final : public ClipBehaviour {
public:
    /// An object without an effect controller is hidden at once.
    void Setup(Handle<SceneObject> target, bool isOneShot);
    void WhenStarted(const ClipFrame& frame) override;
    void WhenStopped(const ClipFrame& frame) override;

private:
    Handle<SceneObject> m_Target;
    // Looked up once in Setup. When null, the target's active state is switched instead, so this
    // decides the route at both the start and the stop.
    Handle<UIEffectController> m_Controller;
    // Keeps the stop from releasing the effect, which may then run on past the clip.
    bool m_IsOneShot = false;
};

// The bound object may carry an effect controller or be a plain object; Setup tells them apart.
class PlayEffectPlayableAsset final : public ExposedClipAsset {
public:
    PlayEffectPlayableAsset() : ExposedClipAsset({"EffectNode"}) {}
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) override;
    std::map<std::string, Handle<Object>> GetExposuredObjectDictionary(const TimelineDirector& director) const override;

private:
    VELK_REFLECT(PlayEffectPlayableAsset);

    ExposedReference m_Target;
    bool m_IsOneShot = false;
};

// Sound and scene events.

/// Pushes a sound scene for the clip.
class PushSoundScenePlayableBehaviour final : public ClipBehaviour {
public:
    // The start duration goes with the push and the end duration with the exit.
    void Setup(SoundDef::SCENE_TYPE sceneType, float startDuration, float endDuration);
    void WhenStarted(const ClipFrame& frame) override;
    void WhenStopped(const ClipFrame& frame) override;

private:
    // Kept for the stop as well, where the scene is left by its type.
    SoundDef::SCENE_TYPE m_SceneType = SoundDef::SCENE_TYPE::Normal;
    float m_StartDuration = 0;
    float m_EndDuration = 0;
};

// Has no exposure keys, as the sound manager is reached through static calls.
class PushSoundScenePlayableAsset final : public ClipAsset {
public:
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) override;

private:
    VELK_REFLECT(PushSoundScenePlayableAsset);

    SoundDef::SCENE_TYPE m_SceneType = SoundDef::SCENE_TYPE::Normal;
    float m_StartDuration = 0;
    float m_EndDuration = 0;
};

/// Plays a sound effect, or a jingle, as the clip starts.
class PlaySePlayableBehaviour final : public ClipBehaviour {
public:
    void Setup(int32_t seId, bool asJingle);
    void WhenStarted(const ClipFrame& frame) override;

private:
    // An id for a jingle or for a sound effect, according to m_AsJingle.
    int32_t m_SeId = 0;
    bool m_AsJingle = false;
};

// The clip's length has no bearing on the sound; only its start time matters.
class PlaySePlayableAsset final : public ClipAsset {
public:
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) override;

private:
    VELK_REFLECT(PlaySePlayableAsset);

    int32_t m_SeId = 0;
    bool m_AsJingle = false;
};

/// Dispatches a scene event as the clip starts, with its object, else its text.
class DispatchPlayableBehaviour final : public ClipBehaviour {
public:
    // Both payloads may be given, but only one is sent, and the choice is made at the start.
    void Setup(std::string eventName, std::string paramString, Handle<Object> paramObj);
    void WhenStarted(const ClipFrame& frame) override;

private:
    std::string m_EventName;
    std::string m_ParamString;
    // May turn null if the object is destroyed before the clip starts; the text is then sent.
    Handle<Object> m_ParamObj;
};

// The object is a reference resolved by the director itself and not through a binding key, so the
// clip reports nothing to a controller.
class DispatchPlayableAsset final : public ClipAsset {
public:
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) override;

private:
    VELK_REFLECT(DispatchPlayableAsset);

    std::string eventName;
    std::string paramString;
    ExposedReference paramObj;
};

} // namespace Velk

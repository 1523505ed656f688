/*
 * Turns authored clip assets into the behaviours that act on the scene while a timeline runs.
 * CreateBehaviour resolves the asset's references through the director, looks up the component it
 * needs and hands plain values to the behaviour's Setup; from then on the behaviour works from its
 * own members. The start, frame and stop callbacks then drive renderers, characters, map fades,
 * effects, sound or scene events. A target that can't be resolved still yields a behaviour, one
 * whose callbacks find a null member and do nothing, so the timeline itself keeps running.
 */
#include "presentation/timeline/TimelineClips.h"

#include "actors/character/Character.h"
#include "app/animation/SimpleAnimationPlayer.h"
#include "app/scenes/AppGameSceneManager.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/TimelineDirector.h"
#include "episode/commands/ScreenEffectCommands.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapSetting.h"
#include "ingame/map/MapSettingFader.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

// The resolver prefix is listed with the authored fields, but the exposure keys are not: the
// constructor supplies those.
VELK_REGISTER(MaterialSetTextureOffsetPlayableAsset) {
    VELK_FIELDS(m_Begin, m_End, m_Curve, m_PropertyName, m_Target, m_ClipResolverKeyPrefix);
}
VELK_REGISTER(MaterialColorLerpPlayableAsset) {
    VELK_FIELDS(m_Target, m_Begin, m_End, m_Curve, m_PropertyName, m_ClipResolverKeyPrefix);
}
VELK_REGISTER(PlayMotionClipPlayableAsset) {
    VELK_FIELDS(m_Target, m_Motion, m_DefaultMotion, m_TransitionTime, m_StartTime, m_ClipResolverKeyPrefix);
}
VELK_REGISTER(FadeParamControlPlayableAsset) {
    VELK_FIELDS(m_Begin, m_End, m_FadeOperator, m_ClipResolverKeyPrefix);
}
VELK_REGISTER(PlaySequencePlayableAsset) {
    VELK_FIELDS(m_Target, m_Motion, m_Motionvariation, m_ClipResolverKeyPrefix);
}
VELK_REGISTER(PlayZoomBlurPlayableAsset) {
    VELK_FIELDS(m_Power, m_BrankRadius, m_FadeInDuration, m_FadeOutDuration, m_FocusTarget, m_ClipResolverKeyPrefix);
}
VELK_REGISTER(PlayEffectPlayableAsset) {
    VELK_FIELDS(m_Target, m_IsOneShot, m_ClipResolverKeyPrefix);
}
// No resolver prefix here, as this clip refers to no scene object.
VELK_REGISTER(DispatchZoomBlurPlayableAsset) {
    VELK_FIELDS(eventName, power, blankRadius, startDuration, endDuration);
}
VELK_REGISTER(PushSoundScenePlayableAsset) {
    VELK_FIELDS(m_SceneType, m_StartDuration, m_EndDuration);
}
VELK_REGISTER(PlaySePlayableAsset) {
    VELK_FIELDS(m_SeId, m_AsJingle);
}
VELK_REGISTER(DispatchPlayableAsset) {
    VELK_FIELDS(eventName, paramString, paramObj);
}

namespace {

/// The curve at the clip's time, held to [0, 1].
float ClampedCurve(const Curve& curve, const ClipFrame& frame) {
    // A curve may overshoot between its keys. A value of 1.2 becomes 1 and -0.1 becomes 0, so the
    // blend never leaves the range from begin to end.
    return Math::Clamp01(Math::Clamp01(curve.Evaluate(frame.NormalizedTime())));
}

// Null for a missing target as well as for an object without a renderer, so callers need a single
// check.
Handle<Renderer> RendererOf(const Handle<SceneObject>& target) {
    return target ? target->GetComponent<Renderer>() : nullptr;
}

// The key is present even when the object is null, so an unbound reference still shows up in the
// result.
std::map<std::string, Handle<Object>> One(const std::string& key, Handle<Object> object) {
    return {{key, std::move(object)}};
}

} // namespace

// The texture offset.

void MaterialSetTextureOffsetPlayableBehaviour::Setup(Handle<Renderer> renderer, Vector2 begin, Vector2 end,
                                                      Curve curve, Vector4 defaultValue, std::string propertyName) {
    m_Renderer = std::move(renderer);
    m_Begin = begin;
    m_End = end;
    m_Curve = std::move(curve);
    // Write reads the texture scale from x and y of this value. It must be set before the Write
    // below.
    m_Default = defaultValue;
    // An empty name leaves m_Property at DEFAULT_PROPERTY.
    if (!propertyName.empty())
        m_Property = PropertyId(propertyName);
    // Shows the begin offset as soon as the behaviour is made, before the clip has started.
    Write(0);
}

float MaterialSetTextureOffsetPlayableBehaviour::Progress(const ClipFrame& frame) const {
    return ClampedCurve(m_Curve, frame);
}

// Sets the offset as an override on the renderer, so the shared material keeps its own values.
// Without a renderer it does nothing, which covers a behaviour that never had its Setup.
void MaterialSetTextureOffsetPlayableBehaviour::Write(float progress) const {
    if (!m_Renderer)
        return;
    // Starts from the block already on the renderer, since setting a fresh one would lose the
    // overrides of other properties.
    PropertyBlock block = m_Renderer->GetPropertyBlock();
    const Vector2 offset = m_Begin + (m_End - m_Begin) * progress;
    // Scale goes in x and y, offset in z and w. With a scale of (2, 2), a begin of (0, 0), an end
    // of (1, 0.5) and progress 0.5, the vector is (2, 2, 0.5, 0.25).
    block.SetVector(m_Property, {m_Default.x, m_Default.y, offset.x, offset.y});
    m_Renderer->SetPropertyBlock(block);
}

Ptr<ClipBehaviour> MaterialSetTextureOffsetPlayableAsset::CreateBehaviour(TimelineDirector& director,
                                                                          const TimelineTrack& /*track*/) {
    const auto behaviour = Make<MaterialSetTextureOffsetPlayableBehaviour>();
    const Handle<Renderer> renderer = RendererOf(Resolve<SceneObject>(director, m_Target, m_ExposureRefKey[0]));
    // Fills the name in the asset itself, so later calls find it set. It has to happen before the
    // material is asked for the texture's scale and offset.
    if (m_PropertyName.empty())
        m_PropertyName = DEFAULT_TEXTURE;
    // The behaviour goes back without its Setup; its null renderer makes each Write return at
    // once.
    if (!renderer)
        return behaviour;
    const Ptr<Material> material = renderer->SharedMaterial();
    // Without a material the texture counts as unscaled and unmoved: scale (1, 1), offset (0, 0).
    const Vector2 scale = material ? material->GetTextureScale(m_PropertyName) : Vector2(1, 1);
    const Vector2 offset = material ? material->GetTextureOffset(m_PropertyName) : Vector2(0, 0);
    // The texture name and the suffix together name the shader property: "_MainTex" and "_ST" give
    // "_MainTex_ST".
    behaviour->Setup(renderer, m_Begin, m_End, m_Curve, {scale.x, scale.y, offset.x, offset.y},
                     m_PropertyName + SUFFIX);
    return behaviour;
}

std::map<std::string, Handle<Object>> MaterialSetTextureOffsetPlayableAsset::GetExposuredObjectDictionary(
    const TimelineDirector& director) const {
    // Reports the scene object and not its renderer, the same type under the same key that
    // CreateBehaviour resolves.
    return One(m_ExposureRefKey[0], Resolve<SceneObject>(director, m_Target, m_ExposureRefKey[0]));
}

// The colour.

void MaterialColorLerpPlayableBehaviour::Setup(Handle<Renderer> renderer, Color begin, Color end, Curve curve,
                                               std::string propertyName) {
    // The name is used as it stands, with no suffix, because a colour is a property of its own. An
    // empty name leaves the default, and the last line shows the begin colour at once.
    m_Renderer = std::move(renderer);
    m_Begin = begin;
    m_End = end;
    m_Curve = std::move(curve);
    if (!propertyName.empty())
        m_Property = PropertyId(propertyName);
    Write(0);
}

float MaterialColorLerpPlayableBehaviour::Progress(const ClipFrame& frame) const {
    return ClampedCurve(m_Curve, frame);
}

// Works like the texture offset: the renderer's present block is read, one property is changed and
// the block is set again, so other overrides and the shared material stay as they were.
void MaterialColorLerpPlayableBehaviour::Write(float progress) const {
    if (!m_Renderer)
        return;
    PropertyBlock block = m_Renderer->GetPropertyBlock();
    // Progress has already been clamped: 0 gives the begin colour, 0.5 the midpoint and 1 the end
    // colour.
    block.SetColor(m_Property, Color::Lerp(m_Begin, m_End, progress));
    m_Renderer->SetPropertyBlock(block);
}

Ptr<ClipBehaviour> MaterialColorLerpPlayableAsset::CreateBehaviour(TimelineDirector& director,
                                                                   const TimelineTrack& /*track*/) {
    const auto behaviour = Make<MaterialColorLerpPlayableBehaviour>();
    // Setup is skipped when no renderer is found, which leaves the behaviour with nothing to write
    // to.
    if (const Handle<Renderer> renderer = RendererOf(Resolve<SceneObject>(director, m_Target, m_ExposureRefKey[0])))
        behaviour->Setup(renderer, m_Begin, m_End, m_Curve, m_PropertyName);
    return behaviour;
}

std::map<std::string, Handle<Object>> MaterialColorLerpPlayableAsset::GetExposuredObjectDictionary(
    const TimelineDirector& director) const {
    return One(m_ExposureRefKey[0], Resolve<SceneObject>(director, m_Target, m_ExposureRefKey[0]));
}

// Motions.

void PlayMotionClipPlayableBehaviour::Setup(Handle<Character> character, Handle<SimpleAnimationPlayer> player,
                                            Ptr<AnimationClip> motion, Ptr<AnimationClip> defaultMotion,
                                            float transitionTime, float startTime) {
    // The behaviour expects at most one of character and player to be set; CreateBehaviour sees to
    // that. A null motion turns both callbacks off.
    m_Character = std::move(character);
    m_Player = std::move(player);
    m_Motion = std::move(motion);
    m_DefaultMotion = std::move(defaultMotion);
    m_TransitionTime = transitionTime;
    m_StartTime = startTime;
}

// Picks one of two routes. A character plays the motion through its sequence player's non-sequence
// player, kept in m_NonSequencePlayer for the stop; otherwise the simple animation player takes it
// directly.
void PlayMotionClipPlayableBehaviour::WhenStarted(const ClipFrame& /*frame*/) {
    if (!m_Motion)
        return;
    if (m_Character) {
        m_NonSequencePlayer = m_Character->GetSequencePlayer()->GetNonSequenceAnimationPlayer();
        // The default is set before Play, so it is already in place when the motion begins.
        // Without one, the player's own default is left alone.
        if (m_DefaultMotion)
            m_NonSequencePlayer.SetDefault(m_DefaultMotion);
        m_NonSequencePlayer.Play(m_Motion, m_TransitionTime, m_StartTime);
        return;
    }
    // Nothing is played on an object that is inactive in the hierarchy, and WhenStopped makes the
    // same test.
    if (m_Player && m_Player->GetSceneObject()->IsActiveInHierarchy()) {
        // Local copies for the callback below, which then reads no member of this behaviour. The
        // player is tested again when the callback runs, since it may have been destroyed by then.
        const Handle<SimpleAnimationPlayer> player = m_Player;
        const Ptr<AnimationClip> fallback = m_DefaultMotion;
        m_Player->Play(m_Motion, m_TransitionTime, 1, m_StartTime, {this, [player, fallback] {
                                                                        if (player && fallback)
                                                                            player->Play(fallback, -1, 1, 0);
                                                                    }});
    }
}

// Undoes the start along the same route. The early return for a null motion matches WhenStarted,
// where nothing was played.
void PlayMotionClipPlayableBehaviour::WhenStopped(const ClipFrame& /*frame*/) {
    if (!m_Motion)
        return;
    if (m_Character) {
        if (m_NonSequencePlayer.IsValid())
            m_NonSequencePlayer.Dispose();
        // Cleared after the disposal, so a second stop finds no valid player and does not dispose
        // of it again.
        m_NonSequencePlayer = {};
        return;
    }
    // Only a motion that does not loop is stopped here. A looping one goes on after the clip has
    // ended, until something else replaces or stops it.
    if (m_Player && !m_Motion->IsLooping() && m_Player->GetSceneObject()->IsActiveInHierarchy())
        m_Player->Stop();
}

Ptr<ClipBehaviour> PlayMotionClipPlayableAsset::CreateBehaviour(TimelineDirector& director,
                                                                const TimelineTrack& /*track*/) {
    const auto behaviour = Make<PlayMotionClipPlayableBehaviour>();
    const Handle<SceneObject> target = Resolve<SceneObject>(director, m_Target, m_ExposureRefKey[0]);
    const Handle<AnimationClip> motion = Resolve<AnimationClip>(director, m_Motion, m_ExposureRefKey[1]);
    const Handle<AnimationClip> defaultMotion = Resolve<AnimationClip>(director, m_DefaultMotion, m_ExposureRefKey[2]);
    const Handle<Character> character = target ? target->GetComponent<Character>() : nullptr;
    // Reads as (character or no target) ? null : lookup. The simple player is searched for only
    // when the target exists and has no character, so a character takes precedence when an object
    // has both.
    const Handle<SimpleAnimationPlayer> player =
        character || !target ? nullptr : target->GetComponent<SimpleAnimationPlayer>();
    // Needs something to play on and something to play; the default motion may be missing. If the
    // test fails, m_Motion stays null and both callbacks return early.
    if ((character || player) && motion)
        behaviour->Setup(character, player, motion.Pin(), defaultMotion.Pin(), m_TransitionTime, m_StartTime);
    return behaviour;
}

std::map<std::string, Handle<Object>> PlayMotionClipPlayableAsset::GetExposuredObjectDictionary(
    const TimelineDirector& director) const {
    return One(m_ExposureRefKey[0], Resolve<SceneObject>(director, m_Target, m_ExposureRefKey[0]));
}

// The character may be null; the start and stop callbacks test it before each use.
void PlaySequencePlayableBehaviour::Setup(Handle<Character> character, MotionKey motion, MotionVariation variation) {
    m_Character = std::move(character);
    m_Motion = motion;
    m_Variation = variation;
}

void PlaySequencePlayableBehaviour::WhenStarted(const ClipFrame& /*frame*/) {
    // The variation is passed as a plain int, which a scoped enum does not become without the
    // cast.
    if (m_Character)
        m_Character->GetSequencePlayer()->Play(m_Motion, static_cast<int>(m_Variation), 0, 0);
}

void PlaySequencePlayableBehaviour::WhenStopped(const ClipFrame& /*frame*/) {
    // Resets the whole sequence player, whatever it is playing at that moment, and not just the
    // action this clip began.
    if (m_Character)
        m_Character->GetSequencePlayer()->Reset();
}

Ptr<ClipBehaviour> PlaySequencePlayableAsset::CreateBehaviour(TimelineDirector& director,
                                                              const TimelineTrack& /*track*/) {
    const auto behaviour = Make<PlaySequencePlayableBehaviour>();
    const Handle<SceneObject> target = Resolve<SceneObject>(director, m_Target, m_ExposureRefKey[0]);
    // Called even without a target. A null character is stored, and the callbacks then do nothing.
    behaviour->Setup(target ? target->GetComponent<Character>() : nullptr, m_Motion, m_Motionvariation);
    return behaviour;
}

std::map<std::string, Handle<Object>> PlaySequencePlayableAsset::GetExposuredObjectDictionary(
    const TimelineDirector& director) const {
    return One(m_ExposureRefKey[0], Resolve<SceneObject>(director, m_Target, m_ExposureRefKey[0]));
}

// Map fades.

void FadeParamControlPlayableBehaviour::Setup(Handle<MapSettingFadeParam> begin, Handle<MapSettingFadeParam> end,
                                              Handle<MapSettingFadeOperator> fadeOperator) {
    // Each of the three may be null. Only a missing operator turns the clip off; begin and end are
    // passed on as they are.
    m_Begin = std::move(begin);
    m_End = std::move(end);
    m_FadeOperator = std::move(fadeOperator);
}

void FadeParamControlPlayableBehaviour::WhenStarted(const ClipFrame& /*frame*/) {
    if (!m_FadeOperator)
        return;
    // Both parameter sets go in before OnEnter, at each start and not once in Setup, because the
    // operator may be the map's own and another clip may have given it different ones.
    m_FadeOperator->SetBeginParam(m_Begin);
    m_FadeOperator->SetEndParam(m_End);
    m_FadeOperator->OnEnter(0);
}

void FadeParamControlPlayableBehaviour::FrameStep(const ClipFrame& frame) {
    // The clip's normalized time is the fade's position, with no curve between: 1 second into a
    // 4-second clip passes 0.25.
    if (m_FadeOperator)
        m_FadeOperator->OnUpdate(frame.NormalizedTime());
}

void FadeParamControlPlayableBehaviour::WhenStopped(const ClipFrame& /*frame*/) {
    // Passes 1 at the stop wherever the last frame fell. If that was at 0.97, or the clip was cut
    // short at 0.4, the operator is still given the end position.
    if (m_FadeOperator)
        m_FadeOperator->OnEnter(1);
}

Ptr<ClipBehaviour> FadeParamControlPlayableAsset::CreateBehaviour(TimelineDirector& director,
                                                                  const TimelineTrack& /*track*/) {
    const Handle<SceneObject> begin = Resolve<SceneObject>(director, m_Begin, m_ExposureRefKey[0]);
    const Handle<SceneObject> end = Resolve<SceneObject>(director, m_End, m_ExposureRefKey[1]);
    const Handle<SceneObject> fade = Resolve<SceneObject>(director, m_FadeOperator, m_ExposureRefKey[2]);
    Handle<MapSettingFadeOperator> fadeOperator = fade ? fade->GetComponent<MapSettingFadeOperator>() : nullptr;
    // Falls back to the map's first operator when no object is bound, or when the bound object has
    // no operator. The manager and its setting are both tested, as a timeline may run without a
    // map.
    if (!fadeOperator && MapManager::IsValid() && MapManager::I()->MapSetting())
        fadeOperator = MapManager::I()->MapSetting()->GetFadeOperator(0);
    const auto behaviour = Make<FadeParamControlPlayableBehaviour>();
    behaviour->Setup(begin ? begin->GetComponent<MapSettingFadeParam>() : nullptr,
                     end ? end->GetComponent<MapSettingFadeParam>() : nullptr, fadeOperator);
    return behaviour;
}

std::map<std::string, Handle<Object>> FadeParamControlPlayableAsset::GetExposuredObjectDictionary(
    const TimelineDirector& director) const {
    // Reports the bound objects only. When the fade comes from the map's operator, the third entry
    // does not show it.
    return {{m_ExposureRefKey[0], Resolve<SceneObject>(director, m_Begin, m_ExposureRefKey[0])},
            {m_ExposureRefKey[1], Resolve<SceneObject>(director, m_End, m_ExposureRefKey[1])},
            {m_ExposureRefKey[2], Resolve<SceneObject>(director, m_FadeOperator, m_ExposureRefKey[2])}};
}

// Zoom blurs.

void PlayZoomBlurPlayableBehaviour::Setup(float power, float blankRadius, float fadeInDuration, float fadeOutDuration,
                                          Handle<Transform> focusTarget) {
    // Durations are stored as authored. The hold is worked out in WhenStarted, where the clip's
    // length is known from the frame.
    m_Power = power;
    m_BlankRadius = blankRadius;
    m_FadeInDuration = fadeInDuration;
    m_FadeOutDuration = fadeOutDuration;
    m_FocusTarget = std::move(focusTarget);
}

void PlayZoomBlurPlayableBehaviour::WhenStarted(const ClipFrame& frame) {
    if (!GraphicsManager::IsValid())
        return;
    // The fades are taken out of the clip's length, so the blur ends with the clip. A 3-second
    // clip with fades of 0.5 and 1 holds for 1.5; a 1-second clip with two fades of 0.75 would
    // give -0.5 and holds for 0.
    const float hold = std::max(static_cast<float>(frame.duration) - m_FadeInDuration - m_FadeOutDuration, 0.0f);
    GraphicsManager::I()->PlayZoomBlur(m_Power, m_BlankRadius, m_FadeInDuration, hold, m_FadeOutDuration,
                                       m_FocusTarget);
}

// Replaces the blur with one of no power and no duration, so a timeline torn down halfway leaves
// none on the screen. This hangs on destruction and not on the stop, and it runs even if the clip
// never started.
void PlayZoomBlurPlayableBehaviour::WhenDestroyed() {
    // The behaviour may be destroyed when the graphics manager is already gone.
    if (GraphicsManager::IsValid())
        GraphicsManager::I()->PlayZoomBlur(0, 0, 0, 0, 0, nullptr);
}

Ptr<ClipBehaviour> PlayZoomBlurPlayableAsset::CreateBehaviour(TimelineDirector& director,
                                                              const TimelineTrack& /*track*/) {
    const auto behaviour = Make<PlayZoomBlurPlayableBehaviour>();
    // The focus target may be null and is passed on as it is.
    behaviour->Setup(m_Power, m_BrankRadius, m_FadeInDuration, m_FadeOutDuration,
                     Resolve<Transform>(director, m_FocusTarget, m_ExposureRefKey[0]));
    return behaviour;
}

std::map<std::string, Handle<Object>> PlayZoomBlurPlayableAsset::GetExposuredObjectDictionary(
    const TimelineDirector& director) const {
    return One(m_ExposureRefKey[0], Resolve<Transform>(director, m_FocusTarget, m_ExposureRefKey[0]));
}

void DispatchZoomBlurPlayableBehaviour::Setup(std::string eventName, Ptr<ZoomBlurEpisodeCommand> parameter) {
    m_EventName = std::move(eventName);
    m_Parameter = std::move(parameter);
}

// Completes the command with the hold time and sends it. The same command object is used at each
// start, so KeepDuration is written again every time. A 2-second clip with fades of 0.5 each sends
// 1.
void DispatchZoomBlurPlayableBehaviour::WhenStarted(const ClipFrame& frame) {
    if (!m_Parameter)
        return;
    // Not held at 0: a clip shorter than its fades sends a negative hold.
    m_Parameter->KeepDuration =
        static_cast<float>(frame.duration) - m_Parameter->StartDuration - m_Parameter->EndDuration;
    // Without a scene manager the event is dropped; nothing is kept for later.
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(m_EventName, m_Parameter);
}

Ptr<ClipBehaviour> DispatchZoomBlurPlayableAsset::CreateBehaviour(TimelineDirector& /*director*/,
                                                                  const TimelineTrack& /*track*/) {
    // A command for each behaviour, so the hold time written at the start changes neither the
    // asset's fields nor another behaviour's command.
    const auto parameter = Make<ZoomBlurEpisodeCommand>();
    parameter->Power = power;
    parameter->BlankRadius = blankRadius;
    parameter->StartDuration = startDuration;
    parameter->EndDuration = endDuration;
    const auto behaviour = Make<DispatchZoomBlurPlayableBehaviour>();
    behaviour->Setup(eventName, parameter);
    return behaviour;
}

// Effects.

void PlayEffectPlayableBehaviour::Setup(Handle<SceneObject> target, bool isOneShot) {
    // Finds out once which way the target is shown: through its effect controller if it has one,
    // else by switching the object on and off.
    m_Target = std::move(target);
    m_IsOneShot = isOneShot;
    m_Controller = m_Target ? m_Target->GetComponent<UIEffectController>() : nullptr;
    // Hidden ahead of the clip, so the object does not show before its start. A target with a
    // controller is left as it is.
    if (m_Target && !m_Controller)
        m_Target->SetActive(false);
}

void PlayEffectPlayableBehaviour::WhenStarted(const ClipFrame& /*frame*/) {
    if (m_Controller)
        m_Controller->Play(m_IsOneShot);
    else if (m_Target)
        m_Target->SetActive(true);
}

// A one-shot effect is not released here and may outlast the clip. The one-shot flag matters only
// with a controller: a plain object is hidden at the stop either way.
void PlayEffectPlayableBehaviour::WhenStopped(const ClipFrame& /*frame*/) {
    if (m_Controller) {
        if (!m_IsOneShot)
            m_Controller->Release();
    } else if (m_Target) {
        m_Target->SetActive(false);
    }
}

Ptr<ClipBehaviour> PlayEffectPlayableAsset::CreateBehaviour(TimelineDirector& director,
                                                            const TimelineTrack& /*track*/) {
    const auto behaviour = Make<PlayEffectPlayableBehaviour>();
    // The target may be null, which leaves both members null and the clip without effect.
    behaviour->Setup(Resolve<SceneObject>(director, m_Target, m_ExposureRefKey[0]), m_IsOneShot);
    return behaviour;
}

std::map<std::string, Handle<Object>> PlayEffectPlayableAsset::GetExposuredObjectDictionary(
    const TimelineDirector& director) const {
    return One(m_ExposureRefKey[0], Resolve<SceneObject>(director, m_Target, m_ExposureRefKey[0]));
}

// Sound.

void PushSoundScenePlayableBehaviour::Setup(SoundDef::SCENE_TYPE sceneType, float startDuration, float endDuration) {
    // The two durations belong to different moments: the first goes with the push at the start,
    // the second with the exit at the stop.
    m_SceneType = sceneType;
    m_StartDuration = startDuration;
    m_EndDuration = endDuration;
}

void PushSoundScenePlayableBehaviour::WhenStarted(const ClipFrame& /*frame*/) {
    SoundManager::PushSceneType(m_SceneType, m_StartDuration);
}

void PushSoundScenePlayableBehaviour::WhenStopped(const ClipFrame& /*frame*/) {
    // Names the scene type it leaves, the same value WhenStarted pushed, so the two calls must
    // stay paired.
    SoundManager::ExitSceneType(m_SceneType, m_EndDuration);
}

Ptr<ClipBehaviour> PushSoundScenePlayableAsset::CreateBehaviour(TimelineDirector& /*director*/,
                                                                const TimelineTrack& /*track*/) {
    const auto behaviour = Make<PushSoundScenePlayableBehaviour>();
    behaviour->Setup(m_SceneType, m_StartDuration, m_EndDuration);
    return behaviour;
}

// The id is read as a jingle or as a sound effect, depending on the flag.
void PlaySePlayableBehaviour::Setup(int32_t seId, bool asJingle) {
    m_SeId = seId;
    m_AsJingle = asJingle;
}

// The sound is started without looping and this behaviour has no stop callback, so the clip's
// length does not decide how long it is heard.
void PlaySePlayableBehaviour::WhenStarted(const ClipFrame& /*frame*/) {
    if (m_AsJingle)
        SoundManager::PlayJingle(m_SeId, 1, 1, /*isLoop=*/false);
    else
        SoundManager::PlaySEforUX(m_SeId, 1, 1, /*isLoop=*/false);
}

Ptr<ClipBehaviour> PlaySePlayableAsset::CreateBehaviour(TimelineDirector& /*director*/,
                                                        const TimelineTrack& /*track*/) {
    const auto behaviour = Make<PlaySePlayableBehaviour>();
    behaviour->Setup(m_SeId, m_AsJingle);
    return behaviour;
}

// Scene events.

void DispatchPlayableBehaviour::Setup(std::string eventName, std::string paramString, Handle<Object> paramObj) {
    // The text and the object are both kept; the choice between them waits until the clip starts.
    m_EventName = std::move(eventName);
    m_ParamString = std::move(paramString);
    m_ParamObj = std::move(paramObj);
}

void DispatchPlayableBehaviour::WhenStarted(const ClipFrame& /*frame*/) {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    if (!scenes)
        return;
    // The object wins over the text. The test is made at the start, so if the object was destroyed
    // after the behaviour was created, the text is sent in its place.
    if (m_ParamObj)
        scenes->Dispatch(m_EventName, Value(m_ParamObj));
    else
        scenes->Dispatch(m_EventName, m_ParamString);
}

Ptr<ClipBehaviour> DispatchPlayableAsset::CreateBehaviour(TimelineDirector& director, const TimelineTrack& /*track*/) {
    const auto behaviour = Make<DispatchPlayableBehaviour>();
    // Resolved by the director from the reference alone. This asset has no exposure keys, so the
    // binding controller can't supply the object by key.
    behaviour->Setup(eventName, paramString, director.Resolve<Object>(paramObj));
    return behaviour;
}

} // namespace Velk

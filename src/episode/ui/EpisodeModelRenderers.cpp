/*
 * Shows talk characters through a fixed set of rigs, each with its own camera. The controller
 * makes one renderer per rig in Initialize, which has to run before any can be lent, and
 * GetModelRendererController hands out the first free one. That renderer hangs the character under
 * the rig's pivot, places pivot and camera from the character's configs and applies the point
 * light. Fades go through a fader that runs one command at a time, moves through the rig's tween
 * controller. Release gives character, rig and light back and frees the renderer for the next
 * loan.
 */
#include "episode/ui/EpisodeModelRenderers.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "app/animation/SimpleAnimationPlayer.h"
#include "engine/animation/SpringBone.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "episode/EpisodeManager.h"
#include "episode/EpisodeResource.h"
#include "episode/stage/EpisodeAnimationPlayer.h"
#include "episode/stage/EpisodeCharacterSet.h"
#include "episode/stage/EpisodeStageSets.h"
#include "presentation/graphics/GraphicsManager.h"

namespace Velk {

VELK_REGISTER(EpisodePointLightConfig) {
    VELK_FIELDS(Position, Range, Intensity, LightColor, CurrentClip);
}
VELK_REGISTER(EpisodePointLight) {
    VELK_FIELDS(m_Light, m_AnimationPlayer, m_DefaultPosition, m_DefaultRange, m_DefaultIntensity, m_DefaultLightColor);
}
VELK_REGISTER(EpisodeModelRenderProperty) {
    VELK_FIELDS(m_OutlineWidth, m_Camera, m_PivotNode, m_TweenNode);
}
VELK_REGISTER(EpisodeModelRendererController) {
    VELK_FIELDS(m_ModelRenderers);
}

// The point light.

void EpisodePointLight::SetPointLightConfig(const Ptr<EpisodePointLightConfig>& config, Vector3 offset) {
    // Kept even when there is no light, because GetAnimationClips reads the clip from it.
    m_Config = config;
    if (!m_Light)
        return;
    const Handle<SceneObject> light = m_Light->GetSceneObject();
    // No config means the light is switched off and its default values are put back.
    if (!config) {
        light->SetActive(false);
        light->GetTransform()->SetLocalPosition(offset + m_DefaultPosition);
        m_Light->range = m_DefaultRange;
        m_Light->intensity = m_DefaultIntensity;
        m_Light->color = m_DefaultLightColor;
        return;
    }
    light->SetActive(true);
    // The offset is the camera's world position, so the config's position is relative to the
    // camera, without regard to the camera's rotation.
    light->GetTransform()->SetPosition(offset + config->Position);
    m_Light->range = config->Range;
    m_Light->intensity = config->Intensity;
    m_Light->color = config->LightColor;
}

// Adds to the results without clearing them, so clips can be gathered from several sources.
void EpisodePointLight::GetAnimationClips(std::vector<Ptr<AnimationClip>>& results) const {
    if (m_Config && m_Config->CurrentClip)
        results.push_back(m_Config->CurrentClip);
}

void EpisodePointLight::PlayAnimation() {
    // An inactive light is not animated, so the light has to be configured before this is called.
    if (m_Config && m_Config->CurrentClip && m_AnimationPlayer && m_Light &&
        m_Light->GetSceneObject()->IsActiveInHierarchy())
        m_AnimationPlayer->Play(m_Config->CurrentClip, -1, 1, 0);
}

void EpisodePointLight::StopAnimation() {
    if (m_AnimationPlayer && m_AnimationPlayer->IsPlaying())
        m_AnimationPlayer->Stop();
}

void EpisodePointLight::ResetPointLight(Vector3 offset, bool active) {
    // Clearing the config switches the light off, so the wanted active state has to be set after
    // it.
    SetPointLightConfig(nullptr, offset);
    if (m_Light)
        m_Light->GetSceneObject()->SetActive(active);
}

// A rig.

void EpisodeModelRenderProperty::WhenStarted() {
    // Builds the tween controller at the start; any earlier call to Tween() has already built it.
    Tween();
    GraphicsManager::SetOutlineWidth(m_OutlineWidth);
}

// Made on first use and then shared by all moves of the rig, which is why one AbortAll in Release
// reaches them all.
const Ptr<EpisodeTweenControllerTransform>& EpisodeModelRenderProperty::Tween() {
    if (!m_Tween)
        m_Tween = Make<EpisodeTweenControllerTransform>(m_TweenNode);
    return m_Tween;
}

// True while the rig has a camera and that camera is enabled; false without a camera.
bool EpisodeModelRenderProperty::IsHide() const {
    return m_Camera && m_Camera->IsEnabled();
}

// Puts both nodes back to neutral, so that no offset or half-finished move carries over to the
// next character.
void EpisodeModelRenderProperty::ResetNodeTransform() {
    for (const Handle<Transform>& node : {m_PivotNode, m_TweenNode})
        if (node) {
            node->SetLocalPosition({0, 0, 0});
            node->SetLocalRotation(Quaternion::Identity());
            node->SetLocalScale({1, 1, 1});
        }
}

// The fader and its commands.

class EpisodeCharacterFader::FaderCommand : public IEpisodeTweenContext {
public:
    // A command reports its end through `onComplete`, which may happen before Execute returns.
    virtual void Execute(const Handle<Character>& character, Action<> onComplete) = 0;
    void Finalize() { Abort(); }
};

namespace {

using Fader = EpisodeCharacterFader;

// Null for a missing character, so callers have to test the result.
Ptr<CharacterRenderer> RendererOf(const Handle<Character>& character) {
    return character ? character->GetCharacterRenderer() : nullptr;
}

// Switches at once and completes inside Execute, which leaves Abort nothing to stop.
class FadeSetEnabled final : public Fader::FaderCommand {
public:
    explicit FadeSetEnabled(Fader::FadeParamSetEnabled param) : m_Param(std::move(param)) {}
    void Execute(const Handle<Character>&, Action<> onComplete) override {
        m_Param.SwicthEnabled(m_Param.Enabled);
        onComplete();
    }
    void Abort() override {}

private:
    Fader::FadeParamSetEnabled m_Param;
};

// Fades by the renderer's transparency and switches the display at the visible end of the fade: on
// before a fade-in starts, off after a fade-out is done.
class FadeTransparency final : public Fader::FaderCommand {
public:
    explicit FadeTransparency(Fader::FadeParamTransparency param) : m_Param(std::move(param)) {}
    void Execute(const Handle<Character>& character, Action<> onComplete) override {
        if (m_Param.IsFadeIn)
            m_Param.SwicthEnabled(true);
        const Ptr<CharacterRenderer> renderer = RendererOf(character);
        const bool fadeIn = m_Param.IsFadeIn;
        const Action<bool> switchEnabled = m_Param.SwicthEnabled;
        m_Sequence =
            Tweens::FromTo(this, fadeIn ? 0.f : 1.f, fadeIn ? 1.f : 0.f, m_Param.Duration, [renderer](float alpha) {
                // Without a renderer the tween still runs its time, so the switch and the callback
                // come as usual.
                if (renderer)
                    renderer->SetTransparency(alpha);
            })->OnComplete({this, [fadeIn, switchEnabled, onComplete] {
                                if (!fadeIn)
                                    switchEnabled(false);
                                onComplete();
                            }});
    }
    /// Completes the tween at once, with the same end.
    void Abort() override {
        // The member is emptied before the tween completes, so an Abort that comes from within the
        // callback finds nothing left to complete.
        if (const Ptr<Tween> tween = std::exchange(m_Sequence, nullptr); tween && tween->IsPlaying())
            tween->Complete();
    }

private:
    Fader::FadeParamTransparency m_Param;
    Ptr<Tween> m_Sequence;
};

// Fades by multiplying the character's colour. A routine hosted by the character waits for the
// tween, and either Finish or Abort ends the command.
class FadeMulColor final : public Fader::FaderCommand {
public:
    explicit FadeMulColor(Fader::FadeParamMulColor param) : m_Param(std::move(param)) {}
    void Execute(const Handle<Character>& character, Action<> onComplete) override {
        m_Character = character;
        m_OnComplete = std::move(onComplete);
        // Without a character there is nothing to host the routine, so the command finishes at
        // once.
        if (const Handle<Character> host = character)
            m_Coroutine = host->StartRoutine(Run());
        else
            Finish();
    }
    /// Sets the end colour and calls back at once; the colour tween runs on to its end.
    void Abort() override {
        // Not running means it never started or has already called back, so there is nothing left
        // to end.
        if (!m_Coroutine.IsRunning())
            return;
        if (const Ptr<CharacterRenderer> renderer = RendererOf(m_Character))
            renderer->SetMainMulColor(m_Param.EndColor);
        // Jumps to the state the fade was heading for: on for a fade-in, off for a fade-out.
        m_Param.SwicthEnabled(m_Param.IsFadeIn);
        // Stopped before the callback, so that the routine does not go on to Finish as well.
        m_Coroutine.Stop();
        // The callback is moved out and the state cleared before it is called, so whatever it
        // starts finds this command already ended.
        const Action<> onComplete = std::exchange(m_OnComplete, {});
        m_Character = nullptr;
        onComplete();
    }

private:
    Routine Run() {
        if (m_Param.IsFadeIn)
            m_Param.SwicthEnabled(true);
        const Ptr<CharacterRenderer> renderer = RendererOf(m_Character);
        const Color end = m_Param.EndColor;
        // The flag is shared because the tween can outlive the routine: after an Abort its
        // callbacks still run and need something valid to write to.
        const auto done = std::make_shared<bool>(false);
        Tweens::FromTo(this, m_Param.StartColor, end, m_Param.Duration,
                       [renderer](const Color& color) {
                           if (renderer)
                               renderer->SetMainMulColor(color);
                       })
            ->SetEase(TweenEase::InOutQuad)
            ->OnComplete([renderer, end, done] {
                // Sets the exact end colour, whatever the last eased step gave.
                if (renderer)
                    renderer->SetMainMulColor(end);
                *done = true;
            });
        co_await WaitUntil([done] { return *done; });
        Finish();
    }
    void Finish() {
        // A fade-out is switched off only now, after the last colour has been shown.
        if (!m_Param.IsFadeIn)
            m_Param.SwicthEnabled(false);
        const Action<> onComplete = std::exchange(m_OnComplete, {});
        m_Character = nullptr;
        m_Coroutine = {};
        onComplete();
    }

    RoutineHandle m_Coroutine;
    Fader::FadeParamMulColor m_Param;
    Handle<Character> m_Character;
    Action<> m_OnComplete;
};

} // namespace

Ptr<IEpisodeTweenContext> EpisodeCharacterFader::FadeInternal(Ptr<FaderCommand> command,
                                                              const Handle<Character>& character, Action<> onComplete) {
    // The running command is taken out of m_Fader before it is finalised. Its callback, which can
    // run inside Finalize, then comes before the new command starts.
    if (const Ptr<FaderCommand> running = std::exchange(m_Fader, nullptr))
        running->Finalize();
    // Has to be set before Execute: a command that completes at once clears m_Fader from its
    // callback, and setting it afterwards would keep a finished command as the running one.
    m_Fader = command;
    // A weak reference, since the command stores this callback and a strong one would make it keep
    // itself alive.
    const Weak<FaderCommand> kept = command;
    command->Execute(character, {this, [this, kept, onComplete] {
                                     // Only the command still in place clears the member. If A was
                                     // replaced by B, a late callback from A finds B there and
                                     // leaves it.
                                     if (m_Fader == kept)
                                         m_Fader = nullptr;
                                     onComplete();
                                 }});
    return command;
}

Ptr<IEpisodeTweenContext> EpisodeCharacterFader::Fade(const FadeParamSetEnabled& param,
                                                      const Handle<Character>& character) {
    return FadeInternal(Make<FadeSetEnabled>(param), character, {});
}

Ptr<IEpisodeTweenContext> EpisodeCharacterFader::Fade(const FadeParamMulColor& param,
                                                      const Handle<Character>& character, Action<> onComplete) {
    return FadeInternal(Make<FadeMulColor>(param), character, std::move(onComplete));
}

Ptr<IEpisodeTweenContext> EpisodeCharacterFader::Fade(const FadeParamTransparency& param,
                                                      const Handle<Character>& character, Action<> onComplete) {
    return FadeInternal(Make<FadeTransparency>(param), character, std::move(onComplete));
}

// A model renderer.

EpisodeCharacterModelRenderer::Offsets EpisodeCharacterModelRenderer::CalculateOffsets(
    Vector3 camera, const Quaternion& defaultRotation, const EpisodeCharacterTypeConfig* type,
    const EpisodeCharacterModelConfig* model, float canvasScale) {
    // A missing config is neutral: no shift, a rate and size of 1, and no rotation.
    const Vector2 typePosition = type ? type->Position : Vector2(0, 0);
    const Vector2 modelPosition = model ? model->Position : Vector2(0, 0);
    const float size = (model ? model->OrthoSizeRate : 1) * (type ? type->OrthoSize : 1);
    Offsets offsets;
    // A canvas scale below 1 lowers the model and widens the view together. With scale 0.8 and
    // size 2, y drops by 0.2 * 2 = 0.4 and the orthographic size becomes 2 / 0.8 = 2.5; with scale
    // 1 neither changes.
    offsets.Position = {camera.x + typePosition.x + modelPosition.x,
                        camera.y + typePosition.y + modelPosition.y - (1 - canvasScale) * size,
                        camera.z - CameraToCharaDistance};
    // The order matters, as quaternion products do not commute: the default first, then the type's
    // rotation, then the model's.
    offsets.Rotation = defaultRotation * (type ? type->Rotation : Quaternion::Identity()) *
                       (model ? model->Rotation : Quaternion::Identity());
    // Divides by the canvas scale, which therefore must not be 0.
    offsets.OrthoSize = (1 / canvasScale) * size;
    return offsets;
}

EpisodeCharacterModelRenderer::EpisodeCharacterModelRenderer(Handle<Component> holderNode,
                                                             Ptr<EpisodeResource> resource,
                                                             Handle<EpisodeModelRenderProperty> rig,
                                                             Vector3 shiftOffset)
    : m_Resource(std::move(resource)), m_RendererProp(std::move(rig)), m_HolderNode(std::move(holderNode)) {
    // A renderer without a rig is allowed; the methods that need the rig test for it.
    if (!m_RendererProp)
        return;
    // Inactive objects are searched too, because the light may be switched off at this time.
    m_PointLight = m_RendererProp->GetSceneObject()->GetComponentInChildren<EpisodePointLight>(Inactive::Include);
    if (const Handle<Camera>& camera = m_RendererProp->GetCamera()) {
        const Handle<Transform> node = camera->GetTransform();
        // Moves each rig's camera aside by its own shift. Characters are placed relative to their
        // camera, so they move apart with it.
        node->SetLocalPosition(node->LocalPosition() + shiftOffset);
    }
}

void EpisodeCharacterModelRenderer::SetParent(const Handle<Transform>& parent) {
    if (!m_RendererProp)
        return;
    m_RendererProp->GetTransform()->SetParent(parent);
    // Puts the rig at the parent's origin, whatever position it had before.
    m_RendererProp->GetTransform()->SetLocalPosition({0, 0, 0});
}

// The camera is what shows or hides the character; the model itself stays active.
void EpisodeCharacterModelRenderer::SwitchRenderEnabled(bool enabled) {
    if (m_RendererProp && m_RendererProp->GetCamera())
        m_RendererProp->GetCamera()->SetEnabled(enabled);
}

// Needs both the info and the player, so it has to run after SetupModel has set them and before
// Release clears them.
void EpisodeCharacterModelRenderer::PlayDefaultClip() {
    if (m_Info && m_Info->DefaultClip && m_AnimationPlayer)
        ApplyAnimation(m_Info->DefaultClip, true, {});
}

void EpisodeCharacterModelRenderer::SetupModel(const Ptr<EpisodeTalkCharacterInfo>& info,
                                               Episode::TalkLayoutType layout) {
    // Stored before the checks, so the info is known even when no character can be found for it.
    m_Info = info;
    if (!info || !m_Resource || !m_RendererProp)
        return;
    const bool isMonster = info->Attribute == Episode::Attribute::Monster;
    m_Character = m_Resource->GetCharacter(info->CharaId, isMonster, info->CharaSubId);
    if (!m_Character)
        return;
    if (const Ptr<EpisodeCharacterSet>& cast = m_Resource->CharacterSet())
        m_AnimationPlayer = cast->GetAnimationPlayer(info->CharaId, isMonster, info->CharaSubId);
    // Has to be found before CalculateOffsetPosition, which ends by settling these bones.
    m_SpringManager = m_Character->GetSceneObject()->GetComponentInChildren<SpringManager>(Inactive::Include);
    PlayDefaultClip();
    const Handle<Transform> model = m_Character->GetTransform();
    model->SetParent(m_RendererProp->PivotNode());
    model->SetLocalPosition({0, 0, 0});
    // Noted before the offsets are computed from it; Release also gives it back to the character.
    m_RotDefaultM = model->LocalRotation();
    CalculateOffsetPosition(layout);
    SetFace(static_cast<CharacterFaceType>(info->CharaFace));
    SetMainMulColor(info->MainMulColor);
}

// Recomputes the placement from the camera's present position, so it has to follow any move of the
// rig. The layout has no influence on the result.
void EpisodeCharacterModelRenderer::CalculateOffsetPosition(Episode::TalkLayoutType) {
    const Handle<Camera> camera = m_RendererProp ? m_RendererProp->GetCamera() : nullptr;
    const Vector3 at = camera ? camera->GetTransform()->Position() : Vector3(0, 0, 0);
    const Offsets offsets = CalculateOffsets(at, m_RotDefaultM, m_Info ? m_Info->TypeConfig.Get() : nullptr,
                                             m_Info ? m_Info->ModelConfig.Get() : nullptr, m_CanvasScale);
    m_PosOffsetW = offsets.Position;
    m_RotOffsetW = offsets.Rotation;
    m_OrthoSize = offsets.OrthoSize;
    ApplyOffsets();
    // Comes after the pivot has moved, so the bones settle at the new place.
    SettleSpringBones();
}

// The pivot is set in world space, because the offsets start from the camera's world position.
void EpisodeCharacterModelRenderer::ApplyOffsets() {
    if (!m_RendererProp)
        return;
    if (const Handle<Transform>& pivot = m_RendererProp->PivotNode()) {
        pivot->SetPosition(m_PosOffsetW);
        pivot->SetRotation(m_RotOffsetW);
    }
    if (const Handle<Camera>& camera = m_RendererProp->GetCamera())
        camera->orthographicSize = m_OrthoSize;
}

void EpisodeCharacterModelRenderer::SettleSpringBones() {
    if (!m_SpringManager || !m_Character)
        return;
    const Handle<Transform> state = m_Character->Transforms() ? m_Character->Transforms()->State01() : nullptr;
    // The height of the character's root above State01: a root at 1 and a State01 at 1.5 give
    // -0.5. Without State01 the earlier value stays.
    if (state)
        m_SpringManager->groundHeight = -(state->Position().y - m_Character->GetTransform()->Position().y);
    m_SpringManager->Settle();
}

// Uses the camera's world position, so the rig has to be under its final parent first. Without a
// config the light goes back to its defaults and stays off.
void EpisodeCharacterModelRenderer::ApplyPointLightFromCamera() {
    if (!m_PointLight || !m_RendererProp || !m_RendererProp->GetCamera())
        return;
    m_PointLight->SetPointLightConfig(m_Info ? m_Info->PointLightConfig : nullptr,
                                      m_RendererProp->GetCamera()->GetTransform()->Position());
    m_PointLight->PlayAnimation();
}

// Undoes SetupModel and SetParent step by step. The character goes back first, then the rig is
// cleaned, and the renderer is marked free at the very end.
void EpisodeCharacterModelRenderer::Release() {
    m_PosOffsetW = {0, 0, 0};
    m_RotOffsetW = Quaternion::Identity();
    if (m_Character) {
        // The character must leave the rig before the rig is lent again. When the manager no
        // longer exists there is nowhere to put it, so it stays where it is.
        if (EpisodeManager::IsValid())
            m_Character->GetTransform()->SetParent(EpisodeManager::I()->GetTransform());
        m_Character->GetTransform()->SetLocalPosition({0, 0, 0});
        m_Character->GetTransform()->SetLocalRotation(m_RotDefaultM);
        m_Character->GetTransform()->SetLocalScale({1, 1, 1});
    }
    if (m_RendererProp) {
        // The tweens are ended before the nodes are reset, since a running one would move them
        // again.
        m_RendererProp->Tween()->AbortAll();
        m_RendererProp->ResetNodeTransform();
    }
    // Has to come before the fields below are cleared, as it reads the info and the player.
    PlayDefaultClip();
    m_Info = nullptr;
    m_Character = nullptr;
    m_AnimationPlayer = nullptr;
    m_SpringManager = nullptr;
    if (m_PointLight) {
        // Stopped before the reset, so that the clip does not write over the restored defaults.
        m_PointLight->StopAnimation();
        const Handle<Camera> camera = m_RendererProp ? m_RendererProp->GetCamera() : nullptr;
        m_PointLight->ResetPointLight(camera ? camera->GetTransform()->Position() : Vector3(0, 0, 0), false);
    }
    if (m_RendererProp && m_HolderNode) {
        m_RendererProp->GetTransform()->SetParent(m_HolderNode->GetTransform());
        m_RendererProp->GetTransform()->SetLocalPosition({0, 0, 0});
    }
    // The camera goes off before the renderer counts as free, so the next borrower starts hidden.
    SwitchRenderEnabled(false);
    IsHolding = false;
}

// Fades by transparency; the easing is not used.
Ptr<IEpisodeTweenContext> EpisodeCharacterModelRenderer::DoFade(bool fadeIn, float duration, TweenEase,
                                                                Action<> onComplete) {
    EpisodeCharacterFader::FadeParamTransparency param{
        fadeIn, duration, {this, [this](bool enabled) { SwitchRenderEnabled(enabled); }}};
    return m_Fader->Fade(param, m_Character, {this, [this, fadeIn, onComplete] {
                                                  // After a fade-out the fader has already switched
                                                  // the camera off, so the change back to the default
                                                  // clip is not seen.
                                                  if (!fadeIn)
                                                      PlayDefaultClip();
                                                  onComplete();
                                              }});
}

Ptr<IEpisodeTweenContext> EpisodeCharacterModelRenderer::DoLocalMove(float time, Vector3 position, TweenEase easing,
                                                                     Action<> onComplete) {
    // Without a rig the callback still runs, so a waiting caller goes on, but the result is null
    // and callers have to allow for that.
    if (!m_RendererProp) {
        onComplete();
        return nullptr;
    }
    return m_RendererProp->Tween()->DoLocalMove(time, position, easing,
                                                {this, [this, onComplete] {
                                                     // The bones are settled after the move only while
                                                     // the camera is enabled.
                                                     if (m_RendererProp && m_RendererProp->IsHide())
                                                         SettleSpringBones();
                                                     onComplete();
                                                 }});
}

Ptr<IEpisodeTweenContext> EpisodeCharacterModelRenderer::DoPunchPosition(float duration, Vector3 strength, int vibrato,
                                                                         bool snapping, TweenEase easing,
                                                                         Action<> onComplete) {
    if (!m_RendererProp) {
        onComplete();
        return nullptr;
    }
    // The strength is given in hundredths of the tween's unit: 50 becomes 0.5.
    return m_RendererProp->Tween()->DoPunchPosition(duration, strength / 100.f, vibrato, snapping, easing,
                                                    std::move(onComplete));
}

void EpisodeCharacterModelRenderer::SetFace(CharacterFaceType face) {
    if (const Ptr<CharacterRenderer> renderer = RendererOf(m_Character))
        renderer->SetFaceType(face);
}

void EpisodeCharacterModelRenderer::SetMainMulColor(const Color& color) {
    if (const Ptr<CharacterRenderer> renderer = RendererOf(m_Character))
        renderer->SetMainMulColor(color);
}

void EpisodeCharacterModelRenderer::ApplyAnimation(const Ptr<AnimationClip>& clip, bool immediate,
                                                   Action<> onComplete) {
    // Without a player the callback runs at once, so that nobody waits for an animation that
    // cannot play.
    if (!m_AnimationPlayer) {
        onComplete();
        return;
    }
    m_AnimationPlayer->PlayAnimationClip(clip, immediate, std::move(onComplete));
    // Records that a single clip is playing, in place of the motion recorded before; the other
    // overload records the motion itself.
    if (m_Info)
        m_Info->MotionType = Episode::MotionType::UniqueClip;
}

void EpisodeCharacterModelRenderer::ApplyAnimation(Episode::MotionType motion, bool immediate, Action<> onComplete) {
    if (!m_AnimationPlayer) {
        onComplete();
        return;
    }
    m_AnimationPlayer->PlaySequence(motion, immediate, std::move(onComplete));
    if (m_Info)
        m_Info->MotionType = motion;
}

Vector2 EpisodeCharacterModelRenderer::WorldToViewportPoint(const Vector3& world) const {
    const Handle<Camera> camera = m_RendererProp ? m_RendererProp->GetCamera() : nullptr;
    // Without a camera the result is (0, 0), which a caller cannot tell from a real point there.
    if (!camera)
        return {0, 0};
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    return {viewport.x, viewport.y};
}

Vector3 EpisodeCharacterModelRenderer::GetCharacterFootPosition() const {
    // The position of the character's root stands for its feet; without a character it is the
    // origin.
    return m_Character ? m_Character->GetTransform()->Position() : Vector3(0, 0, 0);
}

// The rigs' lender.

void EpisodeModelRendererController::Initialize(const Ptr<EpisodeResource>& resource) {
    m_RendererHandler.clear();
    for (std::size_t index = 0; index < m_ModelRenderers.size(); ++index) {
        // The shift grows with the index: the first camera stays in place and the third moves by
        // two times CAMERA_TRANSFORM_OFFSET.
        const auto renderer =
            Make<EpisodeCharacterModelRenderer>(this, resource, m_ModelRenderers[index],
                                                Vector3(static_cast<float>(index) * CAMERA_TRANSFORM_OFFSET, 0, 0));
        // Starts hidden; a fade-in or a direct switch shows it later.
        renderer->SwitchRenderEnabled(false);
        m_RendererHandler.push_back(renderer);
    }
}

Ptr<IEpisodeRendererHandler> EpisodeModelRendererController::GetModelRendererController(
    const Ptr<EpisodeTalkCharacterInfo>& info, const Handle<Transform>& parent, Episode::TalkLayoutType layout) {
    // Takes the first free renderer in list order and returns null when all are held, so callers
    // have to test the result. A renderer comes free again through Release.
    for (const Ptr<EpisodeCharacterModelRenderer>& renderer : m_RendererHandler) {
        if (renderer->IsHolding)
            continue;
        renderer->IsHolding = true;
        // The order counts: the parent moves the rig and with it the camera, SetupModel places the
        // character from that camera, and the light then needs both the camera's position and the
        // new info.
        renderer->SetParent(parent);
        renderer->SetupModel(info, layout);
        renderer->ApplyPointLightFromCamera();
        return renderer;
    }
    return nullptr;
}

void EpisodeModelRendererController::SetCanvasScale(float scale) {
    // Idle renderers get the scale as well, so that one lent later already has it.
    for (const Ptr<EpisodeCharacterModelRenderer>& renderer : m_RendererHandler)
        renderer->SetCanvasScale(scale);
}

void EpisodeModelRendererController::ApplyPointLight() {
    for (const Ptr<EpisodeCharacterModelRenderer>& renderer : m_RendererHandler)
        if (renderer->IsHolding)
            renderer->ApplyPointLightFromCamera();
}

} // namespace Velk

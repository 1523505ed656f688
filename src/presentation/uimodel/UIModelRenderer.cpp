/*
 * Renders one model through a dedicated camera into a temporary texture and presents that texture
 * in a UI image, with an optional blur. `Setup` creates the texture and leaves the image hidden.
 * `SetupCharacter` and `SetupMonster` pass their meshes to `SetupModelAndCamera`, which makes sure
 * `Setup` has run, applies the map setting, places the model, fits the camera and only then shows
 * the image. The blur flag, the image colour and the pushed profile handle are shared state: the
 * flag may be set before the handle exists and is applied again once it does. Destruction hands
 * back the map setting and the texture.
 */
#include "presentation/uimodel/UIModelRenderer.h"

#include "actors/appearance/SpringBones.h"
#include "actors/character/ChangeableWeapon.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "actors/motions/UniqueMotions.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "engine/animation/SpringBone.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/post/PostEffect.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/window/Screen.h"
#include "ingame/LayerDefine.h"
#include "ingame/map/MapSetting.h"
#include "ingame/map/MapSettingFadeParam.h"
#include "outgame/breeding/hatching/EggProduction.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/facial/FacialModules.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/graphics/PostEffects.h"
#include "presentation/uimodel/UIModelRendererCameraController.h"
#include "presentation/uimodel/UIModelRendererController.h"

namespace Velk {

VELK_REGISTER(UIModelRenderer) {
    VELK_FIELDS(m_Image, m_UI3DCamera, Projection, m_AdaptDirection, m_CameraToModelRelativeDistance, m_IsManualCamera,
                m_OutlineWidth, m_DoOverrideUniqueMotion, m_ManualApplyMapSetting, m_IsRelativeCameraPosition,
                m_RelativeCameraPosition, m_OrthographicSize, m_PerspectiveFov, m_DefaultModelPosition,
                m_DefaultModelRotate, m_DefaultMapSetting, m_IsOverrideResolutionRate, m_ResolutionRateOverride,
                m_ExtendSetting);
}

namespace {

constexpr int RENDER_TEXTURE_DEPTH_BITS = 32;
// 180 / pi: `std::atan` answers in radians, while the camera's field of view is set in degrees.
constexpr float RADIANS_TO_DEGREES = 57.29578f;

// Alpha is left alone, so blurring dims the picture without making it more transparent: white (1,
// 1, 1, 1) becomes (0.8, 0.8, 0.8, 1).
Color Darkened(const Color& color) {
    return {color.r * UIModelRenderer::BLUR_DARKEN_RATE, color.g * UIModelRenderer::BLUR_DARKEN_RATE,
            color.b * UIModelRenderer::BLUR_DARKEN_RATE, color.a};
}

/// The profile of the map setting's default look followed by a blur.
Ptr<PostProcessProfile> BlurredProfileOf(const Handle<MapSetting>& setting) {
    // The effects are cloned into a new profile because the source belongs to the map setting;
    // adding the blur to it directly would leave the setting blurred for good. Without a setting,
    // default look or source profile, the result holds the blur alone.
    const auto profile = Make<PostProcessProfile>();
    if (const Handle<MapSettingFadeParam> param = setting ? setting->DefaultParam() : nullptr)
        if (const Ptr<PostProcessProfile>& source = param->Profile())
            for (const Ptr<PostEffectSettings>& effect : source->settings)
                profile->settings.push_back(Clone(effect));
    profile->AddSetting<VelkBlur>();
    return profile;
}

/// The map setting's default look; one without effects when it has none, so that the blur goes all the same.
Ptr<PostProcessProfile> DefaultProfileOf(const Handle<MapSetting>& setting) {
    const Handle<MapSettingFadeParam> param = setting ? setting->DefaultParam() : nullptr;
    // This hands out the setting's own profile, not a copy, so callers must not add effects to it.
    return param && param->Profile() ? param->Profile() : Make<PostProcessProfile>();
}

/// The viewport span of the model's box along one axis, from the smaller to the larger end.
struct Span {
    // Both ends default to 0, so an axis reset to `{}` has length 0 and cannot ask for a refit in
    // `FitCamera`.
    float min = 0;
    float max = 0;
    float Length() const { return max - min; }
};

} // namespace

UIModelRenderer::UIModelRenderer() : m_EggProduction(Make<EggProduction>()) {}
// Defined here, where the types that the header only forward-declares are complete.
UIModelRenderer::~UIModelRenderer() = default;

// The layout's image colour is remembered undarkened. `ApplyImageColor` derives the shown colour
// from it each time, so switching the blur repeatedly does not darken the image further.
void UIModelRenderer::WhenCreated() {
    if (m_Image)
        m_ImageColor = m_Image->GetColor();
    if (m_UI3DCamera)
        m_DefaultCameraPosition = m_UI3DCamera->GetTransform()->LocalPosition();
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch("ASSIGN_UI_MODEL_RENDERER", Value(Handle<UIModelRenderer>(this)));
}

void UIModelRenderer::WhenStarted() {
    Setup();
}

// Runs from `WhenStarted` or earlier, from the first model or the first request to show the image,
// whichever comes first. The flag makes later calls do nothing, so changes to the resolution rate
// or the element's size after that do not resize the texture.
void UIModelRenderer::Setup() {
    if (isSetup)
        return;
    m_RectTransform = GetComponent<RectTransform>();
    if (m_UI3DCamera) {
        m_UI3DCamera->orthographic = Projection == CameraProjection::Orthographic;
        m_UI3DCamera->orthographicSize = m_OrthographicSize;
        m_UI3DCamera->fieldOfView = m_PerspectiveFov;
    }
    const float rate = m_IsOverrideResolutionRate ? m_ResolutionRateOverride : RESOLUTION_MAGNIFICATION_RATE;
    Vector2 size = m_RectTransform ? m_RectTransform->Size() : Vector2::Zero();
    // An element without a size in either direction falls back to the screen's size. At the
    // default rate of 1.2, an element of 400 x 300 gets a texture of 480 x 360.
    if (size.x == 0 && size.y == 0)
        size = Screen::Size();
    m_RenderTexture = RenderTexture::GetTemporary(static_cast<int>(rate * size.x), static_cast<int>(rate * size.y),
                                                  RENDER_TEXTURE_DEPTH_BITS);
    if (m_UI3DCamera) {
        m_UI3DCamera->targetTexture = m_RenderTexture;
        m_UI3DCamera->SetEnabled(true);
    }
    if (m_Image) {
        // The keyword is switched with the blur: never on the material that every image shares.
        if (m_Image->GetMaterial() == Material::DefaultUi()) {
            m_Image->SetMaterial(Material::DefaultUi()->Clone());
            m_Image->GetMaterial()->EnableKeyword(MULTIPLY_ALPHA_KEYWORD);
        }
        m_Image->SetTexture(m_RenderTexture);
        // Hidden until `SetupModelAndCamera` has placed a model, so that the empty texture is not
        // shown.
        m_Image->SetEnabled(false);
    }
    // The setting stays off until `ApplyMapSetting` turns it on and pushes it. This must happen
    // before that call, which is why `SetupModelAndCamera` runs `Setup` first.
    if (m_DefaultMapSetting && !m_ManualApplyMapSetting)
        m_DefaultMapSetting->SetEnabled(false);
    GraphicsManager::SetOutlineWidth(m_OutlineWidth);
    isSetup = true;
}

void UIModelRenderer::WhenDestroyed() {
    // The pushed setting is popped before the in-game one resumes, the reverse of the order in
    // `ApplyMapSetting`. Both are skipped when the manager is already gone, as can happen at
    // shutdown.
    if (m_MapSettingApplied && GraphicsManager::IsValid()) {
        if (m_PostProcessProfileHandle)
            GraphicsManager::I()->PopOutGameMapSetting(m_PostProcessProfileHandle);
        m_PostProcessProfileHandle = nullptr;
        GraphicsManager::I()->ResumeInGameSetting();
    }
    m_MapSettingApplied = false;
    // The camera and the image let go of the texture before it is released. The comparison leaves
    // alone a texture that something else has assigned to them since.
    if (m_UI3DCamera && m_UI3DCamera->targetTexture == m_RenderTexture)
        m_UI3DCamera->targetTexture = nullptr;
    if (m_Image && m_Image->GetTexture() == m_RenderTexture)
        m_Image->SetTexture(nullptr);
    // The texture goes back to the pool, so that screens opened one after another share one.
    RenderTexture::ReleaseTemporary(m_RenderTexture);
    m_RenderTexture = nullptr;
    onDestroy();
}

Handle<SceneObject> UIModelRenderer::LoadedObject() const {
    return m_Controller ? m_Controller->Model() : nullptr;
}

// Hiding does not force the set-up, so `Clear` on a renderer that has not started allocates no
// texture.
void UIModelRenderer::SetImageEnabled(bool enabled) {
    // A model can be ready before the renderer starts, as when its assets are already held by a screen below. The
    // texture and camera are set up first, so that starting later does not hide the image again.
    if (enabled)
        Setup();
    if (m_Image)
        m_Image->SetEnabled(enabled);
}

void UIModelRenderer::ApplyImageColor() {
    if (m_Image)
        m_Image->SetColor(m_IsBlurEnabled ? Darkened(m_ImageColor) : m_ImageColor);
}

void UIModelRenderer::SetImageColor(const Color& color) {
    m_ImageColor = color;
    ApplyImageColor();
}

void UIModelRenderer::EnableBlur() {
    if (m_IsBlurEnabled)
        return;
    // Before the map setting is pushed there is no profile to blur: the flag waits for it (see ApplyMapSetting).
    if (m_PostProcessProfileHandle && m_DefaultMapSetting)
        m_PostProcessProfileHandle->UpdatePostProcessProfile(BlurredProfileOf(m_DefaultMapSetting));
    // The flag must change before `ApplyImageColor`, which reads it to choose between the darkened
    // and the plain colour.
    m_IsBlurEnabled = true;
    ApplyImageColor();
    if (m_Image && m_Image->GetMaterial())
        m_Image->GetMaterial()->DisableKeyword(MULTIPLY_ALPHA_KEYWORD);
}

void UIModelRenderer::DisableBlur() {
    if (!m_IsBlurEnabled)
        return;
    m_IsBlurEnabled = false;
    if (m_PostProcessProfileHandle)
        m_PostProcessProfileHandle->UpdatePostProcessProfile(DefaultProfileOf(m_DefaultMapSetting));
    ApplyImageColor();
    if (m_Image && m_Image->GetMaterial())
        m_Image->GetMaterial()->EnableKeyword(MULTIPLY_ALPHA_KEYWORD);
}

// Flips the flag first so that the early return in `EnableBlur` or `DisableBlur` does not trigger.
// With the blur on, the flag turns false, `EnableBlur` runs in full and sets it to true again: the
// state ends as it began, but profile, colour and keyword have been written anew.
void UIModelRenderer::ReapplyBlurState() {
    m_IsBlurEnabled = !m_IsBlurEnabled;
    if (m_IsBlurEnabled)
        DisableBlur();
    else
        EnableBlur();
}

// Switching off does nothing here; the blur state is kept for the next time the renderer is
// switched on.
void UIModelRenderer::SetActive(bool active) {
    if (active)
        ReapplyBlurState();
}

void UIModelRenderer::SetAnchoredPosition(Vector2 position) {
    if (const Handle<RectTransform> rect = GetComponent<RectTransform>())
        rect->SetAnchoredPosition(position);
}

void UIModelRenderer::SetAnchoredPosition(Vector3 position) {
    if (const Handle<RectTransform> rect = GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition({position.x, position.y});
        // The local position is read after the anchored position is set, so that writing z back
        // keeps the x and y that the anchors produced.
        const Vector3 local = rect->LocalPosition();
        rect->SetLocalPosition({local.x, local.y, position.z});
    }
}

void UIModelRenderer::SetupOrthographicCamera(float size) {
    SetupCamera(CameraProjection::Orthographic, size);
}

void UIModelRenderer::SetupPerspectiveCamera(float fov) {
    SetupCamera(CameraProjection::Perspective, fov);
}

// Only the value belonging to the chosen projection is replaced; the other keeps its configured
// size. The values are stored as well as applied, so a later `Setup` or `ClearParameter` uses them
// too.
void UIModelRenderer::SetupCamera(CameraProjection projection, float size) {
    Projection = projection;
    if (projection == CameraProjection::Orthographic)
        m_OrthographicSize = size;
    else
        m_PerspectiveFov = size;
    ClearParameter();
}

// Overwrites any size or field of view that `FitCamera` chose, but leaves the camera's position
// and rotation as they are.
void UIModelRenderer::ClearParameter() {
    if (!m_UI3DCamera)
        return;
    m_UI3DCamera->orthographic = Projection == CameraProjection::Orthographic;
    m_UI3DCamera->orthographicSize = m_OrthographicSize;
    m_UI3DCamera->fieldOfView = m_PerspectiveFov;
}

Ptr<UIModelRendererCameraController> UIModelRenderer::CreateCameraController(
    const UIModelRendererCameraControllerSetting* setting) {
    const Handle<SceneObject> model = LoadedObject();
    if (!model || !m_UI3DCamera)
        return nullptr;
    return Make<UIModelRendererCameraController>(Handle<UIModelRenderer>(this), model, setting);
}

// The controller is disposed before the reference is dropped, and `ControllerForLoad` makes a new
// one for the next load. The map setting stays applied until the renderer is destroyed.
void UIModelRenderer::Clear() {
    if (m_Controller)
        m_Controller->Dispose();
    m_Controller = nullptr;
    SetImageEnabled(false);
}

// Empty leases are skipped, and the list is cleared so that a second call releases nothing twice.
void UIModelRenderer::ReleaseEffects() {
    for (EffectLease& effect : m_EffectHandlers)
        if (effect)
            effect->Release();
    m_EffectHandlers.clear();
}

UIModelRendererController& UIModelRenderer::ControllerForLoad() {
    if (!m_Controller)
        m_Controller = Make<UIModelRendererController>(Handle<UIModelRenderer>(this));
    return *m_Controller;
}

void UIModelRenderer::SetupModelAndCamera(const std::vector<Handle<SkinnedMeshRenderer>>& renderers,
                                          const Handle<SceneObject>& model) {
    if (!model)
        return;
    // Before the camera is fitted, which the setup's configured projection would otherwise undo.
    Setup();
    if (!m_ManualApplyMapSetting)
        ApplyMapSetting();
    const Handle<Transform> transform = model->GetTransform();
    transform->SetParent(GetTransform(), KeepPose::World);
    // The pose is set in world space after parenting, so the model stands at the configured place
    // wherever the UI element is. Offsets added later in local space have to start from
    // `PlacedLocalPosition`.
    transform->SetPositionAndRotation(m_DefaultModelPosition, Quaternion::Euler(m_DefaultModelRotate));
    if (!m_IsManualCamera && m_AdaptDirection != AdaptDirection::None) {
        // A model without skinned meshes gives no box to fit to: the camera stays as configured.
        std::optional<Bounds> whole;
        // The box starts from the first real mesh instead of an empty box at the origin. With
        // models standing at y = -100 by default, including the origin would make the box about
        // 100 units too tall.
        for (const Handle<SkinnedMeshRenderer>& renderer : renderers) {
            if (!renderer)
                continue;
            const Bounds bounds = renderer->WorldBounds();
            if (whole) {
                whole->Encapsulate(bounds.Min());
                whole->Encapsulate(bounds.Max());
            } else {
                whole = bounds;
            }
        }
        if (whole)
            FitCamera(*whole, model);
    } else if (m_IsRelativeCameraPosition && m_UI3DCamera) {
        m_UI3DCamera->GetTransform()->SetPosition(transform->Position() + m_RelativeCameraPosition);
    }
    // Last, so that the image appears only once the model is placed and the camera looks at it.
    SetImageEnabled(true);
}

void UIModelRenderer::FitCamera(const Bounds& bounds, const Handle<SceneObject>& model) {
    if (!m_UI3DCamera)
        return;
    Camera& camera = *m_UI3DCamera;
    const Handle<Transform> cameraTransform = camera.GetTransform();
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    // The box's depth is added so that deep models get more room: a box 2 deep with the default
    // relative distance of 10 puts the camera 12 away, on the model's positive z side.
    const float distance = (max.z - min.z) + m_CameraToModelRelativeDistance;
    const Vector3 modelPosition = model->GetTransform()->Position();
    cameraTransform->SetPosition(modelPosition + Vector3(0, 0, distance));
    Vector3 toModel = modelPosition - cameraTransform->Position();
    toModel.y = 0;
    // With a distance of 0 there is no direction to turn towards, so the rotation is kept.
    if (toModel != Vector3::Zero())
        cameraTransform->SetRotation(cameraTransform->Rotation() *
                                     Quaternion::FromToRotation(cameraTransform->Forward(), toModel));

    // In viewport coordinates 0 to 1 is the whole picture, so a span longer than 1 cannot fit.
    // Which corner projects to the smaller value depends on the side the camera looks from, hence
    // the min and max.
    const Vector3 first = camera.WorldToViewportPoint(min);
    const Vector3 second = camera.WorldToViewportPoint(max);
    Span x{std::min(first.x, second.x), std::max(first.x, second.x)};
    Span y{std::min(first.y, second.y), std::max(first.y, second.y)};
    // Adapting to one direction drops the other axis, so an overflow there is accepted.
    if (m_AdaptDirection == AdaptDirection::Horizontal)
        y = {};
    else if (m_AdaptDirection == AdaptDirection::Vertical)
        x = {};

    // Sets the view to the given world extent, ignoring a result of 0, which would leave the
    // camera nothing to show. An extent of 4 gives an orthographic size of 2; in perspective at
    // distance 12 it gives 2 * atan(2 / 12), about 18.9 degrees.
    const auto refit = [&](float extent) {
        const float half = std::abs(extent) * 0.5f;
        if (camera.orthographic) {
            if (half != 0)
                camera.orthographicSize = half;
        } else {
            const float fov = 2 * std::atan(half / distance) * RADIANS_TO_DEGREES;
            if (fov != 0)
                camera.fieldOfView = fov;
        }
    };
    // Only the axis with the longer span is considered, and only when it overflows. Spans of 1.4
    // across and 1.2 up refit to the width; 0.8 and 0.6 leave the size unchanged. Equal spans are
    // decided by the height.
    if (x.Length() > y.Length()) {
        if (x.Length() > 1)
            refit(max.x - min.x);
    } else if (y.Length() > 1) {
        refit(max.y - min.y);
    }
    // Computed after any refit, because the new size moves the lower edge of the view. The camera
    // is then shifted so that this edge meets the bottom of the box: with the edge at y = -101 and
    // the box starting at -100, it rises by 1.
    const Vector3 bottom = camera.ViewportToWorldPoint({0, 0, distance});
    Vector3 position = cameraTransform->Position();
    position.y += min.y - bottom.y;
    cameraTransform->SetPosition(position);
}

// Inactive children count too, since `SetupCharacter` and `SetupMonster` activate the object only
// after the camera has been fitted.
std::vector<Handle<SkinnedMeshRenderer>> UIModelRenderer::SkinnedMeshesOf(const Handle<Character>& character) {
    return character->GetSceneObject()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
}

void UIModelRenderer::SwitchCapsule(const Handle<Character>& character, bool enabled) {
    if (const Handle<CharacterController> capsule = character->GetCharacterController())
        capsule->SetEnabled(enabled);
}

void UIModelRenderer::SetupCharacter(const Handle<Character>& character, bool isSetWeapon, bool isSetAnimation,
                                     bool isResetRenderer, CharacterBodyShape bodyShape) {
    if (!character)
        return;
    const Handle<SceneObject> object = character->GetSceneObject();
    const std::vector<Handle<SkinnedMeshRenderer>> meshes = SkinnedMeshesOf(character);
    // The capsule goes off before the model is moved to its display place, and nothing in this
    // set-up turns it on again.
    SwitchCapsule(character, false);
    SetupModelAndCamera(meshes, object);

    const Ptr<CharacterTransform> nodes = character->Transforms();
    // The main body's spring manager is looked up first, in its children as well; one directly on
    // the sub character takes precedence when it exists.
    Handle<SpringManager> springs;
    if (nodes && nodes->MainCharacter())
        springs = nodes->MainCharacter()->GetComponentInChildren<SpringManager>(Inactive::Include);
    if (nodes && nodes->SubCharacter())
        if (const Handle<SpringManager> sub = nodes->SubCharacter()->GetComponent<SpringManager>())
            springs = sub;
    if (springs) {
        // The ground updater is switched off before the height is set by hand. The height is the y
        // of the placed model, -100 with the default position, so this has to follow
        // `SetupModelAndCamera`.
        if (const Handle<SpringBoneGroundUpdater> updater = springs->GetComponent<SpringBoneGroundUpdater>())
            updater->SetEnabled(false);
        springs->groundHeight = object->GetTransform()->Position().y;
    }

    character->SetBattleState(isSetWeapon);
    if (isSetWeapon)
        if (const Ptr<ChangeableWeapon> weapon = character->GetModule<ChangeableWeapon>()) {
            weapon->SetAutoUnequip(false);
            weapon->SetActive(true);
        }
    if (isSetAnimation) {
        // Characters with unique motions start their idle at once and then take a looping clip as
        // the default, so that the display does not end on a motion that plays once. The others
        // use the plain idle.
        if (const Handle<HumanUniqueMotionController> unique = character->GetComponent<HumanUniqueMotionController>()) {
            unique->PlayImmediate(MotionKey::Idle);
            unique->TrySetDefaultAnimation(MotionKey::Idle,
                                           [](const Ptr<AnimationClip>& clip) { return clip && clip->IsLooping(); });
        } else {
            character->PlayIdleImmediate();
        }
    }
    if (const Ptr<FacialControlModule> facial = character->GetModule<FacialControlModule>())
        facial->SetDefaultFacialBlinkEyes();
    if (isResetRenderer)
        if (const Ptr<CharacterRenderer> renderer = character->GetCharacterRenderer())
            renderer->ResetModel();
    if (m_ExtendSetting) {
        // Replaces the projection and size that the fit chose, while the camera position found by
        // the fit stays.
        SetupCamera(m_ExtendSetting->ModelRendererCameraProjectionCharacter,
                    m_ExtendSetting->ModelRendererCameraSizeCharacter);
        // Offsets are from where the model was placed, so that the camera fitted to it still finds it.
        object->GetTransform()->SetLocalPosition(PlacedLocalPosition() +
                                                 m_ExtendSetting->ModelRendererOffsetPosCharacter);
        // This writes a world position, so it replaces the offset position set just above instead
        // of adding to it.
        if (m_ExtendSetting->CommonData)
            object->GetTransform()->SetPosition(
                m_ExtendSetting->CommonData->CalcCharacterPositionWithBodyShape(*character, bodyShape));
    }
    // Done while the object may still be inactive, so the stabilizers are in place before it is
    // activated.
    SetupSpringStabilizer(object);
    object->SetActive(true);
    character->DoStableBone();
    // Makes up for the canvas being taller or shorter than its reference; see
    // `GetCanvasCorrectionScale`.
    object->GetTransform()->SetLocalScale(object->GetTransform()->LocalScale() * GetCanvasCorrectionScale());
    SetupLayer(object);
}

// The world placement converted into the renderer's space. With an unrotated, unscaled renderer at
// y = 5, the default y of -100 becomes -105 locally.
Vector3 UIModelRenderer::PlacedLocalPosition() const {
    return GetTransform()->InverseTransformPoint(m_DefaultModelPosition);
}

// A shorter path than `SetupCharacter`: the extend settings, the canvas scale and the idle motion
// are not touched here.
void UIModelRenderer::SetupMonster(const Handle<Character>& character) {
    if (!character)
        return;
    const Handle<SceneObject> object = character->GetSceneObject();
    const std::vector<Handle<SkinnedMeshRenderer>> meshes = SkinnedMeshesOf(character);
    SwitchCapsule(character, false);
    SetupModelAndCamera(meshes, object);
    object->SetActive(true);
    SetupLayer(object);
}

// A null object is skipped, but the renderer's own tree is put on the layer either way.
void UIModelRenderer::SetupLayer(const Handle<SceneObject>& object) {
    if (object)
        SetLayerRecursively(object->GetTransform(), LayerDefine::UI3D);
    SetLayerRecursively(GetTransform(), LayerDefine::UI3D);
}

// The scaler is looked up until one is found and then reused. A reference height of 1080 on a
// canvas 1200 high gives 0.9; a height of 0 gives 1 instead of a division by zero.
float UIModelRenderer::GetCanvasCorrectionScale() {
    if (!m_CachedCanvasScaler) {
        m_CachedCanvasScaler = GetComponentInParent<CanvasScaler>(Inactive::Include);
        m_CachedCanvasScalerTransform =
            m_CachedCanvasScaler ? m_CachedCanvasScaler->GetComponent<RectTransform>() : nullptr;
    }
    if (!m_CachedCanvasScaler || !m_CachedCanvasScalerTransform)
        return 1;
    const float height = m_CachedCanvasScalerTransform->SizeDelta().y;
    return height != 0 ? m_CachedCanvasScaler->ReferenceResolution().y / height : 1;
}

void UIModelRenderer::ApplyMapSetting() {
    if (m_MapSettingApplied)
        return;
    if (GraphicsManager::IsValid()) {
        GraphicsManager::I()->PauseInGameSetting();
        if (m_DefaultMapSetting) {
            // `Setup` has switched the setting off, so it is enabled again before it is pushed.
            if (!m_DefaultMapSetting->IsEnabled())
                m_DefaultMapSetting->SetEnabled(true);
            m_PostProcessProfileHandle = GraphicsManager::I()->PushOutGameMapSetting(m_DefaultMapSetting);
            // A blur requested before the push could not reach a profile. Now that the handle
            // exists, the current state is written to it, whether blurred or not.
            ReapplyBlurState();
        }
    }
    // Set even when there was no manager or map setting, so the work is attempted once.
    // `WhenDestroyed` reads the flag to decide whether there is anything to undo.
    m_MapSettingApplied = true;
}

void UIModelRenderer::SetupSpringStabilizer(const Handle<SceneObject>& object) {
    if (!object)
        return;
    // Searches inactive children too, and get-or-add keeps a repeated set-up from adding a second
    // stabilizer.
    for (const Handle<SpringManager>& manager : object->GetComponentsInChildren<SpringManager>(Inactive::Include))
        manager->GetSceneObject()->GetOrAddComponent<SpringStabilizer>();
}

void UIModelRenderer::PlayEffect(std::string name, Handle<Transform> parent, Action<> onComplete) {
    // An effect that cannot play still completes, so that what waits for it (an egg's completion) is not held.
    const auto unplayed = [onComplete](const std::string& effectName) {
        VELK_LOG_WARNING(VelkLog::UI(), "The UI model renderer's effect {0} cannot play", effectName);
        onComplete();
    };
    if (!EffectManager::IsValid())
        return unplayed(name);
    const int hash = EffectManager::NameToHash(name);
    EffectManager::I()->LoadEffect(
        name, {this, [this, hash, name, parent, onComplete, unplayed](const Ptr<EffectManager::EffectHolder>&) {
                   // The parent and the manager are checked again because either may be gone by
                   // the time the load calls back. An empty lease then takes the same path as an
                   // effect that cannot play.
                   EffectLease effect =
                       parent && EffectManager::IsValid() ? EffectManager::I()->GetEffect(hash) : EffectLease();
                   if (!effect)
                       return unplayed(name);
                   effect->SetupTrackTransform(parent, parent->Position(), parent->Rotation(), Vector3::One());
                   effect->Play();
                   // The lease is kept so that `ReleaseEffects` can release the effect later;
                   // `onComplete` runs only after it is stored and playing.
                   m_EffectHandlers.push_back(effect);
                   onComplete();
               }});
}

} // namespace Velk

#pragma once

#include "actors/assembly/CharacterBuilder.h"
#include "assets/resources/ResourceHolder.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "outgame/farm/training/FarmTrainingObjectLoader.h"
#include "presentation/effects/EffectHandler.h"
#include "presentation/uimodel/UIModelRendererSettings.h"

namespace Engine {
class Camera;
class CanvasScaler;
class RawImage;
class RectTransform;
class RenderTexture;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Velk {

class Character;
class EggProduction;
class IOutGamePostProcessProfileHandle;
class PartyUnitSimpleModelLoading;
class MapSetting;
class UIModelRendererCameraController;
class UIModelRendererController;
struct UIModelRendererCameraControllerSetting;
struct CharacterModel;
struct FarmBuildingModel;
struct MonsterEggModel;
struct MountMonsterModel;
struct OptionMonsterModel;
struct PlayableCharacterModel;
struct PlayerSkillModel;
struct UserMountMonsterModel;
struct UserPartyUnitModel;
struct WeaponModel;

/// Shows one 3D model inside a UI element: its own camera draws the model, placed far below the scene, into a
/// texture 1.2 times the element's size, which the element's raw image shows. While a model is shown the in-game
/// graphics settings are paused and the renderer's map setting lights it; both are undone when it is destroyed.
class UIModelRenderer : public Component {
public:
    using CameraProjection = UIModelCameraProjection;
    VELK_MEMBER_ENUM(AdaptDirection, Horizontal = 0, Vertical = 1, All = 2, None = 3);
    VELK_MEMBER_ENUM(Coordinate, X = 0, Y = 1, Z = 2);
    using CharacterLoading = CharacterBuilder::Loading;
    using SceneObjectLoading = ResourceLoading<Ptr<SceneObject>>;
    using OnCharacter = Action<Handle<Character>>;
    using OnSceneObject = Action<Handle<SceneObject>>;
    using TrainingObjectLoading = FarmTrainingObjectLoader::Loading;
    using Skills = std::vector<Ptr<PlayerSkillModel>>;

    /// The effect of a guard skill, loaded with a skill-preview unit that has one.
    static constexpr const char* GUARD_EFFECT_NAME = "ef_pm002_guard1";
    /// The farm asset bundle that `LoadFarmBuilding` reads.
    static constexpr int32_t FARM_ASSET_NUMBER = 0;
    /// The children of the renderer that a layout may give a skill-preview unit: the node it stands under and the
    /// ground the camera is kept at.
    static constexpr const char* CHARACTER_NODE_NAME = "CharacterNode";
    static constexpr const char* GROUND_NAME = "Ground";
    /// The floor that a renderer's own ground gives the models standing on it.
    static inline const Vector3 GROUND_SIZE{50, 1, 50};
    static inline const Vector3 GROUND_CENTER{0, -0.5f, 0};

    static constexpr float CAMERA_POSITION_OFFSET_Z = 10;
    static constexpr float DEFAULT_MODEL_POSITION_X = 0;
    static constexpr float DEFAULT_MODEL_POSITION_Y = -100;
    static constexpr float DEFAULT_MODEL_POSITION_Z = 0;
    static constexpr float DEFAULT_MODEL_ROTATE_X = 0;
    static constexpr float DEFAULT_MODEL_ROTATE_Y = 0;
    static constexpr float DEFAULT_MODEL_ROTATE_Z = 0;
    static constexpr float RESOLUTION_MAGNIFICATION_RATE = 1.2f;
    /// The image's colour is multiplied by this while the picture is blurred.
    static constexpr float BLUR_DARKEN_RATE = 0.8f;
    static constexpr const char* MULTIPLY_ALPHA_KEYWORD = "RUNTIME_MULTIPLY_ALPHA";

    UIModelRenderer();
    ~UIModelRenderer() override;

    const Handle<Engine::Camera>& GetCamera() const { return m_UI3DCamera; }
    const Handle<MapSetting>& DefaultMapSetting() const { return m_DefaultMapSetting; }
    const Handle<Engine::RawImage>& Image() const { return m_Image; }
    const Ptr<Engine::RenderTexture>& RenderTexture() const { return m_RenderTexture; }
    /// The model the controller holds; none without a controller.
    Handle<SceneObject> LoadedObject() const;
    const Ptr<UIModelRendererController>& Controller() const { return m_Controller; }
    bool IsSetup() const { return isSetup; }
    bool IsMapSettingApplied() const { return m_MapSettingApplied; }
    bool IsBlurEnabled() const { return m_IsBlurEnabled; }
    const Color& ImageColor() const { return m_ImageColor; }

    /// Camera, texture and hidden image; once. Runs by itself before the first frame.
    void Setup();
    void SetImageEnabled(bool enabled);
    /// Darkened while blurred.
    void SetImageColor(const Color& color);
    void EnableBlur();
    void DisableBlur();
    /// Called by the owning screen as it switches its renderers; switching on applies the blur state again.
    void SetActive(bool active);
    void SetAnchoredPosition(Vector2 position);
    void SetAnchoredPosition(Vector3 position);
    void SetupOrthographicCamera(float size);
    void SetupPerspectiveCamera(float fov);
    /// The size is the orthographic size or the field of view, by the projection.
    void SetupCamera(CameraProjection projection, float size);
    /// Gives the camera the configured projection and sizes again.
    void ClearParameter();
    /// None while no model is held.
    Ptr<UIModelRendererCameraController> CreateCameraController(
        const UIModelRendererCameraControllerSetting* setting = nullptr);
    /// Disposes the controller with its model, and hides the image.
    void Clear();
    void ReleaseEffects();

    // The loads of each kind of model. Each raises `OnLoadStart`, then `OnLoadComplete` with the set-up character,
    // or none when the load failed.
    Ptr<CharacterLoading> LoadAndSetupCharacterModel(const Ptr<CharacterModel>& character,
                                                     const Ptr<WeaponModel>& weapon, bool isSetAnimation,
                                                     OnCharacter onComplete = {},
                                                     Action<Ptr<CharacterBuilder>> additionalBuilderSetup = {});
    Ptr<CharacterLoading> LoadAndSetupUnitModel(const Ptr<UserPartyUnitModel>& unit, OnCharacter onComplete = {});
    /// The unit a skill preview plays on: the character on its mount monster with the default weapon of its mount
    /// type, each skill at level 1, a dummy status and parameter, invincible.
    Ptr<CharacterLoading> LoadAndSetupUnitModel(const Ptr<PlayableCharacterModel>& character,
                                                const Ptr<MountMonsterModel>& mountMonster, const Skills& skills,
                                                OnCharacter onComplete = {});
    Ptr<CharacterLoading> LoadAndSetupMountMonsterModel(const Ptr<MountMonsterModel>& mountMonster,
                                                        OnCharacter onComplete = {});
    /// With mount type `None` the extend settings do not apply.
    Ptr<CharacterLoading> LoadAndSetupMountMonsterModel(const MountMonsterBuildParam& param, OnCharacter onComplete,
                                                        MountType mountType);
    Ptr<CharacterLoading> LoadAndSetupUserMountMonsterModel(const Ptr<UserMountMonsterModel>& userMountMonster,
                                                            OnCharacter onComplete = {});
    /// Raises only the renderer's own completion.
    Ptr<CharacterLoading> LoadAndSetupOptionMonsterModel(const Ptr<OptionMonsterModel>& optionMonster);
    /// Hangs the weapon in front of the camera. `onComplete` gets its root, or none when it failed to load.
    Ptr<SceneObjectLoading> LoadWeaponModel(const Ptr<WeaponModel>& weapon, OnSceneObject onComplete);
    /// Hangs the egg in front of the camera, coloured by its rarity. `onComplete` gets its root, or none when it
    /// failed to load; `OnLoadCompleteSceneObject` follows once its rare effect, if any, plays.
    Ptr<SceneObjectLoading> SetupEgg(const Ptr<MonsterEggModel>& egg, OnSceneObject onComplete = {});
    /// Stands the building's training object under the renderer and looks from its camera node. `onComplete` gets
    /// the building's root, or none when it failed to load.
    Ptr<TrainingObjectLoading> SetupFarmBuilding(const Ptr<FarmBuildingModel>& building, OnSceneObject onComplete);
    /// The template of that name from the farm's asset bundle, with no set-up.
    Ptr<SceneObjectLoading> LoadFarmBuilding(const std::string& name);
    /// The unit's rider on its mount monster in its formation pose, and with `withOptionMonsters` its two
    /// companions. Succeeds with the placed unit once every load has succeeded, fails when one fails.
    Ptr<PartyUnitSimpleModelLoading> SetupPartyUnitModels(const Ptr<UserPartyUnitModel>& unit, bool withOptionMonsters);

    // Loads through the controller, which loads nothing for the model on show. Each returns the load it started.
    Ptr<CharacterLoading> LoadAndControllCharacterModel(const Ptr<CharacterModel>& character,
                                                        const Ptr<WeaponModel>& weapon, bool isSetAnimation,
                                                        OnCharacter onComplete = {},
                                                        Action<Ptr<CharacterBuilder>> additionalBuilderSetup = {});
    Ptr<CharacterLoading> LoadAndControllUnit(const Ptr<UserPartyUnitModel>& unit, OnCharacter onComplete = {});
    Ptr<CharacterLoading> LoadAndControllUnit(const Ptr<PlayableCharacterModel>& character,
                                              const Ptr<MountMonsterModel>& mountMonster, const Skills& skills,
                                              OnCharacter onComplete = {});
    Ptr<CharacterLoading> LoadAndControllMountMonsterModel(const Ptr<MountMonsterModel>& mountMonster,
                                                           OnCharacter onComplete = {});
    Ptr<CharacterLoading> LoadAndControllMountMonsterModel(const MountMonsterBuildParam& param,
                                                           OnCharacter onComplete = {});
    Ptr<CharacterLoading> LoadAndControllUserMountMonsterModel(const Ptr<UserMountMonsterModel>& userMountMonster,
                                                               OnCharacter onComplete = {});
    Ptr<CharacterLoading> LoadAndControllOptionMonsterModel(const Ptr<OptionMonsterModel>& optionMonster,
                                                            OnCharacter onComplete = {});
    Ptr<SceneObjectLoading> LoadAndControllWeaponModel(const Ptr<WeaponModel>& weapon, OnSceneObject onComplete = {});
    /// Loaded on every request.
    Ptr<SceneObjectLoading> LoadAndControllEggModel(const Ptr<MonsterEggModel>& egg, OnSceneObject onComplete = {});
    /// Loaded on every request.
    Ptr<TrainingObjectLoading> LoadAndControllFarmBuildingModel(const Ptr<FarmBuildingModel>& building,
                                                                OnSceneObject onComplete = {});

    // The set-ups the loads share.
    /// Places the model below the scene, fits the camera to the meshes' bounds and shows the image.
    void SetupModelAndCamera(const std::vector<Handle<Engine::SkinnedMeshRenderer>>& renderers,
                             const Handle<SceneObject>& model);
    /// Fits the camera to a model's world bounds; the camera stays as configured when it shows the whole model.
    void FitCamera(const Bounds& bounds, const Handle<SceneObject>& model);
    void SetupCharacter(const Handle<Character>& character, bool isSetWeapon, bool isSetAnimation, bool isResetRenderer,
                        CharacterBodyShape bodyShape);
    void SetupMonster(const Handle<Character>& character);
    /// Puts the object and the renderer's own tree on the UI model layer.
    void SetupLayer(const Handle<SceneObject>& object);
    /// The canvas's reference height over its actual one; 1 without a canvas scaler.
    float GetCanvasCorrectionScale();
    /// Pauses the in-game settings and pushes the map setting; once.
    void ApplyMapSetting();
    void SetupSpringStabilizer(const Handle<SceneObject>& object);
    /// Plays a loaded effect on the shown model; `onComplete` runs once it plays.
    void PlayEffect(std::string name, Handle<Transform> parent, Action<> onComplete = {});

    Action<> onDestroy;
    Action<> OnLoadStart;
    OnSceneObject OnLoadCompleteSceneObject;
    OnCharacter OnLoadComplete;

    // Layout values.
    Handle<Engine::RawImage> m_Image;
    Handle<Engine::Camera> m_UI3DCamera;
    CameraProjection Projection = CameraProjection::Orthographic;
    AdaptDirection m_AdaptDirection = AdaptDirection::All;
    float m_CameraToModelRelativeDistance = 10;
    bool m_IsManualCamera = false;
    float m_OutlineWidth = 0.002f;
    bool m_DoOverrideUniqueMotion = true;
    bool m_ManualApplyMapSetting = false;
    bool m_IsRelativeCameraPosition = false;
    Vector3 m_RelativeCameraPosition;
    float m_OrthographicSize = 1;
    float m_PerspectiveFov = 30;
    Vector3 m_DefaultModelPosition{DEFAULT_MODEL_POSITION_X, DEFAULT_MODEL_POSITION_Y, DEFAULT_MODEL_POSITION_Z};
    Vector3 m_DefaultModelRotate{DEFAULT_MODEL_ROTATE_X, DEFAULT_MODEL_ROTATE_Y, DEFAULT_MODEL_ROTATE_Z};
    Handle<MapSetting> m_DefaultMapSetting;
    bool m_IsOverrideResolutionRate = false;
    float m_ResolutionRateOverride = RESOLUTION_MAGNIFICATION_RATE;
    Ptr<UIModelRendererExtendSettings> m_ExtendSetting;

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    VELK_REFLECT(UIModelRenderer);

    using SetupStep = void (UIModelRenderer::*)(const Handle<Character>&);
    Ptr<CharacterLoading> BuildAndSetup(const Ptr<CharacterBuilder>& builder,
                                        std::function<void(const Handle<Character>&)> setup, OnCharacter onComplete,
                                        bool raiseCallerCompletion = true);
    UIModelRendererController& ControllerForLoad();
    /// Where a model stands in the renderer's space: the placement that the offsets of the settings add to.
    Vector3 PlacedLocalPosition() const;
    void ApplyImageColor();
    void ReapplyBlurState();
    Ptr<IOutGamePostProcessProfileHandle> PostProcessHandle() const { return m_PostProcessProfileHandle; }
    void SetupMountMonsterPlacement(const Handle<Character>& monster, MountType mountType);
    Handle<SceneObject> SetupWeapon(const Ptr<SceneObject>& asset);
    void ApplyWeaponSetting(const Handle<SceneObject>& root, WeaponType weaponType);
    void SetupSkillPreviewUnit(const Handle<Character>& character, const Ptr<MountMonsterModel>& mountMonster,
                               CharacterBodyShape bodyShape);
    Handle<SceneObject> SetupEggObject(const Ptr<SceneObject>& asset, const Ptr<MonsterEggModel>& egg,
                                       const OnSceneObject& onComplete);
    Handle<SceneObject> SetupFarmBuildingObject(const Handle<SceneObject>& loaded);
    static std::vector<Handle<Engine::SkinnedMeshRenderer>> SkinnedMeshesOf(const Handle<Character>& character);
    static void SwitchCapsule(const Handle<Character>& character, bool enabled);

    Ptr<Engine::RenderTexture> m_RenderTexture;
    Handle<Engine::RectTransform> m_RectTransform;
    Ptr<UIModelRendererController> m_Controller;
    bool isSetup = false;
    bool m_MapSettingApplied = false;
    std::vector<EffectLease> m_EffectHandlers;
    Color m_ImageColor = Color::White();
    bool m_IsBlurEnabled = false;
    Ptr<IOutGamePostProcessProfileHandle> m_PostProcessProfileHandle;
    Vector3 m_DefaultCameraPosition;
    Handle<Engine::CanvasScaler> m_CachedCanvasScaler;
    Handle<Engine::RectTransform> m_CachedCanvasScalerTransform;
    Ptr<EggProduction> m_EggProduction;
};

} // namespace Velk

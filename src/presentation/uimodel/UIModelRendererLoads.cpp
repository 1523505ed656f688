// The loads of each kind of model into a UI model renderer, and their set-ups.
#include "actors/assembly/BuildParams.h"
#include "actors/assembly/CharacterAssets.h"
#include "actors/character/Character.h"
#include "actors/motions/UniqueMotions.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "ingame/LayerDefine.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "presentation/uimodel/UIModelRendererController.h"

namespace Velk {

namespace {

// Falls back to Middle when the character or its profile is missing, so callers can pass the
// result on without checking.
CharacterBodyShape BodyShapeOf(const Ptr<CharacterModel>& character) {
    const Ptr<CharacterProfileModel> profile = character ? character->CharacterProfile() : nullptr;
    return profile ? profile->BodyShape : CharacterBodyShape::Middle;
}

// Follows the links from unit to user character to playable character to character, and gives null
// as soon as one is missing. BodyShapeOf accepts that null.
Ptr<CharacterModel> CharacterOf(const UserPartyUnitModel& unit) {
    const Ptr<UserCharacterModel> userCharacter = unit.UserCharacter();
    const Ptr<PlayableCharacterModel> playable = userCharacter ? userCharacter->PlayableCharacter() : nullptr;
    return playable ? playable->Character() : nullptr;
}

} // namespace

// The common path of the character loads: start the build, report the start, then on completion
// set up, report the end and tell the caller, in that order. The caller therefore receives a
// character that is already placed. With raiseCallerCompletion false, onComplete is never called
// and may be empty.
Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::BuildAndSetup(
    const Ptr<CharacterBuilder>& builder, std::function<void(const Handle<Character>&)> setup, OnCharacter onComplete,
    bool raiseCallerCompletion) {
    const Ptr<CharacterLoading> loading = builder->Build(Handle<Component>(this));
    OnLoadStart();
    loading->Observe(this, [this, setup = std::move(setup), onComplete,
                            raiseCallerCompletion](const Handle<Character>& built, const Error& error) {
        Handle<Character> character;
        // A build that ends without an error but has no character or no scene object counts as a
        // failure too. The setup is skipped and both OnLoadComplete and the caller get null, so
        // the setup functions may use their argument unchecked.
        if (!error && built && built->GetSceneObject()) {
            character = built;
            setup(character);
        }
        OnLoadComplete(character);
        if (raiseCallerCompletion)
            onComplete(character);
    });
    return loading;
}

Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::LoadAndSetupCharacterModel(
    const Ptr<CharacterModel>& character, const Ptr<WeaponModel>& weapon, bool isSetAnimation, OnCharacter onComplete,
    Action<Ptr<CharacterBuilder>> additionalBuilderSetup) {
    const Ptr<CharacterBuilder> builder =
        HumanBuildParamExtensions::SimpleHumanOutgame(HumanBuildParam(character, weapon));
    // The character is dereferenced for its motion list, so the override needs both the flag and a
    // character.
    if (m_DoOverrideUniqueMotion && character) {
        HumanUniqueMotionListAssetExtensions::HumanUniqueMotionListAsset(*builder, *character);
        OutgameHumanUniqueMotionSetupExtensions::OutgameHumanUniqueMotionSetup(*builder);
    }
    // Runs after the standard parts are on the builder and before Build, so the caller's additions
    // join a builder that is already configured.
    additionalBuilderSetup(builder);
    // The values the setup needs are worked out now and captured by copy, so the completion does
    // not have to keep the character and weapon records.
    const bool isSetWeapon = static_cast<bool>(weapon);
    const CharacterBodyShape bodyShape = BodyShapeOf(character);
    return BuildAndSetup(
        builder,
        [this, isSetWeapon, isSetAnimation, bodyShape](const Handle<Character>& built) {
            SetupCharacter(built, isSetWeapon, isSetAnimation, true, bodyShape);
        },
        std::move(onComplete));
}

// The unit is dereferenced without a check, so it must not be null; UnitLoad in the controller
// checks that first. The rider's body shape drives the setup of the whole pair, with Middle used
// when the rider's record cannot be reached.
Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::LoadAndSetupUnitModel(const Ptr<UserPartyUnitModel>& unit,
                                                                              OnCharacter onComplete) {
    const CharacterBodyShape bodyShape = BodyShapeOf(CharacterOf(*unit));
    return BuildAndSetup(
        CharacterBuilder::SimpleMountMonsterAndHuman(PlayerBuildParam(*unit)),
        [this, bodyShape](const Handle<Character>& built) { SetupCharacter(built, true, true, true, bodyShape); },
        std::move(onComplete));
}

// Places a mount in steps that build on each other: the general offset for mounts, then the one
// for its mount type, then the canvas correction. Without the extended settings only the basic
// setup and the spring stabilizer apply.
void UIModelRenderer::SetupMountMonsterPlacement(const Handle<Character>& monster, MountType mountType) {
    SetupMonster(monster);
    if (m_ExtendSetting) {
        const Handle<Transform> transform = monster->Component::GetTransform();
        SetupCamera(m_ExtendSetting->ModelRendererCameraProjectionMountMonster,
                    m_ExtendSetting->ModelRendererCameraSizeMountMonster);
        // Starts from PlacedLocalPosition rather than from the current position, so this line
        // replaces the position and only the later steps add to it.
        transform->SetLocalPosition(PlacedLocalPosition() + m_ExtendSetting->ModelRendererOffsetPosMountMonster);
        if (const MountMonsterTransformOffSet* offset = m_ExtendSetting->GetMountMonsterTransformOffSet(mountType)) {
            // Position and angles are added and scale is multiplied per axis. A yaw of 180 with an
            // offset of 15 becomes 195, and a scale of 2 with an offset scale of 0.5 becomes 1.
            // The angles are summed one by one, not combined as rotations.
            transform->SetLocalPosition(transform->LocalPosition() + offset->Position);
            transform->SetRotation(Quaternion::Euler(transform->Rotation().EulerAngles() + offset->EulerAngles));
            transform->SetLocalScale(Vector3::Scale(transform->LocalScale(), offset->Scale));
        }
        if (m_UI3DCamera) {
            const Vector3 camera = m_UI3DCamera->GetTransform()->LocalPosition();
            // Divides the monster's distance from the camera by the canvas scale while the camera
            // stays the fixed point. With the camera at z 10, the monster at z 14 and a scale of
            // 2, the result is 4 / 2 + 10 = 12. It must follow the offsets so that they are scaled
            // too.
            transform->SetLocalPosition((transform->LocalPosition() - camera) / GetCanvasCorrectionScale() + camera);
        }
    }
    // Comes after the last change of position, rotation and scale, as in the other monster setups
    // here.
    SetupSpringStabilizer(monster->GetSceneObject());
}

Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::LoadAndSetupMountMonsterModel(
    const Ptr<MountMonsterModel>& mountMonster, OnCharacter onComplete) {
    const MountType mountType = mountMonster->MountType;
    return BuildAndSetup(
        CharacterBuilder::SimpleMountMonster(MountMonsterBuildParam(*mountMonster)),
        [this, mountType](const Handle<Character>& built) { SetupMountMonsterPlacement(built, mountType); },
        std::move(onComplete));
}

Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::LoadAndSetupMountMonsterModel(
    const MountMonsterBuildParam& param, OnCharacter onComplete, MountType mountType) {
    return BuildAndSetup(
        CharacterBuilder::SimpleMountMonster(param),
        [this, mountType](const Handle<Character>& built) {
            // None means that no mount placement is wanted: the monster keeps the camera and
            // position that SetupMonster leaves, and neither the mount offsets nor the canvas
            // correction is applied.
            if (mountType == MountType::None) {
                SetupMonster(built);
                SetupSpringStabilizer(built->GetSceneObject());
            } else {
                SetupMountMonsterPlacement(built, mountType);
            }
        },
        std::move(onComplete));
}

Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::LoadAndSetupUserMountMonsterModel(
    const Ptr<UserMountMonsterModel>& userMountMonster, OnCharacter onComplete) {
    const Ptr<MountMonsterModel> master = userMountMonster->MountMonster();
    const MountType mountType = master ? master->MountType : MountType::None;
    if (!master) {
        // Without its master record there is nothing to build: the load fails at once.
        const auto failed = Make<CharacterLoading>(Ptr<CharacterBuilder>());
        // Start and completion are still reported as a pair, so listeners see an ordinary failed
        // load. The caller's completion runs before this method returns, and so before the caller
        // holds the handle.
        OnLoadStart();
        failed->Fail(Error(std::runtime_error("The user's mount monster has no master record")));
        OnLoadComplete(nullptr);
        onComplete(nullptr);
        return failed;
    }
    return BuildAndSetup(
        CharacterBuilder::SimpleMountMonster(MountMonsterBuildParam(*userMountMonster)),
        [this, mountType](const Handle<Character>& built) { SetupMountMonsterPlacement(built, mountType); },
        std::move(onComplete));
}

Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::LoadAndSetupOptionMonsterModel(
    const Ptr<OptionMonsterModel>& optionMonster) {
    return BuildAndSetup(
        CharacterBuilder::SimpleMonster(OptionMonsterBuildParam(*optionMonster).Monster),
        [this](const Handle<Character>& built) {
            SetupMonster(built);
            if (m_ExtendSetting) {
                const Handle<Transform> transform = built->Component::GetTransform();
                SetupCamera(m_ExtendSetting->ModelRendererCameraProjectionOptionMonster,
                            m_ExtendSetting->ModelRendererCameraSizeOptionMonster);
                // Position and rotation are both set outright from the settings, unlike a mount's,
                // which are adjusted by a further offset for the mount type.
                transform->SetLocalPosition(PlacedLocalPosition() +
                                            m_ExtendSetting->ModelRendererOffsetPosOptionMonster);
                transform->SetLocalRotation(Quaternion::Euler(m_ExtendSetting->ModelRendererRotationOptionMonster));
            }
            SetupSpringStabilizer(built->GetSceneObject());
        },
        {}, false);
}

namespace {

/// Our weapon models run along y from the grip, which is how the hand holds them. A preview turns the weapon about its
/// own z: its parts are laid along that axis and moved so that the middle of the mesh's bounds is its origin, so the
/// weapon hangs centred where the camera looks and turns about its length rather than swinging round its grip.
void LayWeaponAlongItsTurn(const Handle<Transform>& weapon, const Handle<MeshRenderer>& mesh) {
    // A quarter turn about x takes y to z: a part at (0, 2, 0) moves to (0, 0, 2), and one at (0,
    // 0, 1) to (0, -1, 0). Turning both position and rotation keeps the parts in the same
    // arrangement to one another.
    const Quaternion alongZ = Quaternion::Euler({90, 0, 0});
    const int count = weapon->ChildCount();
    for (int index = 0; index < count; ++index) {
        const Handle<Transform> part = weapon->GetChild(index);
        part->SetLocalPosition(alongZ * part->LocalPosition());
        part->SetLocalRotation(alongZ * part->LocalRotation());
    }
    // Measured only after every part has been turned, since the turn moves the bounds. The world
    // centre is converted to the weapon's own space, where the parts' local positions are. With a
    // middle at z 0.6, a part at z 0.5 ends at -0.1.
    const Vector3 middle = weapon->InverseTransformPoint(mesh->WorldBounds().center);
    for (int index = 0; index < count; ++index) {
        const Handle<Transform> part = weapon->GetChild(index);
        part->SetLocalPosition(part->LocalPosition() - middle);
    }
}

} // namespace

// Builds a root under the UI camera with the weapon instance inside it, and returns the root.
// Distance, turn and later offsets go on the root, while centring moves the parts inside the
// instance. Without a camera it returns null, which LoadWeaponModel treats as a failed load.
Handle<SceneObject> UIModelRenderer::SetupWeapon(const Ptr<SceneObject>& asset) {
    if (!m_UI3DCamera)
        return nullptr;
    const Handle<Transform> camera = m_UI3DCamera->GetTransform();
    const Handle<SceneObject> root = SceneObject::Create("WeaponRoot");
    root->GetTransform()->SetParent(camera, KeepPose::World);
    // Parenting with the world pose kept leaves local values that depend on the camera's
    // transform, so scale and position are then set explicitly relative to the camera.
    root->GetTransform()->SetLocalScale(Vector3::One());
    root->GetTransform()->SetLocalPosition({0, 0, m_CameraToModelRelativeDistance});
    const Handle<SceneObject> instance = Instantiate(Handle<SceneObject>(asset));
    instance->GetTransform()->SetParent(root->GetTransform(), KeepPose::World);
    // Done once the instance is under the root, so that the weapon's objects get the UI layer as
    // well.
    SetLayerRecursively(root->GetTransform(), LayerDefine::UI3D);
    instance->GetTransform()->SetLocalPosition(Vector3::Zero());
    // A weapon without a mesh stays at the camera distance, unshifted.
    if (const Handle<MeshRenderer> mesh = instance->GetComponentInChildren<MeshRenderer>(Inactive::Include)) {
        LayWeaponAlongItsTurn(instance->GetTransform(), mesh);
        const Bounds bounds = mesh->WorldBounds();
        // Moves the root away from the camera by half the larger of the x and y extents: with 0.2
        // and 0.6 it goes 0.3 further along the camera's forward axis. The bounds are read again
        // because the centring has moved the mesh.
        const float extent = 0.5f * std::max(bounds.extents.x, bounds.extents.y);
        root->GetTransform()->SetPosition(root->GetTransform()->Position() + camera->Forward() * extent);
    }
    // The display turn comes last, after the bounds have been measured, so it does not affect the
    // distance. It is a world rotation and does not depend on the camera's.
    root->GetTransform()->SetRotation(Quaternion::Euler(-45, 90, 90));
    SetImageEnabled(true);
    if (!m_ManualApplyMapSetting)
        ApplyMapSetting();
    return root;
}

// Sets the camera for weapons even when the root is null, and adjusts the root only if there is
// one. The offsets build on the pose SetupWeapon left, so calling this twice on one root would
// apply them twice.
void UIModelRenderer::ApplyWeaponSetting(const Handle<SceneObject>& root, WeaponType weaponType) {
    if (!m_ExtendSetting)
        return;
    SetupCamera(m_ExtendSetting->ModelRendererCameraProjectionWeapon, m_ExtendSetting->ModelRendererCameraSizeWeapon);
    if (!root)
        return;
    if (const WeaponTransformOffSet* offset = m_ExtendSetting->GetWeaponOffset(weaponType)) {
        const Handle<Transform> transform = root->GetTransform();
        transform->SetLocalPosition(transform->LocalPosition() + offset->Position);
        // Multiplied on the right, so the offset turns the weapon about its own axes as they stand
        // after the display turn.
        transform->SetLocalRotation(transform->LocalRotation() * Quaternion::Euler(offset->EulerAngles));
        transform->SetLocalScale(Vector3::Scale(transform->LocalScale(), offset->Scale));
    }
}

Ptr<UIModelRenderer::SceneObjectLoading> UIModelRenderer::LoadWeaponModel(const Ptr<WeaponModel>& weapon,
                                                                          OnSceneObject onComplete) {
    const AssetPath::AssetPathData path = AssetPath::Weapon::NameData(weapon->ModelId);
    Ptr<SceneObjectLoading> loading;
    if (IsInManifest(path)) {
        loading = ResourceManager::I()->Load<SceneObject>(path);
    } else {
        // A weapon the host does not have is a failed load, logged once, not a download to retry.
        loading = Make<SceneObjectLoading>(Weak<AssetBundles::BundleLoading>());
        loading->Fail(Error(std::runtime_error("No weapon model " + path.AssetBundleName)));
    }
    OnLoadStart();
    const WeaponType weaponType = weapon->WeaponType;
    loading->AddCompleted({this, [this, weaponType, onComplete](const Ptr<SceneObject>& asset, const Error& error) {
                               // A missing asset and a failed SetupWeapon both end as a null root,
                               // just like a load error.
                               const Handle<SceneObject> root = !error && asset ? SetupWeapon(asset) : nullptr;
                               // On success the caller gets the root before the load is reported
                               // complete and before the weapon type's offset is applied. On
                               // failure it is told last. Either way onComplete runs once.
                               if (root)
                                   onComplete(root);
                               OnLoadCompleteSceneObject(root);
                               ApplyWeaponSetting(root, weaponType);
                               // The caller hears of a failure too, so that it does not wait for ever.
                               if (!root)
                                   onComplete(nullptr);
                           }});
    return loading;
}

// Goes through the controller, which calls back into LoadAndSetupCharacterModel when a load is
// needed. A null result can mean that the character is already on show, so it is no proof of
// failure.
Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::LoadAndControllCharacterModel(
    const Ptr<CharacterModel>& character, const Ptr<WeaponModel>& weapon, bool isSetAnimation, OnCharacter onComplete,
    Action<Ptr<CharacterBuilder>> additionalBuilderSetup) {
    return ControllerForLoad().CharacterLoad(character, weapon, isSetAnimation, std::move(onComplete),
                                             std::move(additionalBuilderSetup));
}

Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::LoadAndControllUnit(const Ptr<UserPartyUnitModel>& unit,
                                                                            OnCharacter onComplete) {
    return ControllerForLoad().UnitLoad(unit, std::move(onComplete));
}

// This overload identifies the unit by its master ids, the one above by the user's ids.
Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::LoadAndControllUnit(
    const Ptr<PlayableCharacterModel>& character, const Ptr<MountMonsterModel>& mountMonster, const Skills& skills,
    OnCharacter onComplete) {
    return ControllerForLoad().UnitLoad(character, mountMonster, skills, std::move(onComplete));
}

Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::LoadAndControllMountMonsterModel(
    const MountMonsterBuildParam& param, OnCharacter onComplete) {
    return ControllerForLoad().MountMonsterLoad(param, std::move(onComplete));
}

Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::LoadAndControllMountMonsterModel(
    const Ptr<MountMonsterModel>& mountMonster, OnCharacter onComplete) {
    return ControllerForLoad().MountMonsterLoad(mountMonster, std::move(onComplete));
}

// The controller remembers this as a kind of its own, so a mount shown through
// LoadAndControllMountMonsterModel never counts as this one, even with the same monster id.
Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::LoadAndControllUserMountMonsterModel(
    const Ptr<UserMountMonsterModel>& userMountMonster, OnCharacter onComplete) {
    return ControllerForLoad().UserMountMonsterLoad(userMountMonster, std::move(onComplete));
}

Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::LoadAndControllOptionMonsterModel(
    const Ptr<OptionMonsterModel>& optionMonster, OnCharacter onComplete) {
    return ControllerForLoad().OptionmonsterLoad(optionMonster, std::move(onComplete));
}

Ptr<UIModelRenderer::SceneObjectLoading> UIModelRenderer::LoadAndControllWeaponModel(const Ptr<WeaponModel>& weapon,
                                                                                     OnSceneObject onComplete) {
    return ControllerForLoad().WeaponLoad(weapon, std::move(onComplete));
}

Ptr<UIModelRenderer::SceneObjectLoading> UIModelRenderer::LoadAndControllEggModel(const Ptr<MonsterEggModel>& egg,
                                                                                  OnSceneObject onComplete) {
    return ControllerForLoad().EggLoad(egg, std::move(onComplete));
}

// The returned handle matters after the building appears too: the controller keeps it and cancels
// it when the next model replaces the building.
Ptr<UIModelRenderer::TrainingObjectLoading> UIModelRenderer::LoadAndControllFarmBuildingModel(
    const Ptr<FarmBuildingModel>& building, OnSceneObject onComplete) {
    return ControllerForLoad().FarmBuildingLoad(building, std::move(onComplete));
}

} // namespace Velk

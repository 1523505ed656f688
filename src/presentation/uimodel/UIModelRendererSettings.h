#pragma once

#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"

namespace Velk {

class Character;

/// How a UI model renderer's camera projects: the size it is given is the orthographic size or the field of view.
VELK_ENUM(UIModelCameraProjection, Perspective = 0, Orthographic = 1);

/// A placement added to a model of one mount or weapon type.
struct TransformOffSet {
    Vector3 Position;
    Vector3 EulerAngles;
    Vector3 Scale = Vector3::One();

    TransformOffSet CreateClone() const { return *this; }
};
struct MountMonsterTransformOffSet : TransformOffSet {};
struct WeaponTransformOffSet : TransformOffSet {};

/// Moves a character from the middle body shape's place to that of its own shape.
class UIModelCommonData : public Asset {
public:
    Vector3 characterOffsetSizeSmallFromMiddle;
    Vector3 characterOffsetSizeBigFromMiddle;

    /// The character's world position, moved by its shape's offset; the middle shape is not moved.
    Vector3 CalcCharacterPositionWithBodyShape(const Character& character, CharacterBodyShape bodyShape) const;
    Vector3 CalcPositionWithBodyShape(const Vector3& position, CharacterBodyShape bodyShape) const;

private:
    VELK_REFLECT(UIModelCommonData);
};

/// Camera and placement of each kind of model in one UI model renderer.
class UIModelRendererExtendSettings : public Asset {
public:
    /// None for a type without an entry: the arrays of a layout need not cover every type.
    const MountMonsterTransformOffSet* GetMountMonsterTransformOffSet(MountType mountType) const;
    const WeaponTransformOffSet* GetWeaponOffset(WeaponType weaponType) const;

    Ptr<UIModelCommonData> CommonData;
    Vector3 ModelRendererOffsetPosCharacter;
    Vector3 ModelRendererOffsetPosMountMonster;
    std::vector<MountMonsterTransformOffSet> MountMonsterTypeTransformOffset;
    Vector3 ModelRendererOffsetPosOptionMonster;
    Vector3 ModelRendererRotationOptionMonster;
    Vector3 ModelRendererOffsetPosEgg;
    /// Kept in the asset; the building takes its place from its own camera node.
    Vector3 ModelRendererPosFarmBuilding;
    Vector3 ModelRendererRotFarmBuilding;
    UIModelCameraProjection ModelRendererCameraProjectionCharacter = UIModelCameraProjection::Orthographic;
    float ModelRendererCameraSizeCharacter = 1;
    UIModelCameraProjection ModelRendererCameraProjectionMountMonster = UIModelCameraProjection::Orthographic;
    float ModelRendererCameraSizeMountMonster = 1;
    UIModelCameraProjection ModelRendererCameraProjectionOptionMonster = UIModelCameraProjection::Orthographic;
    float ModelRendererCameraSizeOptionMonster = 1;
    UIModelCameraProjection ModelRendererCameraProjectionWeapon = UIModelCameraProjection::Orthographic;
    float ModelRendererCameraSizeWeapon = 1;
    std::vector<WeaponTransformOffSet> WeaponTypeVectorOffset;
    UIModelCameraProjection ModelRendererCameraProjectionEgg = UIModelCameraProjection::Orthographic;
    float ModelRendererCameraSizeEgg = 1;

private:
    VELK_REFLECT(UIModelRendererExtendSettings);
};

} // namespace Velk

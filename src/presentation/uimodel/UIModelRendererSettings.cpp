/*
 * Registers the fields of the model renderer's settings assets for reflection and answers the
 * lookups that depend on a type. Body shapes pick an offset that is added to a position, while
 * mount and weapon types index an array by their numeric value. Those lookups hand out pointers
 * into the settings' own arrays, so a pointer must not be kept past the asset or past a change to
 * its array.
 */
#include "presentation/uimodel/UIModelRendererSettings.h"

#include "actors/character/Character.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "engine/scene/Transform.h"

namespace Velk {

VELK_REGISTER(TransformOffSet) {
    VELK_FIELDS(Position, EulerAngles, Scale);
}
VELK_REGISTER(MountMonsterTransformOffSet) {}
VELK_REGISTER(WeaponTransformOffSet) {}

VELK_REGISTER(UIModelCommonData) {
    VELK_FIELDS(characterOffsetSizeSmallFromMiddle, characterOffsetSizeBigFromMiddle);
}

VELK_REGISTER(UIModelRendererExtendSettings) {
    VELK_FIELDS(CommonData, ModelRendererOffsetPosCharacter, ModelRendererOffsetPosMountMonster,
                MountMonsterTypeTransformOffset, ModelRendererOffsetPosOptionMonster,
                ModelRendererRotationOptionMonster, ModelRendererOffsetPosEgg, ModelRendererPosFarmBuilding,
                ModelRendererRotFarmBuilding, ModelRendererCameraProjectionCharacter, ModelRendererCameraSizeCharacter,
                ModelRendererCameraProjectionMountMonster, ModelRendererCameraSizeMountMonster,
                ModelRendererCameraProjectionOptionMonster, ModelRendererCameraSizeOptionMonster,
                ModelRendererCameraProjectionWeapon, ModelRendererCameraSizeWeapon, WeaponTypeVectorOffset,
                ModelRendererCameraProjectionEgg, ModelRendererCameraSizeEgg);
}

namespace {

// The sign is tested before the cast, since a negative index would turn into a huge unsigned one.
// With three entries, indices 0 to 2 give a pointer; 3 or -1 logs a warning and gives null, which
// callers must check.
template <class T>
const T* EntryOf(const std::vector<T>& entries, int32_t index, std::string_view what) {
    if (index >= 0 && static_cast<std::size_t>(index) < entries.size())
        return &entries[static_cast<std::size_t>(index)];
    VELK_LOG_WARNING(VelkLog::UI(), "The model renderer's settings have no {0} offset for type {1}: not moved", what,
                     index);
    return nullptr;
}

} // namespace

Vector3 UIModelCommonData::CalcPositionWithBodyShape(const Vector3& position, CharacterBodyShape bodyShape) const {
    switch (bodyShape) {
    case CharacterBodyShape::Big:
        return position + characterOffsetSizeBigFromMiddle;
    case CharacterBodyShape::Small:
        return position + characterOffsetSizeSmallFromMiddle;
    // The middle shape and any value without a case come back unchanged. For a small shape, (0, 1,
    // 0) with an offset of (0, 0.5, 0) gives (0, 1.5, 0).
    default:
        return position;
    }
}

// Only computes the place; the character itself is not moved.
Vector3 UIModelCommonData::CalcCharacterPositionWithBodyShape(const Character& character,
                                                              CharacterBodyShape bodyShape) const {
    return CalcPositionWithBodyShape(character.Component::GetTransform()->Position(), bodyShape);
}

const MountMonsterTransformOffSet* UIModelRendererExtendSettings::GetMountMonsterTransformOffSet(
    MountType mountType) const {
    return EntryOf(MountMonsterTypeTransformOffset, static_cast<int32_t>(mountType), "mount");
}

const WeaponTransformOffSet* UIModelRendererExtendSettings::GetWeaponOffset(WeaponType weaponType) const {
    return EntryOf(WeaponTypeVectorOffset, static_cast<int32_t>(weaponType), "weapon");
}

} // namespace Velk

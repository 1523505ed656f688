/*
 * Helpers for map code: names and traits of map types, conversions from angles to directions and
 * on to combo commands, a switch for a scene's root objects, and a component that copies one
 * transform onto another. Only that component keeps state between calls.
 */
#include "ingame/map/MapUtilities.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Velk {

VELK_REGISTER(PositionSync) {
    VELK_FIELDS(src, dst, rotation);
}

std::string MapTypeExtension::GetName(MapType type) {
    switch (type) {
    case MapType::None:
        return "なし";
    case MapType::Town:
        return "街";
    case MapType::Field:
        return "フィールド";
    case MapType::Dungeon:
        return "ダンジョン";
    case MapType::Shrine:
        return "祠";
    }
    return "未定義";
}

bool MapTypeExtension::IsUseDungeonPart(MapType type) {
    return type == MapType::Dungeon || type == MapType::Shrine;
}

Direction4 Direction4Extension::AngleToDirection4(float angle) {
    // The angle is not wrapped, so callers pass -180 to 180: -90 gives Right, while 270, the same
    // heading, falls through to Bottom.
    if (angle > -45 && angle < 45)
        return Direction4::Top;
    if (angle > -135 && angle < -45)
        return Direction4::Right;
    if (angle > 45 && angle < 135)
        return Direction4::Left;
    return Direction4::Bottom;
}

Direction4 Direction4Extension::AngleToTopOrBottomDirection(float angle) {
    // Both limits belong to Top, so 90 gives Top and 91 gives Bottom.
    return angle >= -90 && angle <= 90 ? Direction4::Top : Direction4::Bottom;
}

Direction4 Direction4Extension::AngleToLeftOrRightDirection(float angle) {
    // Both limits belong to Right, so 0 and 180 give Right and -1 gives Left.
    return angle >= 0 && angle <= 180 ? Direction4::Right : Direction4::Left;
}

Direction4 Direction4Extension::Reverse(Direction4 direction) {
    switch (direction) {
    case Direction4::Top:
        return Direction4::Bottom;
    case Direction4::Bottom:
        return Direction4::Top;
    case Direction4::Left:
        return Direction4::Right;
    case Direction4::Right:
        return Direction4::Left;
    default:
        return direction;
    }
}

ComboCommandType Direction4Extension::ToComboCommandType(Direction4 direction) {
    switch (direction) {
    case Direction4::Top:
        return ComboCommandType::FlickForward;
    case Direction4::Bottom:
        return ComboCommandType::FlickBack;
    case Direction4::Left:
        return ComboCommandType::FlickLeft;
    case Direction4::Right:
        return ComboCommandType::FlickRight;
    default:
        return ComboCommandType::None;
    }
}

void MapSceneUtility::SetActiveRootObjects(const Handle<Scene>& scene, bool active) {
    if (!scene)
        return;
    for (const Handle<SceneObject>& root : scene->Roots()) {
        if (root)
            root->SetActive(active);
    }
}

void PositionSync::Setup(const Handle<Transform>& source, const Handle<Transform>& destination, bool withRotation) {
    src = source;
    dst = destination;
    rotation = withRotation;
    // AfterFrameStep switches the component off when it loses an end, so a new pair has to switch
    // it on again.
    SetEnabled(true);
}

void PositionSync::AfterFrameStep() {
    if (!src || !dst) {
        // Either transform may be destroyed while the sync runs; it then stops until the next
        // Setup.
        SetEnabled(false);
        return;
    }
    dst->SetPosition(src->Position());
    if (rotation)
        dst->SetRotation(src->Rotation());
}

} // namespace Velk

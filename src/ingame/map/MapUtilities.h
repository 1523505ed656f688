#pragma once

#include "data/GameEnums.h"
#include "data/maps/MapEnums.h"
#include "engine/scene/Component.h"

namespace Engine {
class Scene;
}

namespace Velk {

VELK_ENUM(Direction4, None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4);

namespace MapTypeExtension {
/// "なし", "街", "フィールド", "ダンジョン", "祠"; "未定義" for any other value.
std::string GetName(MapType type);
/// Dungeons and shrines are built from dungeon parts.
bool IsUseDungeonPart(MapType type);
} // namespace MapTypeExtension

/// Four-way directions of an angle in degrees.
namespace Direction4Extension {
/// Top inside (-45, 45), Right inside (-135, -45), Left inside (45, 135), Bottom for the rest and the boundaries.
Direction4 AngleToDirection4(float angle);
Direction4 AngleToTopOrBottomDirection(float angle);
Direction4 AngleToLeftOrRightDirection(float angle);
Direction4 Reverse(Direction4 direction);
ComboCommandType ToComboCommandType(Direction4 direction);
} // namespace Direction4Extension

namespace MapSceneUtility {
/// Every root of the scene, in root order.
void SetActiveRootObjects(const Handle<Scene>& scene, bool active);
} // namespace MapSceneUtility

/// Keeps one transform on another after each frame, with its rotation too when asked.
class PositionSync : public Component {
public:
    void Setup(const Handle<Transform>& source, const Handle<Transform>& destination, bool rotation);

private:
    VELK_REFLECT(PositionSync);
    void AfterFrameStep() override;

    Handle<Transform> src;
    Handle<Transform> dst;
    bool rotation = false;
};

} // namespace Velk

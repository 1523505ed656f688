#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class SubtractiveRandom;
}

namespace Velk {

class Character;
class DungeonPartData;
class DungeonParts;
struct DungeonGateData;

/// Turns about the vertical axis by right angles, exactly and without trigonometry: a positive angle turns x towards
/// -z. Any angle but a right one leaves the vector as it is.
namespace QuaternionByFixedAngle {

Vector3 Rotate(int32_t angle, Vector3 vector);
/// On the ground plane: x is the world x, y the world z.
Vector2 Rotate(int32_t angle, Vector2 vector);

} // namespace QuaternionByFixedAngle

/// The geometry of dungeon parts on their grid of right angles, and the seeded shuffle of the floor's construction:
/// the same server data and seed must give the same floor on every run.
namespace DungeonUtils {

/// An axis-aligned rectangle on the ground plane: x is the world x, y the world z.
struct BoundsSimple2D {
    Vector2 center;
    Vector2 extents;
    int32_t angle = 0;

    BoundsSimple2D() = default;
    /// Turned by the angle, then moved by the position's x and z.
    BoundsSimple2D(Vector2 center, Vector2 extents, Vector3 position, int32_t angle);
    BoundsSimple2D(Vector3 center, Vector3 extents, Vector3 position, int32_t angle);
    BoundsSimple2D(Vector3 center, Vector3 extents);

    void Rotate(int32_t byAngle);
    void Transite(Vector2 delta);
    /// Borders included.
    bool IsInside(Vector3 position) const { return IsInside(center, extents, position); }
    static bool IsInside(Vector2 center, Vector2 extents, Vector3 position);
    static bool IsInsideXZ(Vector3 center, Vector3 extents, Vector3 position);
    /// The open rectangles overlap: touching edges do not.
    bool IsOverlapedBoxesAABB(const BoundsSimple2D& other) const;
    void Encapsulate(const BoundsSimple2D& other);
    std::string ToString() const;
};

Vector3 ConvertPositionLocalToWorld(Vector3 parentPosition, int32_t parentAngle, Vector3 localPosition);
Vector3 ConvertPositionWorldToLocal(Vector3 parentPosition, int32_t parentAngle, Vector3 worldPosition);
int32_t ConvertAngleYLocalToWorld(int32_t angle, int32_t localAngle);
int32_t RepeatDegree(int32_t degree);
/// The angle that makes part B's entry gate face part A's exit gate.
int32_t CalcPartAngleYWorldScale(int32_t exitGateAngleY, int32_t entryGateAngleY);
/// B's position relative to A, so that the two gates meet.
Vector3 CalcPartPositionWorldScale(Vector3 exitGatePosition, int32_t exitGateAngleY, Vector3 entryGatePosition,
                                   int32_t entryGateAngleY);
/// The rotation's yaw snapped to the nearest right angle, the first of equally near ones winning.
int32_t GetAngleY(const Quaternion& rotation);
uint32_t VisualType2BitFlag(int32_t visualType);
/// The bundle name of a part's visual: "DG0012", or "DG0012_00003" with an event id of 1 or more.
std::string CreateVisualName(int32_t visualId, int32_t eventId);
/// The world position of a gate of an installed part.
Vector3 CalcGateAbsolutePosition(const DungeonGateData& gate, const DungeonParts& part);
/// The part's box narrowed to the inside of its doors, in the part's space.
void CalcPartBoundsInDoors(const DungeonPartData& partData, Vector3& center, Vector3& extents);
/// Whether the character stands inside the rectangle shrunk by its radius and the margin on every side.
bool IsInBoundCharacter(const Character& character, const BoundsSimple2D& rectangle, float margin);
/// The decimal digits from position `from` to `to`, counted from the left from 1, as a number.
uint64_t PullNumbersBetween(uint64_t number, int32_t from, int32_t to);
uint64_t GetLocationId(uint64_t mapId);
uint64_t GetDungeonIdFromMapId(uint64_t mapId);

/// Swaps each index in turn with one drawn from the whole list; exactly one draw per item, none below two items.
template <class T>
void ShuffleList(std::vector<T>& items, Engine::SubtractiveRandom& random);

int32_t NextShuffleIndex(Engine::SubtractiveRandom& random, int32_t count);

template <class T>
void ShuffleList(std::vector<T>& items, Engine::SubtractiveRandom& random) {
    const int32_t count = static_cast<int32_t>(items.size());
    if (count < 2)
        return;
    for (int32_t index = 0; index < count; ++index)
        std::swap(items[index], items[NextShuffleIndex(random, count)]);
}

} // namespace DungeonUtils

} // namespace Velk

/*
 * Holds the geometry and id arithmetic for laying out dungeon parts on the XZ plane. Parts turn in
 * right angles, so rotations swap and negate coordinates instead of using trigonometry, which
 * keeps them free of rounding. Joining two parts first finds the new part's yaw from the two gate
 * angles, then its position by turning the entry gate with that yaw. The 2D boxes store a centre
 * and half sizes, with the vector's y standing for world z. The remaining functions cut digits out
 * of map ids, build names and flags, and test where characters stand.
 */
#include "ingame/dungeon/DungeonUtils.h"

#include "actors/character/Character.h"
#include "engine/core/format/Format.h"
#include "engine/core/random/SubtractiveRandom.h"
#include "engine/scene/Transform.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonParts.h"

namespace Velk {

namespace {

constexpr int32_t FULL_TURN = 360;

/// 1 for a quarter turn, 2 for a half, 3 for three quarters, 0 for anything else.
int32_t QuarterTurns(int32_t angle) {
    // Angles are matched exactly and not wrapped, so 450 counts as no turn.
    switch (angle) {
    case 90:
    case -270:
        return 1;
    case 180:
    case -180:
        return 2;
    case 270:
    case -90:
        return 3;
    default:
        return 0;
    }
}

uint64_t PowerOfTen(int32_t exponent) {
    // 0 marks a negative exponent, a value no real power has; PullNumbersBetween tests for it.
    // Exponents up to 19 fit in 64 bits.
    if (exponent < 0)
        return 0;
    uint64_t value = 1;
    for (int32_t step = 0; step < exponent; ++step)
        value *= 10;
    return value;
}

int32_t DigitCount(uint64_t number) {
    int32_t digits = 0;
    for (; number != 0; number /= 10)
        ++digits;
    return digits;
}

} // namespace

Vector3 QuaternionByFixedAngle::Rotate(int32_t angle, Vector3 v) {
    // A quarter turn takes +z to +x: (0, 0, 1) becomes (1, 0, 0). Height never changes.
    switch (QuarterTurns(angle)) {
    case 1:
        return {v.z, v.y, -v.x};
    case 2:
        return {-v.x, v.y, -v.z};
    case 3:
        return {-v.z, v.y, v.x};
    default:
        return v;
    }
}

Vector2 QuaternionByFixedAngle::Rotate(int32_t angle, Vector2 v) {
    switch (QuarterTurns(angle)) {
    case 1:
        return {v.y, -v.x};
    case 2:
        return {-v.x, -v.y};
    case 3:
        return {-v.y, v.x};
    default:
        return v;
    }
}

namespace DungeonUtils {

BoundsSimple2D::BoundsSimple2D(Vector2 center_, Vector2 extents_, Vector3 position, int32_t angle_)
    : center(center_), extents(extents_), angle(angle_) {
    // The centre is turned about the part's origin before the part's position is added. Centre (1,
    // 0) with extents (3, 2), turned by 90 at position (10, 0, 0), ends at centre (10, -1) with
    // extents (2, 3).
    Rotate(angle_);
    center += Vector2(position.x, position.z);
}

BoundsSimple2D::BoundsSimple2D(Vector3 center_, Vector3 extents_, Vector3 position, int32_t angle_)
    : BoundsSimple2D(Vector2(center_.x, center_.z), Vector2(extents_.x, extents_.z), position, angle_) {}

BoundsSimple2D::BoundsSimple2D(Vector3 center_, Vector3 extents_)
    : center(center_.x, center_.z), extents(extents_.x, extents_.z) {}

void BoundsSimple2D::Rotate(int32_t byAngle) {
    // Only these three angles turn the box; negative ones leave it as it is. The stored angle is
    // not updated. A half turn keeps the extents, since the box's sides stay on the same axes.
    switch (byAngle) {
    case 90:
        center = {center.y, -center.x};
        extents = {extents.y, extents.x};
        break;
    case 180:
        center = {-center.x, -center.y};
        break;
    case 270:
        center = {-center.y, center.x};
        extents = {extents.y, extents.x};
        break;
    default:
        break;
    }
}

void BoundsSimple2D::Transite(Vector2 delta) {
    center += delta;
}

bool BoundsSimple2D::IsInside(Vector2 center, Vector2 extents, Vector3 position) {
    // Points on the edge count as inside, and height is ignored.
    return center.x - extents.x <= position.x && position.x <= center.x + extents.x &&
           center.y - extents.y <= position.z && position.z <= center.y + extents.y;
}

bool BoundsSimple2D::IsInsideXZ(Vector3 center, Vector3 extents, Vector3 position) {
    return IsInside({center.x, center.z}, {extents.x, extents.z}, position);
}

bool BoundsSimple2D::IsOverlapedBoxesAABB(const BoundsSimple2D& other) const {
    const Vector2 min = center - extents, max = center + extents;
    const Vector2 otherMin = other.center - other.extents, otherMax = other.center + other.extents;
    // Boxes that merely touch do not overlap: spans 0 to 2 and 2 to 4 are apart, so neighbouring
    // parts may share a wall.
    return !(min.x >= otherMax.x || otherMin.x >= max.x || min.y >= otherMax.y || otherMin.y >= max.y);
}

void BoundsSimple2D::Encapsulate(const BoundsSimple2D& other) {
    // The box grows to cover both: x spans 0 to 2 and 3 to 6 give 0 to 6, so centre 3 and extent
    // 3. The angle stays this box's own.
    const Vector2 min(std::min(center.x - extents.x, other.center.x - other.extents.x),
                      std::min(center.y - extents.y, other.center.y - other.extents.y));
    const Vector2 max(std::max(center.x + extents.x, other.center.x + other.extents.x),
                      std::max(center.y + extents.y, other.center.y + other.extents.y));
    center = (min + max) * 0.5f;
    extents = (max - min) * 0.5f;
}

std::string BoundsSimple2D::ToString() const {
    return Format("({0}, {1}), ({2}, {3})", center.x, center.y, extents.x, extents.y);
}

Vector3 ConvertPositionLocalToWorld(Vector3 parentPosition, int32_t parentAngle, Vector3 localPosition) {
    return parentPosition + QuaternionByFixedAngle::Rotate(parentAngle, localPosition);
}

Vector3 ConvertPositionWorldToLocal(Vector3 parentPosition, int32_t parentAngle, Vector3 worldPosition) {
    // This undoes the local-to-world steps in reverse order: the offset comes off first, then the
    // turn is reversed. QuarterTurns knows the negative right angles for this.
    return QuaternionByFixedAngle::Rotate(-parentAngle, worldPosition - parentPosition);
}

int32_t ConvertAngleYLocalToWorld(int32_t angle, int32_t localAngle) {
    return (angle + localAngle + FULL_TURN) % FULL_TURN;
}

int32_t RepeatDegree(int32_t degree) {
    // The remainder keeps the sign of its left side in C++, so a full turn is added first: -90
    // becomes 270. The input must be at least -360 for a result from 0 to 359.
    return (degree + FULL_TURN) % FULL_TURN;
}

int32_t CalcPartAngleYWorldScale(int32_t exitGateAngleY, int32_t entryGateAngleY) {
    // The two gates must face each other, hence the half turn; the other 360 keeps the sum
    // positive. An exit at 90 and an entry at 0 give 630, so 270, and the entry gate then faces
    // 270, opposite the exit.
    return (exitGateAngleY - entryGateAngleY + 540) % FULL_TURN;
}

Vector3 CalcPartPositionWorldScale(Vector3 exitGatePosition, int32_t exitGateAngleY, Vector3 entryGatePosition,
                                   int32_t entryGateAngleY) {
    // The part is placed so that its turned entry gate lands on the exit gate. For an exit at (10,
    // 0, 0) facing 90 and an entry at (0, 0, -5) with angle 0, the part turns by 270, the gate
    // offset becomes (5, 0, 0) and the part stands at (5, 0, 0).
    return exitGatePosition -
           QuaternionByFixedAngle::Rotate(CalcPartAngleYWorldScale(exitGateAngleY, entryGateAngleY), entryGatePosition);
}

int32_t GetAngleY(const Quaternion& rotation) {
    // 360 is listed besides 0 so that a yaw of 350 snaps to the full turn, returned as 0, and not
    // to 270.
    constexpr int32_t RIGHT_ANGLES[] = {0, 90, 180, 270, 360};
    // A yaw read back from a rotation carries rounding: distances this close count as equal, so that exactly half
    // way goes to the first angle as it would without it.
    constexpr float TIE = 1e-3f;
    const float yaw = rotation.EulerAngles().y;
    int32_t nearest = RIGHT_ANGLES[0];
    for (const int32_t angle : RIGHT_ANGLES)
        if (std::abs(yaw - static_cast<float>(angle)) < std::abs(yaw - static_cast<float>(nearest)) - TIE)
            nearest = angle;
    return nearest % FULL_TURN;
}

uint32_t VisualType2BitFlag(int32_t visualType) {
    // Type 1 takes bit 0 and type 32 bit 31; 33 wraps round to bit 0 again.
    return 1u << (static_cast<uint32_t>(visualType - 1) % 32u);
}

uint64_t PullNumbersBetween(uint64_t number, int32_t from, int32_t to) {
    if (number == 0)
        return 0;
    // Positions count from 1 at the leftmost digit, both ends included and in either order. For
    // 1234567 from 4 to 6, the remainder by 10000 leaves 4567 and the division by 10 leaves 456.
    const int32_t length = DigitCount(number);
    const int32_t lo = std::min(from, to), hi = std::max(from, to);
    const uint64_t a = PowerOfTen(length - lo + 1);
    const uint64_t b = PowerOfTen(length - hi);
    // The range reaches past the last digit.
    if (b == 0)
        return 0;
    return (a == 0 ? number : number % a) / b;
}

uint64_t GetLocationId(uint64_t mapId) {
    return PullNumbersBetween(mapId, 4, 6);
}

uint64_t GetDungeonIdFromMapId(uint64_t mapId) {
    // Drops the last two digits: 1234567 gives 12345.
    return mapId / 100;
}

std::string CreateVisualName(int32_t visualId, int32_t eventId) {
    return eventId < 1 ? Format("DG{0:D4}", visualId) : Format("DG{0:D4}_{1:D5}", visualId, eventId);
}

Vector3 CalcGateAbsolutePosition(const DungeonGateData& gate, const DungeonParts& part) {
    const Handle<Transform>& transform = part.GetTransform();
    // The part's actual transform is used, so this holds for any rotation, not just right angles.
    return transform->Position() + transform->Rotation() * gate.Position;
}

void CalcPartBoundsInDoors(const DungeonPartData& partData, Vector3& center, Vector3& extents) {
    const Ptr<DungeonPartModelData>& model = partData.ModelData();
    center = model ? model->Center() : Vector3();
    extents = model ? model->Bounds() : Vector3();
    // Without doors the model's full box stands; without a model both results are zero.
    if (!model || model->Doors().empty())
        return;
    float minX = center.x - extents.x, maxX = center.x + extents.x;
    float minZ = center.z - extents.z, maxZ = center.z + extents.z;
    for (const DungeonGateData& door : model->Doors()) {
        // Each door pulls in the side it belongs to, and with several on one side the innermost
        // wins. A z span of -10 to 10 with a door of angle 0 at z -8 becomes -8 to 10, so centre 1
        // and extent 9. Other angles move nothing.
        switch (door.AngleY) {
        case 0:
        case 360:
            minZ = std::max(minZ, door.Position.z);
            break;
        case 90:
            minX = std::max(minX, door.Position.x);
            break;
        case 180:
            maxZ = std::min(maxZ, door.Position.z);
            break;
        case 270:
            maxX = std::min(maxX, door.Position.x);
            break;
        default:
            break;
        }
    }
    center = {(minX + maxX) / 2, center.y, (minZ + maxZ) / 2};
    extents = {std::abs((maxX - minX) / 2), std::abs(extents.y), std::abs((maxZ - minZ) / 2)};
}

bool IsInBoundCharacter(const Character& character, const BoundsSimple2D& rectangle, float margin) {
    // Shrinking the box by the radius keeps the whole body inside, not just its centre. A box
    // smaller than the inset gets negative extents and contains no point.
    const float inset = character.GetTargetRadius() + margin;
    return BoundsSimple2D::IsInside(rectangle.center, rectangle.extents - Vector2(inset, inset),
                                    character.GetTransform()->Position());
}

int32_t NextShuffleIndex(Engine::SubtractiveRandom& random, int32_t count) {
    return random.Next(0, count);
}

} // namespace DungeonUtils

} // namespace Velk

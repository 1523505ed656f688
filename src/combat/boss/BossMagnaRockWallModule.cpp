/*
 * Picks spots for rock walls by drawing random points and rejecting those that break a spacing or
 * area rule. A registered bullet counts as an obstacle where it currently flies, and a rock wall
 * it creates joins a second list, so a spot stays taken from throw to standing wall. The objects'
 * own destroy events take them off these lists again. The node setters search below the attached
 * character, so they must run after the attach, or they store no node.
 */
#include "combat/boss/BossMagnaRockWallModule.h"

#include "actors/assembly/VelkRandom.h"
#include "actors/character/Character.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "ingame/gimmicks/hazards/RockWallGimmickObject.h"

namespace Velk {

namespace {

float SqrDistanceXZ(const Vector3& a, const Vector3& b) {
    const float x = a.x - b.x;
    const float z = a.z - b.z;
    return x * x + z * z;
}

} // namespace

void BossMagnaRockWallModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
}

Handle<Transform> BossMagnaRockWallModule::FindNode(const std::string& name) const {
    if (!m_Character || name.empty())
        return nullptr;
    const Handle<Transform> root = m_Character->GetTransform();
    // A name may be a path from the root. If that finds nothing, the children are searched by
    // plain name.
    if (const Handle<Transform> byPath = root->Find(name))
        return byPath;
    return TransformExtension::FindChildByName(root, name);
}

void BossMagnaRockWallModule::SetLaunchPositionOffsetNode(const std::string& name) {
    m_ShotNode = FindNode(name);
}

void BossMagnaRockWallModule::SetExcludedPositionOffsetNode(const std::string& name) {
    m_ExcludedShotNode = FindNode(name);
}

bool BossMagnaRockWallModule::AreaShotPositionCalc(const Vector3& launchOffset, const Vector3& excludedOffset,
                                                   float launchRadius, float excludedRadius, float widthX, float widthZ,
                                                   float interval, Vector3& position) {
    position = {};
    if (!m_Character)
        return false;
    // The launch offset is local to the node. Without a node it is not used, and the boss's own
    // position is the centre.
    const Vector3 centre =
        m_ShotNode ? m_ShotNode->TransformPoint(launchOffset) : m_Character->GetTransform()->Position();
    const Vector3 excluded = m_ExcludedShotNode ? m_ExcludedShotNode->TransformPoint(excludedOffset) : Vector3{};
    // The widths are half extents: with a centre x of 10 and a widthX of 4, candidates must lie
    // between 6 and 14.
    const float minX = centre.x - widthX;
    const float minZ = centre.z - widthZ;
    for (int attempt = 0; attempt < PLACEMENT_RETRY_COUNT; ++attempt) {
        const Vector2 r = m_Character->Random().InsideUnitCircle();
        // The candidate keeps the centre's height; the distance tests ignore height as well.
        position = {centre.x + r.x * launchRadius, centre.y, centre.z + r.y * launchRadius};
        const bool inArea = position.x >= minX && position.x <= minX + 2 * widthX && position.z >= minZ &&
                            position.z <= minZ + 2 * widthZ;
        // The cheap area tests run before the walk over walls and bullets. A point exactly on the
        // excluded circle is rejected.
        if (inArea && SqrDistanceXZ(position, excluded) > excludedRadius * excludedRadius &&
            IsSettablePosition(position, interval))
            return true;
    }
    return false;
}

bool BossMagnaRockWallModule::IsSettablePosition(const Vector3& position, float interval) const {
    // Squared distances avoid a root. With an interval of 3 the limit is 9, and an obstacle
    // exactly 3 away does not block.
    const float limit = interval * interval;
    for (const Handle<RockWallGimmickObject>& wall : m_Gimmicks)
        if (wall && SqrDistanceXZ(position, wall->GetTransform()->Position()) < limit)
            return false;
    for (const Handle<BulletObject>& bullet : m_Bullets)
        if (bullet && SqrDistanceXZ(position, bullet->GetTransform()->Position()) < limit)
            return false;
    return true;
}

void BossMagnaRockWallModule::RegisterBulletObject(const Handle<BulletObject>& bullet) {
    if (!bullet)
        return;
    // Both handlers are added together and must be removed together in OnBulletDestroy.
    bullet->onDestroy.Add(this, &BossMagnaRockWallModule::OnBulletDestroy);
    bullet->onCreateDynamicGimmick.Add(this, &BossMagnaRockWallModule::OnCreateGimmick);
    m_Bullets.push_back(bullet);
}

void BossMagnaRockWallModule::OnBulletDestroy(Handle<BulletObject> bullet, BulletDestroyReason) {
    if (!bullet)
        return;
    bullet->onDestroy.Remove(this, &BossMagnaRockWallModule::OnBulletDestroy);
    bullet->onCreateDynamicGimmick.Remove(this, &BossMagnaRockWallModule::OnCreateGimmick);
    std::erase(m_Bullets, bullet);
}

void BossMagnaRockWallModule::OnCreateGimmick(Handle<DynamicGimmickObject> gimmick) {
    // A bullet may create another kind of gimmick, which is not tracked and does not block a
    // place.
    const Handle<RockWallGimmickObject> wall = gimmick.As<RockWallGimmickObject>();
    if (!wall)
        return;
    wall->onDestroy.Add(this, &BossMagnaRockWallModule::OnGimmickDestroy);
    m_Gimmicks.push_back(wall);
}

void BossMagnaRockWallModule::OnGimmickDestroy(Handle<RockWallGimmickObject> gimmick) {
    if (gimmick)
        gimmick->onDestroy.Remove(this, &BossMagnaRockWallModule::OnGimmickDestroy);
    std::erase(m_Gimmicks, gimmick);
}

} // namespace Velk

#pragma once

#include "actors/character/CharacterModule.h"
#include "combat/bullets/BulletObject.h"

namespace Velk {

class RockWallGimmickObject;

/// Finds free places for the rock walls a boss throws into an area: inside the area's circle and rectangle, outside an
/// excluded circle, and a minimum distance from the walls standing and the wall bullets still flying.
class BossMagnaRockWallModule final : public CharacterModule {
public:
    static constexpr int PLACEMENT_RETRY_COUNT = 20;

    /// The node below the boss that centres the area, or the excluded circle; a name not found stores none.
    void SetLaunchPositionOffsetNode(const std::string& name);
    void SetExcludedPositionOffsetNode(const std::string& name);
    /// Draws up to 20 candidates from the boss's random source; false, with the last one in `position`, when none
    /// is free.
    bool AreaShotPositionCalc(const Vector3& launchOffset, const Vector3& excludedOffset, float launchRadius,
                              float excludedRadius, float widthX, float widthZ, float interval, Vector3& position);
    /// Tracks the bullet until it ends, and the wall it creates until that goes.
    void RegisterBulletObject(const Handle<BulletObject>& bullet);

    const std::vector<Handle<BulletObject>>& Bullets() const { return m_Bullets; }
    const std::vector<Handle<RockWallGimmickObject>>& Gimmicks() const { return m_Gimmicks; }

protected:
    void OnAttach(Character& character) override;

private:
    Handle<Transform> FindNode(const std::string& name) const;
    bool IsSettablePosition(const Vector3& position, float interval) const;
    void OnBulletDestroy(Handle<BulletObject> bullet, BulletDestroyReason reason);
    void OnCreateGimmick(Handle<DynamicGimmickObject> gimmick);
    void OnGimmickDestroy(Handle<RockWallGimmickObject> gimmick);

    Handle<Character> m_Character;
    std::vector<Handle<RockWallGimmickObject>> m_Gimmicks;
    std::vector<Handle<BulletObject>> m_Bullets;
    Handle<Transform> m_ShotNode;
    Handle<Transform> m_ExcludedShotNode;
};

} // namespace Velk

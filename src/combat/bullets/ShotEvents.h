#pragma once

#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

class BulletData;
class BulletObject;
class BulletStatus;
class ITargetable;

/// One prepared bullet of a shot event for one element.
struct ElementBulletShotData {
    ElementalType elementalType = ElementalType::None;
    int32_t bulletId = 0;
    /// The attack actions of the bullet's record, or none.
    std::optional<std::vector<int32_t>> bulletAttackActionIds;
    /// Taken from the manager at the first shot.
    Ptr<BulletData> bulletData;
};

namespace Detail {

/// What the three shot events share: the bullet they choose from the action's list by index, one prepared entry per
/// element, and the shot itself.
class ShotEventCore {
protected:
    /// Declares the bullet at the index of the action's list, and prepares its entries.
    void PrepareBullet(SequenceEventAssetLoader& loader, int32_t bulletIndex);
    /// The entry of the shooter's element with its definition; none, logged with the event's name, without one.
    ElementBulletShotData* FindEntry(ElementalType element, const char* eventName);
    /// A new status from the shooter, the action's skill and the entry's attack actions; the shooter's launcher fires.
    static Handle<BulletObject> Shoot(const Handle<Character>& shooter, const Ptr<ISkillModel>& skill,
                                      const ElementBulletShotData& entry, Handle<ITargetable> forcedTarget,
                                      const Vector3& position, const Quaternion& rotation);

    std::vector<ElementBulletShotData> m_BulletDataList;
};

} // namespace Detail

/// Fires one bullet from a node of its character, optionally aimed at its target and laid along the ground.
class ShotEvent final : public AutoGenerate::ShotEventAutoGenerate, public Detail::ShotEventCore {
public:
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;
    void Begin() override;

private:
    VELK_REFLECT(ShotEvent);
    Quaternion AimRotation(const Character& character, const Handle<Transform>& node, const Vector3& launch) const;
    float GroundPitch(const Character& character) const;
};

/// Fires one bullet at each chosen target, optionally after a ground alert circle.
class TargetShotEvent final : public AutoGenerate::TargetShotEventAutoGenerate, public Detail::ShotEventCore {
public:
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;
    void Initalize() override;
    void Begin() override;

    const std::vector<Handle<ITargetable>>& CurrentTargets() const { return m_CurrentTargetList; }

private:
    VELK_REFLECT(TargetShotEvent);
    void ChooseTargets(Character& character);

    std::vector<Handle<ITargetable>> m_CurrentTargetList;
};

/// Drops a bullet at a free spot of an area around a boss, or over its target, for its rock-wall attacks.
class AreaShotEvent final : public AutoGenerate::AreaShotEventAutoGenerate, public Detail::ShotEventCore {
public:
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;
    void Initalize() override;
    void Begin() override;

private:
    VELK_REFLECT(AreaShotEvent);
};

/// Switches the character's node arrangement.
class NodeSettingChangeEvent final : public AutoGenerate::NodeSettingChangeEventAutoGenerate {
public:
    void Begin() override;

private:
    VELK_REFLECT(NodeSettingChangeEvent);
};

} // namespace Velk

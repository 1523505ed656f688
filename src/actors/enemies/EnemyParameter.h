#pragma once

#include "engine/math/Quaternion.h"

#include "actors/character/CharacterParameter.h"
#include "data/enemies/EnemyEnums.h"
#include "engine/scene/Asset.h"

namespace Velk {

struct BTParameter;
struct EnemyUnitModel;
class EnemyPopPointState;
class EnemyPopState;

/// The parameter of an enemy: its unit record, its spawn slot and its behaviour-change thresholds.
class EnemyParameter : public CharacterParameter {
public:
    EnemyParameter();

    /// For an actor built for the pool: a fresh unique id, no slot.
    static Ptr<EnemyParameter> CreateFrom(const Ptr<Velk::EnemyUnitModel>& enemyUnit);
    static Ptr<EnemyParameter> CreateFrom(const Ptr<EnemyPopState>& popState);
    /// The slot's own id becomes the character's unique id.
    static Ptr<EnemyParameter> CreateFrom(const Ptr<EnemyPopState>& popState, int32_t uniqueId);

    /// The enemy parameter of a character; none for a character that is no enemy.
    static Ptr<EnemyParameter> Of(const Character& character);
    /// The same for the length of a call, without keeping it: for checks made on every enemy every frame.
    static EnemyParameter* Find(const Character& character);

    void Initialize(const Ptr<EnemyPopState>& popState);
    void Initialize(const Ptr<Velk::EnemyUnitModel>& enemyUnit);

    std::string Name() const override;
    CharacterType Type() const override { return m_Type; }
    MonsterCategory Category() const override;
    MonsterSpecies Species() const override;
    Ptr<CharacterStatus> CreateStatus(Character& character) override;

    int64_t EnemyId() const;
    Velk::MonsterType MonsterType() const;
    bool IsMoumon() const { return MonsterType() == Velk::MonsterType::MountMonster; }
    int32_t MonsterId() const;
    /// None for a summoned enemy.
    Ptr<EnemyPopPointState> PopPointState() const;
    /// Whether it stands for a spawn point's slot, without holding the point.
    bool HasPopPointState() const;
    int32_t Level() const;
    bool IsBreakable() const;
    bool IsThreat() const;
    bool IsThreatBoss() const { return IsBoss && IsThreat(); }
    bool IsThreatNotBoss() const { return !IsBoss && IsThreat(); }
    int32_t MaxBreakPoint() const;
    int32_t BreakHpRegen() const;
    float WeakPointDamage() const;
    int32_t WeakPointHp() const;
    float BreakTime() const;
    float TargetUIScaleFactor() const;
    /// The rotation of the spawn point; none without one.
    std::optional<Quaternion> PopPointRotation() const;

    /// The HP values of the tree's rate list; computed anew, so a restored enemy does not take them twice.
    void CalcBTParameter(const Velk::BTParameter& parameter);
    int GetBehaviorChangeTimingCount() const { return static_cast<int>(m_BehaviorChangeTimingHpList.size()); }
    /// The number of thresholds already passed at that HP.
    int GetCurrentBehaviorChangeCount(int currentHp) const;
    /// The threshold of the count-th change, from 1; 0 beyond the list.
    int GetBehaviorChangeHpValue(int count) const;
    bool HasBehaviorChangeTiming() const { return m_HasBehaviorChangeTiming; }

    void SetBossCameraSetting(Ptr<Asset> setting) { m_BossCameraSetting = std::move(setting); }
    const Ptr<Asset>& GetBossCameraSetting() const { return m_BossCameraSetting; }
    bool HasBossCameraSetting() const { return static_cast<bool>(m_BossCameraSetting); }
    void SetBossDefeatSetting(Ptr<Asset> setting) { m_BossDefeatSetting = std::move(setting); }
    const Ptr<Asset>& GetBossDefeatSetting() const { return m_BossDefeatSetting; }
    bool HasBossDefeatSetting() const { return static_cast<bool>(m_BossDefeatSetting); }
    void SetRemote(bool isRemote) { IsRemote = isRemote; }

    Ptr<EnemyPopState> PopState;
    Ptr<Velk::EnemyUnitModel> EnemyUnitModel;
    bool IsBoss = false;
    bool IsBuddyBoss = false;

private:
    CharacterType m_Type = CharacterType::Enemy;
    std::vector<int> m_BehaviorChangeTimingHpList;
    bool m_HasBehaviorChangeTiming = false;
    Ptr<Asset> m_BossCameraSetting;
    Ptr<Asset> m_BossDefeatSetting;
};

} // namespace Velk

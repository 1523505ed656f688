#pragma once

#include "actors/assembly/ICharacterAsset.h"
#include "assets/visual/VisualAssetBuilder.h"
#include "framework/futures/IFuture.h"

namespace Velk {

struct EnemyUnitModel;
struct PassiveSkillModel;
struct PlayerSkillModel;
struct PlayerSkillStatusModel;
struct UserOptionMonsterModel;
struct UserPartyUnitModel;
class VisualAssetHolder;

/// The decorations that a character's skills show (buffs, hit marks), loaded through the resource manager's visual
/// asset director before the character is made, and held until the description is disposed.
class CharacterVisualAsset : public Object, public ICharacterAssetBase {
public:
    bool Completed() const override { return m_Completed; }
    Routine Execute() override;
    /// Lets the director release the decorations that nothing holds any more; nothing without holders.
    void Dispose() override;

protected:
    /// Collects the decoration ids to load.
    virtual Ptr<VisualAssetBuilder> CreateVisualAssetBuilder() const = 0;

private:
    using Holders = std::vector<Ptr<VisualAssetHolder>>;

    Routine AwaitLoad(Ptr<IFuture<Holders>> loading);
    /// Keeps what the load gave, and completes.
    void Take(const IFuture<Holders>& loading);

    Holders m_Holders;
    bool m_Completed = false;
};

/// The decorations of an enemy: its break's effects, then each action's effects, attack actions and bullets.
class EnemyVisualAssetBuilder final : public VisualAssetBuilder {
public:
    explicit EnemyVisualAssetBuilder(Ptr<EnemyUnitModel> enemyUnit) : m_EnemyUnit(std::move(enemyUnit)) {}
    void LoadVisualAsset() override;
    using VisualAssetBuilder::LoadVisualAsset;

private:
    Ptr<EnemyUnitModel> m_EnemyUnit;
};

class EnemyVisualAsset final : public CharacterVisualAsset {
public:
    explicit EnemyVisualAsset(Ptr<EnemyUnitModel> enemyUnit) : m_EnemyUnit(std::move(enemyUnit)) {}

protected:
    Ptr<VisualAssetBuilder> CreateVisualAssetBuilder() const override;

private:
    Ptr<EnemyUnitModel> m_EnemyUnit;
};

/// The decorations of a party unit: its character's extreme skill, its skill slots' skills and the passive skills
/// of its mount monster, weapon and accessories.
class PlayerVisualAssetBuilder final : public VisualAssetBuilder {
public:
    explicit PlayerVisualAssetBuilder(Ptr<UserPartyUnitModel> userPartyUnit)
        : m_UserPartyUnit(std::move(userPartyUnit)) {}
    void LoadVisualAsset() override;
    using VisualAssetBuilder::LoadVisualAsset;

    void LoadPlayerSkillVisualAsset(const Ptr<PlayerSkillModel>& skill);
    void LoadPlayerSkillVisualAsset(const Ptr<PlayerSkillStatusModel>& status);
    void LoadPassiveSkillVisualAsset(const std::vector<Ptr<PassiveSkillModel>>& skills);
    /// The decoration of each of its attacks that poison, burn or freeze, named by the detail's third value.
    void LoadPassiveSkillVisualAsset(const Ptr<PassiveSkillModel>& skill);

private:
    Ptr<UserPartyUnitModel> m_UserPartyUnit;
};

class PlayerVisualAsset final : public CharacterVisualAsset {
public:
    explicit PlayerVisualAsset(Ptr<UserPartyUnitModel> userPartyUnit) : m_UserPartyUnit(std::move(userPartyUnit)) {}

protected:
    Ptr<VisualAssetBuilder> CreateVisualAssetBuilder() const override;

private:
    Ptr<UserPartyUnitModel> m_UserPartyUnit;
};

/// The decorations of a companion monster: the added effects, attack actions and bullets of its skill.
class OptionMonsterVisualAssetBuilder final : public VisualAssetBuilder {
public:
    explicit OptionMonsterVisualAssetBuilder(Ptr<UserOptionMonsterModel> userOptionMonster)
        : m_UserOptionMonsterModel(std::move(userOptionMonster)) {}
    void LoadVisualAsset() override;
    using VisualAssetBuilder::LoadVisualAsset;

private:
    Ptr<UserOptionMonsterModel> m_UserOptionMonsterModel;
};

class OptionMonsterVisualAsset final : public CharacterVisualAsset {
public:
    explicit OptionMonsterVisualAsset(Ptr<UserOptionMonsterModel> userOptionMonster)
        : m_UserOptionMonsterModel(std::move(userOptionMonster)) {}

protected:
    Ptr<VisualAssetBuilder> CreateVisualAssetBuilder() const override;

private:
    Ptr<UserOptionMonsterModel> m_UserOptionMonsterModel;
};

} // namespace Velk

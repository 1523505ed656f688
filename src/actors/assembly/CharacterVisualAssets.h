#pragma once

#include "actors/assembly/ICharacterAsset.h"
#include "assets/visual/VisualAssetBuilder.h"

namespace Velk {

struct EnemyUnitModel;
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
    std::vector<Ptr<VisualAssetHolder>> m_Holders;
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

} // namespace Velk

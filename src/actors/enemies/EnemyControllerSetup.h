#pragma once

#include "actors/ai/VelkBehaviourTree.h"
#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/ICharacterSetup.h"
#include "data/enemies/EnemyEnums.h"

namespace Velk {

/// The behaviour tree of an enemy, by its AI id. A tree that does not load leaves the enemy without that part of its
/// mind: it is built all the same, and stands and can be fought.
class EnemyAIAsset final : public CheckedSingleAsset<AI::VelkBehaviourTree> {
public:
    explicit EnemyAIAsset(int32_t aiId) : m_AiId(aiId) {}

protected:
    AssetPath::SharedPathData CreateAssetName() const override;

private:
    int32_t m_AiId;
};

/// The search tree that the enemies of one search kind share; one that does not load leaves the enemy without it.
class EnemySearchAIAsset final : public CheckedSingleAsset<AI::VelkBehaviourTree> {
public:
    explicit EnemySearchAIAsset(SearchOperationType searchOperationType) : m_SearchOperationType(searchOperationType) {}

protected:
    AssetPath::SharedPathData CreateAssetName() const override;

private:
    SearchOperationType m_SearchOperationType;
};

/// Gives an enemy its controller with its two trees, and points its search module at it.
class EnemyControllerSetup final : public Object, public ICharacterSetup {
public:
    /// None leaves the controller without that tree.
    Ptr<EnemyControllerSetup> SetBehaviourTree(Ptr<CheckedSingleAsset<AI::VelkBehaviourTree>> behaviourTree) {
        m_BehaviourTree = std::move(behaviourTree);
        return Ptr<EnemyControllerSetup>(this);
    }
    Ptr<EnemyControllerSetup> SetSearchOperationBehaviourTree(
        Ptr<CheckedSingleAsset<AI::VelkBehaviourTree>> searchTree) {
        m_SearchOperationBehaviourTree = std::move(searchTree);
        return Ptr<EnemyControllerSetup>(this);
    }

    void Process(const Handle<Character>& character) override;

private:
    Ptr<CheckedSingleAsset<AI::VelkBehaviourTree>> m_BehaviourTree;
    Ptr<CheckedSingleAsset<AI::VelkBehaviourTree>> m_SearchOperationBehaviourTree;
};

} // namespace Velk

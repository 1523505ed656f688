#pragma once

#include "actors/ai/VelkBehaviourTree.h"
#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/ICharacterSetup.h"

namespace Velk {

class EnemyParameter;

/// The behaviour tree of an enemy, by its AI id, or its search tree, by its search kind. A tree that does not load
/// leaves the enemy without that part of its mind: it is built all the same, and stands and can be fought.
class EnemyBehaviourTreeAsset final : public CheckedSingleAsset<AI::VelkBehaviourTree> {
public:
    EnemyBehaviourTreeAsset(std::string kind, int32_t id) : m_Kind(std::move(kind)), m_Id(id) {}

protected:
    AssetPath::AssetPathData CreateAssetName() const override;

private:
    std::string m_Kind;
    int32_t m_Id;
};

/// Gives an enemy its controller with its two trees, and points its search module at it.
class EnemyControllerSetup final : public Object, public ICharacterSetup {
public:
    EnemyControllerSetup(Ptr<EnemyBehaviourTreeAsset> behaviourTree, Ptr<EnemyBehaviourTreeAsset> searchTree)
        : m_BehaviourTree(std::move(behaviourTree)), m_SearchTree(std::move(searchTree)) {}

    /// The two trees of the enemy's AI record; none without one.
    static std::pair<Ptr<EnemyBehaviourTreeAsset>, Ptr<EnemyBehaviourTreeAsset>> TreesOf(
        const EnemyParameter& parameter);

    void Process(const Handle<Character>& character) override;

private:
    Ptr<EnemyBehaviourTreeAsset> m_BehaviourTree;
    Ptr<EnemyBehaviourTreeAsset> m_SearchTree;
};

} // namespace Velk

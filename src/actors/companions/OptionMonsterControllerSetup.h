#pragma once

#include "actors/ai/VelkBehaviourTree.h"
#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/ICharacterSetup.h"
#include "data/party/PartyEnums.h"

namespace Velk {

struct UserOptionMonsterModel;

/// The behaviour tree of a companion monster, by its AI id. A tree that the manifest lacks leaves the companion
/// without a mind: it comes out and vanishes without using its skill.
class OptionMonsterAIAsset final : public CheckedSingleAsset<AI::VelkBehaviourTree> {
public:
    explicit OptionMonsterAIAsset(int32_t aiId) : m_AiId(aiId) {}

    /// A companion that names a tree is not built without it.
    std::string FailedRequiredAsset() const override;

protected:
    AssetPath::SharedPathData CreateAssetName() const override;

private:
    int32_t m_AiId;
};

/// Gives a companion monster its controller: with its tree, or without one for a healer or a buffer, which use their
/// skill at once.
class OptionMonsterControllerSetup final : public Object, public ICharacterSetup {
public:
    OptionMonsterControllerSetup(const UserOptionMonsterModel& model, OptionMonsterStandType standType);
    /// The tree asset of the description, none without one.
    OptionMonsterControllerSetup& SetBehaviourTree(Ptr<OptionMonsterAIAsset> behaviourTree) {
        m_BehaviourTree = std::move(behaviourTree);
        return *this;
    }
    void Process(const Handle<Character>& character) override;

private:
    int64_t m_OptionMonsterId = 0;
    int32_t m_AiId = 0;
    OptionMonsterStandType m_StandType;
    Ptr<OptionMonsterAIAsset> m_BehaviourTree;
};

} // namespace Velk

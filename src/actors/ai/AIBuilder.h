#pragma once

#include "framework/futures/IFuture.h"

namespace Nivora::VisualScripting {
class Blackboard;
}

namespace Velk {
class Character;
}

namespace Velk::AI {

class AIData;
class VelkBehaviourTree;

/// Makes AI data, and loads the tree assets by AI id.
class AIBuilder final : public Object {
public:
    Ptr<AIData> CreateAIData(const Handle<Character>& chara, const Ptr<VelkBehaviourTree>& tree, int64_t enemyId,
                             int32_t aiId, const Ptr<Nivora::VisualScripting::Blackboard>& bb, bool isLeader);
    /// From the bundle "ai/mns_{id:D6}", or "ai/opt_{id:D6}" for a companion.
    static Ptr<IFuture<Ptr<VelkBehaviourTree>>> LoadBehaviourTree(int32_t aiId, bool isOptionMonster);
    Ptr<IFuture<Ptr<AIData>>> CreateBehaviourTree(const Handle<Character>& chara, int64_t enemyId, int32_t aiId,
                                                  const Ptr<Nivora::VisualScripting::Blackboard>& bb, bool isLeader,
                                                  bool isOptionMonster);
};

} // namespace Velk::AI

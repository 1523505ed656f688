/*
 * Loads behaviour trees by AI id and joins them with a character into AI data. CreateBehaviourTree
 * waits on the future of LoadBehaviourTree and settles its own from it, with the filled data or
 * the same error. With a tree already at hand, CreateAIData gives the data at once.
 */
#include "actors/ai/AIBuilder.h"

#include "actors/ai/AIData.h"
#include "actors/ai/VelkBehaviourTree.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "framework/futures/Future.h"

namespace Velk::AI {

Ptr<AIData> AIBuilder::CreateAIData(const Handle<Character>& chara, const Ptr<VelkBehaviourTree>& tree, int64_t enemyId,
                                    int32_t aiId, const Ptr<Blackboard>& bb, bool isLeader) {
    const auto data = Make<AIData>();
    data->TickWeight = AIData::DEFAULT_TICK_WEIGHT;
    data->Set(chara, enemyId, aiId, tree, bb, isLeader);
    return data;
}

Ptr<IFuture<Ptr<VelkBehaviourTree>>> AIBuilder::LoadBehaviourTree(int32_t aiId, bool isOptionMonster) {
    const auto future = Make<Future<Ptr<VelkBehaviourTree>>>();
    // The future returned here has already failed, so a caller meets a missing manager the same
    // way as a failed load.
    if (!ResourceManager::IsValid()) {
        future->Fail(Error(InvalidOperationException("There is no resource manager to load the tree from")));
        return future;
    }
    // The callback shares ownership of the future, which therefore lasts until the load completes
    // even if the caller drops it.
    ResourceManager::I()
        ->Load<VelkBehaviourTree>(AssetPath::AIBT::NameData(isOptionMonster ? "opt" : "mns", aiId), true)
        ->AddCompleted([future](const Ptr<VelkBehaviourTree>& tree, const Error& error) {
            error ? future->Fail(error) : future->Success(tree);
        });
    return future;
}

Ptr<IFuture<Ptr<AIData>>> AIBuilder::CreateBehaviourTree(const Handle<Character>& chara, int64_t enemyId, int32_t aiId,
                                                         const Ptr<Blackboard>& bb, bool isLeader,
                                                         bool isOptionMonster) {
    const auto future = Make<Future<Ptr<AIData>>>();
    // The load may complete after this method has returned, so the arguments are captured by copy.
    // The builder itself is not captured and need not outlive the load.
    LoadBehaviourTree(aiId, isOptionMonster)
        ->Observe(Action<Ptr<VelkBehaviourTree>, Error>(
            [future, chara, enemyId, aiId, bb, isLeader](const Ptr<VelkBehaviourTree>& tree, const Error& error) {
                if (error) {
                    future->Fail(error);
                    return;
                }
                const auto data = Make<AIData>();
                data->Set(chara, enemyId, aiId, tree, bb, isLeader);
                future->Success(data);
            }));
    return future;
}

} // namespace Velk::AI

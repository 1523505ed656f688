#pragma once

namespace Velk {
class Character;
class EnemyController;
class EnemyPopState;
} // namespace Velk

namespace Velk::AI {

class AIBuilder;
class AIData;
class GroupAI;
class LinkedRouteInfo;
class VelkBehaviourTree;

/// Makes the AI data of enemies and companions, keeps the AI groups of the map, delivers the groups' orders after
/// every frame, and records the player's pursuit trail.
class AIDirector final : public Object {
public:
    static constexpr int32_t ROUTE_CAPACITY = 32;

    AIDirector();
    ~AIDirector() override;

    void Initialize();
    /// Empties the pursuit trail, for a new map.
    void Reset();
    /// The data joins the group of the slot's spawn point. `released` is data that the actor's controller kept
    /// from an earlier life: it is made over (AIData::Renew) instead of new data being made.
    Ptr<AIData> CreateEnemyAIData(const Handle<Character>& chara, const Ptr<VelkBehaviourTree>& behaviourTree,
                                  const Ptr<EnemyPopState>& enemyPopState, const Ptr<AIData>& released = nullptr);
    Ptr<AIData> CreateOptionMonsterAIData(const Handle<Character>& chara, const Ptr<VelkBehaviourTree>& behaviourTree,
                                          int64_t opMonId, int32_t aiId);
    void CacheClear();
    void RegisterEnemyAI(const Handle<EnemyController>& controller);
    void UnRegisterEnemyAI(const Handle<EnemyController>& controller);
    void BroadcastEnemy(const Handle<EnemyController>& /*owner*/) {}
    void LateUpdate();

    const Ptr<LinkedRouteInfo>& RouteInfo() const { return m_RouteInfo; }
    const std::vector<Ptr<GroupAI>>& GroupAIList() const { return m_GroupAIList; }
    const std::vector<Handle<EnemyController>>& EnemyAIs() const { return m_EnemyAIs; }

private:
    void UpdatePrusuitRoute();

    Ptr<AIBuilder> m_Builder;
    Ptr<LinkedRouteInfo> m_RouteInfo;
    int32_t m_WaitCounter = 0;
    std::vector<Ptr<GroupAI>> m_GroupAIList;
    std::vector<Ptr<GroupAI>> m_GroupAISnapshot;
    std::vector<Ptr<AIData>> m_AIDataCacheList;
    std::vector<Handle<EnemyController>> m_EnemyAIs;
};

} // namespace Velk::AI

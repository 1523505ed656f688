#pragma once

#include "data/RecordsFwd.h"
#include "data/gimmicks/GimmickEnums.h"
#include "engine/scene/Transform.h"
#include "framework/futures/Future.h"
#include "outgame/home/field/HomeNodeContainer.h"

namespace Velk {

class BezierPath;
class Character;
class FarmCharacterController;
class HomeGeneralSettingData;

/// The spots of one free-buddy group of the home and the one owned mount monster that roams them, if any.
class HomeFreeMountMonsterSet final : public Object {
public:
    /// How the monster roams; all zero and without path until the first set-up has ended.
    struct WalkAroundParameter {
        float WaitTimeMin = 0;
        float WaitTimeMax = 0;
        float MoveTimeMin = 0;
        float MoveTimeMax = 0;
        float WalkRate = 0;
        Ptr<BezierPath> BezierPath;
    };

    HomeFreeMountMonsterSet(PositionNodeGroup group, std::vector<Handle<Transform>> nodes)
        : m_NodeGroup(group), m_Nodes(std::move(nodes)) {}

    PositionNodeGroup NodeGroup() const { return m_NodeGroup; }
    const std::vector<Handle<Transform>>& Nodes() const { return m_Nodes; }
    const Ptr<UserMountMonsterModel>& UserMountMonster() const { return m_UserMountMonster; }
    const Handle<FarmCharacterController>& Moumon() const { return m_Moumon; }
    /// The owned monster's id; none without one.
    std::optional<std::string> UserMountMonsterId() const;
    const WalkAroundParameter& Param() const { return m_Param; }

    /// Shows the monster and sets it roaming along the path from the set's first spot.
    void StartWalkAround();
    /// Shows the monster idling at the spot of that index, or where it stands when the set has no such spot.
    void PlayIdle(int index);
    /// Hides the monster, stopping it, or shows it and sets it roaming.
    void SetActive(bool active);
    /// Stops and hides the monster and forgets it; the owned record stays until the next set-up.
    void Release();
    void StopRoutine();
    void SetMountMonster(Ptr<UserMountMonsterModel> userMountMonster, Handle<FarmCharacterController> moumon);
    void ResetMountMonster() { m_UserMountMonster = nullptr; }
    void SetWalkAroundParam(WalkAroundParameter param) { m_Param = std::move(param); }
    void UpdateNode(std::vector<Handle<Transform>> nodes) { m_Nodes = std::move(nodes); }

private:
    void ShowMonster(bool shown) const;

    PositionNodeGroup m_NodeGroup;
    std::vector<Handle<Transform>> m_Nodes;
    Ptr<UserMountMonsterModel> m_UserMountMonster;
    Handle<FarmCharacterController> m_Moumon;
    RoutineHandle m_WalkAroundRoutine;
    WalkAroundParameter m_Param;
};

/// The owned mount monsters that roam the home: each free-buddy group of the town holds at most one, the first id
/// of the server's free-walk motion the first group, and so on.
class HomeFreeMountMonsterController final : public Object {
public:
    /// Builds the character of an owned mount monster.
    using CreateMountMonsterFunc = Func<Ptr<IFuture<Handle<Character>>>(Ptr<UserMountMonsterModel>)>;

    /// Where a newly built monster waits, out of sight, until a set places it.
    static constexpr Vector3 PARKING_POSITION{1000, 0, 1000};

    /// One set per free-buddy group that has spots, in ascending group order, each with its spots by number.
    HomeFreeMountMonsterController(Ptr<HomeGeneralSettingData> settingData,
                                   const std::vector<Ptr<HomeNodeContainer::PositionNode>>& nodes,
                                   Ptr<BezierPath> bezierPath);

    /// Gives the i-th id's monster to the i-th set, keeping the monsters already built for ids still listed and
    /// destroying the others. The future completes once the new ones are built; the sets then have their walks.
    Ptr<IFuture<std::vector<Handle<Character>>>> Setup(const std::vector<std::string>& userMountMonsterIds);
    /// Builds the farm character of an owned mount monster and parks it.
    Ptr<IFuture<Handle<Character>>> CreateMountMonster(const Ptr<UserMountMonsterModel>& userMountMonster);
    /// Builds the monsters with `create` in place of the farm recipe.
    void SetCreateMountMonster(CreateMountMonsterFunc create) { m_Create = std::move(create); }
    /// The first set of that group; none without one.
    Ptr<HomeFreeMountMonsterSet> GetFreeMountMonsterSet(PositionNodeGroup group) const;
    const std::vector<Ptr<HomeFreeMountMonsterSet>>& Sets() const { return m_FreeMountMonsterSets; }
    void SetActiveMountMonster(bool active);
    /// Releases every set and destroys every monster they held.
    void Release();

private:
    struct MoumonTempInfoSet {
        std::optional<std::string> userMoumonId;
        Handle<FarmCharacterController> moumon;
    };

    Ptr<IFuture<Handle<Character>>> BuildFarmMountMonster(const Ptr<UserMountMonsterModel>& userMountMonster);
    void SetWalkParameters();

    Ptr<HomeGeneralSettingData> m_SettingData;
    Ptr<BezierPath> m_BezierPath;
    std::vector<Ptr<HomeFreeMountMonsterSet>> m_FreeMountMonsterSets;
    /// The builds of the last set-up still running.
    std::vector<Ptr<IFuture<Handle<Character>>>> m_Builds;
    CreateMountMonsterFunc m_Create;
};

} // namespace Velk

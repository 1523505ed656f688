/*
 * Ties owned mount monsters to groups of spots in the home and lets them roam there. The
 * constructor turns the position nodes into a sorted list of sets, and Setup then fills them by
 * index, reusing built monsters before it builds new ones. Setup starts no walk itself: it hands
 * out the walk parameters once the builds have ended, and SetActiveMountMonster then shows the
 * monsters and starts them. Each set holds its own routine handle, so anything that moves, hides
 * or drops its monster stops that routine first.
 */
#include "outgame/home/field/HomeFreeMountMonsterController.h"

#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "engine/core/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"
#include "outgame/farm/FarmCharacterController.h"
#include "outgame/home/field/HomeGeneralSettingData.h"

namespace Velk {

std::optional<std::string> HomeFreeMountMonsterSet::UserMountMonsterId() const {
    if (!m_UserMountMonster)
        return std::nullopt;
    return std::string(m_UserMountMonster->UserMountMonsterId);
}

void HomeFreeMountMonsterSet::ShowMonster(bool shown) const {
    if (m_Moumon)
        m_Moumon->GetSceneObject()->SetActive(shown);
}

void HomeFreeMountMonsterSet::StopRoutine() {
    if (m_WalkAroundRoutine.IsRunning())
        m_WalkAroundRoutine.Stop();
    m_WalkAroundRoutine = {};
}

// Stopping first keeps a repeated call from leaving two routines driving the same monster. The
// parameters are read here, so a later SetWalkAroundParam counts from the next start.
void HomeFreeMountMonsterSet::StartWalkAround() {
    StopRoutine();
    if (!m_Moumon)
        return;
    ShowMonster(true);
    // A set without spots passes a null base instead of reading the front of an empty vector.
    const Handle<Transform> base = m_Nodes.empty() ? nullptr : m_Nodes.front();
    m_WalkAroundRoutine = m_Moumon->StartRoutine(
        m_Moumon->RunBezierAndIdle(m_Param.BezierPath, base, false, 0, 0, Engine::Random::Value(), m_Param.WaitTimeMin,
                                   m_Param.WaitTimeMax, m_Param.MoveTimeMin, m_Param.MoveTimeMax, m_Param.WalkRate));
}

void HomeFreeMountMonsterSet::PlayIdle(int index) {
    StopRoutine();
    if (!m_Moumon)
        return;
    ShowMonster(true);
    m_Moumon->ClearRotate();
    // With two spots, 0 and 1 place the monster; -1, 2 or a null spot skip the placing, and it
    // idles where it is.
    if (index >= 0 && static_cast<size_t>(index) < m_Nodes.size() && m_Nodes[index]) {
        m_Moumon->SetPosition(m_Nodes[index]->Position());
        m_Moumon->LookDirection(m_Nodes[index]->Forward(), false, true);
    }
    m_Moumon->PlayIdle(true, false);
}

// Activating an already active set restarts its walk, since StartWalkAround stops the running
// routine itself.
void HomeFreeMountMonsterSet::SetActive(bool active) {
    if (!active)
        StopRoutine();
    ShowMonster(active);
    if (active)
        StartWalkAround();
}

// The hiding needs the handle, so the handle is cleared last. The scene object itself survives,
// which lets Setup pass it to another set and leaves its destruction to the controller.
void HomeFreeMountMonsterSet::Release() {
    StopRoutine();
    ShowMonster(false);
    m_Moumon = nullptr;
}

// Neither stops nor hides a monster held before; Setup releases every set first. The new monster
// starts walking only on a later SetActive or StartWalkAround.
void HomeFreeMountMonsterSet::SetMountMonster(Ptr<UserMountMonsterModel> userMountMonster,
                                              Handle<FarmCharacterController> moumon) {
    m_UserMountMonster = std::move(userMountMonster);
    m_Moumon = std::move(moumon);
}

HomeFreeMountMonsterController::HomeFreeMountMonsterController(
    Ptr<HomeGeneralSettingData> settingData, const std::vector<Ptr<HomeNodeContainer::PositionNode>>& nodes,
    Ptr<BezierPath> bezierPath)
    : m_SettingData(std::move(settingData)), m_BezierPath(std::move(bezierPath)) {
    // Grouped in order of first appearance, then sorted by group; the spots of a group by number, ties as listed.
    std::vector<std::pair<PositionNodeGroup, std::vector<Ptr<HomeNodeContainer::PositionNode>>>> groups;
    for (const Ptr<HomeNodeContainer::PositionNode>& node : nodes) {
        if (!node)
            continue;
        auto found = std::ranges::find(groups, node->Group(), &decltype(groups)::value_type::first);
        if (found == groups.end()) {
            groups.push_back({node->Group(), {}});
            // The push may reallocate the vector and invalidate the iterator, so it is pointed at
            // the new last element.
            found = groups.end() - 1;
        }
        found->second.push_back(node);
    }
    std::ranges::stable_sort(groups, {}, [](const auto& group) { return static_cast<int32_t>(group.first); });
    for (auto& [group, spots] : groups) {
        // The numbers only order the spots and are then dropped: spots numbered 5 and 2 become
        // indices 1 and 0, so PlayIdle(0) uses number 2, which is also the base of the walk.
        std::ranges::stable_sort(spots, {}, &HomeNodeContainer::PositionNode::No);
        std::vector<Handle<Transform>> transforms;
        for (const Ptr<HomeNodeContainer::PositionNode>& spot : spots)
            transforms.push_back(spot->Node);
        m_FreeMountMonsterSets.push_back(Make<HomeFreeMountMonsterSet>(group, std::move(transforms)));
    }
}

Ptr<HomeFreeMountMonsterSet> HomeFreeMountMonsterController::GetFreeMountMonsterSet(PositionNodeGroup group) const {
    const auto found = std::ranges::find(m_FreeMountMonsterSets, group, &HomeFreeMountMonsterSet::NodeGroup);
    return found != m_FreeMountMonsterSets.end() ? *found : nullptr;
}

Ptr<IFuture<std::vector<Handle<Character>>>> HomeFreeMountMonsterController::Setup(
    const std::vector<std::string>& userMountMonsterIds) {
    // Every set is emptied before any is filled, because a monster may change sets. Going from ids
    // a, b to b, c, the first set takes over b's monster, c is built for the second, and a's is
    // destroyed.
    std::vector<MoumonTempInfoSet> reusable;
    for (const Ptr<HomeFreeMountMonsterSet>& set : m_FreeMountMonsterSets) {
        if (set->Moumon()) {
            // The id has to be read before ResetMountMonster drops the record it comes from.
            reusable.push_back({set->UserMountMonsterId(), set->Moumon()});
            set->Release();
        }
        set->ResetMountMonster();
    }

    std::vector<Ptr<IFuture<Handle<Character>>>> builds;
    for (size_t i = 0; i < userMountMonsterIds.size(); ++i) {
        const std::string& id = userMountMonsterIds[i];
        const Ptr<UserMountMonsterModel> owned = Database::I().UserMountMonsters().FindByKey(id);
        // A skipped id still uses up its index: if the first id is not owned, the first set stays
        // empty and the second id still goes to the second set. Ids beyond the last set are
        // ignored.
        if (!owned || i >= m_FreeMountMonsterSets.size())
            continue;
        const Ptr<HomeFreeMountMonsterSet>& set = m_FreeMountMonsterSets[i];
        const auto kept = std::ranges::find(reusable, std::optional<std::string>(id), &MoumonTempInfoSet::userMoumonId);
        if (kept != reusable.end()) {
            set->SetMountMonster(owned, kept->moumon);
            // Erasing the entry means a monster goes to one set at most; an id listed twice gets a
            // second build. What remains in the list afterwards is destroyed below.
            reusable.erase(kept);
            continue;
        }
        const Ptr<IFuture<Handle<Character>>> build = CreateMountMonster(owned);
        // The set and the record are captured by value, so both outlive this call. The record is
        // assigned only on success, so a failed build leaves the set with neither record nor
        // monster.
        build->ObserveSuccess(Action<Handle<Character>>(this, [set, owned](const Handle<Character>& built) {
            set->SetMountMonster(owned, built ? built->GetComponent<FarmCharacterController>() : nullptr);
        }));
        builds.push_back(build);
    }
    for (const MoumonTempInfoSet& unused : reusable) {
        if (unused.moumon)
            Destroy(unused.moumon->GetSceneObject());
    }

    // Combine has to read the builds before the move below takes them out of the local vector.
    const Ptr<Future<std::vector<Handle<Character>>>> all = Future<>::Combine(builds);
    // A build goes on only while someone holds it: the controller does until they have all ended.
    m_Builds = std::move(builds);
    // The walks follow the end of the builds, not their success: a failed one leaves only its own set empty.
    all->ObserveComplete(Action<>(this, [this] {
        m_Builds.clear();
        SetWalkParameters();
    }));
    return all;
}

void HomeFreeMountMonsterController::SetWalkParameters() {
    // Stands in when the controller was given no setting data, so the walks then use the default
    // values of the asset class.
    const HomeGeneralSettingData defaults;
    const HomeGeneralSettingData& setting = m_SettingData ? *m_SettingData : defaults;
    for (const Ptr<HomeFreeMountMonsterSet>& set : m_FreeMountMonsterSets) {
        if (set->Moumon())
            set->SetWalkAroundParam({.WaitTimeMin = setting.FreeBuddyWaitTimeMin(),
                                     .WaitTimeMax = setting.FreeBuddyWaitTimeMax(),
                                     .MoveTimeMin = setting.FreeBuddyMoveTimeMin(),
                                     .MoveTimeMax = setting.FreeBuddyMoveTimeMax(),
                                     .WalkRate = setting.FreeBuddyWalkRate(),
                                     .BezierPath = m_BezierPath});
    }
}

Ptr<IFuture<Handle<Character>>> HomeFreeMountMonsterController::CreateMountMonster(
    const Ptr<UserMountMonsterModel>& userMountMonster) {
    const Ptr<IFuture<Handle<Character>>> build =
        m_Create ? m_Create(userMountMonster) : BuildFarmMountMonster(userMountMonster);
    // Parking is attached here so that it covers both the replacement function and the farm
    // recipe.
    build->ObserveSuccess(Action<Handle<Character>>(this, [](const Handle<Character>& built) {
        if (built)
            built->GetTransform()->SetPositionAndRotation(PARKING_POSITION, Quaternion::Identity());
    }));
    return build;
}

Ptr<IFuture<Handle<Character>>> HomeFreeMountMonsterController::BuildFarmMountMonster(
    const Ptr<UserMountMonsterModel>& userMountMonster) {
    // The record is dereferenced and must not be null; Setup passes only ids found in the
    // database.
    const Ptr<CharacterBuilder> builder = CharacterBuilder::FarmMountMonster(MountMonsterBuildParam(*userMountMonster));
    // A missing recipe or map comes back as a failed future, not a null one, so callers can attach
    // observers without a check.
    if (!builder || !MapManager::IsValid())
        return Future<Handle<Character>>::FromError(
            NotImplementedException("The farm's mount monsters are not built yet"));
    return builder->Build(MapManager::I());
}

void HomeFreeMountMonsterController::SetActiveMountMonster(bool active) {
    for (const Ptr<HomeFreeMountMonsterSet>& set : m_FreeMountMonsterSets)
        set->SetActive(active);
}

void HomeFreeMountMonsterController::Release() {
    for (const Ptr<HomeFreeMountMonsterSet>& set : m_FreeMountMonsterSets) {
        // The handle is copied because the set's Release clears the member that Moumon refers to,
        // and the object is still needed for Destroy.
        const Handle<FarmCharacterController> moumon = set->Moumon();
        set->Release();
        if (moumon)
            Destroy(moumon->GetSceneObject());
    }
}

} // namespace Velk

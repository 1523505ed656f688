/*
 * Builds the areas where monsters and characters act out the home's motions, and holds the helpers
 * that areas share. CreateArea resolves the ids of a motion record to what the player owns and
 * adds an area only when each unit it needs is found. SetupFuture then runs an area's own Setup
 * and completes the future that is waited for. Routines that hold members in place run on the
 * MapManager, so they have to be started and stopped through the helpers here.
 */
#include "outgame/farm/FarmMotionArea.h"

#include "app/utility/diagnostics/VelkLog.h"
#include "data/characters/UserCharacterModel.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "engine/core/format/Format.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"
#include "outgame/farm/FarmAnimationEvents.h"
#include "outgame/farm/FarmCharacterController.h"
#include "outgame/farm/FarmMountMonsterParam.h"
#include "outgame/farm/field/areas/FarmMotionAreas.h"
#include "outgame/home/field/HomeGeneralSettingData.h"

#include <algorithm>

namespace Velk {

namespace {

// Roots are compared by their whole name, while the groups are path prefixes and need their
// closing slash.
constexpr const char* PLACEMENT_ROOTS[] = {"PopPosition", "Set_Position"};
constexpr const char* PLACEMENT_GROUPS[] = {"LifePosition/", "Set_Life/", "Set_Sick/", "Set_Formation/"};

/// The owned monster of an id as a farm monster; none, logged, when the player does not own it.
Ptr<FarmUserMountMonsterParam> MonsterOf(const std::string& id) {
    const Ptr<UserMountMonsterModel> monster = FarmMotionArea::FindUserMountMonster(id);
    if (!monster) {
        VELK_LOG_WARNING(VelkLog::UI(), "A home motion names a mount monster the player does not own: {0}", id);
        return nullptr;
    }
    return Make<FarmUserMountMonsterParam>(monster);
}

Ptr<UserCharacterModel> CharacterOf(const std::string& id) {
    const Ptr<UserCharacterModel> character = FarmMotionArea::FindUserCharacter(id);
    if (!character)
        VELK_LOG_WARNING(VelkLog::UI(), "A home motion names a character the player does not own: {0}", id);
    return character;
}

// The values are filled in by position, so their order must match the fields of
// WalkAroundParameter. Without settings the parameter keeps its defaults.
FarmRideArea::WalkAroundParameter WalkParameterOf(const Ptr<HomeGeneralSettingData>& setting) {
    if (!setting)
        return {};
    return {setting->FreeBuddyWaitTimeMin(), setting->FreeBuddyWaitTimeMax(), setting->FreeBuddyMoveTimeMin(),
            setting->FreeBuddyMoveTimeMax(), setting->FreeBuddyWalkRate(),    setting->FreeBuddyInitialWaitTimeMax()};
}

/// The area of one record, or none when a unit it names is not owned.
Ptr<FarmMotionArea> BuildArea(const FarmMotionModel& motion, const std::vector<Handle<Transform>>& nodes,
                              const Ptr<HomeGeneralSettingData>& setting) {
    // A record must name at least as many ids as its type reads below, since at raises an
    // exception for an index beyond the list.
    const auto& monsters = motion.UserMountMonsterIds;
    const auto& characters = motion.UserCharacterIds;
    // Only the first node is used. Without one the record is given up before its ids are looked
    // up, so no warning about missing units is logged.
    const Handle<Transform> node = nodes.empty() ? nullptr : nodes.front();
    if (!node)
        return nullptr;
    switch (motion.Type) {
    case FarmMotionType::BallToss: {
        // Both monsters are looked up before the test, so that each missing one gets its own
        // warning.
        const auto first = MonsterOf(monsters.at(0));
        const auto second = MonsterOf(monsters.at(1));
        return first && second ? Make<FarmBallTossArea>(first, second, node) : nullptr;
    }
    case FarmMotionType::Frisbee: {
        const auto thrower = CharacterOf(characters.at(0));
        const auto catcher = MonsterOf(monsters.at(0));
        return thrower && catcher ? Make<FarmFrisbeeArea>(thrower, catcher, node) : nullptr;
    }
    case FarmMotionType::Grooming: {
        const auto monster = MonsterOf(monsters.at(0));
        return monster ? Make<FarmGroomingArea>(monster, node) : nullptr;
    }
    case FarmMotionType::Playing: {
        const auto first = MonsterOf(monsters.at(0));
        const auto second = MonsterOf(monsters.at(1));
        return first && second ? Make<FarmPlayingArea>(first, second, node) : nullptr;
    }
    case FarmMotionType::Talking: {
        std::vector<Ptr<FarmUserMountMonsterParam>> talkingMonsters;
        std::vector<Ptr<UserCharacterModel>> talkingCharacters;
        // The first id that is not owned gives up the whole talk instead of leaving a gap in it.
        for (const std::string& id : monsters)
            if (const auto monster = MonsterOf(id))
                talkingMonsters.push_back(monster);
            else
                return nullptr;
        for (const std::string& id : characters)
            if (const auto character = CharacterOf(id))
                talkingCharacters.push_back(character);
            else
                return nullptr;
        return Make<FarmTalkingArea>(talkingMonsters, talkingCharacters, node);
    }
    case FarmMotionType::Ride: {
        const auto rider = CharacterOf(characters.at(0));
        // The ride takes the owned monster itself and not a FarmUserMountMonsterParam, so it
        // cannot go through MonsterOf and logs its own warning.
        const auto mount = FarmMotionArea::FindUserMountMonster(monsters.at(0));
        if (!mount)
            VELK_LOG_WARNING(VelkLog::UI(), "A ride names a mount monster the player does not own: {0}",
                             monsters.at(0));
        return rider && mount ? Make<FarmRideArea>(rider, mount, node, WalkParameterOf(setting)) : nullptr;
    }
    case FarmMotionType::Idle:
        // A character takes precedence: when the record names both kinds, the monster ids are
        // ignored.
        if (!characters.empty()) {
            const auto character = CharacterOf(characters.at(0));
            return character ? Make<FarmIdleArea>(character, node) : nullptr;
        }
        if (!monsters.empty()) {
            const auto monster = MonsterOf(monsters.at(0));
            return monster ? Make<FarmIdleArea>(monster, node) : nullptr;
        }
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace

FarmMotionArea::FarmMotionArea() : m_ExclusiveEventLock(Make<FarmAnimationExclusiveEventLock>()) {}

void FarmMotionArea::CreateArea(const Ptr<FarmMotionModel>& motion, std::vector<Ptr<FarmMotionArea>>& areas,
                                const std::vector<Handle<Transform>>& nodes,
                                const Ptr<HomeGeneralSettingData>& setting) {
    if (!motion)
        return;
    const Ptr<FarmMotionArea> area = BuildArea(*motion, nodes, setting);
    if (!area)
        return;
    // Set before the area joins the list, so whoever reads the list finds the position type in
    // place.
    area->SetPositionType(motion->Position);
    areas.push_back(area);
}

Ptr<UserCharacterModel> FarmMotionArea::FindUserCharacter(const std::string& userCharacterId) {
    return Database::I().UserCharacters().FindByKey(userCharacterId);
}

Ptr<UserMountMonsterModel> FarmMotionArea::FindUserMountMonster(const std::string& userMountMonsterId) {
    return Database::I().UserMountMonsters().FindByKey(userMountMonsterId);
}

// The first match wins, in the order of loaded scenes, their roots and then the groups. For the
// name "A" a matching root is asked for "LifePosition/A" first and for "Set_Formation/A" last.
Handle<Transform> FarmMotionArea::FindNodeFromScene(const std::string& name) {
    for (const Handle<Scene>& scene : Scene::Loaded()) {
        for (const Handle<SceneObject>& root : scene->Roots()) {
            if (!std::ranges::any_of(PLACEMENT_ROOTS, [&](const char* rootName) { return root->Name() == rootName; }))
                continue;
            for (const char* group : PLACEMENT_GROUPS)
                if (const Handle<Transform> node = root->GetTransform()->Find(std::string(group) + name))
                    return node;
        }
    }
    return nullptr;
}

std::string FarmMotionArea::MountTypeCombinationString(MountType type1, MountType type2) {
    const int first = static_cast<int>(type1);
    const int second = static_cast<int>(type2);
    // The smaller number goes first, so the order of the arguments does not matter: types 3 and 1
    // give "01_03", and so do 1 and 3.
    return Format("{0:D2}_{1:D2}", std::min(first, second), std::max(first, second));
}

Routine FarmMotionArea::SetupFuture(Ptr<Future<>> future) {
    // The home waits for every area: a set-up that raises still completes.
    try {
        co_await Setup();
    } catch (const std::exception& error) {
        VELK_LOG_ERROR(VelkLog::UI(), "A home motion could not be set up: {0}", error.what());
    }
    // Reached on both paths. The future reports success even after a failed set-up, so the log is
    // the only trace of the failure.
    future->Success();
}

void FarmMotionArea::SyncTransform(const Placement& placement) {
    const Handle<Transform>& node = placement.node;
    const Handle<Transform> first = placement.first ? placement.first->GetTransform() : nullptr;
    // The node and the first member are required; the second member and the object are optional
    // and are skipped on their own below.
    if (!node || !first)
        return;
    const Vector3 at = node->Position();
    const Quaternion rotation = node->Rotation();
    // Without isSyncY the first member keeps its own height, and the others take that height too.
    // With the node at (2, 5, 7) and the first member at height 1, all are placed at (2, 1, 7).
    const Vector3 position{at.x, placement.isSyncY ? at.y : first->Position().y, at.z};
    first->SetPositionAndRotation(position, rotation);
    // The extra rotation is multiplied on the right, so it is a turn relative to the node and
    // follows when the node turns.
    if (const Handle<Transform> second = placement.second ? placement.second->GetTransform() : nullptr)
        second->SetPositionAndRotation(position, rotation * placement.secondRot);
    if (const Handle<Transform> obj = placement.obj ? placement.obj->GetTransform() : nullptr)
        obj->SetPositionAndRotation(position, rotation * placement.objRot);
    // Called once after the last move, so that one synchronisation covers all that was moved.
    Physics::SyncTransforms();
}

// Takes the placement by value, because the routine lives on over many frames after the caller's
// argument is gone.
Routine FarmMotionArea::FixPosition(Placement placement) {
    // The flag must be set before the routine starts, or it ends without placing anything.
    // Clearing it ends the loop at the next check, after which the members are free to move.
    while (m_IsFixPosition) {
        SyncTransform(placement);
        co_await NextFrame();
    }
}

RoutineHandle FarmMotionArea::StartFixPosition(const Placement& placement) {
    // Without a MapManager nothing is started and the empty handle says so.
    return MapManager::IsValid() ? MapManager::I()->StartRoutine(FixPosition(placement)) : RoutineHandle();
}

void FarmMotionArea::StopOnMapManager(RoutineHandle& routine) {
    // A routine has to be stopped on the object that runs it, the same MapManager that
    // StartFixPosition used.
    if (routine.IsRunning() && MapManager::IsValid())
        MapManager::I()->StopRoutine(routine);
    // Cleared in either case, so the caller's handle does not keep naming a routine that is over.
    routine = nullptr;
}

// Does nothing for a member that has no controller yet, so it must be called after the controller
// exists. The area is handed over as a weak reference, which does not keep it alive; with handle
// false an empty one replaces whatever handler was set.
void FarmMotionArea::HandlePlaysOf(const Ptr<FarmMotionCharacter>& member, bool handle) {
    if (member && member->Controller())
        member->Controller()->SetAnimationPlayHandler(handle ? Weak<IAnimationPlayHandler>(this)
                                                             : Weak<IAnimationPlayHandler>());
}

} // namespace Velk

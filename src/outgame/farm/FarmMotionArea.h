#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/farm/FarmEnums.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "framework/futures/Future.h"
#include "presentation/animation/ExternalController.h"

namespace Velk {

class FarmAnimationExclusiveEventLock;
class FarmCharacterController;
class FarmMotionObjectBase;
class HomeGeneralSettingData;

/// A spot of the home or the farm where owned characters and mount monsters play out a life motion together. Its
/// owner sets it up, starts it once every area is set up, activates and deactivates it with the home's scenes and
/// releases it; all members of an area share one lock for their random events.
class FarmMotionArea : public Object, public IAnimationPlayHandler {
public:
    /// Creates the area of the motion's kind at its nodes (one node, or the ride path's list) and appends it to
    /// `areas`; nothing for a kind without area, without nodes, or naming a unit the player does not own. Throws when
    /// the record names fewer units than its kind plays.
    static void CreateArea(const Ptr<FarmMotionModel>& motion, std::vector<Ptr<FarmMotionArea>>& areas,
                           const std::vector<Handle<Transform>>& nodes, const Ptr<HomeGeneralSettingData>& setting);
    static Ptr<UserCharacterModel> FindUserCharacter(const std::string& userCharacterId);
    static Ptr<UserMountMonsterModel> FindUserMountMonster(const std::string& userMountMonsterId);
    /// A placement node "LifePosition/", "Set_Life/", "Set_Sick/" or "Set_Formation/" + name under a root
    /// "PopPosition" or "Set_Position" of the loaded scenes; none without one.
    static Handle<Transform> FindNodeFromScene(const std::string& name);
    /// The two mount types' numbers, smaller first, as two digits each: "01_03".
    static std::string MountTypeCombinationString(MountType type1, MountType type2);
    /// The second member of a pair faces the first.
    static Quaternion SecondCharacterRotation() { return Quaternion::Euler(0, 180, 0); }

    /// Builds the area's members; `future` completes once they are built, whether or not they could be.
    Routine SetupFuture(Ptr<Future<>> future);
    virtual void StartRoutine() = 0;
    virtual void Activate() { m_IsFixPosition = true; }
    virtual void Deactivate() { m_IsFixPosition = false; }
    virtual void Release() = 0;
    /// The area's own mount monsters: each owned monster's id with its farm character, in the area's order.
    virtual std::vector<std::pair<std::string, Handle<FarmCharacterController>>> GetMonsterCharacter() const {
        return {};
    }
    HomeMotionPosition PositionType() const { return m_PositionType; }
    void SetPositionType(HomeMotionPosition position) { m_PositionType = position; }
    bool IsFixPosition() const { return m_IsFixPosition; }

    void OnPlayStartDefault() override {}
    void OnPlayStart() override {}
    void OnPlayCancel() override {}
    void OnPlayComplete() override {}
    void OnLoop() override {}
    void OnAnimationForward(float /*deltaTime*/) override {}

protected:
    FarmMotionArea();

    /// Where the members of an area stand: all on the node's point, the second turned by `secondRot` and the prop by
    /// `objRot` from the node's rotation; the first keeps its own height unless `isSyncY`.
    struct Placement {
        Handle<Transform> node;
        Ptr<FarmMotionObjectBase> first;
        Ptr<FarmMotionObjectBase> second;
        Quaternion secondRot;
        Ptr<FarmMotionObjectBase> obj;
        Quaternion objRot;
        bool isSyncY = false;
    };
    static void SyncTransform(const Placement& placement);
    /// Applies the placement every frame while the area is active; ends the first time it finds it inactive.
    Routine FixPosition(Placement placement);
    /// Starts FixPosition on the map manager.
    RoutineHandle StartFixPosition(const Placement& placement);
    static void StopOnMapManager(RoutineHandle& routine);
    virtual Routine Setup() = 0;
    /// Makes the area the play handler of the member's controller, or gives the controller its own back.
    void HandlePlaysOf(const Ptr<class FarmMotionCharacter>& member, bool handle);

    Ptr<FarmAnimationExclusiveEventLock> m_ExclusiveEventLock;
    HomeMotionPosition m_PositionType{};
    bool m_IsFixPosition = true;
};

} // namespace Velk

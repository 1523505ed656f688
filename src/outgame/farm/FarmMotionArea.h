#pragma once

#include "data/RecordsFwd.h"
#include "data/farm/FarmEnums.h"
#include "engine/scene/Transform.h"
#include "framework/futures/Future.h"
#include "outgame/farm/FarmCharacterController.h"

namespace Velk {

class HomeGeneralSettingData;

/// A spot of the home or the farm where owned characters and mount monsters play out a life motion together.
class FarmMotionArea : public Object {
public:
    /// Creates the area of the motion's kind at its node and appends it to `areas`; nothing without the node.
    static void CreateArea(const Ptr<FarmMotionModel>& /*motion*/, std::vector<Ptr<FarmMotionArea>>& /*areas*/,
                           const std::vector<Handle<Transform>>& /*nodes*/,
                           const Ptr<HomeGeneralSettingData>& /*setting*/) {
        VELK_PENDING("FarmMotionArea::CreateArea");
    }

    /// Builds the area's characters; `future` completes once they are built.
    virtual Routine SetupFuture(Ptr<Future<>> future) {
        VELK_PENDING("FarmMotionArea::SetupFuture");
        future->Fail(NotImplementedException("The farm's characters are not built yet"));
        return {};
    }
    virtual void StartRoutine() { VELK_PENDING("FarmMotionArea::StartRoutine"); }
    virtual void Activate() { VELK_PENDING("FarmMotionArea::Activate"); }
    virtual void Deactivate() { VELK_PENDING("FarmMotionArea::Deactivate"); }
    virtual void Release() { VELK_PENDING("FarmMotionArea::Release"); }
    /// The area's mount monsters: each owned monster's id with its farm character, in the area's order.
    virtual std::vector<std::pair<std::string, Handle<FarmCharacterController>>> GetMonsterCharacter() const {
        VELK_PENDING("FarmMotionArea::GetMonsterCharacter");
        return {};
    }
    HomeMotionPosition PositionType() const { return m_PositionType; }

protected:
    HomeMotionPosition m_PositionType{};
};

/// An owned character or mount monster idling at its spot; it greets the player who walks up.
class FarmIdleArea : public FarmMotionArea {
public:
    explicit FarmIdleArea(Handle<Transform> node, bool isHuman) : m_Node(std::move(node)), m_IsHuman(isHuman) {}

    const Handle<Transform>& Node() const { return m_Node; }
    bool IsHuman() const { return m_IsHuman; }
    virtual void PlayLevelUpMotion() { VELK_PENDING("FarmIdleArea::PlayLevelUpMotion"); }

private:
    Handle<Transform> m_Node;
    bool m_IsHuman;
};

} // namespace Velk

#pragma once

namespace Velk {

class QuestManager;
struct FreeWalkQuestStageModel;

/// A free-walk quest's boost: its start, its time and its HUD.
class FreeWalkBoostController final : public Object {
public:
    /// A boost can start or still runs in the running quest.
    static bool CanCreate(const QuestManager& /*quest*/) {
        VELK_PENDING("FreeWalkBoostController::CanCreate");
        return false;
    }

    void Start() { VELK_PENDING("FreeWalkBoostController::Start"); }
    void ReleaseUI() { VELK_PENDING("FreeWalkBoostController::ReleaseUI"); }
    void Release() { VELK_PENDING("FreeWalkBoostController::Release"); }
    /// The stage's boost is no longer ready to start, and ends when this one does.
    void OnNextFloor(const Ptr<FreeWalkQuestStageModel>& /*stage*/) {
        VELK_PENDING("FreeWalkBoostController::OnNextFloor");
    }
};

} // namespace Velk

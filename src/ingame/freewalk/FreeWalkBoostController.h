#pragma once

#include "engine/core/time/DateTime.h"

namespace Velk {

class QuestManager;
class UIFreeWalkBoost;
class UIInstance;
struct FreeWalkQuestStageModel;

/// A free-walk quest's boost: the server applies its effects for some minutes; the client starts its clock on the
/// first map, shows a count-down while it runs and keeps the same end across the quest's maps.
class FreeWalkBoostController final : public Object {
public:
    explicit FreeWalkBoostController(Ptr<FreeWalkQuestStageModel> stage);

    /// False without a record or with a boost time below a minute; true when the boost is bought and not started,
    /// or while the server clock has not passed its end.
    static bool IsBoostStartReady(const Ptr<FreeWalkQuestStageModel>& stage);
    /// A controller belongs to the running quest: its free-walk record has a boost to start or still running.
    static bool CanCreate(const QuestManager& quest);

    /// In minutes.
    int32_t BoostTime() const;
    /// The count-down is shown.
    bool IsEnableBoost() const { return static_cast<bool>(UIInstance); }
    DateTime EndBoostTime() const { return m_EndBoostTime; }

    /// When each map's battle part starts: opens the count-down while the boost can still run.
    void Start();
    /// From the count-down once it is set up: starts the boost's clock on the server the first time, and calls back
    /// with its end known. A failed request calls nothing, so the count-down shows the whole time without counting.
    void StartCount(Action<> onComplete);
    /// Closes the count-down: at its end, when a map ends, when the quest completes and when it stops.
    void ReleaseUI();
    void Release() { ReleaseUI(); }
    /// The next floor continues the same count-down: the boost is started and ends when this one does.
    void OnNextFloor(const Ptr<FreeWalkQuestStageModel>& stage);

    /// The count-down and its layout, set and cleared by the in-game scene.
    Handle<Velk::UIFreeWalkBoost> UIFreeWalkBoost;
    Ptr<Velk::UIInstance> UIInstance;

private:
    Ptr<FreeWalkQuestStageModel> m_FreeWalkQuestStageModel;
    DateTime m_EndBoostTime;
};

} // namespace Velk

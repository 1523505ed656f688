#pragma once

#include "data/enemies/EnemyEnums.h"
#include "engine/scene/Component.h"

namespace Velk {

class ISituationCondition;
class SimpleAnimationController;
struct EnemyUnitModel;

/// Announces, one after another, the enemies of a notable size met in play, each with the banner of its size. It
/// shows only while the ranked-encounter situation is on, and waits while a first encounter, a boss encounter or the
/// observation of an unidentified monster has the screen.
class UIRankedEnemyEncount : public Component {
public:
    static constexpr const char* ASSETPATH = "New/InGameMain/UIRankedEnemyEncountDirection";
    static constexpr const char* START = "start";
    static constexpr const char* HIDE = "hide";

    /// Follows the situations, and sets every banner to the start of its hiding.
    void Setup();
    /// Announces the enemy after those already waiting.
    void Queueing(Ptr<EnemyUnitModel> enemy);
    void Dispose();
    /// The banner of the size; the medium one for a size without its own.
    Handle<SimpleAnimationController> GetUiAnimationController(EnemySize size) const;
    std::size_t QueuedCount() const { return m_Queue.size(); }

private:
    VELK_REFLECT(UIRankedEnemyEncount);
    void WhenDestroyed() override { Dispose(); }
    void OnUpdateCondition(const ISituationCondition& condition);
    void Execute();
    void Show(const Ptr<EnemyUnitModel>& enemy);
    void OnBannerEnd();
    static void SetRankedSituation(bool active);

    Handle<SimpleAnimationController> m_MediumEncountUI;
    Handle<SimpleAnimationController> m_LargeEncountUI;
    Handle<SimpleAnimationController> m_ExtraLargeEncountUI;
    Handle<SimpleAnimationController> m_GiantEncountUI;
    bool m_HasCondition = false;
    bool m_IsSubscribed = false;
    bool m_IsShowing = false;
    std::deque<Ptr<EnemyUnitModel>> m_Queue;
};

} // namespace Velk

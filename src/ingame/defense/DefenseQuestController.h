#pragma once

#include "data/RecordsFwd.h"
#include "data/record/WireTypes.h"

namespace Velk {

/// Runs a defence quest's waves and counts what the enemies broke.
class DefenseQuestController final : public Object {
public:
    DefenseQuestController(WireArray<Ptr<QuestEnemyWaveModel>> waves, int32_t failBrokenCount)
        : m_Waves(std::move(waves)), m_FailBrokenCount(failBrokenCount) {
        VELK_PENDING("DefenseQuestController");
    }

    void Start() { VELK_PENDING("DefenseQuestController::Start"); }
    void Pause() { VELK_PENDING("DefenseQuestController::Pause"); }
    void Resume() { VELK_PENDING("DefenseQuestController::Resume"); }
    void Release() { VELK_PENDING("DefenseQuestController::Release"); }

private:
    WireArray<Ptr<QuestEnemyWaveModel>> m_Waves;
    [[maybe_unused]] int32_t m_FailBrokenCount = 0;
};

} // namespace Velk

#pragma once

#include "data/RecordsFwd.h"
#include "data/record/WireTypes.h"

namespace Velk {

/// A free-walk field's bonus challenges.
class FreeWalkChallengeController final : public Object {
public:
    FreeWalkChallengeController(Ptr<FieldBonusChallengeContainerModel> container,
                                WireArray<Ptr<FieldBonusChallengeAreaModel>> areas)
        : m_Container(std::move(container)), m_Areas(std::move(areas)) {
        VELK_PENDING("FreeWalkChallengeController");
    }

    void Start() { VELK_PENDING("FreeWalkChallengeController::Start"); }
    void Pause() { VELK_PENDING("FreeWalkChallengeController::Pause"); }
    void Resume() { VELK_PENDING("FreeWalkChallengeController::Resume"); }
    void Release() { VELK_PENDING("FreeWalkChallengeController::Release"); }

private:
    Ptr<FieldBonusChallengeContainerModel> m_Container;
    WireArray<Ptr<FieldBonusChallengeAreaModel>> m_Areas;
};

} // namespace Velk

#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// The field bonus challenge's heads-up display: name, difficulty, count and time left, and its closing banner.
class UIFreeWalkChallenge : public Component {
public:
    void ShowUI() { VELK_PENDING("UIFreeWalkChallenge::ShowUI"); }
    bool IsShowUI() const {
        VELK_PENDING("UIFreeWalkChallenge::IsShowUI");
        return true;
    }
    void UpdateRemainingTime() { VELK_PENDING("UIFreeWalkChallenge::UpdateRemainingTime"); }
    void UpdateEnemyCount() { VELK_PENDING("UIFreeWalkChallenge::UpdateEnemyCount"); }
    /// Plays the success or failure sound and banner, then calls the controller's `OnSuccess` or `OnFailed`.
    void ShowFinishUI(bool /*isSuccess*/) { VELK_PENDING("UIFreeWalkChallenge::ShowFinishUI"); }
};

} // namespace Velk

#pragma once

namespace Velk {

class TutorialController : public Object {
public:
    bool IsUITutorialRunning() const {
        VELK_PENDING("TutorialController::IsUITutorialRunning");
        return false;
    }
};

} // namespace Velk

#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class UILoadingTips : public Component {
public:
    void Show(Action<> onComplete) {
        VELK_PENDING("UILoadingTips::Show");
        onComplete();
    }
    void Hide(Action<> onComplete) {
        VELK_PENDING("UILoadingTips::Hide");
        onComplete();
    }
    bool IsShowing() const {
        VELK_PENDING("UILoadingTips::IsShowing");
        return false;
    }
};

} // namespace Velk

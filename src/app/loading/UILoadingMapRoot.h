#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class UILoadingMapRoot : public Component {
public:
    void Show(Action<> onComplete) {
        VELK_PENDING("UILoadingMapRoot::Show");
        onComplete();
    }
    void Hide(Action<> onComplete) {
        VELK_PENDING("UILoadingMapRoot::Hide");
        onComplete();
    }
    bool IsShowing() const {
        VELK_PENDING("UILoadingMapRoot::IsShowing");
        return false;
    }
};

} // namespace Velk

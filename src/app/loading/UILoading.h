#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class UILoading : public Component {
public:
    void ShowLoadingIcon() { VELK_PENDING("UILoading::ShowLoadingIcon"); }
    void HideLoadingIcon() { VELK_PENDING("UILoading::HideLoadingIcon"); }
    void ShowLoadingText() { VELK_PENDING("UILoading::ShowLoadingText"); }
    void HideLoadingText() { VELK_PENDING("UILoading::HideLoadingText"); }
    void ShowLoadingProgress() { VELK_PENDING("UILoading::ShowLoadingProgress"); }
    void HideLoadingProgress() { VELK_PENDING("UILoading::HideLoadingProgress"); }
    void SetProgress(int64_t /*current*/, int64_t /*total*/) { VELK_PENDING("UILoading::SetProgress"); }
};

} // namespace Velk

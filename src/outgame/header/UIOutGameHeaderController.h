#pragma once

#include "framework/binding/model/ViewModel.h"
#include "framework/scene/GameSceneManagerComponent.h"

namespace Velk {

/// A screen that shows the header of the menus.
class IHasOutGameHeader {
public:
    virtual ~IHasOutGameHeader() = default;
};

class UIOutGameHeaderController final : public SceneManagement::GameSceneManagerComponent {
public:
    Ptr<DataBinding::ViewModel> GetViewModel() const {
        VELK_PENDING("UIOutGameHeaderController::GetViewModel");
        return nullptr;
    }
    void PushFrame() { VELK_PENDING("UIOutGameHeaderController::PushFrame"); }
    void PopFrame() { VELK_PENDING("UIOutGameHeaderController::PopFrame"); }
    void UpdateHeader(const Ptr<SceneManagement::GameScene>&) {
        VELK_PENDING("UIOutGameHeaderController::UpdateHeader");
    }
};

} // namespace Velk

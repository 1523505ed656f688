#pragma once

#include "app/binding/VelkViewModel.h"
#include "engine/render/Camera.h"

namespace Velk {

class BreedingViewController;
class SimpleCharacterCreatorViewModel;

/// What the breeding stage binds: the two parents' creators, left and right, and the camera of the screen's UI.
class BreedingBgViewModel final : public VelkViewModel {
public:
    /// Follows the view controller's two stage characters.
    void Setup(const Ptr<BreedingViewController>& viewController);
    void SetUICamera(Handle<Camera> camera) { m_UICamera.Set(std::move(camera)); }

    Ptr<SimpleCharacterCreatorViewModel> LeftMonster() const;
    Ptr<SimpleCharacterCreatorViewModel> RightMonster() const;
    Handle<Camera> UICamera() const { return m_UICamera.Get(); }

private:
    VELK_REFLECT(BreedingBgViewModel);

    DisposableProperty<Ptr<VelkViewModel>> m_LeftMonster{this, "LeftMonster"};
    DisposableProperty<Ptr<VelkViewModel>> m_RightMonster{this, "RightMonster"};
    Property<Handle<Camera>> m_UICamera{this, "UICamera"};
};

} // namespace Velk

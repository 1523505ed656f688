#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "ingame/gimmicks/hud/GimmickButtonPopInfo.h"

namespace Velk {

class GimmickButtonController;
class UIGimmickButtonContainer;

/// The HUD strip of pick-up buttons beside nearby gimmicks: one button controller for each container of the layout,
/// each serving one pop type. Every operation visits the controllers in container order.
class UIGeneralButtonPop : public UIComponent {
public:
    /// Hides and forgets every pop; done after loading and at each map change.
    void Reset();
    /// The first controller whose container has this pop type, or none.
    Ptr<GimmickButtonController> GetController(GimmickPopType type) const;
    /// A pop of a type without a controller is ignored.
    void AddPop(const Ptr<GimmickButtonPopInfo>& info);
    void RemovePop(uint64_t id);
    void DoTouchPop(uint64_t id);

private:
    VELK_REFLECT(UIGeneralButtonPop);
    void WhenCreated() override;

    std::vector<Handle<UIGimmickButtonContainer>> m_ButtonPopContainers;
    std::vector<Ptr<GimmickButtonController>> m_GimmickButtonControllers;
};

} // namespace Velk

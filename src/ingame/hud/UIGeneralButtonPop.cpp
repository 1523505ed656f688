#include "ingame/hud/UIGeneralButtonPop.h"

#include "ingame/gimmicks/hud/GimmickButtons.h"

namespace Velk {

VELK_REGISTER(UIGeneralButtonPop) {
    VELK_FIELDS(m_ButtonPopContainers);
}

void UIGeneralButtonPop::WhenCreated() {
    for (const Handle<UIGimmickButtonContainer>& container : m_ButtonPopContainers)
        m_GimmickButtonControllers.push_back(Make<GimmickButtonController>(container));
}

void UIGeneralButtonPop::Reset() {
    for (const Ptr<GimmickButtonController>& controller : m_GimmickButtonControllers)
        controller->Reset();
}

Ptr<GimmickButtonController> UIGeneralButtonPop::GetController(GimmickPopType type) const {
    for (const Ptr<GimmickButtonController>& controller : m_GimmickButtonControllers)
        if (controller->PopType() == type)
            return controller;
    return nullptr;
}

void UIGeneralButtonPop::AddPop(const Ptr<GimmickButtonPopInfo>& info) {
    if (!info)
        return;
    if (const Ptr<GimmickButtonController> controller = GetController(info->type))
        controller->AddPop(info);
}

void UIGeneralButtonPop::RemovePop(uint64_t id) {
    for (const Ptr<GimmickButtonController>& controller : m_GimmickButtonControllers)
        controller->RemovePop(id);
}

void UIGeneralButtonPop::DoTouchPop(uint64_t id) {
    for (const Ptr<GimmickButtonController>& controller : m_GimmickButtonControllers)
        controller->DoTouchPop(id);
}

} // namespace Velk

#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Transform.h"

namespace Velk {

/// The kind of context button, which selects its container.
VELK_ENUM(GimmickPopType, Pickup = 0, Collect = 1, CollectQuest = 2, BuddyInteract = 3, Ruin = 4, Shrine = 5);
/// The touch animation of the button.
VELK_ENUM(GimmickPopTouchType, Normal = 0, Egg = 1);

/// A gimmick's wish for a context button next to it on the HUD; buttons are found by its id.
class GimmickButtonPopInfo final : public Object {
public:
    GimmickButtonPopInfo(uint64_t id, Handle<Transform> targetNode) : Id(id), TargetNode(std::move(targetNode)) {}

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    bool IsValid() const { return static_cast<bool>(TargetNode); }
    void InvokeOnClick() const { OnClick.Invoke(); }
    void InvokeOnTouchAnimationEnd() const { OnTouchAnimationEnd.Invoke(); }

    uint64_t Id = 0;
    Handle<Transform> TargetNode;
    Action<> OnClick;
    Action<> OnTouchAnimationEnd;
    /// None keeps the template's label.
    std::optional<std::string> buttonText;
    float overrideMenuPositionOffsetY = 0;
    GimmickPopType type = GimmickPopType::Pickup;
    GimmickPopTouchType touchType = GimmickPopTouchType::Normal;
    Func<void(bool)> onChangeInteractable;

private:
    bool m_Interactable = true;
};

} // namespace Velk

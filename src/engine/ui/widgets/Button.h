#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

/// Raises `onClick` when it is tapped or clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEvent& event) override;

    StoredEvent<> onClick;
};

} // namespace Engine

#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/StoredEvent.h"

namespace Velk {

VELK_ENUM(PCKeyFunctionType, KeybindRemove = 0);

/// Takes the function keys that the UI cursor forwards to what it rests on.
class IKeyFunctionHandler {
public:
    virtual ~IKeyFunctionHandler() = default;
    virtual void OnKeyInput(PCKeyFunctionType type) = 0;
};

/// Is clicked by one function key.
class PCKeyClickableButton : public UIComponent, public IKeyFunctionHandler {
public:
    void OnKeyInput(PCKeyFunctionType type) override;

    StoredEvent<> onClick;

private:
    VELK_REFLECT(PCKeyClickableButton);

    PCKeyFunctionType m_Type = PCKeyFunctionType::KeybindRemove;
};

} // namespace Velk

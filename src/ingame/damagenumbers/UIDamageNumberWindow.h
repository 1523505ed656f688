#pragma once

#include "app/sceneui/UIWindowBase.h"

namespace Velk {

class UIDamageNumberManager;

/// The window of the damage-number layout: it fills the pools when set up and loads their critical effects.
class UIDamageNumberWindow final : public UIWindowBase {
public:
    const Handle<UIDamageNumberManager>& NumberManager() const { return m_NumberManager; }

    Routine Init() override;
    Routine LoadEffect() override;

private:
    VELK_REFLECT(UIDamageNumberWindow);

    Handle<UIDamageNumberManager> m_NumberManager;
};

} // namespace Velk

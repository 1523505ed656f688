#pragma once

#include "app/dialogs/PopupScene.h"

namespace Velk {

/// Tells a player whom the age rules bar that the game cannot be played. It never closes; Escape quits.
class ForbiddenPlayPopupScene : public PopupScene<> {
public:
    bool IsTapInputBlockPanel() const override { return false; }

protected:
    Routine OnCreateSceneImpl() override;
    bool Escape() override;
};

} // namespace Velk

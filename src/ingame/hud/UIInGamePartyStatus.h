#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// The party's status panel of the in-game HUD: the current unit and the two others, hidden in towns.
class UIInGamePartyStatus : public Component {
public:
    /// Shows or hides the panel with its animation.
    void Show() { VELK_PENDING("UIInGamePartyStatus::Show"); }
    void Hide() { VELK_PENDING("UIInGamePartyStatus::Hide"); }
    /// Refreshes what depends on the user's flags.
    void OnUpdateUserFlag() { VELK_PENDING("UIInGamePartyStatus::OnUpdateUserFlag"); }

private:
    VELK_REFLECT(UIInGamePartyStatus);
};

} // namespace Velk

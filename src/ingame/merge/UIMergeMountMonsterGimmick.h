#pragma once

#include "engine/ui/canvas/UIComponent.h"

namespace Velk {

/// The HUD of the merge gimmick of a defeated mount monster: its button pops, chance and result.
class UIMergeMountMonsterGimmick : public UIComponent {
public:
    /// Empties the merge button pops and hides the merge HUD; done after loading and at each map change.
    void ResetUI() { VELK_PENDING("UIMergeMountMonsterGimmick::ResetUI"); }

private:
    VELK_REFLECT(UIMergeMountMonsterGimmick);
};

} // namespace Velk

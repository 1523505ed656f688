#pragma once

#include "app/binding/BindingNames.h"
#include "data/dungeons/DungeonEnums.h"
#include "framework/binding/binders/Binder.h"

namespace Velk {

class UISpecialMapStatusIcon;

/// Shows a dungeon's special map status on the small status icon of the same scene object.
class SpecialMapStatusIconBinder final : public Binder<DungeonPredeterminedComponent> {
private:
    VELK_REFLECT(SpecialMapStatusIconBinder);

    void OnAwake() override;
    void OnValueChanged(const DungeonPredeterminedComponent& kind) override;

    Handle<UISpecialMapStatusIcon> m_Icon;
};

} // namespace Velk

#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

class GenericStatusViewModel;
class UIGenericStatus;

/// The battle power and status panel of a weapon or an accessory.
class BattleStatusViewModel final : public VelkViewModel {
public:
    /// The battle power as plain digits, and a new status panel of the values.
    void Setup(const Ptr<UIGenericStatus>& status);

    std::string BattlePower() const { return m_BattlePower.Get(); }
    Ptr<GenericStatusViewModel> Status() const;

private:
    Property<std::string> m_BattlePower{this, "BattlePower"};
    DisposableProperty<Ptr<ViewModel>> m_GenericStatusViewModel{this, "GenericStatusViewModel"};
};

} // namespace Velk

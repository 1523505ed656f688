#pragma once

#include "app/dialogs/PopupScene.h"

namespace Velk {

class AgeConfirm;
class AgeInputViewModel;

struct InputDateDialogParameter : Object {
    /// Gets the year and the month, unless one of them was left blank.
    Action<int, int> onOk;
    Action<> onCancel;
};

/// Asks for the year and month of the player's registration, with the age picker.
class InputDateDialogScene : public PopupScene<InputDateDialogParameter> {
public:
    using Parameter = InputDateDialogParameter;

protected:
    void StartImpl() override;

private:
    void Submit();
    void Cancel();

    Ptr<AgeConfirm> m_Model;
    Ptr<AgeInputViewModel> m_ViewModel;
};

} // namespace Velk

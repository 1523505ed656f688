#pragma once

#include "app/dialogs/PopupScene.h"

namespace Velk {

class AgeConfirm;
class AgeInputViewModel;

struct AgeInputPopSceneParam final : Object {
    /// Once the server has the date.
    Action<> onRegister;
    Action<> onCancel;
};

/// Asks once for the year and month of birth, before the first paid action.
class AgeInputPopScene : public PopupScene<AgeInputPopSceneParam> {
public:
    using Parameter = AgeInputPopSceneParam;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    /// The confirmation above has registered the date.
    bool OnRegisterBirthday();

protected:
    void StartImpl() override;

private:
    void Submit();
    void Cancel();

    Ptr<AgeConfirm> m_Model;
    Ptr<AgeInputViewModel> m_ViewModel;
};

} // namespace Velk

#pragma once

#include "app/startup/consent/StartupDialogScene.h"
#include "outgame/account/consent/ConsentDialogParams.h"

namespace Velk {

class StartupGlobalAgeInputDialogVIewModel;

/// The birth-month question of the consent form. It reports the model it asked with, or none without its pictures.
class GlobalAgeInputPopScene : public StartupDialogScene<GlobalAgeInputPopSceneParam> {
public:
    using Parameter = GlobalAgeInputPopSceneParam;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

protected:
    std::string DataName() const override { return "age_input"; }
    std::string LayoutName() const override { return "New/TOS/UIAgeInputPopWindow_TOS"; }
    void Bind(const Ptr<UIInstance>& layout, const StartupDialogData& data) override;
    void OnCompleteDestroyScene() override;

private:
    void Submit();

    Ptr<StartupGlobalAgeInputDialogVIewModel> m_ViewModel;
    Ptr<AgeConfirm> m_Model;
};

} // namespace Velk

#pragma once

#include "app/startup/consent/StartupDialogScene.h"

namespace Velk {

struct IpAnalysisConfirmDialogSceneParam final : Object {
    /// Written by the dialog.
    Ptr<StartupSequenceData> Data;
    Action<> OnComplete;
};

/// Asks whether the player's IP address may be analysed.
class IpAnalysisConfirmDialogScene : public StartupDialogScene<IpAnalysisConfirmDialogSceneParam> {
public:
    using Parameter = IpAnalysisConfirmDialogSceneParam;

protected:
    std::string DataName() const override { return "ip_analysis"; }
    std::string LayoutName() const override { return "New/TOS/DialogBase_W920_H626_Analysis"; }
    void Bind(const Ptr<UIInstance>& layout, const StartupDialogData& data) override;
    void OnCompleteDestroyScene() override;

private:
    void Answer(bool allowed);
};

} // namespace Velk

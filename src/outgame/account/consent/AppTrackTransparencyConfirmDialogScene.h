#pragma once

#include "app/startup/consent/StartupDialogScene.h"
#include "outgame/account/consent/ConsentDialogParams.h"

namespace Velk {

/// Explains tracking across apps, and lets the player allow or refuse it.
class AppTrackTransparencyConfirmDialogScene : public StartupDialogScene<AppTrackTransparencyConfirmDialogSceneParam> {
public:
    using Parameter = AppTrackTransparencyConfirmDialogSceneParam;

protected:
    std::string DataName() const override { return Param()->Confirm ? "att_conf" : "att"; }
    std::string LayoutName() const override;
    void Bind(const Ptr<UIInstance>& layout, const StartupDialogData& data) override;
    void OnCompleteDestroyScene() override;

private:
    void Answer(std::optional<bool> allowed);
};

} // namespace Velk

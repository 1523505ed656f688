#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

/// The first scene, which stays at the bottom of the stack: it brings the client from nothing to a state where
/// screens can run, then pushes the first real screen.
class BootScene : public AppGameScene {
public:
    static constexpr const char* EventReboot = "BOOT_SCENE/REBOOT";

    FadeConfig GetFadeConfig() const override { return FadeConfig::NONE; }
    std::string GetRequiredEngineSceneName() const override;
    bool IsEnableEscape() const override { return false; }
    bool IsUIPadInputEnable() const override { return false; }
    static bool IsPc() { return false; }

private:
    VELK_REFLECT(BootScene);
    void StartImpl() override { VELK_PENDING("BootScene"); }
};

} // namespace Velk

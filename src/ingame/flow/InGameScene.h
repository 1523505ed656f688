#pragma once

#include "app/root/GameCommonScene.h"

namespace Velk {

/// The root of all play. Until play is written it only says so, with a way back to the title.
class InGameScene : public GameCommonScene {
public:
    std::string GetRequiredEngineSceneName() const override;

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(InGameScene);
};

/// The button of the screen that stands in for play.
class UIPlayUnavailable : public Component {
public:
    void BackToTitle();

private:
    VELK_REFLECT(UIPlayUnavailable);
};

} // namespace Velk

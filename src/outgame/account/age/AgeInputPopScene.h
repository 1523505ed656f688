#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

struct AgeInputPopSceneParam final : Object {
    Action<> onRegister;
    Action<> onCancel;
};

class AgeInputPopScene : public UIScene<AgeInputPopSceneParam> {
public:
    using Parameter = AgeInputPopSceneParam;

private:
    void OnCompleteCreateScene() override;
};

} // namespace Velk

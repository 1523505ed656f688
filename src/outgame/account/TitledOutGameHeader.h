#pragma once

#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

/// The header of the account screens: the shared header with its name plate and home button, and nothing else.
class TitledOutGameHeader : public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
};

} // namespace Velk

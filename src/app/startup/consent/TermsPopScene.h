#pragma once

#include "app/dialogs/PopupScene.h"
#include "app/sceneui/UIWindowBase.h"

namespace Velk {

/// The terms window, closed by its button.
class UITermsPopWindow : public UIWindowBase {
public:
    void Setup() {}
    void OnCloseButton() {}
};

class TermsPopScene : public PopupScene<> {
public:
    VELK_MEMBER_ENUM(Event, OnCloseButton = 0);

    bool OnCloseButton();

protected:
    void StartImpl() override;
};

} // namespace Velk

#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"

namespace Velk {

class SimpleDialog;

/// The view model of the element chart: its close button.
class AttributeDiagramViewModel final : public VelkViewModel {
public:
    /// The layout's close button reaches the dialog's close.
    void Setup(const Ptr<SimpleDialog>& dialog);

    VELK_EVENT(OnClickClose);

private:
    VELK_REFLECT(AttributeDiagramViewModel);

    Weak<SimpleDialog> m_Dialog;
};

/// The element chart: which element is strong against which, and a close button.
class UIAttributeDiagramScene : public UIScene<> {
public:
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool HideUIOnPause() const override { return false; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(UIAttributeDiagramScene);

    void Close();

    Ptr<SimpleDialog> m_Dialog;
};

} // namespace Velk

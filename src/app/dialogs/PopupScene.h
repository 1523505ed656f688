#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

/// A UI scene that is a popup.
template <class TParam = void>
class PopupScene : public UIScene<TParam> {
public:
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

protected:
    /// Loads a built-in layout and gives it its view model.
    Ptr<UIInstance> LoadLayout(const std::string& name, const Ptr<DataBinding::ViewModel>& viewModel) {
        const Ptr<UIInstance> instance = this->OpenUI(name, /*isABLoad=*/false);
        instance->SetViewModel(viewModel);
        return instance;
    }
};

} // namespace Velk

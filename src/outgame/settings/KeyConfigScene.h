#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/settings/OptionData.h"

namespace Velk {

class KeyConfigViewModel;

struct KeyConfigSceneParam final : Object {
    /// The gamepad's page, or else the keyboard and mouse's.
    bool IsGamepad = false;
    /// The stored bindings and cursor speed as the settings hold them.
    OptionData::PCInput PCInput;
    /// With the bindings and the cursor speed as the page leaves them, for the settings to store.
    Action<OptionData::PCInput> OnClose;
};

/// Hosts a key-config page over the live bindings of play: the keyboard and mouse's, or the gamepad's with the speed
/// of the menus' cursor. A change acts at once; the header's back arrow or Escape leave it.
class KeyConfigScene : public UIScene<KeyConfigSceneParam>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    using SceneParam = KeyConfigSceneParam;
    static constexpr const char* KEYBOARD_LAYOUT = "New/Option/UIKeyConfigKeyboard";
    static constexpr const char* GAMEPAD_LAYOUT = "New/Option/UIKeyConfigGamepad";

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    /// The page's name.
    std::string Title() const override;
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

private:
    VELK_REFLECT(KeyConfigScene);

    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;
    bool OnClickBack();
    void ChangeCursorSpeed(float speed);

    Ptr<KeyConfigViewModel> m_ViewModel;
    float m_CursorSpeed = 0;
};

} // namespace Velk

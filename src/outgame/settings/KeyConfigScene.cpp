/*
 * Runs one key-config page from opening to close: it builds the view model for the device named in
 * the parameter, over the player's own action map, and attaches it once the layout has loaded. A
 * reset acts on the bindings at once, while a new cursor speed is kept in a member and passed to
 * the running pad cursor. Nothing is stored here: on finish both go back to the opener through
 * OnClose.
 */
#include "outgame/settings/KeyConfigScene.h"

#include "app/input/InputManager.h"
#include "app/input/actions/ActionMaps.h"
#include "app/input/keyconfig/KeyConfigViewModel.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/input/rebind/RebindUtil.h"
#include "app/sceneui/UIInstance.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using InputRebind::VelkInputBindingConfigurator;

constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;

Ptr<InputActionMap> PlayerMap() {
    return InputManager::I()->PlayerControl().Get();
}

} // namespace

VELK_REGISTER(KeyConfigScene) {
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}

std::string KeyConfigScene::Title() const {
    return TextHolder::Get(Param()->IsGamepad ? TextIdPage::ControllerSettings : TextIdPage::KeyboardMouseSettings);
}

Routine KeyConfigScene::OnCreateSceneImpl() {
    SetupOutGameHeader(HEADER_PRIORITY);
    // Seeded from the parameter, so that a visit which never moves the speed, the keyboard page
    // included, hands the same value back.
    m_CursorSpeed = Param()->PCInput.GamepadCursorSpeed;
    const auto config = Make<VelkInputBindingConfigurator>(PlayerMap(), Param()->IsGamepad);
    if (Param()->IsGamepad) {
        const auto page = Make<KeyConfigGamepadViewModel>();
        page->Setup(config, m_CursorSpeed);
        page->OnChangeCursorSpeed.Add(this, &KeyConfigScene::ChangeCursorSpeed);
        m_ViewModel = page;
    } else {
        const auto page = Make<KeyConfigKeyboardViewModel>();
        page->Setup(config);
        m_ViewModel = page;
    }
    m_ViewModel->OnClickDefault.Add(config, &VelkInputBindingConfigurator::ResetOverrides);
    const Ptr<UIInstance> layout =
        UI()->Load(Param()->IsGamepad ? GAMEPAD_LAYOUT : KEYBOARD_LAYOUT, false, LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    layout->SetViewModel(m_ViewModel);
}

void KeyConfigScene::ChangeCursorSpeed(float speed) {
    m_CursorSpeed = speed;
    // Without a controller or a cursor the speed is still remembered and reaches the opener at
    // close.
    if (const Ptr<UIPadInputController> controller = UIPadInputController::Find())
        if (const Handle<UIPadInput> cursor = controller->GetUIPadInput())
            cursor->SetCursorSpeed(speed);
}

void KeyConfigScene::FinishImpl() {
    OptionData::PCInput input = Param()->PCInput;
    // Read from the action map itself, so the JSON holds the overrides as they stand at close.
    input.KeyBindOverrideJson = InputRebind::RebindUtil::SaveBindingOverridesAsJson(PlayerMap());
    input.GamepadCursorSpeed = m_CursorSpeed;
    Param()->OnClose(input);
}

bool KeyConfigScene::OnClickBack() {
    if (IsActive())
        Escape();
    return true;
}

} // namespace Velk

// The screens that every screen can open.

#include "app/dialogs/CommonDialogScene.h"
#include "app/dialogs/input/InputFieldDialogScene.h"
#include "app/dialogs/items/CommonDialogItemListScene.h"
#include "app/input/InputManager.h"
#include "app/scenes/AppGameScene.h"
#include "app/systemui/webview/UIWebViewScene.h"
#include "data/account/AccountRecords.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "ingame/popups/DungeonContinueScene.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "outgame/account/age/AgeInputPopScene.h"
#include "outgame/shops/OrbShopScene.h"
#include "presentation/uimodel/UIModelRenderer.h"

namespace Velk {

// Where several names share OpenScreen, the template argument alone decides which screen the
// event's parameter is pushed to. Escape is virtual, so the "ESCAPE" registered here reaches the
// override of the screen that answers.
VELK_REGISTER(AppGameScene) {
    VELK_SCENE_EVENT("OPEN_COMMON_DIALOG", OpenScreen<CommonDialogScene>);
    VELK_SCENE_EVENT("OPEN_WEB_VIEW", OpenScreen<UIWebViewScene>);
    VELK_SCENE_EVENT("OPEN_REWARD_DIALOG", OpenScreen<CommonDialogItemListScene>);
    VELK_SCENE_EVENT("OPEN_INPUT_DIALOG", OpenScreen<InputFieldDialogScene>);
    VELK_SCENE_EVENT("OPEN_TUTORIAL_DIALOG", OpenTutorialDialog);
    VELK_SCENE_EVENT("OPEN_DUNGEON_CONTINUE", OpenScreen<DungeonContinueScene>);
    VELK_SCENE_EVENT("ClickOrb", OpenOrbShop);
    VELK_SCENE_EVENT("ESCAPE", Escape);
    VELK_SCENE_EVENT("ASSIGN_UI_MODEL_RENDERER", AssignUIModelRenderer);
}

bool AppGameScene::OpenTutorialDialog(const Value& parameter) {
    // The event must carry a SceneParam. The flag is changed on that very object, not on a copy,
    // so the sender's pointer sees it too.
    parameter.As<Ptr<InGameTutorialDialogScene::SceneParam>>()->isOperatingPauseResume = false;
    // Lets go of the current touch before the dialog is pushed over the screen that received it.
    if (InputManager::IsValid())
        InputManager::I()->Untouch();
    return OpenScreen<InGameTutorialDialogScene>(parameter);
}

bool AppGameScene::OpenOrbShop() {
    return OpenScreen<OrbShopScene>({});
}

void AppGameScene::PushWithAgeCheck(const TypeInfo& type, Value parameter) {
    const Ptr<UserSettingModel> setting = UserManager::I()->My()->Setting();
    // A missing setting counts as an unregistered birthday, so the player is asked.
    if (setting && setting->IsBirthday) {
        Push(type, std::move(parameter));
        return;
    }
    const auto ageInput = Make<AgeInputPopScene::Parameter>();
    // The callback runs after this method has returned, so it keeps its own copy of the parameter.
    // The type is held by reference and must outlive the dialog, as the result of TypeOf does.
    ageInput->onRegister = {this, [this, &type, parameter] { Push(type, parameter); }};
    Push<AgeInputPopScene>(ageInput);
}

} // namespace Velk

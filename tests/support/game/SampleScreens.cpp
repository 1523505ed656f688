/*
 * Provides a configurable screen for tests of the scene stack, together with the layout it opens.
 * The parameter decides its kind, its opening and its shared background, and the event handlers
 * count what reaches the screen, so that a test can read the public fields afterwards.
 */
#include "support/game/SampleScreens.h"

#include "engine/content/Resources.h"

namespace Testing {

using namespace Velk;

VELK_REGISTER(SampleScreen) {
    VELK_SCENE_EVENT("NETWORK_ERROR", OnNetworkError);
    VELK_SCENE_EVENT("update_user_flag", OnUpdateUserFlag);
}

GameSceneType SampleScreen::GetGameSceneType() const {
    return Param().isPopup ? GameSceneType::Popup : GameSceneType::Default;
}

// Asks whether a priority is given, not what it is: a priority of 0 also requires the background.
bool SampleScreen::IsRequire(SharedUIType type) const {
    return Param().sharedPriority && type == SharedUIType::UICommonBlurBg;
}

void SampleScreen::StartImpl() {
    layout = OpenUI(Param().name, false);
    if (Param().sharedPriority)
        shared = GetSharedUI(SharedUIType::UICommonBlurBg, *Param().sharedPriority);
}

bool SampleScreen::OnNetworkError() {
    ++networkErrors;
    // Keeps the lock state of the moment the error arrives, as it may have changed by the time a
    // test looks.
    wasLockedAtError = UIManager::I()->IsLocked();
    return true;
}

bool SampleScreen::OnUpdateUserFlag() {
    ++userFlagUpdates;
    return false;
}

void AddSampleLayout(const std::string& name) {
    // For the name "Shop" the button's path ends in "Shop/Close", which FindUI can look up.
    Resources::Add("UI/" + name + ".json", R"({
        "template": "UI/Kit/Popup",
        "UIWindowBase": {},
        "/Frame/Buttons/)" + name + R"(": {
            "RectTransform": {"size": [200, 60]},
            "/Close": {
                "template": "UI/Kit/Button",
                "Button": {"onClick": [{"target": "#:UIWindowBase", "method": "Close"}]}
            }
        }
    })");
}

Handle<SampleScreen> PushSample(const SampleScreenParam& param) {
    // The layout has to exist before the push, because the screen opens it by name when it starts.
    AddSampleLayout(param.name);
    return PushScreen<SampleScreen>(param);
}

} // namespace Testing

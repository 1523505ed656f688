/*
 * Builds a plain page with the menus' header and keeps the screen up until the player leaves it.
 * The header's back and Escape both lead to Back, which a subclass may override, and both act only
 * while the screen is on top.
 */
#include "app/scenes/PlaceholderScene.h"

#include "app/sceneui/UIInstance.h"
#include "engine/core/Pending.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Placeholder/UIPlaceholder";
constexpr int HEADER_PRIORITY = 100;

} // namespace

VELK_REGISTER(PlaceholderScene) {
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_BACK, ClickBack);
}

std::string PlaceholderScene::Title() const {
    return GetTypeInfo().Name();
}

Routine PlaceholderScene::OnCreateSceneImpl() {
    // The registry keeps the class's name for the whole run, as the mark needs.
    VELK_PENDING(GetTypeInfo().Name().c_str());
    const Ptr<UIInstance> layout = OpenUI(LAYOUT, /*isABLoad=*/false);
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    // Creation ends only once the layouts are loaded. The header may be none, and then the page
    // alone counts.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
}

void PlaceholderScene::Back() {
    Complete();
}

bool PlaceholderScene::Escape() {
    if (!IsActive())
        return false;
    Back();
    return true;
}

bool PlaceholderScene::ClickBack() {
    if (IsActive())
        Back();
    return true;
}

} // namespace Velk

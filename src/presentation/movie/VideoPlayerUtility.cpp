/*
 * Builds a movie player from its prefab and connects its skip button to a confirmation dialog. A
 * click pauses the movie and opens the dialog over it; the answer either completes the movie or
 * resumes it, and then removes the dialog. The confirmation lives in the click action that Setup
 * stores in the player.
 */
#include "presentation/movie/VideoPlayerUtility.h"

#include "app/dialogs/UICommonDialog.h"
#include "app/input/pad/GamePadControllInfo.h"
#include "app/utility/hierarchy/SceneObjectExtension.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "ingame/LayerDefine.h"
#include "net/store/LanguageUtility.h"
#include "text/TextHolder.h"

namespace Velk::VideoPlayerUtility {

namespace {

/// Holds a movie while it asks whether to skip it.
class SkipConfirmation final : public Object {
public:
    explicit SkipConfirmation(Handle<VideoPlayerObject> player) : m_Player(std::move(player)) {}

    void Open() {
        // A dialog that is still open means a repeated click, which must not stack a second one.
        if (m_Dialog)
            return;
        m_Player->Pause();
        m_Background = InstantiateUI(*m_Player, "UI/System/TileBG");
        m_Dialog = InstantiateUI(*m_Player, "UI/System/CommonDialogSmall");
        m_Dialog->GetComponent<UICommonDialog>()->Init("", TextHolder::SystemTxt(TextIdSystem::VideoPlayerSkip),
                                                       {this, &SkipConfirmation::Skip},
                                                       {this, &SkipConfirmation::Resume});
    }

private:
    void Skip() {
        // The completion actions run within this call, before the dialog is closed.
        m_Player->Complete();
        Close();
    }

    void Resume() {
        m_Player->Resume();
        Close();
    }

    void Close() {
        // Clearing both handles is what lets Open show the dialog again at the next click, as it
        // returns early while m_Dialog is set.
        Destroy(std::exchange(m_Background, nullptr));
        Destroy(std::exchange(m_Dialog, nullptr));
    }

    Handle<VideoPlayerObject> m_Player;
    Handle<SceneObject> m_Background;
    Handle<SceneObject> m_Dialog;
};

} // namespace

Handle<VideoPlayerObject> CreateVideoPayerObject(bool canSkip, const Handle<Transform>& owner) {
    const bool isEnglish = LanguageUtility::GetLanguage() == Language::English;
    const auto layout =
        Resources::Load<SceneObject>(isEnglish ? "Prefabs/VideoPlayerObject_en" : "Prefabs/VideoPlayerObject");
    const auto player = Instantiate(layout, owner)->GetComponent<VideoPlayerObject>();
    SceneObjectExtension::SetLayerWithChildren(player->GetSceneObject(), LayerDefine::Movie);
    // The completion action starts out empty; the caller adds its own to the returned player with
    // AddCompleteAction before it calls Play. With canSkip false the skip button is inactive,
    // though the click action is set all the same.
    player->Setup({}, [confirmation = Make<SkipConfirmation>(player)] { confirmation->Open(); }, canSkip);
    return player;
}

Handle<SceneObject> InstantiateUI(const VideoPlayerObject& player, std::string_view path) {
    const Handle<SceneObject> layout = Instantiate(Resources::Load<SceneObject>(path), player.GetUICanvasRoot());
    SceneObjectExtension::SetLayerWithChildren(layout, LayerDefine::Movie);
    return layout;
}

Ptr<GamePadControllInfo> SkipDialogGamePadControllInfo() {
    const auto info = Make<GamePadControllInfo>();
    info->buttonInfoList = {{GamePadIconType::B, TextIdSystem::GPCancel}, {GamePadIconType::A, TextIdSystem::GPOK}};
    info->isDisableCursor = true;
    info->isDisableEscape = true;
    info->fromAlert = true;
    return info;
}

} // namespace Velk::VideoPlayerUtility

/*
 * Shows one reward in a popup window. The scene loads the layout and passes its parameter's reward
 * and type to the window, which sets icon and title and plays its opening. A skip plays the
 * closing animation and then closes the window; the scene calls onFinish as it starts to be
 * destroyed.
 */
#include "outgame/quests/result/RewardPopupScene.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/items/GeneralItemModel.h"
#include "engine/ui/graphics/Image.h"
#include "outgame/thumbnails/ThumbnailIcons.h"

namespace Velk {

VELK_REGISTER(RewardPopupSceneParam) {
    VELK_FIELDS(type, reward);
}

VELK_REGISTER(RewardPopupScene) {}

VELK_REGISTER(UIRewardPopup::RewardTypeSpriteInfo) {
    VELK_FIELDS(type, sprite, title);
}

VELK_REGISTER(UIRewardPopup) {
    VELK_FIELDS(m_TitleImage, m_SpriteInfoSet, m_ItemThumbnail, m_AnimationController);
    VELK_METHODS(OnSkip);
}

Routine RewardPopupScene::OnCreateSceneImpl() {
    const Ptr<RewardPopupSceneParam> param = Param();
    // The callback holds its own pointer to the parameter, so it does not depend on this routine's
    // locals, which are gone once it returns.
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)
        ->Setup<UIRewardPopup>({this, [param](const Handle<UIRewardPopup>& popup) {
                                    if (popup && param)
                                        popup->Setup(param->reward, param->type);
                                }});
    co_return;
}

void RewardPopupScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    if (const Ptr<RewardPopupSceneParam> param = Param())
        param->onFinish();
}

Ptr<Sprite> UIRewardPopup::TitleSprite(RewardPopupType type) const {
    const auto found = std::ranges::find(m_SpriteInfoSet, type, &RewardTypeSpriteInfo::type);
    return found == m_SpriteInfoSet.end() ? nullptr : found->sprite;
}

void UIRewardPopup::Setup(const Ptr<GeneralItemModel>& reward, RewardPopupType type) {
    if (m_ItemThumbnail) {
        if (reward)
            m_ItemThumbnail->SetupIcon(*reward);
        else
            m_ItemThumbnail->SetupEmpty();
    }
    // A type without an entry sets a null sprite, so the image does not keep an earlier title.
    if (m_TitleImage)
        m_TitleImage->SetSprite(TitleSprite(type));
    // Walks all entries, not just the match, so the other occasion's words are switched off as
    // well.
    for (const RewardTypeSpriteInfo& info : m_SpriteInfoSet) {
        if (info.title)
            info.title->SetActive(info.type == type);
    }
    if (m_AnimationController)
        m_AnimationController->Play(OPEN_ANIM_NAME);
}

void UIRewardPopup::OnSkip() {
    // The first skip finds false and goes on; later ones find true and return, so repeated taps do
    // not restart the closing animation.
    if (std::exchange(m_IsClosing, true))
        return;
    // Closing normally hangs on the animation's end callback, so without a controller the window
    // closes directly.
    if (!m_AnimationController) {
        Close();
        return;
    }
    m_AnimationController->Play(CLOSE_ANIM_NAME, 0, 1, {this, [this] { Close(); }});
}

} // namespace Velk

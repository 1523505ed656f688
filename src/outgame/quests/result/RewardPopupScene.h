#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/UIWindowBase.h"
#include "data/RecordsFwd.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;
class UIThumbnailIcon;

VELK_ENUM(RewardPopupType, FirstClear = 0, Complete = 1);

/// What the reward popup opens with: the one reward and the occasion that gives it.
class RewardPopupSceneParam final : public Object {
public:
    RewardPopupType type = RewardPopupType::FirstClear;
    Ptr<GeneralItemModel> reward;
    /// As the popup starts to close.
    Action<> onFinish;
};

/// One first-clear or complete reward under its occasion's title; its skip closes it.
class RewardPopupScene : public UIScene<RewardPopupSceneParam> {
public:
    using RewardPopupSceneParam = Velk::RewardPopupSceneParam;
    using Type = RewardPopupType;

    static constexpr const char* LAYOUT = "New/InGameResult/UIRewardPopup";
    static constexpr int LAYOUT_PRIORITY = 50;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnStartDestroyScene() override;

private:
    VELK_REFLECT(RewardPopupScene);
};

/// The reward popup's window: the reward's thumbnail under the title image of its occasion.
class UIRewardPopup : public UIWindowBase {
public:
    static constexpr const char* OPEN_ANIM_NAME = "open";
    static constexpr const char* CLOSE_ANIM_NAME = "close";

    struct RewardTypeSpriteInfo {
        RewardPopupType type = RewardPopupType::FirstClear;
        Ptr<Sprite> sprite;
        /// The occasion's words under its picture, shown only for it; none keeps the heading as it is.
        Handle<SceneObject> title;
    };

    /// Shows the reward under its occasion's title and opens.
    void Setup(const Ptr<GeneralItemModel>& reward, RewardPopupType type);
    /// Closes the window once "close" has played.
    void OnSkip();

    /// The title of that occasion; none without an entry for it.
    Ptr<Sprite> TitleSprite(RewardPopupType type) const;

private:
    VELK_REFLECT(UIRewardPopup);

    Handle<Image> m_TitleImage;
    std::vector<RewardTypeSpriteInfo> m_SpriteInfoSet;
    /// The reward's icon: the list cell of its kind, with its count for the kinds that are counted.
    Handle<UIThumbnailIcon> m_ItemThumbnail;
    Handle<SimpleAnimationController> m_AnimationController;
    bool m_IsClosing = false;
};

} // namespace Velk

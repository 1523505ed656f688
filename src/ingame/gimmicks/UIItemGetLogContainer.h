#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "engine/ui/canvas/UIComponent.h"
#include "outgame/thumbnails/IconLoader.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class Text;
class Tween;
} // namespace Engine

namespace Velk {

struct ItemGetInfo;
class ColorSetAsset;
class SimpleAnimationController;
class SimpleAnimationPlayer;
class UIEffectController;
class UIGeneralItemIcon;
class UIItemGetLog;
class UIThumbnailLimitBreakStep;

/// What the controller may do with one notice widget; each call does nothing once the widget is gone.
class UIItemGetLogHandler final : public Object {
public:
    explicit UIItemGetLogHandler(Handle<UIItemGetLog> target) : m_Target(std::move(target)) {}
    void Open();
    void Close();
    void Pause();
    void Resume();
    void AutoCloseOpen(float duration);
    void RegisterOnFinishOpenAction(Action<> action);
    void RegisterOnFinishCloseAction(Action<> action);

private:
    Handle<UIItemGetLog> m_Target;
};

/// One notice: the item's icon, name, count and limit-break step, and markers for new, companion-monster and
/// challenge-bonus items; a companion monster has a frame of its own, and a rare one its own frame and a rare mark.
/// The frame is tinted from a colour set by its kind, and a monster glows with the rare effect.
class UIItemGetLog : public UIComponent {
public:
    static constexpr const char* ANIMATION_OPEN = "open";
    static constexpr const char* ANIMATION_CLOSE = "close";
    static constexpr const char* ANIMATION_CHALLENGEBONUS_EFFECT = "challenge_bonus_effect";
    static constexpr const char* ANIMATION_MINIMON_EFFECT = "show";
    static constexpr const char* COUNT_FORMAT = "{0}×{1}";
    VELK_MEMBER_ENUM(FrameType, Normal = 0, Minion = 1, QuestItem = 2);

    void Setup(const ItemGetInfo& info, bool isNew);
    void AutoCloseOpen(float duration);
    void Open();
    void Close();
    void Pause();
    void Resume();
    bool IsBusy() const { return GetSceneObject()->IsActiveSelf() || m_IsOpend; }
    const Ptr<UIItemGetLogHandler>& GetHandler();
    const std::string& ShownText() const;
    FrameType GetFrameType() const { return m_FrameType; }
    /// Tween the frame images to the frame colour, or the highlight colour, of the frame kind; at once with a duration
    /// of 0 or less. The widget's animations call them.
    void SetColor(float duration);
    void SetHighlightColor(float duration);

    Action<> onFinishedOpen;
    Action<> onFinishedClose;

private:
    VELK_REFLECT(UIItemGetLog);
    void WhenDisabled() override;
    void OnClose();
    Routine AutoClose(float duration);
    void RunOrStack(Action<> action);
    void OnOpen();
    void TweenFrameColor(const Ptr<ColorSetAsset>& colors, float duration);

    Handle<Text> m_NameText;
    Handle<SceneObject> m_NewImage;
    Handle<SceneObject> m_ChallengeBonusImage;
    Handle<SceneObject> m_MinimonImage;
    Handle<SceneObject> m_RareImage;
    Handle<SceneObject> m_DefaultFrameImage;
    Handle<SceneObject> m_MinionFrameImage;
    Handle<SceneObject> m_RareMinionFrameImage;
    Handle<SceneObject> m_QuestItemFrameImage;
    Handle<SceneObject> m_QuestItemImage;
    Handle<UIGeneralItemIcon> m_Icon;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<SimpleAnimationPlayer> m_AnimationPlayer;
    Handle<SimpleAnimationController> m_ChallengeBonusAnimController;
    Handle<SimpleAnimationController> m_MinimonAnimController;
    Handle<UIThumbnailLimitBreakStep> m_LimitBreakStep;
    Handle<UIEffectController> m_RareEffect;
    Ptr<ColorSetAsset> m_FrameHighlightColorSet;
    Ptr<ColorSetAsset> m_FrameColorSet;
    std::vector<Handle<Graphic>> FrameImages;

    Ptr<UIItemGetLogHandler> m_CachedHandler;
    bool m_IsPausing = false;
    std::vector<Action<>> m_Stacked;
    RoutineHandle m_AutoClose;
    Ptr<Tween> m_ColorTween;
    IconLoader::TextureLoading m_IconLoading;
    bool m_IsOpend = false;
    bool m_IsRareItem = false;
    FrameType m_FrameType = FrameType::Normal;
};

/// The HUD list of item-get notices.
class UIItemGetLogContainer : public UIWindowBase {
public:
    static constexpr float AVAILABLE_INTERVAL = 0.05f;
    static constexpr int MAX_SHOW_COUNT = 1;
    static constexpr int MAX_LOG_OBJECT_COUNT = 4;
    static constexpr float LOGITEM_LIFETIME = 1.5f;
    static constexpr float CONTINUOUS_LOGITEM_LIFETIME = 1.2f;
    /// What a companion monster or a challenge bonus stays longer.
    static constexpr float EXTRA_LIFETIME = 1;

    /// How long a notice stays.
    static float LifetimeOf(const ItemGetInfo& info, bool hasQueue);

    void Setup();
    Ptr<UIItemGetLogHandler> Add(const ItemGetInfo& info, bool isNew, bool hasQueue);
    void HideList();
    void ShowList();
    /// The window's own animations, then the visible flag.
    Routine Hide() override;
    Routine Show() override;
    /// The UI effects of the list and of the notice template.
    Routine LoadEffect() override;
    bool CanQueueing() const;
    bool Visible() const { return m_Visible; }
    const std::vector<Handle<UIItemGetLog>>& Logs() const { return m_ItemObjectList; }

private:
    VELK_REFLECT(UIItemGetLogContainer);
    Handle<UIItemGetLog> AddLogObject();

    Handle<Transform> m_ItemRoot;
    Ptr<SceneObject> m_LogPrefab;
    Handle<CanvasGroup> m_CanvasGroup;
    std::vector<Handle<UIItemGetLog>> m_ItemObjectList;
    double m_CanQueueingTime = 0;
    bool m_Visible = false;
};

} // namespace Velk

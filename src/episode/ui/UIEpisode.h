#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/text/TextSettings.h"
#include "episode/EpisodeCommandBase.h"
#include "episode/ui/CanvasGroupController.h"
#include "episode/ui/UIEpisode3DMessageBox.h"

namespace Engine {
class Button;
class Camera;
class CanvasGroup;
class Material;
class RawImage;
class RenderTexture;
class Texture;
class Selectable;
class Transform;
} // namespace Engine

namespace Velk {

class BaseColorImageFrontFitter;
class Character;
class EmotionPlayer;
class EpisodeTalkView;
class UIEpisodeCharaEmoteIconController;
class UIEpisodeLayeredRenderer;
class SimpleAnimationController;
class UISyncRectTransform;
class UIEpisodeFadeController;
class UIEpisodeMessageBox;

/// The base of the episode screens: their buttons (menu, skip, log, auto), their fade and the tap that advances
/// messages, which it dispatches as the episode screen's OnClick; the skip button dispatches OnSkip.
class UIEpisode : public Component {
public:
    VELK_MEMBER_ENUM(MenuCondition, Off = 0, On = 1, Pushing = 2);
    static constexpr const char* OPEN_MENU_ANIMATION = "open_menu";

    /// Activates the screen; without skipping allowed its skip button goes. Then the screen's own set-up.
    void Setup(bool canSkip);
    /// The skip button goes, as a gamepad's menu button asks to skip in its place.
    void DisableSkipButton();
    const Handle<UIEpisodeFadeController>& FadeController() const { return m_FadeController; }
    MenuCondition Condition() const { return m_Condition; }

    /// A tap on the screen, which advances messages; ignored while the menu row moves.
    virtual void OnClick();
    void OnClickSkip();
    /// Slides the menu row out, or back in.
    void OnClickMenu();
    /// The log and the automatic play are not offered: their buttons do nothing.
    void OnClickAuto() {}
    void OnClickLog() {}
    /// Down the scene stack, when there is one.
    static void Dispatch(const Value& eventValue, const Value& parameter = {});

protected:
    virtual void DoSetup() {}
    void WhenStarted() override;

    Handle<UIEpisodeFadeController> m_FadeController;
    Handle<Button> m_MenuButton;
    Handle<Button> m_SkipButton;
    Handle<Button> m_LogButton;
    Handle<Button> m_AutoButton;
    Handle<SimpleAnimationController> m_MenuButtonController;
    Handle<SimpleAnimationController> m_TalkIconController;
    Handle<SimpleAnimationController> m_MessageController;
    MenuCondition m_Condition = MenuCondition::Off;

private:
    VELK_REFLECT(UIEpisode);
    void SetButtonsInteractable(bool interactable);
};

/// The 3D episode screen: speech balloons, narration and place names over the stage. Its routines are run by the
/// commands that show them; each waits for its taps through the execute parameter's tap count.
class UIEpisode3D : public UIEpisode {
public:
    using Size = UIEpisode3DMessageBox::Size;
    static constexpr int POOLED_BALLOONS = 4;
    static constexpr const char* BG_ANIM_START = "start";
    static constexpr const char* BG_ANIM_END = "end";

    Routine PlayMessage(Ptr<ExecuteParameter> param, bool autoMessage, Vector2 position, std::string name,
                        std::string message, BalloonType balloonType, BalloonPointType balloonPointType,
                        Action<> onComplete, float speed, Handle<Character> autoPointCharacter, bool isMountMonster,
                        bool screenFit, bool isReuseMessageBox, std::vector<std::string> continuousMessages);
    /// Closes every balloon in use, and ends with the first whose clip has ended; they stay in use.
    Routine CloseAllMessageBox();
    /// Every balloon in use goes back to the pool, stopped and hidden.
    void RefreshMessageBox() { ReturnAllMessageBox(); }
    void ReturnAllMessageBox();
    /// Balloons are sized for their messages as they open, so measuring messages ahead has nothing to do.
    void SimulateMaxSizeMessage(const std::vector<std::string>& /*messages*/) {}

    Routine PlayNarration(Ptr<ExecuteParameter> param, std::string message, Action<> onComplete, Vector2 position,
                          std::optional<Vector2> anchor, TextAnchor textAnchor, int fontSize, float speed,
                          bool autoMessage, Episode::EpisodeNarrationBgType bgType);
    Routine CloseNarrationMessageBox(bool forceHideBg);
    Routine PlayPlaceName(Ptr<ExecuteParameter> param, std::string message, Action<> onComplete, float speed,
                          bool autoMessage);
    Routine ClosePlaneName();

    /// The balloon that a message takes, sized for it and every message that follows it in the same balloon.
    Handle<UIEpisode3DMessageBox> ActivateMessageBox(Vector2 position, const std::string& name,
                                                     const std::string& message, BalloonType type,
                                                     const std::vector<std::string>& continousMessage);
    Handle<UIEpisode3DMessageBox> CheckActivedMessageBox(const std::string& name, BalloonType type) const;
    Handle<UIEpisode3DMessageBox> CheckActivedMessageBox(const std::string& name, Vector2 position,
                                                         BalloonType type) const;
    /// An idle pooled balloon of that type and size, else a new one, which joins the pool only once returned.
    Handle<UIEpisode3DMessageBox> GetMessageBox(BalloonType type, const std::string& message, Size size);
    Handle<UIEpisode3DMessageBox> GetMessageBox(BalloonType type, const std::string& message);
    Handle<UIEpisode3DMessageBox> GetPrefab(BalloonType type, Size size) const;

    const std::vector<Handle<UIEpisode3DMessageBox>>& Pool() const { return m_MessageBalloonPool; }
    const std::vector<Handle<UIEpisode3DMessageBox>>& CurrentBalloons() const { return m_CurrentMessageBalloonList; }
    const Handle<UIEpisode3DMessageBox>& NarrationBox() const { return m_CurrentNarrationBox; }
    const Handle<UIEpisode3DMessageBox>& PlaceBox() const { return m_CurrentPlaceBox; }
    bool IsNarrationBgShown() const;

    // Emote balloons by key.
    Routine ShowEmoteIcon(std::string key, Ptr<SceneObject> prefab, Vector2 position, Vector2 scale, float angle,
                          std::string balloonAnimationId);
    void ShowEmoteIconImmediately(const std::string& key, const Ptr<SceneObject>& prefab, Vector2 position,
                                  Vector2 scale, float angle, const std::string& balloonAnimationId);
    Routine HideEmoteIcon(std::string key, bool immediately);
    void HideEmoteIconImmediately(const std::string& key);
    const Handle<UIEpisodeCharaEmoteIconController>& IconController() const { return m_IconController; }

    // The layered background effect: the back and front layers around the player's layer, faded in and out together.
    VELK_MEMBER_ENUM(EffectLayer, Back = 0, Player = 1, Front = 2);
    void SetupLayeredEffect();
    void ChangeEffectBgLayerStyle(EffectLayer layer, Episode::EpisodeEffectLayerStyle style);
    void EnableLayer(EffectLayer layer, bool enabled);
    Ptr<Material> GetLayerStyleMaterial(Episode::EpisodeEffectLayerStyle style) const;
    /// A show or hide that replaces a running one leaves that one's completion uncalled.
    void ShowLayeredEffect(float duration, Action<> onComplete);
    void HideLayeredEffect(float duration, Action<> onComplete);
    void DisposeLayeredEffect();
    void SetLayeredEffectAlpha(float alpha);
    float LayeredEffectAlpha() const;
    Handle<Camera> FrontLayeredEffectCamera() const;
    Handle<Camera> BackLayeredEffectCamera() const;
    Handle<UIEpisodeLayeredRenderer> Layer(EffectLayer layer) const;

    /// A font's glyph texture was rebuilt: the balloons in use whose texts draw from that font make their meshes
    /// again, from the last balloon to the first. Only a dynamic font's texture is rebuilt, and every font here is
    /// one: its glyphs are rasterised into the glyph atlas as they are first drawn.
    void OnFontTextureRebuilt(const Engine::Font& font);
    /// Whether the set-up has subscribed the screen to the glyph atlas's rebuilds.
    bool IsSetup() const { return m_IsSetup; }
    /// Unsubscribes from the atlas's rebuilds; the screen's destruction does it.
    void Dispose();

protected:
    void DoSetup() override;
    void WhenDestroyed() override { Dispose(); }

private:
    VELK_REFLECT(UIEpisode3D);
    Handle<UIEpisode3DMessageBox> Create(const Handle<UIEpisode3DMessageBox>& prefab, BalloonType type, Size size);

    Handle<Transform> m_MessageBoxRoot;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonLarge;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonMiddle;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonSmall;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonMindLarge;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonMindMiddle;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonMindSmall;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonSurpriseLarge;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonSurpriseMiddle;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonSurpriseSmall;
    Handle<UIEpisode3DMessageBox> m_NarrationBox;
    Handle<UIEpisode3DMessageBox> m_PlaceBox;
    Handle<SimpleAnimationController> m_BgAnim;
    Handle<UIEpisodeLayeredRenderer> m_LayeredRenderer;
    Handle<CanvasGroup> m_LayeredEffectCanvasGroup;
    Handle<Transform> m_LayeredEffectFrontRoot;
    Handle<Transform> m_LayeredEffectBackRoot;
    Handle<UIEpisodeLayeredRenderer> m_FrontLayeredEffect;
    Handle<UIEpisodeLayeredRenderer> m_BackLayeredEffect;
    Ptr<Material> m_AdditiveMat;
    Handle<UIEpisodeCharaEmoteIconController> m_IconController;
    std::vector<Handle<UIEpisode3DMessageBox>> m_MessageBalloonPool;
    std::vector<Handle<UIEpisode3DMessageBox>> m_CurrentMessageBalloonList;
    Handle<UIEpisode3DMessageBox> m_CurrentNarrationBox;
    Handle<UIEpisode3DMessageBox> m_CurrentPlaceBox;
    Subscription m_FontTextureRebuilt;
    bool m_IsSetup = false;
};

/// The 2D episode screen: the talk view's picture full-screen under a message window with its name plates, text
/// slots, narration frame, full-screen message and talk icon, and an emotion effect at each side. Its texts and
/// emotions are offered to a caller; the message routine of `EpisodeMessagePlayer` waits for the taps.
class UIEpisode2D : public UIEpisode {
public:
    using CanvasType = CanvasGroupController::CanvasType;
    static constexpr const char* PLAY_SHOUT_TEXT = "text_shout";
    static constexpr const char* OPEN_NARRATION = "open_narration";
    static constexpr const char* OPEN_TALK = "open_talk";
    static constexpr const char* TALK_ICON_LOOP = "start_talk_icon";
    /// How long the message base takes to go when a narration opens.
    static constexpr float NARRATION_BASE_FADE = 0.2f;

    /// One side's emotion effect: at most one is held at a time.
    struct EmotionHolder {
        Ptr<EmotionPlayer> CurrentPlayer;
        Handle<RectTransform> EmotionRoot;
        bool IsHolding = false;

        void Release();
    };

    /// Shows the view's picture, its background fitted to the talk view's.
    void ShowView(const Handle<EpisodeTalkView>& view, const Ptr<RenderTexture>& picture);
    /// The menu row shows at once and the talk opens with its clip, then calls back.
    void PlayEpisodeStartAnimation(const Action<>& onComplete);
    /// The background node copies the rectangle, then the base colour in front of it is fitted.
    void ResizeBGNode(const Handle<RectTransform>& rect);
    void SetupUI() { DoSetup(); }
    /// No talk icon, every text slot empty, no NPC portrait, the full-screen message hidden at once.
    void SetupMessage();
    /// The message canvases, the message base and the menu row go transparent at once.
    void SetupCanvasAlpha();
    Routine FadeCanvas(float duration, float endAlpha, Action<> onComplete, std::vector<CanvasType> types);

    // The texts, through the message window's slots.
    void SetTextValue(const std::string& text);
    void SetNormalSentence(const std::string& text);
    void SetFullScreenMessage(const std::string& text);
    void SetNarrationText(const std::string& text);
    void InitNarrationText();
    void InitFullScreenMessage();
    void SetTextAlpha(float alpha);
    void ResetTextAlpha();
    void SetTextColor(const Color& color);
    void ResetTextColor();
    void SetAnimationParam(float speed);
    /// Reveals the current slot's text.
    void PlayMessage(const Action<>& onComplete);
    void ForceTerminationMessage();
    void SetTextType(Episode::TextType type);
    void ClearNameAndBalloon();
    /// The name in the plate of that place of the layout: the middle one alone, else the left or the right one.
    void SetNamePlate(Episode::TalkPosition position, Episode::TalkLayoutType layout, const std::string& name,
                      bool isFocus, bool isOnlyNamePlate);
    void SetNpcName(const std::string& name, bool isUseNpc);
    void SetNpcCharacter(const Ptr<Texture>& texture);
    void ShowFullScreenMessage(float duration, Action<> onComplete);
    void HideFullScreenMessage(float duration, Action<> onComplete);
    void StartTalkIconLoopAnimation();
    void EndTalkIconLoopAnimation();

    /// The message canvas shows, the message base fades away and the narration frame opens with its clip.
    void ShowNarration(Action<> onComplete);
    /// The narration frame closes with its clip reversed, then the message canvas goes.
    void HideNarration(Action<> onComplete);
    /// Plays the effect's clip at that side's root, in place of the one it held; it lets the effect go at its end.
    void PlayEmotion(Episode::TalkPosition position, const Ptr<EmotionPlayer>& player, Vector2 anchoredPosition,
                     const std::string& clipName, Action<> onComplete);
    void ReleaseEmotion(Episode::TalkPosition position);
    static int ConvertToEmotionObjectIndex(Episode::TalkPosition position) {
        return position == Episode::TalkPosition::Two ? 1 : 0;
    }

    const Handle<RawImage>& ViewImage() const { return m_ViewImage; }
    const Handle<UIEpisodeMessageBox>& MessageBox() const { return m_MessageBox; }
    const Handle<CanvasGroupController>& CanvasGroups() const { return m_CanvasGroupController; }
    const std::vector<EmotionHolder>& EmotionHolders() const { return m_EmotionHolders; }
    /// Where effects over the whole screen show.
    const Handle<Transform>& EffectTopNode() const { return m_EffectTopNode; }
    /// Where an obtained item's picture shows.
    const Handle<Transform>& ItemNode() const { return m_ItemNode; }

protected:
    void DoSetup() override;

private:
    VELK_REFLECT(UIEpisode2D);
    EmotionHolder* HolderOf(Episode::TalkPosition position);
    /// Selects the slot and shows the registered text in it.
    void ShowTextIn(const char* slot, const std::string& text);

    Handle<RawImage> m_ViewImage;
    Handle<UIEpisodeMessageBox> m_MessageBox;
    Handle<CanvasGroupController> m_CanvasGroupController;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<UISyncRectTransform> m_BGSyncRectTransform;
    std::vector<EmotionHolder> m_EmotionHolders;
    Handle<BaseColorImageFrontFitter> m_Fitter;
    Handle<Transform> m_EffectTopNode;
    Handle<Transform> m_ItemNode;
};

} // namespace Velk

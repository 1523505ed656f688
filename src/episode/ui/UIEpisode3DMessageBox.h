#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/text/TextSettings.h"
#include "episode/Episode.h"

namespace Engine {
class CanvasGroup;
class Font;
class LayoutElement;
class RectTransform;
class Text;
class VerticalLayoutGroup;
} // namespace Engine

namespace Velk {

class Character;
class SimpleAnimationController;
class TextQueue;

using BalloonType = Episode::BalloonType;
using BalloonPointType = Episode::BalloonPointType;

/// One speech balloon of the 3D episode screen: a speaker's name, a message typed out a few characters at a time, a
/// tail that points at the speaker, and its "start", "end" and click clips. The screen keeps a pool of them by type and
/// size; the same component serves as its narration and place-name boxes, which open without typing.
class UIEpisode3DMessageBox : public Component {
public:
    VELK_MEMBER_ENUM(Size, Small = 0, Middle = 1, Large = 2);

    static constexpr const char* START_ANIM = "start";
    static constexpr const char* END_ANIM = "end";
    static constexpr const char* CLICK_START_ANIM = "start";

    BalloonType UIType = BalloonType::Normal;
    Size UISize = Size::Small;

    /// One line is Small, two Middle, more Large.
    static Size GetSizeOnMessage(const std::string& message);
    /// The characters that a message shows, its colour tags left out.
    static int VisibleLength(const std::string& message);
    /// How many characters one step of typing shows at this speed (seconds a step) and frame time.
    static int CharactersPerStep(float speed, float frameTime, int length);

    std::string Name() const;
    std::string Message() const;
    /// The message text in use: the desktop one on the desktop build, when the box has one.
    Handle<Text> MessageBox() const;
    Handle<TextQueue> MessageQueue() const;
    Vector2 Position() const;
    BalloonPointType CurrentBalloonPointType() const { return m_CurrentBalloonPointType; }
    /// The desktop build of the phone's layouts; this client has none, so the normal text is always in use.
    static bool IsPc() { return false; }
    bool HasPcText() const { return static_cast<bool>(m_MessagePc); }
    const Handle<RectTransform>& RectTransform() const { return m_RectTransform; }
    /// The fonts of the message text in use and of the name text; none without the text. Every text draws from the
    /// packaged typeface, and the glyphs of all its weights and sizes live in the engine's one glyph atlas: that atlas
    /// is the font texture of either font.
    const Engine::Font* MessageFont() const;
    const Engine::Font* CharaNameFont() const;
    /// The text's font texture was rebuilt: the text makes its mesh again, from the glyphs' new places.
    void OnMessageFontTextureChanged();
    void OnCharaNameFontTextureChanged();

    void SetPosition(Vector2 position);
    /// Anchors and pivot all become the point.
    void SetAnchor(Vector2 point);
    void SetFontSize(int size);
    void SetTextAlignment(TextAnchor alignment);
    void SetAlpha(float alpha);
    void SetType(BalloonType type) { UIType = type; }
    void ForceSetSize(Size size) { UISize = size; }
    bool IsMatchName(const std::string& name) const { return Name() == name; }
    bool IsMatchPosition(Vector2 position) const;

    /// The name and the message, and the size that the message asks for.
    void SetMessage(const std::string& name, const std::string& message);
    /// Types the message out at `speed` seconds a step (0 or less: all at once); with doRefresh the balloon opens with
    /// its "start" clip first. A message started before is dropped without its completion.
    void PlayMessage(const std::string& name, const std::string& message, BalloonPointType pointType, float speed,
                     Action<> onComplete, bool doRefresh);
    /// Stops the typing and shows the whole message; the typing's completion is not called.
    void ImmediateShowMessage();
    /// Stops the typing or opening without its completion.
    void Refresh();
    /// Sets the texts and opens the box with its "start" clip; the speed is not used.
    void PlayNarration(const std::string& name, const std::string& message, float speed, Action<> onComplete);
    void PlayClickAnimation();
    /// Plays "end", then calls back.
    void CloseMessage(Action<> onComplete);

    void SetPoint(BalloonPointType pointType);
    /// The opening pivot follows the tail.
    void SetupBalloonPointPivot();
    /// Widens the message to fit it; with applyMaxWidth it only ever widens.
    void SetupMessageTextSize(const std::string& message, bool applyMaxWidth);
    void SetupTextBox();
    /// The balloon grows away from the nearer side of the target (the screen without one).
    void AdjustScreen(const Handle<Engine::RectTransform>& target);
    void ResetPivot();
    /// The tail nearest on screen to the character's head, or a mount monster's mouth; None without a candidate.
    /// Without the bone, no tail can be chosen and the answer is empty.
    std::optional<BalloonPointType> GetBalloonPointTypeOnCharacter(const Handle<Character>& character,
                                                                   bool isMountMonster) const;

    /// The pivot of the opening root for a tail.
    static Vector2 PivotOf(BalloonPointType pointType);

private:
    VELK_REFLECT(UIEpisode3DMessageBox);

    struct Tail {
        Handle<SceneObject> Object;
        BalloonPointType Type;
    };
    std::vector<Tail> Tails() const;
    Routine TypeMessage(std::string message, float speed, bool doRefresh, Action<> onComplete);
    Routine PlayOpen(std::string clip, Action<> onComplete);
    void StopMessage();
    void ShowDesktopText();

    Handle<Engine::RectTransform> m_RectTransform;
    Handle<SceneObject> m_PointTopLeft1;
    Handle<SceneObject> m_PointTopLeft2;
    Handle<SceneObject> m_PointTop;
    Handle<SceneObject> m_PointTopRight1;
    Handle<SceneObject> m_PointTopRight2;
    Handle<SceneObject> m_PointLeftTop;
    Handle<SceneObject> m_PointLeft;
    Handle<SceneObject> m_PointLeftBottom;
    Handle<SceneObject> m_PointLeftDummy;
    Handle<SceneObject> m_PointRightTop;
    Handle<SceneObject> m_PointRight;
    Handle<SceneObject> m_PointRightBottom;
    Handle<SceneObject> m_PointRightDummy;
    Handle<SceneObject> m_PointBottomLeft1;
    Handle<SceneObject> m_PointBottomLeft2;
    Handle<SceneObject> m_PointBottom;
    Handle<SceneObject> m_PointBottomRight1;
    Handle<SceneObject> m_PointBottomRight2;
    Handle<VerticalLayoutGroup> m_VerticalLayoutGroup;
    Handle<Text> m_CharacterName;
    Handle<Text> m_Message;
    Handle<TextQueue> m_MessageQueue;
    Handle<SceneObject> m_MessageBoxRoot;
    Handle<Text> m_MessagePc;
    Handle<TextQueue> m_MessageQueuePc;
    Handle<SceneObject> m_MessageBoxRootPc;
    Handle<LayoutElement> m_MessageLayoutElement;
    Handle<SimpleAnimationController> m_Anim;
    Handle<SimpleAnimationController> m_ClickAnim;
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<Engine::RectTransform> m_RootTransform;
    Handle<Engine::RectTransform> m_AnimationRootTransform;
    RoutineHandle m_MessageCoroutine;
    RoutineHandle m_CloseCoroutine;
    std::string m_CurrentMessage;
    BalloonPointType m_CurrentBalloonPointType = BalloonPointType::None;
};

/// Plays a clip of the controller by name and calls back at its end; at once when the controller or the clip is
/// missing, so that nothing waits for a clip that cannot play.
RoutineHandle PlayEpisodeClip(const Handle<SimpleAnimationController>& controller, const std::string& name,
                              float fadeTime, float speed, const Action<>& onEnd);

} // namespace Velk

#pragma once

#include "app/input/keyconfig/KeyboardKey.h"
#include "app/input/keyconfig/PCKeyClickableButton.h"
#include "app/input/pad/EmulatedPointer.h"
#include "app/input/pad/GamePadControllInfo.h"
#include "app/input/pointer/InputDeviceDetector.h"
#include "app/input/pointer/MouseCursorSet.h"
#include "app/widgets/dropdown/EnumPopupMask.h"

namespace Engine {
class ScrollRect;
struct InputContext;
} // namespace Engine

namespace Nivora::SceneManagement {
class GameScene;
}

namespace Velk {

class GamePadIconSpriteSet;
class SimpleAnimationController;
class UIGamePadButton;

/// One entry of the keyboard's guide.
struct UIKeyboardGuideInfo {
    KeyboardID keyboardId{};
    TextIdSystem textId{};
    std::optional<std::string> overwriteText;
};

/// The parts of the on-screen cursor.
struct CursorSet {
    Handle<SceneObject> Cursor;
    Handle<RectTransform> Rect;
    Handle<SimpleAnimationController> CursorAnimation;
    Handle<SimpleAnimationController> ClickAnimation;
};

/// Lets a gamepad work menus that are built for touch: a cursor that taps and drags as a finger would, scrolling by
/// the right stick, and the guide that says what the buttons do. docs/input.md says how to switch it on.
class UIPadInput : public Component {
public:
    enum class CursorType {
        None = 0,
        Mouse = 1,
        GamePad = 2
    };
    enum class State {
        Initialized = 0,
        InTutorial = 1
    };
    using Scene = SceneManagement::GameScene;
    using ScrollRects = std::vector<Handle<ScrollRect>>;
    using EditGuide = Action<Ptr<GamePadControllInfo>>;
    using KeyboardGuide = Func<std::vector<UIKeyboardGuideInfo>()>;

    /// Sets the cursor up for a screen, and shows it.
    void Initalize(bool isEnableEscape, ScrollRects scrollRects, Ptr<GamePadControllInfo> info);
    /// For a screen that has no pad input.
    void Release();
    /// Puts an alert's info over the screen's. False, with nothing changed, when no gamepad is connected.
    bool Push(Ptr<GamePadControllInfo> info);
    /// Brings the screen's info back, but not its scroll views.
    void Pop();
    /// Chooses the guide and the kind of cursor, from the next Initalize on. It follows the input manager's device
    /// detector, and sets the screen on top up again for each new device.
    void SetDevice(PointerDeviceType device);

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool IsVisible() const { return m_IsVisible; }
    State CurrentState() const { return m_CurrentState; }
    void ShowMouseCursor() { SetMouseCursorEnabled(true); }
    void HideMouseCursor() { SetMouseCursorEnabled(false); }
    void RefreshCursorTexture();

    /// The player's setting, from 0 to 1.
    float CursorSpeed() const;
    void SetCursorSpeed(float setting);
    Vector2 GetCurrentCursorPosition() const { return m_PadCursor.Rect->AnchoredPosition(); }
    void WarpCursorPosition(Vector2 position);
    /// Finds out anew what the cursor rests on. A screen calls it after scrolling its own content.
    void UpdateCursorPosition();
    /// Whether the cursor's idle animation is playing.
    bool IsPlay() const;

    // B and Y, when the screen's own controls do not take them.
    void OnCancel();
    void OnLongTap();
    void InvokePCFunction(PCKeyFunctionType type);

    /// While the scene is on top, the callback edits a copy of its info before the guide is built.
    void AddGamePadEditGuide(const Handle<Scene>& scene, EditGuide onGamePadEditGuide);
    void SetEmptyGamePadGuide(const Handle<Scene>& scene);
    void RemoveGamePadEditGuide(const Handle<Scene>& scene);
    void AddKeyBoardGuide(const Handle<Scene>& scene, KeyboardGuide onGetKeyboardGuide);
    void RemoveKeyBoardGuide(const Handle<Scene>& scene);
    /// Until the next Initalize, hides the entries of all but the mask's buttons or, with no mask, the target button.
    /// Returns the entry to point at, if any.
    Handle<Transform> SetTutorialState(const std::optional<EnumPopupMask<GamePadIconType>>& mask,
                                       GamePadIconType target);

private:
    VELK_REFLECT(UIPadInput);

    struct SceneGamePadEditGuide {
        Handle<Scene> scene;
        EditGuide onGamePadEditGuide;
    };
    struct SceneKeyBoardGuide {
        Handle<Scene> scene;
        KeyboardGuide onGetKeyboardGuide;
    };

    // Its life and its state: UIPadInput.cpp.
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void FollowDevice(PointerDeviceType device);
    void SetVisible(bool isVisible);
    void SetUILock(bool isLocked);
    void SetMouseCursorEnabled(bool isEnabled);
    void UpdateCursor();
    void ShowMouseImage(bool isHovering);
    Routine TrackMouse();

    // Pointing, clicking and scrolling: UIPadInputCursor.cpp.
    void AddCursorHandlers();
    void RemoveCursorHandlers();
    void OnStickMove(const InputContext& context);
    Routine MoveCursor();
    Handle<SceneObject> RaycastAtCursor();
    void StartHover(const Handle<SceneObject>& hit);
    void EndHover();
    void PlayClickAnimation();
    void OnClick();
    void OnClickStart();
    Routine Drag();
    void EndDrag();
    void SetScrollRects(ScrollRects scrollRects);
    void OnScrollMove(const InputContext& context);
    Routine Scroll();
    void StopScroll();

    // The guide: UIPadInputGuide.cpp.
    void UpdateButtonGuide(bool isEnableEscape, Ptr<GamePadControllInfo> info, bool isGamePadActivated);
    void BuildKeyboardGuide(const Handle<Scene>& topScene);
    void BuildGamePadGuide(bool isEnableEscape, const GamePadControllInfo& info);
    void ShowEntry(UIGamePadButton& button, const UIGamePadButtonInfo& entry) const;
    /// Makes sure that there are so many entries, and hides the others.
    void UseGuideEntries(std::size_t count);
    void UpdateGuide();

    CursorSet m_PadCursor;
    Handle<RectTransform> m_BaseRectTransform;
    /// UI units a second at full tilt.
    float m_MoveRate = 800;
    float m_HoverMoveRate = 400;
    int m_ScrollVelocity = 400;
    float m_ScrollSensitivity = 5;
    float m_MoveSpeedFactorMax = 1.5f;
    float m_MoveSpeedFactorMin = 0.5f;
    Handle<SceneObject> m_GamePadGuide;
    Handle<Transform> m_PadButtonRoot;
    Handle<UIGamePadButton> m_PadButtonPrefab;
    Ptr<GamePadIconSpriteSet> m_GamePadIconSpriteSet;

    CursorType m_CurrentCursorType = CursorType::None;
    PointerDeviceType m_CurrentDevice = PointerDeviceType::Mouse;
    State m_CurrentState = State::Initialized;
    Ptr<GamePadControllInfo> m_CurrentControllInfo;
    std::vector<Ptr<GamePadControllInfo>> m_PendingInfoList;
    bool m_IsVisible = false;
    bool m_IsUILock = false;
    bool m_IsEnableCursor = false;
    bool m_IsEnableMouseCursor = false;
    bool m_IsEnableEscape = false;
    bool m_IsEnableDetail = false;
    bool m_IsEnableGuide = false;

    EmulatedPointer m_PointerData;
    Rect m_ScreenRect;
    float m_CursorSpeedFactor = 1;
    bool m_IsCursorHover = false;
    bool m_IsHoverCursorNormalSpeed = false;
    Handle<SceneObject> m_HoverObject;
    Handle<SceneObject> m_DragObject;
    Vector2 m_LeftStickValue;
    RoutineHandle m_MoveRoutine;
    RoutineHandle m_DragRoutine;
    std::vector<Subscription> m_CursorHandlers;

    ScrollRects m_ScrollRectList;
    Handle<ScrollRect> m_CurrentScrollRect;
    Vector2 m_RightStickValue;
    RoutineHandle m_ScrollRoutine;
    std::vector<Subscription> m_ScrollHandlers;

    MouseCursorSet m_MouseSet;
    RoutineHandle m_MouseRoutine;
    Subscription m_OnChangePointerDevice;

    std::vector<Handle<UIGamePadButton>> m_UIPadButtonList;
    std::vector<SceneGamePadEditGuide> m_SceneGamePadEditGuideList;
    std::vector<SceneKeyBoardGuide> m_SceneKeyBoardGuideList;
};

} // namespace Velk

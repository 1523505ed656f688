#pragma once

#include "text/TextIds.h"

namespace Velk {

/// The last two exist only as icons, each for a pair of directions.
VELK_ENUM(GamePadIconType, None = 0, A = 1, B = 2, X = 3, Y = 4, LB = 5, RB = 6, LeftStickButton = 7,
          RightStickButton = 8, View = 9, Menu = 10, LT = 11, RT = 12, LeftStick = 13, RightStick = 14, DPadUp = 15,
          DPadDown = 16, DPadLeft = 17, DPadRight = 18, DPadUpDown = 19, DPadLeftRight = 20);

/// One entry of the button guide.
struct UIGamePadButtonInfo {
    UIGamePadButtonInfo(GamePadIconType icon, TextIdSystem textId) : iconType1(icon), textId(textId) {}
    UIGamePadButtonInfo(GamePadIconType icon1, GamePadIconType icon2, TextIdSystem textId, bool isSlash)
        : iconType1(icon1), iconType2(icon2), textId(textId), isSlash(isSlash) {}

    bool Has(GamePadIconType icon) const { return iconType1 == icon || iconType2 == icon; }

    GamePadIconType iconType1;
    GamePadIconType iconType2 = GamePadIconType::None;
    TextIdSystem textId;
    std::optional<std::string> overwriteText;
    /// Shows a slash between the two icons.
    bool isSlash = false;
};

/// What a screen or dialog allows the gamepad cursor, and the guide entries of the buttons that it maps itself.
class GamePadControllInfo final : public Object {
public:
    /// All but isEnableEscapeCancel.
    Ptr<GamePadControllInfo> Clone() const;

    std::vector<UIGamePadButtonInfo> buttonInfoList;
    /// Y long-taps the control under the cursor.
    bool isEnableDetail = false;
    bool isDisableCursor = false;
    bool isDisableEscape = false;
    bool isDisableMouseCursor = false;
    /// B escapes, whatever else would turn that off.
    bool isEnableEscapeCancel = false;
    bool fromAlert = false;
};

/// A screen that supplies its own info in place of its layouts'.
class IHasGamePadControl {
public:
    virtual ~IHasGamePadControl() = default;
    virtual Ptr<GamePadControllInfo> GetGamePadControllInfo() const = 0;
};

/// A screen whose guide a running tutorial restricts.
class IHasTutorialGamePadGuideControlScene {
public:
    virtual ~IHasTutorialGamePadGuideControlScene() = default;
    virtual bool IsActiveTargetTutorial() const = 0;
};

} // namespace Velk

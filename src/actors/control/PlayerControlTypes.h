#pragma once

#include "app/input/TouchInfo.h"
#include "data/GameEnums.h"
#include "engine/math/Vector3.h"

namespace Velk {

class CharacterCommand;

/// The gesture vocabulary of the player controller.
VELK_ENUM(InputType, None = 0, TouchOn = 1, TouchOff = 2, Stay = 3, Tap = 4, LongTap = 5, SwipeStart = 6, Swipe = 7,
          Flick = 8, LongFlick = 9);

/// The two channels of the player controller.
VELK_ENUM(ControllType, Move = 0, Attack = 1);
VELK_ENUM(MoveType, Run = 0, Walk = 1);
namespace MoveTypeExtensions {
/// The `run` argument of the move commands.
inline bool IsRun(MoveType moveType) {
    return moveType == MoveType::Run;
}
} // namespace MoveTypeExtensions
/// The interaction requests of a frame, as bit flags.
VELK_ENUM(ControllerInteractType, None = 0, Common = 1, NextFloor = 2);
VELK_FLAGS(ControllerInteractType);
/// A notice for the HUD.
VELK_ENUM(PlayerControllerEvent, None = 0, ShortOfSp = 1, NoneExistsSkill = 2, HeavyMagicWarpSkillStart = 3,
          HeavyMagicWarpSkillEnd = 4);

/// The state of one input channel of the player controller: this frame's input, and an input held for its window.
struct PlayerTouchInfo {
    ControllType controllType = ControllType::Move;
    PlayerControllerEvent eventState = PlayerControllerEvent::None;
    bool firstSwipe = true;
    /// The touch behind the current input has ended; its reference is dropped at the end of the frame.
    bool isCurrentTouchOff = true;
    InputType currentInputType = InputType::None;
    /// A copy of the touch behind the current input; none once dropped.
    std::optional<TouchInfo> currentTouchInfo;
    Vector2 currentInputDirection;
    InputType reservedInputType = InputType::None;
    Vector2 reservedInputDirection;
    Vector3 currentPlayerDirection;
    Vector3 reservedPlayerDirection;

    /// Its touch was recognised as a long touch and is still down.
    bool IsCurrentLongTap() const {
        return currentTouchInfo && currentTouchInfo->calledLongTouch && currentTouchInfo->enable();
    }
    ComboCommandType GetFlickDirection() const { return FlickDirectionOf(currentInputDirection); }
    bool HasInput() const { return currentInputType != InputType::None; }

    /// Forward above the diagonals, left and right beside them; the line y = x is right's, y = -x left's or back's.
    static ComboCommandType FlickDirectionOf(Vector2 direction);
};

/// Converts a controller channel's input into a command for the character. Returning a command, or setting
/// `forceDisable`, consumes the input. A module must not change the controller's lists from inside the call.
class IPlayerControllerModule {
public:
    virtual ~IPlayerControllerModule() = default;
    virtual Ptr<CharacterCommand> ConvertInput(PlayerTouchInfo& playerTouchInfo, bool& forceDisable) = 0;
};

} // namespace Velk

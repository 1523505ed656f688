/*
 * Holds the settings of one tween per record, with defaults, next to static converters that turn
 * those settings into numbers the tween can use. The converters don't read the record: a caller
 * passes in the step and the matching manual field itself. Several step enumerations double as
 * table indices in the conversion code, so their numbering is part of how the values are found.
 */
#pragma once

#include "engine/core/Action.h"
#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenEase.h"

namespace Velk {

/// The parameters of the episode screens' tweens and camera orbits: each record's steps name a time, a distance, a
/// strength or a frequency, and Any takes the record's own number. A value beyond its enumeration gives -1 for a
/// number, zero for a vector and no turn for a rotation.
class UIEpisodeParam {
public:
    VELK_MEMBER_ENUM(Speed, Rapid = 0, Normal = 1, Slow = 2, Any = 3);
    // The numbers index tables written from large to small, with Any just past the end. Reordering
    // the enumerators, or putting a new one before Any, would silently pick other values.
    VELK_MEMBER_ENUM(Amount, Large = 0, Normal = 1, Small = 2, Any = 3);
    VELK_MEMBER_ENUM(Frequency, High = 0, Normal = 1, Low = 2, Any = 3);
    VELK_MEMBER_ENUM(Axis, X = 0, Y = 1, Z = 2);
    // Long comes first because the tables of times start with the longest. Each record has its own
    // table: Short is 0.1 for a fade, 0.5 for a shake or a scale, and 1 for a move or a rotation.
    VELK_MEMBER_ENUM(Time, Long = 0, Normal = 1, Short = 2, Any = 3);
    // Any is 4 here, not 3 as in the step enumerations, so a direction can't go through the same
    // table lookup; it has its own switch.
    VELK_MEMBER_ENUM(Direction, Up = 0, Down = 1, Left = 2, Right = 3, Any = 4);

    /// The unit vector of an axis; zero for any other value.
    static Vector3 ConvertAxisToVector3(Axis axis);

    class Chara {
    public:
        // The fields carry the names of their enumerations, which they hide inside the record;
        // hence the types are written with UIEpisodeParam:: in front.
        struct FadeParam {
            float EndAlpha = 0;
            UIEpisodeParam::Time Time = UIEpisodeParam::Time::Normal;
            Action<> CallbackChara;
            TweenEase EaseType = TweenEase::Linear;
            // Counts only while Time is Any. Left at its default, Any then gives a time of 0.
            float ManualInputTime = 0;
            bool IsFadeIn = false;

            static float CovertTimeToFloat(UIEpisodeParam::Time time, float manual);
        };
        // The defaults describe a move of 400 upwards over a time of 3.
        struct MoveParam {
            UIEpisodeParam::Amount Amount = UIEpisodeParam::Amount::Normal;
            UIEpisodeParam::Time Time = UIEpisodeParam::Time::Normal;
            UIEpisodeParam::Direction Direction = UIEpisodeParam::Direction::Up;
            Action<> Callback;
            TweenEase EaseType = TweenEase::Linear;
            float manualTime = 0;
            // Counts only while Amount is Any. Both 0 and -1 give no movement; other negative
            // numbers move against the direction.
            float manualDis = 0;

            static float CovertTimeToFloat(UIEpisodeParam::Time time, float manual);
            /// The distance along the direction; a manual distance of exactly -1 moves nowhere.
            static Vector3 CovertDistanceToVector3(UIEpisodeParam::Amount amount, UIEpisodeParam::Direction direction,
                                                   float manual);
            static Vector3 ConvertDirectionToVector3(UIEpisodeParam::Direction direction);
        };
        // By default the strength vector is (50, 0, 0), with a frequency of 5 and a time of 1.
        // Frequency, time and amount each have a manual number of their own, read only when that
        // step is Any.
        struct ShakeParam {
            UIEpisodeParam::Frequency Frequency = UIEpisodeParam::Frequency::Normal;
            float ManualInputFrequency = 0;
            UIEpisodeParam::Time Time = UIEpisodeParam::Time::Normal;
            float ManualInputTime = 0;
            UIEpisodeParam::Amount Amount = UIEpisodeParam::Amount::Normal;
            float ManualInputAmount = 0;
            UIEpisodeParam::Axis Axis = UIEpisodeParam::Axis::X;
            Action<> Callback;
            TweenEase EaseType = TweenEase::Linear;
            bool Snapping = false;

            static float CovertTimeToFloat(UIEpisodeParam::Time time, float manual);
            static Vector3 ConvertAmountToVector3(UIEpisodeParam::Amount amount, UIEpisodeParam::Axis axis,
                                                  float manual);
            static float CovertFrequencyToFloat(UIEpisodeParam::Frequency frequency, float manual);
            static Vector3 ConvertAxisToVector3(UIEpisodeParam::Axis axis) {
                return UIEpisodeParam::ConvertAxisToVector3(axis);
            }
        };
        // The defaults give a turn of -30 about Z over a time of 3, since IsClockwise starts as
        // false.
        struct RotateParam {
            UIEpisodeParam::Axis Axis = UIEpisodeParam::Axis::Z;
            UIEpisodeParam::Time Time = UIEpisodeParam::Time::Normal;
            UIEpisodeParam::Amount Amount = UIEpisodeParam::Amount::Normal;
            TweenEase EaseType = TweenEase::Linear;
            Action<> Callback;
            // The sign sets the way of the turn; IsClockwise is not applied to it.
            float ManualInputForAngle = 0;
            float ManualInputTime = 0;
            bool IsClockwise = false;

            static float CovertTimeToFloat(UIEpisodeParam::Time time, float manual);
            /// The fixed angles turn clockwise or the other way; a manual angle keeps its own sign.
            static Quaternion CovertAmountToQuaternion(UIEpisodeParam::Amount amount, UIEpisodeParam::Axis axis,
                                                       float manualAngle, bool isClockwise);
            static Vector3 ConvertAxisToVector3(UIEpisodeParam::Axis axis) {
                return UIEpisodeParam::ConvertAxisToVector3(axis);
            }
        };
        // The default amount is 1. Choosing Any without setting ManualInputAmount gives 0, not 1.
        struct ScaleParam {
            UIEpisodeParam::Amount Amount = UIEpisodeParam::Amount::Normal;
            UIEpisodeParam::Time Time = UIEpisodeParam::Time::Normal;
            Action<> Callback;
            TweenEase EaseType = TweenEase::Linear;
            float ManualInputTime = 0;
            float ManualInputAmount = 0;

            static float CovertTimeToFloat(UIEpisodeParam::Time time, float manual);
            static float CovertAmountToFloat(UIEpisodeParam::Amount amount, float manual);
        };
        struct ColorParam {
            Color EndColor = Color::White();
            UIEpisodeParam::Time Time = UIEpisodeParam::Time::Normal;
            Action<> CallbackChara;
            TweenEase EaseType = TweenEase::Linear;
            float manualTime = 0;

            // Shares the fade's times, so a change to that table also changes how long colour
            // tweens last: 3, 1 or 0.1.
            static float CovertTimeToFloat(UIEpisodeParam::Time time, float manual) {
                return FadeParam::CovertTimeToFloat(time, manual);
            }
        };
    };
};

} // namespace Velk

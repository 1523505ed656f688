/*
 * Turns the named steps of the tween records into numbers, vectors and rotations. Nearly all
 * conversions hand Pick a table of three values, ordered as the enumerators are numbered, plus the
 * record's manual number. Vector results then scale a unit vector by the picked number. No state
 * is kept, so the methods can be called in any order.
 */
#include "episode/ui/UIEpisodeParam.h"

#include <array>

namespace Velk {

namespace {

/// The number of a step, from the large, normal and small ones, or the manual one for Any; -1 beyond them.
template <class Step>
float Pick(Step step, const std::array<float, 3>& steps, float manual) {
    // A step serves directly as an index, so its enumeration must number its three fixed steps 0
    // to 2 and Any 3. With {5, 3, 1}, step 0 gives 5, step 3 gives the manual number and step 4
    // gives -1.
    const auto index = static_cast<int>(step);
    if (index >= 0 && index < 3)
        return steps[static_cast<std::size_t>(index)];
    return index == 3 ? manual : -1;
}

} // namespace

Vector3 UIEpisodeParam::ConvertAxisToVector3(Axis axis) {
    switch (axis) {
    case Axis::X:
        return {1, 0, 0};
    case Axis::Y:
        return {0, 1, 0};
    case Axis::Z:
        return {0, 0, 1};
    }
    // Reached by a number cast to Axis that names none of the three, such as 3.
    return {0, 0, 0};
}

float UIEpisodeParam::Chara::FadeParam::CovertTimeToFloat(UIEpisodeParam::Time time, float manual) {
    return Pick(time, {3, 1, 0.1f}, manual);
}

float UIEpisodeParam::Chara::MoveParam::CovertTimeToFloat(UIEpisodeParam::Time time, float manual) {
    return Pick(time, {5, 3, 1}, manual);
}

Vector3 UIEpisodeParam::Chara::MoveParam::ConvertDirectionToVector3(UIEpisodeParam::Direction direction) {
    switch (direction) {
    case Direction::Up:
        return {0, 1, 0};
    case Direction::Down:
        return {0, -1, 0};
    case Direction::Left:
        return {-1, 0, 0};
    case Direction::Right:
        return {1, 0, 0};
    // Any has no direction of its own, so it shares the zero vector with values beyond the
    // enumeration, and a distance multiplied by it stays zero.
    case Direction::Any:
        break;
    }
    return {0, 0, 0};
}

Vector3 UIEpisodeParam::Chara::MoveParam::CovertDistanceToVector3(UIEpisodeParam::Amount amount,
                                                                  UIEpisodeParam::Direction direction, float manual) {
    // A manual -1 has to be caught here, because Pick also returns -1 for an unknown step. Other
    // negative distances pass and reverse the move: -50 with Up gives (0, -50, 0).
    if (amount == UIEpisodeParam::Amount::Any && manual == -1)
        return {0, 0, 0};
    const float distance = Pick(amount, {1000, 400, 200}, manual);
    if (distance == -1 && amount != UIEpisodeParam::Amount::Any)
        return {0, 0, 0};
    // Large with Left gives (-1000, 0, 0).
    return ConvertDirectionToVector3(direction) * distance;
}

float UIEpisodeParam::Chara::ShakeParam::CovertTimeToFloat(UIEpisodeParam::Time time, float manual) {
    return Pick(time, {3, 1, 0.5f}, manual);
}

Vector3 UIEpisodeParam::Chara::ShakeParam::ConvertAmountToVector3(UIEpisodeParam::Amount amount,
                                                                  UIEpisodeParam::Axis axis, float manual) {
    const float strength = Pick(amount, {100, 50, 30}, manual);
    // Only an unknown amount is turned into zero. A manual strength of -1 is taken as it is,
    // unlike the manual distance in MoveParam.
    if (strength == -1 && amount != UIEpisodeParam::Amount::Any)
        return {0, 0, 0};
    return UIEpisodeParam::ConvertAxisToVector3(axis) * strength;
}

float UIEpisodeParam::Chara::ShakeParam::CovertFrequencyToFloat(UIEpisodeParam::Frequency frequency, float manual) {
    return Pick(frequency, {10, 5, 3}, manual);
}

float UIEpisodeParam::Chara::RotateParam::CovertTimeToFloat(UIEpisodeParam::Time time, float manual) {
    return Pick(time, {5, 3, 1}, manual);
}

Quaternion UIEpisodeParam::Chara::RotateParam::CovertAmountToQuaternion(UIEpisodeParam::Amount amount,
                                                                        UIEpisodeParam::Axis axis, float manualAngle,
                                                                        bool isClockwise) {
    const auto index = static_cast<int>(amount);
    // Unknown amounts leave before Pick is called, since its -1 would otherwise be used as an
    // angle.
    if (index < 0 || index > 3)
        return Quaternion::Identity();
    // Clockwise is the positive sign: Large gives 60 clockwise and -60 the other way. The flag has
    // no effect on a manual angle.
    const float angle = amount == UIEpisodeParam::Amount::Any
                            ? manualAngle
                            : Pick(amount, {60, 30, 10}, 0) * (isClockwise ? 1.f : -1.f);
    return Quaternion::AngleAxis(angle, UIEpisodeParam::ConvertAxisToVector3(axis));
}

float UIEpisodeParam::Chara::ScaleParam::CovertTimeToFloat(UIEpisodeParam::Time time, float manual) {
    return Pick(time, {3, 1, 0.5f}, manual);
}

float UIEpisodeParam::Chara::ScaleParam::CovertAmountToFloat(UIEpisodeParam::Amount amount, float manual) {
    // The manual amount is passed on without a range check, so 0 and negative numbers come
    // through.
    return Pick(amount, {1.2f, 1, 0.8f}, manual);
}

} // namespace Velk

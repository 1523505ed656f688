/*
 * Turns durations, running timers and dates into text. A number or date is formatted once when its
 * value arrives, while CountDownBinder polls its timer from UpdateStep and rewrites the text only
 * when the remaining time has changed.
 */
#include "framework/binding/elements/TimeBinders.h"

#include "engine/core/format/Format.h"

namespace Nivora::DataBinding {

VELK_REGISTER(TimeMeshTextBinder) {
    VELK_FIELDS(_formatString, _isDrawHourAndMinutes, _isDrawMinuteAndSeconds, _separateCharacter);
}

void TimeMeshTextBinder::OnValueChanged(const int& seconds) {
    const std::string duration = DurationText(seconds);
    _meshText->SetText(_formatString.empty() ? duration : Format(_formatString, duration));
}

std::string TimeMeshTextBinder::DurationText(int totalSeconds) const {
    const int days = totalSeconds / DAY_SEC;
    const int hours = totalSeconds % DAY_SEC / HOUR_SEC;
    // Each remainder drops the larger units first: 3725 seconds give 1 hour, 2 minutes and 5
    // seconds.
    const int minutes = totalSeconds % HOUR_SEC / MINUTES_SEC;
    const int seconds = totalSeconds % MINUTES_SEC;

    // A separator takes precedence over the units: 125 seconds with ":" give "02:05".
    if (!_separateCharacter.empty())
        return Format("{0:00}{1}{2:00}", minutes, _separateCharacter, seconds);
    if (days >= 1)
        return Format("{0}日", days);
    // From here the largest unit that is not zero decides: 3725 seconds read "1時間2分", or "1時間"
    // without _isDrawHourAndMinutes.
    if (hours >= 1)
        return Format(_isDrawHourAndMinutes ? "{0}時間{1}分" : "{0}時間", hours, minutes);
    if (minutes >= 1)
        return Format(_isDrawMinuteAndSeconds ? "{0}分{1}秒" : "{0}分", minutes, seconds);
    return Format("{0}秒", seconds);
}

VELK_REGISTER(CountDownBinder) {
    VELK_FIELDS(_format);
}

void CountDownBinder::OnValueChanged(const Ptr<ITimer>& value) {
    timer = value;
    // Must be cleared before UpdateText, which would otherwise return at once for a timer that
    // follows an expired one.
    expired = false;
    UpdateText();
}

void CountDownBinder::UpdateText() {
    if (!_target || expired || !timer)
        return;
    const TimeSpan remain = timer->Remain();
    // An empty lastTime equals no time, so the first pass always writes.
    if (remain == lastTime)
        return;
    // Only a time below zero expires the timer. It is shown as zero, so no negative time appears,
    // and later passes return early.
    expired = remain < TimeSpan::Zero();
    lastTime = expired ? TimeSpan::Zero() : remain;
    _target->SetText(FormatValue(*lastTime, _format));
}

VELK_REGISTER(UIDateTimeBinder) {
    VELK_FIELDS(_format);
}

void UIDateTimeBinder::OnValueChanged(const DateTime& time) {
    _target->SetText(FormatValue(time, _format));
}

} // namespace Nivora::DataBinding

#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/Binder.h"

namespace Nivora::DataBinding {

/// Shows seconds in their largest Japanese units or, with a `separateCharacter`, as minutes and seconds.
class TimeMeshTextBinder final : public Binder<int> {
public:
    static constexpr int SEC = 1;
    static constexpr int MINUTES_SEC = SEC * 60;
    static constexpr int HOUR_SEC = MINUTES_SEC * 60;
    static constexpr int DAY_SEC = HOUR_SEC * 24;

private:
    VELK_REFLECT(TimeMeshTextBinder);

    void OnAwake() override { _meshText = GetComponent<Text>(); }
    void OnValueChanged(const int& seconds) override;
    std::string DurationText(int totalSeconds) const;

    std::string _formatString;
    bool _isDrawHourAndMinutes = true;
    bool _isDrawMinuteAndSeconds = true;
    std::string _separateCharacter;
    Handle<Text> _meshText;
};

class ICountDownTimer {
public:
    virtual ~ICountDownTimer() = default;
    virtual TimeSpan Remain() const = 0;
};

/// Shows a timer's remaining time in every frame. It stops at zero until another timer arrives.
class CountDownBinder final : public Binder<Ptr<ICountDownTimer>> {
public:
    using ITimer = ICountDownTimer;

private:
    VELK_REFLECT(CountDownBinder);

    void OnAwake() override { _target = GetComponent<Text>(); }
    void OnValueChanged(const Ptr<ITimer>& value) override;
    void WhenEnabled() override { UpdateText(); }
    void UpdateStep() override { UpdateText(); }
    void UpdateText();

    std::string _format = "mm\\:ss";
    Handle<Text> _target;
    Ptr<ITimer> timer;
    bool expired = false;
    std::optional<TimeSpan> lastTime; // what the text shows
};

class UIDateTimeBinder final : public Binder<DateTime> {
private:
    VELK_REFLECT(UIDateTimeBinder);

    void OnAwake() override { _target = GetComponent<Text>(); }
    void OnValueChanged(const DateTime& time) override;

    std::string _format;
    Handle<Text> _target;
};

} // namespace Nivora::DataBinding

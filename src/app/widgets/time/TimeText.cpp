/*
 * Turns a duration into display text, either with localized units or as clock digits. GetText
 * picks the style from the format type, and both styles fall back to GetZeroString when the time
 * has run out.
 */
#include "app/widgets/time/TimeText.h"

#include "engine/core/format/Format.h"
#include "text/TextHolder.h"

namespace Velk {

namespace {

std::string WithUnit(TextIdCommon unit, int count) {
    return Format(TextHolder::CommonTxt(unit), count);
}

} // namespace

std::string TimeSpanExtension::GetText(TimeSpan span, ZeroTimeType zeroType, TimeFormatType formatType) {
    switch (formatType) {
    case TimeFormatType::HH_MM_SS:
        return GetNoUnitText(span, zeroType, R"(hh\:mm\:ss)");
    case TimeFormatType::MM_SS:
        return GetNoUnitText(span, zeroType, R"(mm\:ss)");
    default:
        // None and MultiUnit both end up here and show up to two units.
        return GetUnitText(span, zeroType, formatType == TimeFormatType::SingleUnit);
    }
}

std::string TimeSpanExtension::GetUnitText(TimeSpan span, ZeroTimeType zeroType, bool onlySingleTimeUnit) {
    using enum TextIdCommon;
    if (span.Days() >= 1)
        return WithUnit(DeadlineDay, span.Days());
    if (span.Hours() >= 1) {
        // Zero minutes are left out, so 2:00:30 shows hours alone, whereas the minutes branch
        // below keeps zero seconds.
        const bool showsMinutes = !onlySingleTimeUnit && span.Minutes() >= 1;
        return WithUnit(DeadlineHours, span.Hours()) + (showsMinutes ? WithUnit(DeadlineMinutes, span.Minutes()) : "");
    }
    if (span.Minutes() >= 1)
        return WithUnit(DeadlineMinutes, span.Minutes()) +
               (onlySingleTimeUnit ? "" : WithUnit(DeadlineSeconds, span.Seconds()));
    // Half a second has no whole second and already gives the zero text, as do negative spans,
    // whose parts are not positive.
    return span.Seconds() >= 1 ? WithUnit(DeadlineSeconds, span.Seconds()) : GetZeroString(zeroType);
}

std::string TimeSpanExtension::GetNoUnitText(TimeSpan span, ZeroTimeType zeroType, std::string_view format) {
    // Half a second is not yet zero here and shows as 00:00 in the mm:ss format.
    return IsZero(span) ? GetZeroString(zeroType) : span.ToString(format);
}

std::string TimeSpanExtension::GetZeroString(ZeroTimeType zeroType) {
    switch (zeroType) {
    case ZeroTimeType::Zero:
        return "0" + TextHolder::CommonTxt(TextIdCommon::Second2);
    case ZeroTimeType::Complete:
        return TextHolder::StatusTxt(TextIdStatus::Done);
    case ZeroTimeType::Hyphen:
        return "-";
    }
    return {};
}

} // namespace Velk

/*
 * Holds the time arithmetic that the server's clock and its start states rest on, in whole Unix
 * seconds throughout.
 */
#include "devserver/ServerClock.h"

#include <charconv>
#include <chrono>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace DevServer {

ServerClock::ServerClock(Source source) : m_Source(source ? std::move(source) : Source(SystemSeconds)) {}

std::int64_t SystemSeconds() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
}

// Floors instead of cutting towards zero: 86399 is day 0, 86400 is day 1 and -1 is day -1.
std::int64_t DayOf(std::int64_t unixSeconds) {
    return std::chrono::floor<std::chrono::days>(std::chrono::seconds(unixSeconds)).count();
}

std::int64_t SecondsOf(std::string_view duration) {
    static constexpr std::pair<std::string_view, std::int64_t> UNITS[] = {
        {"s", 1}, {"min", 60}, {"h", 60 * 60}, {"d", 24 * 60 * 60}};
    std::int64_t count = 0;
    // Reads the leading number and leaves the rest as the unit: "10min" gives 10 and "min", so
    // 600. A number too large for 64 bits sets the error, matches no unit and ends in the last
    // throw.
    const auto [end, error] = std::from_chars(duration.data(), duration.data() + duration.size(), count);
    const std::string_view unit(end, duration.data() + duration.size());
    for (const auto& [name, seconds] : UNITS) {
        if (error != std::errc() || end == duration.data() || unit != name)
            continue;
        // Compares by division, since the multiplication itself could overflow.
        if (count > std::numeric_limits<std::int64_t>::max() / seconds ||
            count < std::numeric_limits<std::int64_t>::min() / seconds)
            throw std::runtime_error(fmt::format("\"{}\" is longer than a clock can move", duration));
        return count * seconds;
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a time such as 30s, 10min, 2h or 1d", duration));
}

} // namespace DevServer

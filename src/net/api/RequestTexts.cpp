#include "net/api/RequestTexts.h"

#include "data/record/RecordWire.h"
#include "engine/core/AppInfo.h"
#include "engine/core/format/Format.h"

#include <mutex>
#include <random>

namespace Nivora::Net {

std::string QueryBuilder::Build(const Velk::Model& record) {
    return Velk::BuildQuery(record);
}

std::string RandomString::Generate(int size) {
    static constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mutex mutex;
    static std::mt19937_64 generator(std::chrono::system_clock::now().time_since_epoch().count());

    const std::scoped_lock lock(mutex);
    std::uniform_int_distribution<std::size_t> index(0, ALPHABET.size() - 1);
    std::string text(static_cast<std::size_t>(size), ' ');
    std::ranges::generate(text, [&] { return ALPHABET[index(generator)]; });
    return text;
}

const std::string& UserAgent::Value() {
    static const std::string value = Format("{0}/{1} ({2}; {3})", AppInfo::PackageIdentifier(), AppInfo::Version(),
                                            AppInfo::OperatingSystem(), AppInfo::DeviceModel());
    return value;
}

} // namespace Nivora::Net

#pragma once

#include "engine/core/format/Format.h"
#include "engine/core/strings/TextLiteral.h"

#include <memory>

namespace Velk::AssetPath {

struct AssetPathData {
    std::string AssetBundleName;
    std::string AssetName;

    bool operator==(const AssetPathData&) const = default;
};

/// A name that its holders share: a copy copies no text.
using SharedPathData = std::shared_ptr<const AssetPathData>;

using Name = std::string_view;

namespace Detail {

/// One value of a category's name: a text or a whole number.
class NameArgument {
public:
    enum class Kind : std::uint8_t {
        Text,
        Int32,
        UInt64
    };

    NameArgument(std::string_view text) : m_Text(text), m_Kind(Kind::Text) {}
    NameArgument(std::int32_t number) : m_Number(number), m_Kind(Kind::Int32) {}
    NameArgument(std::uint64_t number) : m_Number(number), m_Kind(Kind::UInt64) {}

    Kind GetKind() const { return m_Kind; }
    std::string_view Text() const { return m_Text; }
    bool IsNegative() const { return m_Kind == Kind::Int32 && static_cast<std::int32_t>(m_Number) < 0; }
    std::uint64_t Magnitude() const { return m_Number; }

private:
    std::string_view m_Text;
    std::uint64_t m_Number = 0;
    Kind m_Kind;
};

/// What `Format(format, values...)` gives. A name is made on every build of a character, so its usual placeholders,
/// "{index}" and "{index:Dn}", are filled here directly; any other, and a negative number, go the general way.
std::string FillName(std::string_view format, std::span<const NameArgument> arguments);

template <class... Parameters>
std::string FillName(std::string_view format, Parameters... values) {
    const std::array<NameArgument, sizeof...(Parameters)> arguments{NameArgument(values)...};
    return FillName(format, std::span<const NameArgument>(arguments));
}

/// What a value of a name is kept as.
template <class T>
struct Kept {
    using Type = T;
};
template <>
struct Kept<std::string_view> {
    using Type = std::string;
};

/// The names that a category made last, with the values that they were made of. A character's build asks for the same
/// few names each time, which are then copied rather than made again.
template <class... Parameters>
class RecentNames {
public:
    /// None when the values made none of those kept.
    const SharedPathData* Find(const Parameters&... values) const {
        for (const Entry& entry : m_Entries) {
            if (entry.name && entry.values == std::tie(values...))
                return &entry.name;
        }
        return nullptr;
    }
    /// In place of the one kept longest, which lives on in those that still hold it.
    const SharedPathData& Keep(AssetPathData name, const Parameters&... values) {
        Entry& entry = m_Entries[m_Next];
        m_Next = (m_Next + 1) % m_Entries.size();
        entry.values = std::tuple<typename Kept<Parameters>::Type...>(values...);
        entry.name = std::make_shared<const AssetPathData>(std::move(name));
        return entry.name;
    }

private:
    struct Entry {
        std::tuple<typename Kept<Parameters>::Type...> values;
        /// None until a name is made.
        SharedPathData name;
    };

    std::array<Entry, 16> m_Entries;
    std::size_t m_Next = 0;
};

} // namespace Detail

/// One asset to a bundle, named like the last step of the bundle's name. Nothing is lowered or escaped.
template <TextLiteral BundleFormat, class... Parameters>
struct Category {
    static std::string AssetBundleName(Parameters... values) {
        return Detail::FillName(BundleFormat.View(), values...);
    }
    static std::string AssetName(Parameters... values) { return Detail::FillName(LAST_STEP, values...); }
    static AssetPathData NameData(Parameters... values) { return *SharedNameData(values...); }
    /// The same name, shared with the category's recent names: holding it copies neither text.
    static SharedPathData SharedNameData(Parameters... values) {
        // Each thread keeps its own.
        thread_local Detail::RecentNames<Parameters...> recent;
        if (const SharedPathData* kept = recent.Find(values...))
            return *kept;
        return recent.Keep(MakeNameData(values...), values...);
    }

private:
    static constexpr std::string_view FOLDERS = BundleFormat.View().substr(0, BundleFormat.View().rfind('/') + 1);
    static constexpr std::string_view LAST_STEP = BundleFormat.View().substr(FOLDERS.size());

    static AssetPathData MakeNameData(Parameters... values) {
        if constexpr (FOLDERS.find_first_of("{}") == std::string_view::npos) {
            // The folders are plain text, so the bundle's name is the asset's after them: one formatting serves both.
            std::string assetName = AssetName(values...);
            return {std::string(FOLDERS).append(assetName), std::move(assetName)};
        } else {
            return {AssetBundleName(values...), AssetName(values...)};
        }
    }
};

/// Appends the suffix to both names when the saved language is English.
AssetPathData ForSavedLanguage(AssetPathData path, std::string_view englishSuffix);

/// A category with English variants.
template <TextLiteral BundleFormat, TextLiteral EnglishSuffix, class... Parameters>
struct Localized : Category<BundleFormat, Parameters...> {
    static AssetPathData GlobalNameData(Parameters... values) {
        return ForSavedLanguage(Localized::NameData(values...), EnglishSuffix.View());
    }
};

/// A category whose first parameter only picks a folder, and so is no part of the asset's name.
template <TextLiteral BundleFormat, TextLiteral AssetFormat, class Group, class... Parameters>
struct Grouped {
    static std::string AssetBundleName(Group group, Parameters... values) {
        return Format(BundleFormat.View(), group, values...);
    }
    static std::string AssetName(Parameters... values) { return Format(AssetFormat.View(), values...); }
    static AssetPathData NameData(Group group, Parameters... values) {
        return {AssetBundleName(group, values...), AssetName(values...)};
    }
};

/// All assets of the category lie in one bundle.
template <TextLiteral BundleName>
struct SharedBundle {
    static std::string AssetBundleName() { return std::string(BundleName.View()); }
    static std::string AssetName(Name name) { return std::string(name); }
    static AssetPathData NameData(Name name) { return {AssetBundleName(), AssetName(name)}; }
};

/// Bundles that are opened for all that they hold; the asset name is empty.
template <TextLiteral BundleFormat, class Parameter>
struct WholeBundle {
    static std::string AssetBundleName(Parameter value) { return Format(BundleFormat.View(), value); }
    static AssetPathData NameData(Parameter value) { return {AssetBundleName(value), {}}; }
};

} // namespace Velk::AssetPath

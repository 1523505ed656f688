#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Nivora::Diagnostics {

/// Receives the counters of a snapshot, category by category.
class ISnapshotRecorder {
public:
    virtual ~ISnapshotRecorder() = default;
    virtual void BeginCategory(std::string_view category) = 0;
    virtual void EndCategory() = 0;
    virtual void RecordInt(std::string_view identifier, std::string_view displayName, std::int32_t value) = 0;
    virtual void RecordLong(std::string_view identifier, std::string_view displayName, std::int64_t value) = 0;
    virtual void RecordFloat(std::string_view identifier, std::string_view displayName, float value) = 0;
    virtual void RecordDouble(std::string_view identifier, std::string_view displayName, double value) = 0;
    virtual void RecordString(std::string_view identifier, std::string_view displayName, std::string_view value) = 0;
};

/// Publishes a counter for the life of the process. Define one at namespace scope, beside the function:
///
///     const PerfSnapshotAttribute LOADS("asset-bundle-loader", "TotalLoadCount", "総ロード回数", &GetTotalLoadCount);
struct PerfSnapshotAttribute {
    using Counter = std::variant<std::int32_t (*)(), std::int64_t (*)(), float (*)(), double (*)(), std::string (*)()>;

    PerfSnapshotAttribute(std::string category, std::string identifier, std::string displayName, Counter counter);
    PerfSnapshotAttribute(std::string category, const std::string& identifier, Counter counter);

    std::string Category;
    std::string Identifier;
    std::string DisplayName;
    Counter Read;
};

/// Reads the published counters. Categories, and the counters within one, come in the order of publication.
namespace PerfSnapshot {

void Take(ISnapshotRecorder& recorder);
/// Throws for an unknown category.
void Take(std::string_view category, ISnapshotRecorder& recorder);
std::vector<std::string> GetCategories();

} // namespace PerfSnapshot

} // namespace Nivora::Diagnostics

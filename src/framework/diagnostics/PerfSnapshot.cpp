/*
 * Keeps a process-wide registry of counters, grouped by category, and reads them on demand into a
 * recorder. Constructing a PerfSnapshotAttribute files a copy of it under its category; taking a
 * snapshot later calls each stored function and passes the result on between BeginCategory and
 * EndCategory. Values are not cached, so every snapshot reads anew.
 */
#include "framework/diagnostics/PerfSnapshot.h"

#include "engine/core/Error.h"

namespace Nivora::Diagnostics {

namespace {

struct CounterCategory {
    std::string name;
    std::vector<PerfSnapshotAttribute> counters;
};

// The list is a local static, built on first use, because counters defined at namespace scope in
// other source files may register before this file's own globals are initialised.
std::vector<CounterCategory>& Categories() {
    static std::vector<CounterCategory> categories;
    return categories;
}

// Returns null for an unknown name. The pointer leads into the vector, so adding a category may
// invalidate it.
CounterCategory* FindCategory(std::string_view name) {
    const auto found = std::ranges::find(Categories(), name, &CounterCategory::name);
    return found != Categories().end() ? &*found : nullptr;
}

// Visitor for the counter variant: the function's return type selects the overload, and with it
// the recorder method. A std::int64_t counter, for example, ends in RecordLong.
struct CounterReader {
    void operator()(std::int32_t (*read)()) const { recorder.RecordInt(identifier, displayName, read()); }
    void operator()(std::int64_t (*read)()) const { recorder.RecordLong(identifier, displayName, read()); }
    void operator()(float (*read)()) const { recorder.RecordFloat(identifier, displayName, read()); }
    void operator()(double (*read)()) const { recorder.RecordDouble(identifier, displayName, read()); }
    void operator()(std::string (*read)()) const { recorder.RecordString(identifier, displayName, read()); }

    ISnapshotRecorder& recorder;
    std::string_view identifier;
    std::string_view displayName;
};

void Record(const CounterCategory& category, ISnapshotRecorder& recorder) {
    recorder.BeginCategory(category.name);
    for (const PerfSnapshotAttribute& counter : category.counters)
        std::visit(CounterReader{recorder, counter.Identifier, counter.DisplayName}, counter.Read);
    recorder.EndCategory();
}

} // namespace

PerfSnapshotAttribute::PerfSnapshotAttribute(std::string category, std::string identifier, std::string displayName,
                                             Counter counter)
    : Category(std::move(category)), Identifier(std::move(identifier)), DisplayName(std::move(displayName)),
      Read(counter) {
    // What is stored is a copy, made by the implicit copy constructor, which does not register
    // again. Names are not checked for duplicates: an identifier published twice is recorded
    // twice.
    if (CounterCategory* known = FindCategory(Category))
        known->counters.push_back(*this);
    else
        Categories().push_back({Category, {*this}});
}

PerfSnapshotAttribute::PerfSnapshotAttribute(std::string category, const std::string& identifier, Counter counter)
    : PerfSnapshotAttribute(std::move(category), identifier, identifier, counter) {}

void PerfSnapshot::Take(ISnapshotRecorder& recorder) {
    for (const CounterCategory& category : Categories())
        Record(category, recorder);
}

void PerfSnapshot::Take(std::string_view category, ISnapshotRecorder& recorder) {
    const CounterCategory* known = FindCategory(category);
    // Checked before the recorder is touched, so an unknown category leaves no half-open record.
    if (!known)
        throw ArgumentException("Unknown snapshot category: " + std::string(category));
    Record(*known, recorder);
}

std::vector<std::string> PerfSnapshot::GetCategories() {
    std::vector<std::string> names;
    for (const CounterCategory& category : Categories())
        names.push_back(category.name);
    return names;
}

} // namespace Nivora::Diagnostics

/*
 * Records performance counters and events as plain text and compares the result. The counters are
 * constants at file scope which a snapshot finds by category, without being handed them. One tool
 * object plays both receiver roles: it is passed to a snapshot directly, but has to be installed
 * as the handler before events reach it.
 */
#include "framework/diagnostics/PerfEvent.h"
#include "framework/diagnostics/PerfSnapshot.h"
#include "support/engine/Frames.h"

namespace Nivora::Diagnostics {

namespace {

int s_Reads = 0;
// The plus turns the lambda into a plain function pointer. The third text is the name that gets
// recorded, count; the counters without one are recorded under their second text.
const PerfSnapshotAttribute COUNT("test", "Count", "count", +[] { return ++s_Reads; });
const PerfSnapshotAttribute OTHER("other", "Ratio", +[] { return 0.5f; });
// Declared after OTHER, yet recorded next to COUNT, because a snapshot groups its counters by
// category.
const PerfSnapshotAttribute NAME("test", "Name", +[] { return std::string("x"); });

struct Tool : Object, ISnapshotRecorder, IPerfEventHandler {
    using Text = std::string_view;

    void BeginCategory(Text category) override { text.append(category).append("("); }
    void EndCategory() override { text += ")"; }
    void RecordInt(Text, Text name, std::int32_t value) override { Note(name, value); }
    void RecordLong(Text, Text name, std::int64_t value) override { Note(name, value); }
    void RecordFloat(Text, Text name, float value) override { Note(name, value); }
    void RecordDouble(Text, Text name, double value) override { Note(name, value); }
    void RecordString(Text, Text name, Text value) override { Note(name, value); }

    // Writes the frame number in place of the category and identifier, so that the distance
    // between begin and end can be checked.
    void Begin(TimeInfo time, Text, Text) override { Note("begin", time.FrameCount); }
    void Attribute(TimeInfo, Text, Text, Text key, const Value& value) override { Note(key, value); }
    void End(TimeInfo time, Text, Text) override { Note("end", time.FrameCount); }
    void Emit(TimeInfo, Text, Text identifier) override { Note("emit", identifier); }

    void Note(Text name, const Value& value) { text += std::string(name) + "=" + value.ToString() + " "; }
    std::string text;
};

TEST(PerfSnapshot, ReadsEachCounterAnewWithinItsCategory) {
    const auto tool = Make<Tool>();
    // The counter is shared by the whole process, so a repeated run of this test would otherwise
    // not start at 1.
    s_Reads = 0;
    PerfSnapshot::Take(*tool);
    PerfSnapshot::Take("test", *tool);
    EXPECT_EQ(tool->text, "test(count=1 Name=x )other(Ratio=0.5 )test(count=2 Name=x )");
    EXPECT_THROW(PerfSnapshot::Take("unknown", *tool), ArgumentException);
}

TEST(PerfEvent, ReachesOnlyAnInstalledHandler) {
    const auto tool = Make<Tool>();
    PerfEvent::Emit("load", "unheard");
    PerfEvent::Handler = tool;
    PerfEvent::Begin("load", "map");
    // Two frames lie between begin and end, which gives begin=0 and end=2.
    Testing::RunFrames(2);
    PerfEvent::Attribute("load", "map", "size", 5);
    PerfEvent::End("load", "map");
    EXPECT_EQ(tool->text, "begin=0 size=5 end=2 ");
}

} // namespace

} // namespace Nivora::Diagnostics

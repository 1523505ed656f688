/*
 * Reads and writes the marker chunk as a row of fixed-size records, and finds the tempo among
 * their labels. MarkerChunk cuts its data into records, each MarkerEntry decodes its own, and
 * Write puts the fields back in the order they were read. The tempo queries go by entryType, which
 * reading leaves undefined, so SetEntryTypes has to be called on the entries first.
 */
#include "presentation/sound/library/riff/MarkerChunk.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"

namespace Nivora::Sound {
namespace {

constexpr std::string_view TEMPO_LABEL = "BPM";

bool IsTempo(const MarkerEntry& entry) {
    return entry.entryType == MarkerEntry::EntryTypes::BPM;
}

std::string ReadLabel(RiffReader& reader) {
    const std::span<const uint8_t> field = reader.Bytes(MarkerEntry::LabelTextSize);
    std::string label(field.begin(), field.end());
    // In a field of nothing but zeros the search gives npos, and npos + 1 wraps to 0, so the whole
    // label is erased. Zeros between other characters stay.
    label.erase(label.find_last_not_of('\0') + 1);
    return label;
}

} // namespace

std::string MarkerEntry::Guid::ToString() const {
    return Format("{0:X}:{1:X}:{2:X}:{3:X}:{4:X}", data1, data2, data3, data4, data5);
}

MarkerEntry::MarkerEntry(std::span<const uint8_t> record) {
    try {
        // The fields add up to Size: 28 bytes of numbers, 256 of label, 4 + 16 for identifier and
        // GUID, 16 of user data, 320 in all. If the record ends early, the fields already read
        // keep their values and the rest their defaults.
        RiffReader reader(record);
        reader.Read(Flags, SampleOffsetLow, SampleOffsetHigh, ByteOffsetLow, ByteOffsetHigh, IntraSmplOffsetHigh,
                    IntraSmplOffsetLow);
        LabelText = ReadLabel(reader);
        Guid& guid = vendorAndProduct;
        reader.Read(LablChunkIdentifier, guid.data1, guid.data2, guid.data3, guid.data4, guid.data5);
        reader.Read(userData1, userData2, userData3, userData4);
    } catch (const FormatException& error) {
        EngineLog::Error(std::string("RF64:MarkerEntryの読み込みに失敗: ") + error.what());
    }
}

void MarkerEntry::Write(RiffWriter& writer) const {
    writer.Write(Flags, SampleOffsetLow, SampleOffsetHigh, ByteOffsetLow, ByteOffsetHigh, IntraSmplOffsetHigh,
                 IntraSmplOffsetLow);
    writer.Text(LabelText, LabelTextSize);
    const Guid& guid = vendorAndProduct;
    writer.Write(LablChunkIdentifier, guid.data1, guid.data2, guid.data3, guid.data4, guid.data5);
    writer.Write(userData1, userData2, userData3, userData4);
}

void MarkerEntry::SetEntryTypes() {
    if (LabelText.find(TEMPO_LABEL) == std::string::npos)
        return;
    entryType = EntryTypes::BPM;
    // "120BPM" leaves "120" and gives 120. A remainder that does not parse gives 0, yet the entry
    // still counts as a tempo.
    BPM = Strings::ParseInt(Strings::Replace(LabelText, TEMPO_LABEL, "")).value_or(0);
}

void MarkerChunk::Read(std::span<const uint8_t> data) {
    MarkerEntries.clear();
    // A tail shorter than one record is dropped: 700 bytes give two entries and leave 60 unread.
    for (; data.size() >= MarkerEntry::Size; data = data.subspan(MarkerEntry::Size))
        MarkerEntries.emplace_back(data.first(MarkerEntry::Size));
}

void MarkerChunk::Write(RiffWriter& writer) const {
    writer.ChunkHead(Id, Size());
    for (const MarkerEntry& entry : MarkerEntries)
        entry.Write(writer);
}

bool MarkerChunk::HasBPM() const {
    return std::ranges::any_of(MarkerEntries, IsTempo);
}

int32_t MarkerChunk::BPM() const {
    const auto last = std::find_if(MarkerEntries.rbegin(), MarkerEntries.rend(), IsTempo);
    return last == MarkerEntries.rend() ? 0 : last->BPM;
}

} // namespace Nivora::Sound

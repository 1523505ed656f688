#pragma once

#include "presentation/sound/library/riff/RiffChunk.h"

namespace Nivora::Sound {

/// One labelled position of a marker chunk.
struct MarkerEntry {
    static constexpr int Size = 320;
    static constexpr int LabelTextSize = 256;

    enum class FlagTypes {
        IsEntryValid = 1,
        IsByteOffsetValid = 2,
        IsIntraSmplOffsetValid = 4,
        HasLabelMarker = 8,
        IsLabelTextUTF8 = 16,
    };

    enum class EntryTypes {
        UNDEFINED = 0,
        BPM = 1,
    };

    struct Guid {
        static constexpr int Size = 16;

        std::string ToString() const;

        uint32_t data1 = 0;
        uint16_t data2 = 0;
        uint16_t data3 = 0;
        uint32_t data4 = 0;
        uint32_t data5 = 0;
    };

    MarkerEntry() = default;
    /// Too short a record is logged.
    explicit MarkerEntry(std::span<const uint8_t> record);

    void Write(RiffWriter& writer) const;
    /// Recognises a label such as "120BPM". Reading an entry does not do this.
    void SetEntryTypes();

    FlagTypes flagTypes() const { return static_cast<FlagTypes>(Flags); }
    bool HasMarker() const { return (Flags & static_cast<int32_t>(FlagTypes::HasLabelMarker)) != 0; }
    /// Labels are always taken as ASCII.
    bool IsUTF8() const { return false; }

    int32_t Flags = 0;
    int32_t SampleOffsetLow = 0;
    int32_t SampleOffsetHigh = 0;
    int32_t ByteOffsetLow = 0;
    int32_t ByteOffsetHigh = 0;
    int32_t IntraSmplOffsetHigh = 0;
    int32_t IntraSmplOffsetLow = 0;
    std::string LabelText;
    int32_t LablChunkIdentifier = 0;
    Guid vendorAndProduct;
    int32_t userData1 = 0;
    int32_t userData2 = 0;
    int32_t userData3 = 0;
    int32_t userData4 = 0;

    EntryTypes entryType = EntryTypes::UNDEFINED;
    int32_t BPM = 0;
};

/// The markers of an RF64 file.
class MarkerChunk : public IRIFFChunk {
public:
    static constexpr std::string_view Id = "r64m";

    std::string ID() const override { return std::string(Id); }
    int32_t Size() const override { return MarkerEntry::Size * static_cast<int32_t>(MarkerEntries.size()); }
    void Read(std::span<const uint8_t> data) override;
    void Write(RiffWriter& writer) const override;

    bool HasBPM() const;
    /// The value of the last entry whose type is `BPM`, or 0.
    int32_t BPM() const;

    std::vector<MarkerEntry> MarkerEntries;
};

} // namespace Nivora::Sound

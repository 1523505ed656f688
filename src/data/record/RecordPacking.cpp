/*
 * Turns records into MessagePack bytes and back, guided by the field list of each record's schema.
 * Packing recurses through the values by their wire form and leaves absent members out. Unpacking
 * walks the incoming map, matches each key to a field, and keeps track of the field in hand so
 * that an error can name it. The two sides treat absence alike, which lets a record survive a
 * round trip. A third path renders packed bytes as indented JSON for people to read, with the
 * secret fields of the schema masked.
 */
#include "data/boot/CommonResourceModel.h"
#include "data/record/RecordRegistration.h"
#include "data/record/RecordWire.h"
#include "data/record/WireTime.h"
#include "engine/msgpack/MsgPackReader.h"
#include "engine/msgpack/MsgPackWriter.h"

#include <unordered_map>

namespace Velk {

namespace {

using Form = WireType::Form;
using Kind = MsgPackReader::Kind;

// `CommonResource` is a member of `Model` itself and is handled apart from the schema's fields, so
// its key is spelled out here.
constexpr std::string_view COMMON_RESOURCE_KEY = "commonResource";

class Packer {
public:
    std::vector<std::uint8_t> Pack(const Model& record) {
        WriteRecord(record);
        return m_Writer.TakeBytes();
    }

private:
    void WriteRecord(const Model& record) {
        const auto isGiven = [&](const RecordField& field) { return !field.type->IsAbsent(field.In(record)); };
        const std::span<const RecordField> fields = record.Schema().Fields();
        // The header comes before the members and must announce exactly as many as follow, so the
        // count uses the same test as the loop. Five fields of which two are absent, plus a common
        // resource, give 3 + 1 = 4.
        m_Writer.BeginMap(std::ranges::count_if(fields, isGiven) + (record.CommonResource ? 1 : 0));
        for (const RecordField& field : fields) {
            if (isGiven(field)) {
                m_Writer.WriteText(field.wireName);
                WriteValue(*field.type, field.In(record));
            }
        }
        if (record.CommonResource) {
            m_Writer.WriteText(COMMON_RESOURCE_KEY);
            WriteRecord(*record.CommonResource);
        }
    }

    void WriteValue(const WireType& type, const void* value) {
        // An absent member was left out by `WriteRecord`, but an absent array element must be
        // written as nil, or the elements after it would move to lower indices.
        if (type.IsAbsent(value)) {
            return m_Writer.WriteNil();
        }
        switch (type.form) {
        case Form::Bool:
            return m_Writer.WriteBool(*static_cast<const bool*>(value));
        case Form::Integer:
            return type.IsUnsigned64() ? m_Writer.WriteUnsigned(type.Type().ReadInteger(value))
                                       : m_Writer.WriteInteger(type.Type().ReadInteger(value));
        case Form::Float:
            return m_Writer.WriteFloat(*static_cast<const float*>(value));
        case Form::Text:
            return m_Writer.WriteText(*static_cast<const WireString*>(value));
        case Form::Time:
            return m_Writer.WriteDouble(WireTime::ToUnixSeconds(*static_cast<const DateTime*>(value)));
        case Form::Vector:
            return WriteVector(type.AxesOf(value));
        case Form::Record:
            return WriteRecord(*type.RecordAt(value));
        case Form::Array:
            return WriteArray(type, value);
        case Form::Optional:
            // The optional itself leaves no trace in the bytes; the value at index 0 is written
            // bare.
            return WriteValue(*type.element, type.Type().At(value, 0));
        }
    }

    void WriteVector(std::span<const float> axes) {
        m_Writer.BeginMap(axes.size());
        for (std::size_t axis = 0; axis < axes.size(); ++axis) {
            m_Writer.WriteText(WireType::AXIS_NAMES[axis]);
            m_Writer.WriteFloat(axes[axis]);
        }
    }

    void WriteArray(const WireType& type, const void* array) {
        const std::size_t count = type.Type().Count(array);
        m_Writer.BeginArray(count);
        for (std::size_t index = 0; index < count; ++index) {
            WriteValue(*type.element, type.Type().At(array, index));
        }
    }

    MsgPackWriter m_Writer;
};

class Unpacker {
public:
    explicit Unpacker(std::span<const std::uint8_t> bytes) : m_Reader(bytes) {}

    // Rethrows a failure with the class and the field begun last in front, as in
    // "BulletModel.Name: ...". Before any field was begun, the name of the requested schema stands
    // alone. Nested records overwrite both members, so the innermost field is the one named.
    Ptr<Model> Unpack(const RecordSchema& schema) {
        try {
            return ReadRecord(schema);
        } catch (const Exception& error) {
            const std::string field = m_Field ? "." + m_Field->info.Name() : "";
            throw FormatException((m_Field ? *m_Schema : schema).Name() + field + ": " + error.what());
        }
    }

private:
    // Consumes the next value only when it is nil; otherwise the reader stays where it was.
    bool SkipNil() {
        const bool isNil = m_Reader.Peek() == Kind::Nil;
        if (isNil) {
            m_Reader.Skip();
        }
        return isNil;
    }

    /// The server cannot tell an empty map from an empty array.
    std::uint32_t ReadMapOrEmptyArray() {
        if (m_Reader.Peek() != Kind::Array) {
            return m_Reader.ReadMap();
        }
        // Reading the header consumes an empty array whole, so the reader then stands at the next
        // value, as it does after an empty map.
        if (m_Reader.ReadArray() != 0) {
            throw FormatException("Expected a map but found an array");
        }
        return 0;
    }

    // Gives null for nil. Fields whose keys do not occur keep what `Create` gave them.
    Ptr<Model> ReadRecord(const RecordSchema& schema) {
        if (SkipNil()) {
            return nullptr;
        }
        Ptr<Model> record = schema.Create();
        std::size_t expected = 0;
        for (std::uint32_t left = ReadMapOrEmptyArray(); left > 0; --left) {
            const std::string_view key = m_Reader.ReadText();
            if (const RecordField* field = schema.FindWireField(key, expected)) {
                // The next search starts just past this hit: after the field at index 2 it starts
                // at 3, so keys that come in field order are found without going back.
                expected = static_cast<std::size_t>(field - schema.Fields().data()) + 1;
                // Both are set before the value is read, so that an error within it names this
                // field.
                m_Schema = &schema;
                m_Field = field;
                if (SkipNil()) {
                    ReadNilMember(schema, *field, *record);
                } else {
                    ReadValue(*field->type, field->In(*record));
                }
            } else if (key == COMMON_RESOURCE_KEY || key == "CommonResource") {
                // A nil resource comes back as null, which packs as no member.
                record->CommonResource = ReadRecord(SchemaOf<CommonResourceModel>()).Cast<CommonResourceModel>();
            } else {
                // The value of an unknown key must still be consumed, or it would be taken for the
                // next key.
                m_Reader.Skip();
            }
        }
        return record;
    }

    /// A value that empties to absent packs back as no member at all, which reads as a new record holds the field; so
    /// a nil member reads so too, and the record packs and unpacks again to itself. A nil list is an empty one.
    void ReadNilMember(const RecordSchema& schema, const RecordField& field, Model& record) {
        const WireType& type = *field.type;
        void* value = field.In(record);
        if (type.form == Form::Array) {
            return type.MakeArrayEmpty(value);
        }
        // The reset comes first because the test looks at its result. A number is never absent, so
        // a nil one stays reset whatever a new record holds; a value that is now absent takes the
        // one from a new record instead.
        type.Type().Reset(value);
        if (type.IsAbsent(value)) {
            // The map inserts null for a class that it has not met, so each class gets one sample,
            // which serves its later nil members too.
            Ptr<Model>& created = m_Created[&schema];
            if (!created) {
                created = schema.Create();
            }
            type.Type().Assign(value, field.In(*created));
        }
    }

    void ReadValue(const WireType& type, void* value) {
        // Nil gets this far only as an array element or an axis, since members are tested before
        // the call. Here it simply resets the value, without a look at a new record.
        if (SkipNil()) {
            return type.form == Form::Array ? type.MakeArrayEmpty(value) : type.Type().Reset(value);
        }
        switch (type.form) {
        case Form::Bool:
            *static_cast<bool*>(value) = m_Reader.ReadBool();
            break;
        case Form::Integer:
            // Storage takes a signed number, so an unsigned 2^64 - 1 is handed over as -1, which
            // has the same bits.
            type.Type().WriteInteger(value, type.IsUnsigned64() ? static_cast<std::int64_t>(m_Reader.ReadUnsigned())
                                                                : m_Reader.ReadInteger());
            break;
        case Form::Float:
            *static_cast<float*>(value) = static_cast<float>(m_Reader.ReadFloat());
            break;
        case Form::Text:
            *static_cast<WireString*>(value) = m_Reader.ReadText();
            break;
        case Form::Time:
            *static_cast<DateTime*>(value) = ReadTime();
            break;
        case Form::Vector:
            ReadVector(type.AxesOf(value));
            break;
        case Form::Record:
            // The pointer that `ReadRecord` returns lives until the end of the statement, so the
            // record still exists while `SetObject` takes it.
            type.Type().SetObject(value, ReadRecord(type.Schema()).Get());
            break;
        case Form::Array:
            ReadArray(type, value);
            break;
        case Form::Optional:
            // Emptied first, so that `Append` creates the one value at index 0 even if the field
            // started with a value.
            type.Type().Reset(value);
            ReadValue(*type.element, type.Append(value));
            break;
        }
    }

    void ReadArray(const WireType& type, void* array) {
        // The reader has seen every element, so the count can be trusted.
        const std::uint32_t count = m_Reader.ReadArray();
        // Removes elements that the array started with before the new ones are made, and applies
        // to a count of 0 as well.
        type.MakeArrayEmpty(array);
        type.Type().Resize(array, count);
        for (std::uint32_t index = 0; index < count; ++index) {
            ReadValue(*type.element, type.Type().At(array, index));
        }
    }

    void ReadVector(std::span<float> axes) {
        for (std::uint32_t left = ReadMapOrEmptyArray(); left > 0; --left) {
            // Of x, y and z, the last has index 2, and an unknown name gives 3. A `Vector2` has
            // two axes, so for it both are skipped. Axes that are not named keep their values.
            const auto name = std::ranges::find(WireType::AXIS_NAMES, m_Reader.ReadText());
            const auto axis = static_cast<std::size_t>(name - WireType::AXIS_NAMES.begin());
            if (axis < axes.size()) {
                ReadValue(WireTypeOf<float>, &axes[axis]);
            } else {
                m_Reader.Skip();
            }
        }
    }

    // Accepts a text, a timestamp extension or a plain number of seconds. The last is what
    // `Packer` writes.
    DateTime ReadTime() {
        switch (m_Reader.Peek()) {
        case Kind::Text:
            return WireTime::FromText(m_Reader.ReadText());
        case Kind::Extension: {
            constexpr double nanosecondsPerSecond = 1e9;
            const auto [seconds, nanoseconds] = m_Reader.ReadTimestamp();
            // 10 seconds and 500000000 nanoseconds give 10.5.
            return WireTime::FromUnixSeconds(static_cast<double>(seconds) + nanoseconds / nanosecondsPerSecond);
        }
        default:
            return WireTime::FromUnixSeconds(m_Reader.ReadFloat());
        }
    }

    MsgPackReader m_Reader;
    // A new record of each class that held a nil member, for the values that its fields start with.
    std::unordered_map<const RecordSchema*, Ptr<Model>> m_Created;
    // The field that was begun last, for the message of an error.
    const RecordSchema* m_Schema = nullptr;
    const RecordField* m_Field = nullptr;
};

// Walks the JSON and the schema side by side. The elements of an array share the schema passed in,
// and anything that is neither array nor object is left as it is.
void MaskSecrets(Json& json, const RecordSchema& schema) {
    if (json.IsArray()) {
        for (Json& element : json.AsArray()) {
            MaskSecrets(element, schema);
        }
    }
    if (!json.IsObject()) {
        return;
    }
    for (auto& [name, member] : json.AsObject()) {
        const RecordField* field = schema.FindWireField(name);
        if (!field) {
            continue;
        }
        // Looks through an array or an optional to the type inside, so a list of records is walked
        // with the schema of its elements.
        const WireType& inner = field->type->element ? *field->type->element : *field->type;
        if (field->isSecret) {
            // The member is replaced whole, whatever its kind, so nothing below it needs a visit.
            member = SECRET_MASK;
        } else if (inner.form == Form::Record) {
            MaskSecrets(member, inner.Schema());
        }
    }
}

} // namespace

std::vector<std::uint8_t> PackRecord(const Model& record) {
    return Packer().Pack(record);
}

Ptr<Model> UnpackRecord(std::span<const std::uint8_t> bytes, const RecordSchema& schema) {
    return Unpacker(bytes).Unpack(schema);
}

// Falls back to the size when the bytes do not parse: 12 of them give "(12 bytes)". Exceptions
// other than `FormatException` pass through.
std::string DescribePacked(std::span<const std::uint8_t> bytes, const RecordSchema& schema) {
    try {
        Json json = MsgPackReader(bytes).ReadAsJson();
        MaskSecrets(json, schema);
        return json.ToIndentedString();
    } catch (const FormatException&) {
        return "(" + std::to_string(bytes.size()) + " bytes)";
    }
}

} // namespace Velk

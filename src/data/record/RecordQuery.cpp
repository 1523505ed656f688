/*
 * Flattens a record into a query string of name=value pairs joined by ampersands. The recursion
 * carries the name built so far down through child records, arrays and vectors, and only the
 * leaves append text. Absent values give no pair, and secret fields are masked when the caller
 * asks for it.
 */
#include "data/record/RecordSchema.h"
#include "data/record/RecordWire.h"

namespace Velk {

namespace {

using Form = WireType::Form;

/// Keeps only the unreserved characters of RFC 3986.
std::string PercentEncode(std::string_view text) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        if (unreserved.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // The cast matters because a plain char may be negative, and so no index. Byte 195
            // gives 195 / 16 = 12 and 195 % 16 = 3, hence %C3.
            const auto byte = static_cast<std::uint8_t>(character);
            encoded += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
        }
    }
    return encoded;
}

/// Names are identifiers and indices, so they need no encoding.
std::string Nest(const std::string& prefix, std::string_view name) {
    // "0" within "items" gives items[0], and "id" within that gives items[0][id].
    return prefix.empty() ? std::string(name) : prefix + "[" + std::string(name) + "]";
}

class QueryWriter {
public:
    explicit QueryWriter(Secrets secrets) : m_Secrets(secrets) {}

    std::string Write(const Model& record) {
        AddRecord("", record);
        // The text is moved out, so a writer serves a single call.
        return std::move(m_Query);
    }

private:
    void AddRecord(const std::string& prefix, const Model& record) {
        for (const RecordField& field : record.Schema().Fields()) {
            const std::string name = Nest(prefix, field.wireName);
            // An absent secret goes on to `AddValue`, which writes nothing, so the mask shows only
            // for a secret that is set. It stands in for a child record or a list as a whole.
            if (field.isSecret && m_Secrets == Secrets::Mask && !field.type->IsAbsent(field.In(record))) {
                AddPair(name, SECRET_MASK);
            } else {
                AddValue(name, *field.type, field.In(record));
            }
        }
    }

    void AddValue(const std::string& name, const WireType& type, const void* value) {
        if (type.IsAbsent(value)) {
            return;
        }
        const TypeInfo& storage = type.Type();
        switch (type.form) {
        case Form::Integer: {
            const std::int64_t number = storage.ReadInteger(value);
            // The cast brings back large unsigned numbers: a stored -1 is written as
            // 18446744073709551615.
            return AddPair(name, type.IsUnsigned64() ? std::to_string(static_cast<std::uint64_t>(number))
                                                     : std::to_string(number));
        }
        case Form::Vector:
            return AddVector(name, type.AxesOf(value));
        case Form::Record:
            return AddRecord(name, *type.RecordAt(value));
        case Form::Array:
            for (std::size_t index = 0; index < storage.Count(value); ++index) {
                // Absent elements are left out but the others keep their indices, so with the
                // middle one of three absent, the names end in [0] and [2].
                AddValue(Nest(name, std::to_string(index)), *type.element, storage.At(value, index));
            }
            return;
        case Form::Optional:
            return AddValue(name, *type.element, storage.At(value, 0));
        default:
            return AddPair(name, PercentEncode(storage.ToString(value)));
        }
    }

    void AddVector(const std::string& name, std::span<const float> axes) {
        for (std::size_t axis = 0; axis < axes.size(); ++axis) {
            AddPair(Nest(name, WireType::AXIS_NAMES[axis]), PercentEncode(Value(axes[axis]).ToString()));
        }
    }

    // The value must be encoded already.
    void AddPair(const std::string& name, std::string_view encodedValue) {
        m_Query += (m_Query.empty() ? "" : "&") + name + "=";
        m_Query += encodedValue;
    }

    Secrets m_Secrets;
    std::string m_Query;
};

} // namespace

std::string BuildQuery(const Model& record, Secrets secrets) {
    return QueryWriter(secrets).Write(record);
}

} // namespace Velk

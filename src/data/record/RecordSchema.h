#pragma once

#include "data/record/Model.h"
#include "data/record/RecordKey.h"
#include "engine/core/TypeRegistry.h"

namespace Velk {

/// How values of one C++ type travel. Their storage is handled through `Type`.
struct WireType {
    enum class Form : std::uint8_t {
        Bool,
        Integer, ///< Of any width, or an enumeration.
        Float,
        Text,
        Time,
        Vector, ///< Floats named x, y and perhaps z.
        Record,
        Array,
        Optional,
    };

    static constexpr std::array<std::string_view, 3> AXIS_NAMES{"x", "y", "z"};

    Form form;
    const TypeInfo& (*Type)();
    /// For a record.
    const RecordSchema& (*Schema)() = nullptr;
    /// For an array or an optional.
    const WireType* element = nullptr;
    /// For an array.
    bool (*IsArrayAbsent)(const void* array) = nullptr;
    void (*MakeArrayEmpty)(void* array) = nullptr;

    /// Whether the value holds nothing, and so is left out of what is written.
    bool IsAbsent(const void* value) const;
    /// Only unsigned 64-bit numbers need more than `TypeInfo::ReadInteger` says.
    bool IsUnsigned64() const { return !Type().IsSigned() && Type().Size() == sizeof(std::uint64_t); }
    /// Adds a default element to an array, or gives an empty optional its value.
    void* Append(void* container) const;
    /// Null when absent.
    Model* RecordAt(const void* value) const { return static_cast<Model*>(Type().GetObject(value)); }
    std::span<float> AxesOf(void* vector) const { return {static_cast<float*>(vector), Type().Size() / sizeof(float)}; }
    std::span<const float> AxesOf(const void* vector) const { return AxesOf(const_cast<void*>(vector)); }
};

struct RecordField {
    FieldInfo info;
    const WireType* type = nullptr;
    /// The name with a small first letter.
    std::string wireName;
    /// Sent, received and cloned, but neither merged nor reset.
    bool isWireOnly = false;
    /// Masked in logs.
    bool isSecret = false;

    void* In(Model& record) const { return info.Address(record); }
    const void* In(const Model& record) const { return info.Address(record); }
};

/// The fields of one record class. Schemas are complete before `main` starts, and readable from any thread.
class RecordSchema {
public:
    /// Every registered class, by name.
    static std::vector<const RecordSchema*> All();

    const TypeInfo& Type() const { return m_Type; }
    const std::string& Name() const { return m_Type.Name(); }
    std::span<const RecordField> Fields() const { return m_Fields; }
    const RecordField* FindField(std::string_view name) const;
    /// By its name with the first letter in either case. Looking is quickest when it is the field at `expected`.
    const RecordField* FindWireField(std::string_view name, std::size_t expected = 0) const;

    bool HasKey() const { return m_Key.has_value(); }
    RecordKey KeyOf(const Model& record) const;

    Ptr<Model> Create() const;

    // For registration. Naming a field that is not in the list throws.
    static RecordSchema& Define(const std::type_info& id, const TypeInfo& type);
    /// One for each field that the type registry has of the class.
    static void SetFields(const std::type_info& id, std::initializer_list<const WireType*> types);
    RecordSchema& Key(std::string_view field);
    RecordSchema& WireOnly(std::string_view field);
    RecordSchema& Secret(std::string_view field);

private:
    explicit RecordSchema(const TypeInfo& type) : m_Type(type) {}

    std::size_t IndexOf(std::string_view field) const;

    const TypeInfo& m_Type;
    std::vector<RecordField> m_Fields;
    std::optional<std::size_t> m_Key;
};

} // namespace Velk

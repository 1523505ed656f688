#pragma once

namespace Nivora::Scenario {

/// The type text of a field, as the schema gives it.
struct TypeRef {
    std::string Label;
};

struct FieldDef {
    /// Its key in the schema, by which fields are ordered.
    std::string Label;
    std::string Name;
    /// The member's name in its class, which is also the name written to the script.
    std::string FullName;
    TypeRef Type;
};

/// A class that may be chosen for a value of the declaring type.
struct SelectionDef {
    std::string Name;
    std::string FullName;
};

struct TypeDef {
    std::string Label;
    std::string Name;
    std::string FullName;
    std::vector<FieldDef> Fields;
    std::vector<SelectionDef> Selections;
    /// A value declared as this class is written as a wrapped object, which names its own class.
    bool Wrapped = false;

    /// Orders the fields by label, in dictionary order.
    void Build();
};

/// The classes that a script may hold, and the members of each that a writer writes: all of them, in label order,
/// whatever their values.
class Schema {
public:
    std::vector<TypeDef> Commands;
    std::vector<TypeDef> Types;

    /// Orders each class's fields and indexes the classes by full name, those of Types after those of Commands: a
    /// later one of a name replaces the earlier. Run it again after a change.
    void Build();
    /// Null for a class that the schema does not list.
    const TypeDef* TryGetTypeFromFullName(const std::string& fullName) const;

private:
    /// Where each lies: in Types or not, and at which index, so that a copy of a schema needs no new index.
    std::unordered_map<std::string, std::pair<bool, std::size_t>> m_FullNameToType;
};

/// Reads a schema from its JSON form and builds it:
///
///     {"commands": {"Wait": {"name": "WaitEpisodeCommand", "full_name": "Velk.WaitEpisodeCommand",
///                            "fields": {"Time": {"name": "Time", "full_name": "Time", "type": "float"}}}},
///      "types": {"Vector3": {"name": "Vector3", "full_name": "Engine.Vector3", "fields": {...},
///                            "selections": [{"name": "Vector3", "full_name": "Engine.Vector3"}], "wrapped": false}}}
///
/// Each key becomes the label of what it maps to. A missing key or a value of the wrong kind throws FormatException.
class JsonSchemaReader {
public:
    static Schema Read(std::string_view json);
};

} // namespace Nivora::Scenario

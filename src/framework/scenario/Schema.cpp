/*
 * Reads a JSON schema into two lists of classes, sorts the fields of each and indexes the classes
 * by full name. JsonSchemaReader does all of this and returns a schema ready for lookups, whereas
 * one filled by hand finds nothing until Build has run.
 */
#include "framework/scenario/Schema.h"

#include "engine/core/Error.h"
#include "engine/core/format/Json.h"
#include "engine/core/strings/Unicode.h"

namespace Nivora::Scenario {

// Packer writes the fields in this order. The stable sort keeps fields whose labels compare as
// equal in the order they were added.
void TypeDef::Build() {
    std::stable_sort(Fields.begin(), Fields.end(),
                     [](const FieldDef& a, const FieldDef& b) { return Unicode::Collate(a.Label, b.Label) < 0; });
}

void Schema::Build() {
    m_FullNameToType.clear();
    // Commands go first, so a name in both lists ends at its entry in Types: found at Commands[0]
    // and Types[3], it is indexed as {true, 3}.
    for (const bool isTypes : {false, true}) {
        std::vector<TypeDef>& list = isTypes ? Types : Commands;
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i].Build();
            m_FullNameToType[list[i].FullName] = {isTypes, i};
        }
    }
}

const TypeDef* Schema::TryGetTypeFromFullName(const std::string& fullName) const {
    const auto found = m_FullNameToType.find(fullName);
    if (found == m_FullNameToType.end())
        return nullptr;
    const auto [isTypes, index] = found->second;
    // The pointer leads into the list itself, so it holds only until that list changes.
    return &(isTypes ? Types : Commands).at(index);
}

namespace {

// The kind is passed as one of Json's own tests, so a missing key and a value of the wrong kind
// fail alike. The result refers into `json`, which must outlive it.
const Json& Expect(const Json& json, std::string_view name, bool (Json::*kind)() const, std::string_view kindName) {
    const Json* member = json.Find(name);
    if (!member || !(member->*kind)())
        throw FormatException("A scenario schema wants \"" + std::string(name) + "\" as " + std::string(kindName));
    return *member;
}

const std::string& ExpectText(const Json& json, std::string_view name) {
    return Expect(json, name, &Json::IsString, "a string").AsString();
}

TypeDef ReadType(const std::string& label, const Json& json, bool isCommand) {
    TypeDef type{.Label = label, .Name = ExpectText(json, "name"), .FullName = ExpectText(json, "full_name")};
    for (const auto& [fieldLabel, field] : Expect(json, "fields", &Json::IsObject, "an object").AsObject()) {
        type.Fields.push_back({.Label = fieldLabel,
                               .Name = ExpectText(field, "name"),
                               .FullName = ExpectText(field, "full_name"),
                               .Type = {ExpectText(field, "type")}});
    }
    // A command's entry needs no "selections" or "wrapped" key, and its Wrapped stays false.
    if (isCommand)
        return type;
    for (const Json& selection : Expect(json, "selections", &Json::IsArray, "an array").AsArray())
        type.Selections.push_back(
            {.Name = ExpectText(selection, "name"), .FullName = ExpectText(selection, "full_name")});
    type.Wrapped = Expect(json, "wrapped", &Json::IsBool, "a boolean").AsBool();
    return type;
}

} // namespace

Schema JsonSchemaReader::Read(std::string_view text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject())
        throw FormatException("A scenario schema is an object");
    Schema schema;
    for (const auto& [label, type] : Expect(json, "commands", &Json::IsObject, "an object").AsObject())
        schema.Commands.push_back(ReadType(label, type, true));
    for (const auto& [label, type] : Expect(json, "types", &Json::IsObject, "an object").AsObject())
        schema.Types.push_back(ReadType(label, type, false));
    // The index stores positions in the lists, so it is built once both are full.
    schema.Build();
    return schema;
}

} // namespace Nivora::Scenario

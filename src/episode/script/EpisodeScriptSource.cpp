/*
 * Describes the registered episode commands as a JSON schema, and reads and packs episode scripts
 * against it. The schema comes from type reflection: each creatable command with its fields, then
 * the types those fields can reach. Reading picks one language out of the source and builds the
 * commands; packing hands them to a packer that uses the same schema. A changed command field
 * therefore changes the schema, and with it what the packer is given.
 */
#include "episode/script/EpisodeScriptSource.h"

#include "engine/content/JsonSerializer.h"
#include "engine/core/Error.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/format/Json.h"
#include "episode/EpisodeCommandBase.h"
#include "framework/scenario/Packer.h"

namespace Velk {
namespace {

/// The type text of a field, as the schema labels it.
std::string TypeText(const TypeInfo& type) {
    // Lists recurse, so a list of lists ends in "[][]". A pointer is labelled with the type it
    // points to, which makes a list of pointers to a class T read as T's full name followed by
    // "[]".
    switch (type.Kind()) {
    case TypeKind::List:
        return TypeText(type.Element()) + "[]";
    case TypeKind::Pointer:
        return type.Element().FullName();
    default:
        return type.FullName();
    }
}

Json Fields(const TypeInfo& type) {
    Json fields = Json::Members{};
    for (const FieldInfo& field : type.Fields())
        fields[field.Name()] =
            Json::Members{{"name", field.Name()}, {"full_name", field.Name()}, {"type", TypeText(field.Type())}};
    return fields;
}

/// The classes and structs that a field's values can be, whose own fields are then written too.
void CollectTypes(const TypeInfo& type, std::map<std::string, const TypeInfo*>& found) {
    // Stays null for plain values such as numbers and texts, and for unregistered types, which
    // ends the walk for that field.
    const TypeInfo* reached = nullptr;
    if (type.Kind() == TypeKind::List) {
        CollectTypes(type.Element(), found);
        return;
    }
    if (type.Kind() == TypeKind::Pointer && type.Element().IsRegistered())
        reached = &type.Element();
    else if (type.Kind() == TypeKind::Struct && type.IsRegistered())
        reached = &type;
    // The emplace is also the guard against endless recursion: a type that contains itself through
    // a pointer or list is already in the map the second time and returns here.
    if (!reached || !found.emplace(reached->FullName(), reached).second)
        return;
    // A pointer field may hold any creatable subclass, so those are listed with the types their
    // fields reach. The reached type is already in the map, so it is not walked twice if it turns
    // up among them.
    for (const TypeInfo* derived : TypeRegistry::DerivedFrom(*reached))
        if (derived->CanCreate() && found.emplace(derived->FullName(), derived).second)
            for (const FieldInfo& field : derived->Fields())
                CollectTypes(field.Type(), found);
    for (const FieldInfo& field : reached->Fields())
        CollectTypes(field.Type(), found);
}

/// Every text given as {"en": ..., "ja": ...} becomes the one of the language.
Json InLanguage(const Json& json, std::string_view language) {
    // Only an object with exactly these two members counts as a text; one with a third member is
    // walked like any other object. The chosen value is returned as it stands, without a further
    // walk.
    if (json.IsObject() && json.Size() == 2 && json.Contains("en") && json.Contains("ja"))
        return json.At(language);
    if (json.IsObject()) {
        Json copy = Json::Members{};
        for (const auto& [name, value] : json.AsObject())
            copy[name] = InLanguage(value, language);
        return copy;
    }
    if (json.IsArray()) {
        Json copy = Json::Elements{};
        for (const Json& element : json.AsArray())
            copy.Append(InLanguage(element, language));
        return copy;
    }
    return json;
}

} // namespace

std::string EpisodeScriptSource::SchemaJson() {
    Json commands = Json::Members{};
    std::map<std::string, const TypeInfo*> types;
    for (const TypeInfo* command : TypeRegistry::DerivedFrom(TypeOf<EpisodeCommandBase>())) {
        // The base is no command of a script: listed, it would stand for every command it declares.
        if (!command->CanCreate() || *command == TypeOf<EpisodeCommandBase>())
            continue;
        commands[command->Name()] =
            Json::Members{{"name", command->Name()}, {"full_name", command->FullName()}, {"fields", Fields(*command)}};
        // One map serves all commands, so a type that several of them use is collected once.
        for (const FieldInfo& field : command->Fields())
            CollectTypes(field.Type(), types);
    }
    Json typeList = Json::Members{};
    for (const auto& [fullName, type] : types) {
        Json selections = Json::Elements{};
        bool hasSubclasses = false;
        // Only classes offer a choice of concrete type; a struct gets an empty selection list and
        // is not wrapped.
        if (type->Kind() == TypeKind::Class)
            for (const TypeInfo* derived : TypeRegistry::DerivedFrom(*type)) {
                if (!derived->CanCreate())
                    continue;
                selections.Append(Json::Members{{"name", derived->Name()}, {"full_name", derived->FullName()}});
                // The type itself can be among its own selections and does not count as a
                // subclass. A class with one creatable subclass is wrapped, while a class that
                // lists only itself is not.
                hasSubclasses = hasSubclasses || derived != type;
            }
        typeList[type->Name()] = Json::Members{{"name", type->Name()},
                                               {"full_name", fullName},
                                               {"fields", Fields(*type)},
                                               {"selections", selections},
                                               {"wrapped", hasSubclasses}};
    }
    return Json(Json::Members{{"commands", commands}, {"types", typeList}}).ToIndentedString();
}

Scenario::Schema EpisodeScriptSource::Schema() {
    // Goes through the JSON text, so the packer works from the same description that SchemaJson
    // gives out.
    return Scenario::JsonSchemaReader::Read(SchemaJson());
}

EpisodeCommands EpisodeScriptSource::Read(std::string_view source, std::string_view language) {
    const Json json = Json::Parse(source);
    const Json* commands = json.Find("commands");
    // A missing "commands" entry and one that is not an array are refused alike, before any
    // command is built.
    if (!commands || !commands->IsArray())
        throw FormatException("An episode source holds its commands in \"commands\"");
    // The language is settled on the JSON first, so the command fields receive plain texts and
    // need not know about languages.
    return FromJson<EpisodeCommands>(InLanguage(*commands, language));
}

Bytes EpisodeScriptSource::Pack(const EpisodeCommands& commands) {
    // The schema is built anew on each call, which walks the registered types again; packing many
    // scripts repeats that work.
    return Scenario::Packer(Schema()).Pack(commands);
}

Bytes EpisodeScriptSource::Pack(std::string_view source, std::string_view language) {
    return Pack(Read(source, language));
}

} // namespace Velk

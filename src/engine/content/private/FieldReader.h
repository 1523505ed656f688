#pragma once

#include "engine/content/JsonSerializer.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

/// Writes JSON into described types, keeping track of where in the document it is.
/// On its own it knows no references and no constants; the reader of a content file adds them.
class FieldReader {
public:
    explicit FieldReader(UnknownFields unknown = UnknownFields::Reject) : m_Unknown(unknown) {}
    virtual ~FieldReader() = default;

    void Read(const Json& json, const TypeInfo& type, void* instance);
    void ReadFields(const Json& json, Object& object);
    /// Makes the `base` that the JSON's "type" names, or a plain `base`, and reads its fields.
    Ptr<Object> ReadObject(const Json& json, const TypeInfo& base);
    /// The two halves of ReadObject.
    static Ptr<Object> CreateObject(const Json& json, const TypeInfo& base);
    void FillObject(const Json& json, const Ptr<Object>& object);

    /// Runs `body` one step further into the document. An exception leaves the place where it was thrown.
    void At(std::string_view step, const std::function<void()>& body);
    /// Runs `body`; an exception becomes a FormatException that starts with the place: "/Ok.Image.color: ...".
    void NamingThePlace(const std::function<void()>& body);

protected:
    virtual Ptr<Object> Resolve(const std::string& reference, const TypeInfo& type);
    virtual Json Constant(std::string_view name);

private:
    void ReadMember(const Json::Member& member, const TypeInfo& type, void* instance);
    void ReadStruct(const Json& json, const TypeInfo& type, void* instance);
    void ReadList(const Json& json, const TypeInfo& type, void* list);
    void ReadMap(const Json& json, const TypeInfo& type, void* map);
    void ReadPointer(const Json& json, const TypeInfo& type, void* pointer);
    Value ReadAny(const Json& json);

    UnknownFields m_Unknown;
    std::string m_Place;
};

/// The registered class of that name, which must be a `base` that can be made.
const TypeInfo& CreatableClass(std::string_view name, const TypeInfo& base);

} // namespace Engine

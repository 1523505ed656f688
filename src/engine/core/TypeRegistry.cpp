/*
 * Keeps one TypeInfo per std::type_info address for the whole process, and finds types again by
 * name. Of creates an entry on first use, Define fills in its operations, and TypeBuilderBase adds
 * fields and methods as VELK_REGISTER bodies run. Find and DerivedFrom see only the types that
 * went through AddName. One recursive mutex guards the shared tables, and Of skips it when its
 * per-thread cache already has the type.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/private/TypeDescription.h"

namespace Engine {
namespace {

struct Registry {
    // Recursive because Define holds it while calling Of and AddName, which lock it again.
    std::recursive_mutex Mutex;
    std::unordered_map<const std::type_info*, TypeInfo*> Types;
    // The string views here and below point into the names inside the TypeInfos, so those must be
    // neither freed nor renamed once entered.
    std::unordered_set<std::string_view> QualifiedNames;
    std::unordered_multimap<std::string_view, const TypeInfo*> RegisteredByName;
};

Registry& TheRegistry() {
    static Registry& registry = *new Registry; // never destroyed: static Values use their types to the end
    return registry;
}

/// "Velk.Scene+Event" as "Velk::Scene::Event".
std::string Qualify(std::string_view name) {
    std::string qualified;
    for (const char character : name) {
        qualified += character == '.' || character == '+' ? "::" : std::string(1, character);
    }
    return qualified;
}

} // namespace

const TypeInfo& TypeRegistry::Of(const std::type_info& id) {
    struct Recent {
        const std::type_info* Id;
        const TypeInfo* Type;
    };
    // Two ways to a set, the last looked up first: two types of one set, as a character's build uses many, do not put
    // each other out on every look-up.
    using Set = std::array<Recent, 2>;
    [[gnu::tls_model("initial-exec")]] alignas(sizeof(Set)) thread_local std::array<Set, 251> recents = {};
    // 251 is prime, so aligned addresses spread over all sets; with 256 sets, multiples of 16
    // would reach only 16 of them.
    Set& set = recents[reinterpret_cast<std::uintptr_t>(&id) % recents.size()];
    if (set[0].Id == &id) [[likely]]
        return *set[0].Type;
    // With A and B in the set, looking up C overwrites B and the swap leaves C, A; looking up B
    // only swaps, to B, A. Unused entries have a null Id, which matches no type.
    if (set[1].Id != &id) {
        Registry& registry = TheRegistry();
        const std::scoped_lock lock(registry.Mutex);
        TypeInfo*& type = registry.Types[&id];
        if (!type) {
            type = new TypeInfo(id);
            registry.QualifiedNames.insert(type->m_QualifiedName);
        }
        set[1] = {&id, type};
    }
    std::swap(set[0], set[1]);
    return *set[0].Type;
}

const TypeInfo& TypeRegistry::Define(const std::type_info& id, const Detail::TypeOperations& operations) {
    const std::scoped_lock lock(TheRegistry().Mutex);
    auto& type = const_cast<TypeInfo&>(Of(id));
    // The first definition wins: once a size or FromObject is set, later calls change nothing.
    if (!type.m_Operations.Size && !type.m_Operations.FromObject) {
        type.m_Operations = operations;
        if (operations.EnumDefinition) {
            type.m_Description->Members = Detail::ParseEnumDefinition(operations.EnumDefinition);
            AddName(type);
        }
    }
    return type;
}

void TypeRegistry::AddName(const TypeInfo& type) {
    const std::scoped_lock lock(TheRegistry().Mutex);
    // The multimap would take the same type twice, and Find would then call a partial name
    // ambiguous between the type and itself.
    if (!std::exchange(const_cast<TypeInfo&>(type).m_IsRegistered, true)) {
        TheRegistry().RegisteredByName.emplace(type.m_Name, &type);
    }
}

bool TypeRegistry::IsKnownType(const std::string& qualifiedName) {
    const std::scoped_lock lock(TheRegistry().Mutex);
    return TheRegistry().QualifiedNames.contains(qualifiedName);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const std::string qualified = Qualify(name);
    // Searching back from the first '<' ignores separators within template arguments:
    // "Velk::List<A::B>" gives "List<A::B>", not "B>". Without a '<' the whole name is searched.
    const std::size_t separator = qualified.rfind("::", qualified.find('<'));
    const std::string shortName = qualified.substr(separator == std::string::npos ? 0 : separator + 2);

    const std::scoped_lock lock(TheRegistry().Mutex);
    std::vector<const TypeInfo*> matches;
    for (auto [each, end] = TheRegistry().RegisteredByName.equal_range(shortName); each != end; ++each) {
        const TypeInfo* type = each->second;
        if (type->m_QualifiedName == qualified) {
            return type;
        }
        // The added "::" makes a partial name match whole scopes: "Scene::Event" fits
        // "Velk::Scene::Event", but "ene::Event" does not.
        if (type->m_QualifiedName.ends_with("::" + qualified)) {
            matches.push_back(type);
        }
    }
    if (matches.size() > 1) {
        throw ArgumentException(std::string(name) + " could be " + matches[0]->FullName() + " or " +
                                matches[1]->FullName());
    }
    return matches.empty() ? nullptr : matches.front();
}

const TypeInfo& TypeRegistry::Get(std::string_view name) {
    const TypeInfo* type = Find(name);
    if (!type) {
        throw KeyNotFoundException("Unknown class " + std::string(name));
    }
    return *type;
}

std::vector<const TypeInfo*> TypeRegistry::DerivedFrom(const TypeInfo& base) {
    std::vector<const TypeInfo*> types;
    {
        const std::scoped_lock lock(TheRegistry().Mutex);
        for (const auto& [name, type] : TheRegistry().RegisteredByName) {
            types.push_back(type);
        }
    }
    // IsA and the sort work on the copied list, so the lock is not held for them.
    std::erase_if(types, [&](const TypeInfo* type) { return !type->IsA(base); });
    std::ranges::sort(types, {}, &TypeInfo::m_QualifiedName);
    return types;
}

FieldInfo& FieldInfo::With(Value attribute) {
    m_Attributes.push_back(std::move(attribute));
    return *this;
}

MethodInfo& MethodInfo::With(Value attribute) {
    m_Attributes.push_back(std::move(attribute));
    return *this;
}

bool MethodInfo::Accepts(std::span<const Value> arguments) const {
    return std::ranges::equal(m_Parameters, arguments,
                              [](const TypeInfo* parameter, const Value& value) { return parameter->Accepts(value); });
}

Value MethodInfo::Invoke(Object* target, std::span<const Value> arguments) const {
    // m_Call gets a bare pointer and reads one Value per parameter, so a shorter span would be
    // read past its end. The types are checked later, by As inside m_Call.
    if (arguments.size() != m_Parameters.size()) {
        throw ArgumentException(m_Name + " takes " + std::to_string(m_Parameters.size()) + " arguments, not " +
                                std::to_string(arguments.size()));
    }
    return m_Call(m_Pointer, target, arguments.data());
}

TypeBuilderBase::TypeBuilderBase(const TypeInfo& type) : m_Type(const_cast<TypeInfo&>(type)) {
    TypeRegistry::AddName(type);
}

void TypeBuilderBase::Attribute(Value attribute) {
    m_Type.m_Description->OwnAttributes.push_back(std::move(attribute));
}

FieldInfo& TypeBuilderBase::AddField(std::string_view name, const TypeInfo& type, std::ptrdiff_t offset) {
    FieldInfo& field = m_Type.m_Description->OwnFields.emplace_back();
    field.m_Name = name;
    field.m_Type = &type;
    field.m_Offset = offset;
    return field;
}

// AddMethod fills in the result, the static flag, the pointer and m_Call, which Invoke needs.
MethodInfo& TypeBuilderBase::NewMethod(std::string_view name, std::initializer_list<const TypeInfo*> parameters) {
    MethodInfo& method = m_Type.m_Description->OwnMethods.emplace_back();
    method.m_Name = name;
    method.m_Parameters = parameters;
    return method;
}

// From "m_Speed, m_Hinge" the first call returns "m_Speed" and leaves ", m_Hinge"; the second
// skips the separator, returns "m_Hinge" and leaves nothing. The list must still hold a name when
// this is called.
std::string_view TypeBuilderBase::TakeName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

} // namespace Engine

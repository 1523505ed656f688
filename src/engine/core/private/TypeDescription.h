#pragma once

#include "engine/core/TypeRegistry.h"

#include <atomic>
#include <mutex>

namespace Engine {

struct TypeInfo::Description {
    // As registered. Registration ends with static initialisation; nothing reads a type's members before that.
    std::vector<FieldInfo> OwnFields;
    std::vector<MethodInfo> OwnMethods;
    std::vector<Value> OwnAttributes;
    std::vector<EnumMember> Members;

    // With the bases' shares, worked out on first use. The flag is read first, so that a complete type is read
    // without the call that std::call_once makes into the loader for its thread-local state.
    std::atomic<bool> IsComplete = false;
    std::once_flag Completed;
    std::vector<const TypeInfo*> Bases;
    std::vector<const TypeInfo*> Ancestors;
    std::vector<FieldInfo> Fields;
    std::vector<MethodInfo> Methods;
    std::vector<Value> Attributes;
};

} // namespace Engine

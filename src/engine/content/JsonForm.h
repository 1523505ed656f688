#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/core/format/Json.h"

#include <functional>

namespace Engine {

/// Registers a way of writing a type in JSON besides, or in place of, its registered fields. Define one next to the
/// type's registration:
///
///     const JsonForm form = JsonForm::Of<Color>([](const Json& json, Color& color) { ...; return true; });
struct JsonForm {
    /// `read` returns false to leave the JSON to the ordinary rules, and throws when it is wrong.
    template <class T>
    static JsonForm Of(bool (*read)(const Json&, T&), Json (*write)(const T&) = nullptr) {
        JsonForm form{[read](const Json& json, void* instance) { return read(json, *static_cast<T*>(instance)); }};
        if (write)
            form.write = [write](const void* instance) { return write(*static_cast<const T*>(instance)); };
        return Register(TypeOf<T>(), std::move(form));
    }

    static const JsonForm* Find(const TypeInfo& type);

    std::function<bool(const Json&, void*)> read;
    std::function<Json(const void*)> write;

private:
    static JsonForm Register(const TypeInfo& type, JsonForm form);
};

} // namespace Engine

/*
 * Keeps one table from a type to the functions that read and write it as JSON, and fills it with
 * short forms for maths, colour, curve, time and type values. The entries register themselves
 * while the program's constants are initialised, and the serializer looks a type up here before it
 * applies its ordinary rules. A reader that returns false has not touched its target.
 */
#include "engine/content/JsonForm.h"

#include "engine/content/JsonSerializer.h"
#include "engine/core/time/DateTime.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"

namespace Engine {
namespace {

// The map is built on the first call, so a form registered by another file's constant finds it
// ready, whatever order the files are initialised in.
std::unordered_map<const TypeInfo*, JsonForm>& Forms() {
    static std::unordered_map<const TypeInfo*, JsonForm> forms;
    return forms;
}

template <class T>
T Require(std::optional<T> parsed, const Json& json, std::string_view what) {
    if (!parsed)
        throw FormatException(json.ToString() + " is not " + std::string(what));
    return *parsed;
}

// For a Vector3, 2 gives (2, 2, 2). Anything but a number returns false.
template <class Vector>
bool ReadUniform(const Json& json, Vector& vector) {
    if (json.IsNumber())
        vector = Vector::One() * json.AsFloat();
    return json.IsNumber();
}

bool IsTriple(const Json& json) {
    return json.IsArray() && json.Size() == 3;
}

// Three numbers are Euler angles. An array of four is no triple, so it falls to the ordinary
// rules.
bool ReadEuler(const Json& json, Quaternion& rotation) {
    if (IsTriple(json))
        rotation = Quaternion::Euler(FromJson<Vector3>(json));
    return IsTriple(json);
}

template <class AnyColor>
bool ReadColor(const Json& json, AnyColor& color) {
    if (json.IsString())
        color = AnyColor(Require(Color::Parse(json.AsString()), json, "a colour"));
    else if (IsTriple(json))
        color = {FromJson<decltype(color.r)>(json.At(0)), FromJson<decltype(color.g)>(json.At(1)),
                 FromJson<decltype(color.b)>(json.At(2))};
    return json.IsString() || IsTriple(json);
}

/// Tangents may be left out.
bool ReadFlatKey(const Json& json, CurveKey& key) {
    const bool isPair = json.IsArray() && json.Size() == 2;
    if (isPair)
        key = {json.At(0).AsFloat(), json.At(1).AsFloat()};
    return isPair;
}

template <class Keyed>
bool ReadKeys(const Json& json, Keyed& keyed) {
    if (!json.IsArray())
        return false;
    keyed.keys = FromJson<decltype(keyed.keys)>(json);
    // Keys may be listed in any order. Those with equal times keep the order of the file: times 1,
    // 0, 1 become 0, 1, 1 with the first 1 still ahead.
    std::ranges::stable_sort(keyed.keys, {}, [](const auto& key) { return key.time; });
    return true;
}

const JsonForm builtInForms[] = {
    JsonForm::Of<Vector2>(ReadUniform),
    JsonForm::Of<Vector3>(ReadUniform),
    JsonForm::Of<Vector4>(ReadUniform),
    JsonForm::Of<Quaternion>(ReadEuler),
    JsonForm::Of<Color>(ReadColor),
    JsonForm::Of<Color32>(ReadColor),
    JsonForm::Of<CurveKey>(ReadFlatKey),
    JsonForm::Of<Curve>(ReadKeys),
    JsonForm::Of<Gradient>(ReadKeys),
    JsonForm::Of<Json>(
        [](const Json& json, Json& copy) {
            copy = json;
            return true;
        },
        [](const Json& json) { return json; }),
    JsonForm::Of<DateTime>(
        [](const Json& json, DateTime& time) {
            time = Require(DateTime::Parse(json.AsString()), json, "a date");
            return true;
        },
        [](const DateTime& time) { return Json(time.ToIsoString()); }),
    JsonForm::Of<TimeSpan>(
        [](const Json& json, TimeSpan& span) {
            span = TimeSpan::FromSeconds(json.AsDouble());
            return true;
        },
        [](const TimeSpan& span) { return Json(span.TotalSeconds()); }),
    JsonForm::Of<TypeRef>(
        [](const Json& json, TypeRef& type) {
            // Null is the empty reference in both directions.
            type = json.IsNull() ? TypeRef() : TypeRegistry::Get(json.AsString());
            return true;
        },
        [](const TypeRef& type) { return type ? Json(type->FullName()) : Json(); }),
};

} // namespace

// The pointer stays good when later registrations grow the map, because unordered_map does not
// move its elements.
const JsonForm* JsonForm::Find(const TypeInfo& type) {
    const auto found = Forms().find(&type);
    return found == Forms().end() ? nullptr : &found->second;
}

// A second form for the same type replaces the first.
JsonForm JsonForm::Register(const TypeInfo& type, JsonForm form) {
    return Forms()[&type] = std::move(form);
}

} // namespace Engine

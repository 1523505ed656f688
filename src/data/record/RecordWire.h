#pragma once

#include "data/record/Model.h"

#include <span>

// Records as they travel to and from the server. All of this is safe on any thread.

namespace Velk {

/// A MessagePack map whose keys are the fields' names with a small first letter. Absent fields are left out.
std::vector<std::uint8_t> PackRecord(const Model& record);

/// Skips keys that it does not know. Throws an Exception that names the field when the bytes do not fit.
/// Nil gives null.
Ptr<Model> UnpackRecord(std::span<const std::uint8_t> bytes, const RecordSchema& schema);

template <class T>
Ptr<T> UnpackRecord(std::span<const std::uint8_t> bytes) {
    return UnpackRecord(bytes, SchemaOf<T>()).template Cast<T>();
}

/// Packed bytes as indented JSON for a log, with the secret fields of `schema`, at any depth, masked.
/// Of bytes that are no MessagePack it gives only the length.
std::string DescribePacked(std::span<const std::uint8_t> bytes, const RecordSchema& schema);

/// What stands in a log in place of a secret.
inline constexpr std::string_view SECRET_MASK = "********";

enum class Secrets {
    Include,
    Mask
};

/// "version=0&ids[0]=a%20b&isPc=False", without a leading "?".
std::string BuildQuery(const Model& record, Secrets secrets = Secrets::Include);

} // namespace Velk

#pragma once

#include "data/record/Model.h"

namespace Testing {

/// The sample content's first human, mount monster and weapon, by the model ids of their master records.
inline constexpr int SAMPLE_HUMAN = 1;
inline constexpr int SAMPLE_MOUNT = 1;
inline constexpr int SAMPLE_WEAPON = 1;

/// A record from JSON with the fields' own names.
template <class T>
Engine::Ptr<T> Record(std::string_view json = {}) {
    return Velk::Model::Deserialize<T>(json);
}

/// The same, merged into the registry with all that it carries.
template <class T>
Engine::Ptr<T> Store(std::string_view json) {
    const Engine::Ptr<T> record = Record<T>(json);
    record->UpdateDatabase();
    return record;
}

/// A tap combo of that mount type in the registry: one tap skill per attack id, each with one status naming it.
void StoreTapCombo(int32_t mountType, std::initializer_list<int32_t> attackIds);

/// Starts the user manager if need be, and makes this user the current one, with an attribute record.
void SignIn(const std::string& userId);

} // namespace Testing

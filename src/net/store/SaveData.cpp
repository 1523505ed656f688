#include "net/store/SaveData.h"

#include "engine/content/JsonSerializer.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/storage/Preferences.h"
#include "net/store/CryptoPrefs.h"

namespace Velk {
namespace {

std::map<std::string, int> saveDataInt;
std::map<std::string, float> saveDataFloat;
std::map<std::string, std::string> saveDataString;

void ClearCaches() {
    saveDataInt.clear();
    saveDataFloat.clear();
    saveDataString.clear();
}

const ProcessReset reset(&ClearCaches);

template <class T, class Read, class Default>
const T& ReadThrough(std::map<std::string, T>& cache, const std::string& storedKey, Read read, Default defaultValue) {
    if (const auto cached = cache.find(storedKey); cached != cache.end()) {
        return cached->second;
    }
    return cache.emplace(storedKey, read(storedKey, defaultValue)).first->second;
}

} // namespace

void SaveData::SetInt(Key key, std::string_view subKey, int value) {
    saveDataInt[KeyToKeystring(key, subKey)] = value;
}

void SaveData::SetFloat(Key key, std::string_view subKey, float value) {
    saveDataFloat[KeyToKeystring(key, subKey)] = value;
}

void SaveData::SetString(Key key, std::string_view subKey, std::string value) {
    saveDataString[KeyToKeystring(key, subKey)] = std::move(value);
}

int SaveData::GetInt(Key key, std::string_view subKey, int defaultValue) {
    return ReadThrough(saveDataInt, KeyToKeystring(key, subKey), &CryptoPrefs::GetInt, defaultValue);
}

float SaveData::GetFloat(Key key, std::string_view subKey, float defaultValue) {
    return ReadThrough(saveDataFloat, KeyToKeystring(key, subKey), &CryptoPrefs::GetFloat, defaultValue);
}

std::string SaveData::GetString(Key key, std::string_view subKey, std::string_view defaultValue) {
    return ReadThrough(saveDataString, KeyToKeystring(key, subKey), &CryptoPrefs::GetString, defaultValue);
}

void SaveData::WriteFields(Key key, std::string_view subKey, const TypeInfo& type, const void* instance) {
    SetString(key, subKey, Engine::Detail::ToJson(type, instance).ToString());
}

bool SaveData::ReadFields(Key key, std::string_view subKey, const TypeInfo& type, void* instance) {
    const std::string text = GetString(key, subKey);
    try {
        if (!text.empty()) {
            Engine::Detail::ReadJson(Json::Parse(text), type, instance, UnknownFields::Ignore);
        }
        return true;
    } catch (const std::exception&) {
        // The reason is left out, as it may quote the text, and some entries are secrets.
        EngineLog::Error("The saved entry " + KeyToKeystring(key, subKey) + " cannot be read.");
        return false;
    }
}

bool SaveData::IsData(Key key, std::string_view subKey) {
    const std::string storedKey = KeyToKeystring(key, subKey);
    return (saveDataString.contains(storedKey) || CryptoPrefs::HasKey(storedKey)) && !GetString(key, subKey).empty();
}

bool SaveData::ContainsDataKey(Key key, std::string_view subKey) {
    return !CryptoPrefs::GetString(KeyToKeystring(key, subKey), "").empty();
}

void SaveData::ResetData(Key key, std::string_view subKey) {
    if (const auto cached = saveDataString.find(KeyToKeystring(key, subKey)); cached != saveDataString.end()) {
        cached->second.clear();
    }
}

void SaveData::DeleteKey(Key key, std::string_view subKey) {
    const std::string storedKey = KeyToKeystring(key, subKey);
    saveDataInt.erase(storedKey);
    saveDataFloat.erase(storedKey);
    saveDataString.erase(storedKey);
    CryptoPrefs::DeleteKey(storedKey);
    Preferences::DeleteKey(storedKey);
    CryptoPrefs::Save();
}

void SaveData::DeleteAll() {
    ClearCaches();
    CryptoPrefs::DeleteAll();
}

void SaveData::StartOver() {
    ClearCaches();
    Preferences::DeleteAll();
}

bool SaveData::Save() {
    for (const auto& [storedKey, value] : saveDataInt) {
        CryptoPrefs::SetInt(storedKey, value);
    }
    for (const auto& [storedKey, value] : saveDataFloat) {
        CryptoPrefs::SetFloat(storedKey, value);
    }
    for (const auto& [storedKey, value] : saveDataString) {
        CryptoPrefs::SetString(storedKey, value);
    }
    return CryptoPrefs::Save();
}

std::string SaveData::KeyToKeystring(Key key, std::string_view subKey) {
    return EnumName(key) + ":" + std::string(subKey);
}

} // namespace Velk

#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"

namespace Velk {

/// The client's small persistent state, enciphered. Setting only caches a value: nothing lasts until Save, which
/// writes everything or nothing. Reading caches too, even the default of a missing entry. Main thread only.
///
/// An entry without a sub-key takes "". Reading an entry that cannot be deciphered throws.
class SaveData {
public:
    VELK_MEMBER_ENUM(Key, AuthToken = 0, UserToken = 1, NetworkHostType = 2, GraphicsSetting = 3, ControllerConfig = 4,
                     BattleSetting = 5, DungeonPlayerStatusSinglePlay = 6, DungeonTimeLimitTime = 7, SortConditions = 8,
                     UIQuestMenuType = 9, UIQuestSideFilter = 10, UIPresentBoxFilterSort = 11,
                     UIPresentBoxFilterRefine = 12, QuestLog = 13, EnteringMapPerformance = 14,
                     PartyRecommendCondition = 15, KeyBindOverrideJson = 16, GamepadCursorSpeed = 17,
                     TutorialUpgradeChara = 18, TutorialUpgradeMountMonster = 19, TutorialUpgradeWeapon = 20,
                     TutorialUpgradeAccessory = 21, TutorialUpgradeOptionMonster = 22, TutorialOpenRuin = 23,
                     TutorialMountMonsterStatusBonus = 24, TutorialPairing = 25, AccountCodeCache = 26,
                     AttributionTimer = 27, Language = 28, StartupUserData = 29, RegistrationIdempotencyKey = 30,
                     QuestFailedToLoad = 31);

    static void SetInt(Key key, std::string_view subKey, int value);
    static void SetFloat(Key key, std::string_view subKey, float value);
    static void SetString(Key key, std::string_view subKey, std::string value);

    static int GetInt(Key key, std::string_view subKey = {}, int defaultValue = 0);
    static float GetFloat(Key key, std::string_view subKey = {}, float defaultValue = 0);
    static std::string GetString(Key key, std::string_view subKey = {}, std::string_view defaultValue = {});

    /// Stores the registered fields of a struct, or of the object behind a Ptr, as JSON text.
    template <class T>
    static void SetData(Key key, std::string_view subKey, const T& data) {
        if constexpr (Engine::Detail::IsPtr<T>) {
            WriteFields(key, subKey, data->GetTypeInfo(), dynamic_cast<const void*>(data.Get()));
        } else {
            WriteFields(key, subKey, TypeOf<T>(), &data);
        }
    }

    /// A T, or a Ptr<T> when T is an Object. It has its defaults when the entry is empty or cannot be read.
    template <class T>
    static auto GetData(Key key, std::string_view subKey = {}) {
        if constexpr (std::derived_from<T, Object>) {
            const Ptr<T> data = Make<T>();
            return ReadFields(key, subKey, TypeOf<T>(), data.Get()) ? data : Make<T>();
        } else {
            T data{};
            return ReadFields(key, subKey, TypeOf<T>(), &data) ? data : T{};
        }
    }

    /// Whether the entry has a text that is not empty, saved or not.
    static bool IsData(Key key, std::string_view subKey = {});
    /// Whether such a text has been saved.
    static bool ContainsDataKey(Key key, std::string_view subKey = {});
    static bool ContainsDataStringKey(Key key, std::string_view subKey = {}) { return ContainsDataKey(key, subKey); }

    /// Empties the text, but only if it is cached.
    static void ResetData(Key key, std::string_view subKey = {});
    /// These two last without a Save.
    static void DeleteKey(Key key, std::string_view subKey = {});
    static void DeleteAll();
    /// Like DeleteAll, but the disk keeps its state until the next Save replaces it in one step.
    static void StartOver();

    /// False when it could not be written, as on a full disk; the values stay cached for the next Save.
    static bool Save();

    static std::string KeyToKeystring(Key key, std::string_view subKey = {});

private:
    static void WriteFields(Key key, std::string_view subKey, const TypeInfo& type, const void* instance);
    /// False, with an error logged, when the text cannot be read.
    static bool ReadFields(Key key, std::string_view subKey, const TypeInfo& type, void* instance);
};

} // namespace Velk

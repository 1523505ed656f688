#pragma once

#include "ingame/setup/InGameSetupSequence.h"
#include "net/endpoints/farm/FarmApis.h"
#include "net/session/NetworkManager.h"

namespace Velk {

class Character;
class PlayerParameter;

/// The first process of a map's first stage: turns the camera's collision off until the camera is set up.
class InGameSetupPreProcessBase : public InGameSetupBase {
protected:
    static void InactivateCameraCollision();
    Routine Process() override;
};

class InGameFieldSetupPreProcess final : public InGameSetupPreProcessBase {};
class InGameDungeonSetupPreProcess final : public InGameSetupPreProcessBase {};
/// Used by no sequence.
class InGameShrineSetupPreProcess final : public InGameSetupPreProcessBase {};

/// A set-up that waits for one server request. Whoever builds the sequence sends it.
class InGameSetupApiRequest : public InGameSetupBase {};

template <class TApi>
class InGameSetupApiRequestOf final : public InGameSetupApiRequest {
public:
    explicit InGameSetupApiRequestOf(Ptr<TApi> api) : m_Api(std::move(api)) {}

    /// Sends the request under the request lock, with no time-out and the request layer's own error handling.
    auto Send() {
        const auto answer = NetworkManager::IsValid() ? NetworkManager::I()->Request(m_Api, true, {}, -1)
                                                      : Make<Future<Ptr<typename TApi::Response>>>();
        answer->ObserveSuccess(this, [this] { m_Succeeded = true; });
        return answer;
    }

private:
    Routine Process() override {
        while (!m_Succeeded)
            co_await NextFrame();
    }

    Ptr<TApi> m_Api;
    bool m_Succeeded = false;
};

/// Downloads what the running quest lists in advance; during the prologue, nothing.
class InGameQuestAssetDownloadProcess final : public InGameSetupBase {
private:
    Routine Process() override;
};

/// Loads the effects every map uses and makes their caches.
class InGameResourceSetup final : public InGameSetupBase {
public:
    explicit InGameResourceSetup(bool isMulti) : m_IsMulti(isMulti) {}

private:
    Routine Process() override;
    bool m_IsMulti;
};

/// Puts the party on the map: in a town the unit with the smallest number on foot, elsewhere every unit with a
/// character, mounted. Units kept from the previous map are reused.
class InGameSinglePlayerSetup final : public InGameSetupBase {
public:
    InGameSinglePlayerSetup(Ptr<UserPartyModel> userParty, bool isTown,
                            std::vector<Ptr<UnitAdditionalDataModel>> unitAdditionalDataModels);

    /// The unit a town party shows: the smallest `No`, the first of equals; none for a party without units.
    static Ptr<UserPartyUnitModel> TownUnit(const UserPartyModel& party);

private:
    Routine Process() override;
    std::vector<Ptr<UserPartyUnitModel>> FieldUnits() const;

    Ptr<UserPartyModel> m_UserParty;
    bool m_IsTown;
    std::vector<Ptr<UnitAdditionalDataModel>> m_UnitAdditionalDataModels;
};

/// Puts the young main character of the prologue quest on the map in place of the party: built from the party's
/// first unit, on foot and without a mount, with the player modules of a fight.
class InGameSinglePlayerRirurAzadSetup final : public InGameSetupBase {
public:
    static constexpr int32_t CHARACTER_MODEL_ID = 100022;
    static constexpr int32_t SEQUENCE_ID = 900000;
    /// Not one of the named body shapes.
    static constexpr int32_t BODY_SHAPE = 3;

    explicit InGameSinglePlayerRirurAzadSetup(Ptr<UserPartyUnitModel> dummy) : m_DummyUnit(std::move(dummy)) {}

private:
    Routine Process() override;
    Ptr<PlayerParameter> CreateParameter() const;
    static void AttachPlayerModules(Character& character);

    Ptr<UserPartyUnitModel> m_DummyUnit;
};

/// Builds the map from map generation data.
class InGameMapSetup final : public InGameSetupBase {
public:
    InGameMapSetup(Ptr<MapGenerateInfoModel> mapGenerateInfo, Ptr<DungeonGenerateInfoData> dungeonGenerateInfo,
                   bool isHome)
        : m_MapGenerateInfoModel(std::move(mapGenerateInfo)), m_DungeonGenerateInfoData(std::move(dungeonGenerateInfo)),
          m_IsHome(isHome) {}

private:
    Routine Process() override;

    Ptr<MapGenerateInfoModel> m_MapGenerateInfoModel;
    Ptr<DungeonGenerateInfoData> m_DungeonGenerateInfoData;
    bool m_IsHome;
};

/// Builds the running quest's floor, or its next layout.
class InGameQuestMapSetup final : public InGameSetupBase {
public:
    explicit InGameQuestMapSetup(Ptr<DungeonGenerateInfoData> nextLayoutInfo = nullptr)
        : m_NextLayoutInfo(std::move(nextLayoutInfo)) {}

private:
    Routine Process() override;
    Ptr<DungeonGenerateInfoData> m_NextLayoutInfo;
};

/// Builds the map a quest's dungeon is entered across.
class InGameQuestSimpleMapSetup final : public InGameSetupBase {
private:
    Routine Process() override;
};

/// The empty map of an episode stage: the previous map released, the foot-step data kept.
class InGameEmptyMapSetup final : public InGameSetupBase {
private:
    Routine Process() override;
};

} // namespace Velk

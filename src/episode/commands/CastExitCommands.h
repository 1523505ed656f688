#pragma once

#include "engine/math/Vector3.h"
#include "episode/Episode.h"
#include "episode/EpisodeCommandBase.h"

namespace Velk {

/// The mount-monster key of a human's lookup: the id, only when the ride flag is set and the text is a decimal
/// number.
std::optional<int64_t> EpisodeMountKey(bool isRide, const std::string& monsterId);
/// The cast member of that key in the episode's resources; none without resources.
Handle<Character> EpisodeCastMember(const Ptr<EpisodeResource>& resource, int32_t id, bool isMonster, int32_t uniqueId,
                                    std::optional<int64_t> mountMonsterId = {});
/// A decimal number in a text field, or none, with a warning when the text is there but is no number.
std::optional<int64_t> EpisodeNumberField(const std::string& text, const char* field);

/// Takes a human off the stage: its object goes inactive, and it stays in the cast and its place.
class ExitAvaterEpisodeCommand final : public InstantEpisodeCommandBase {
public:
    int32_t CharaId = 0;
    int32_t UniqueCharacterId = 0;
    std::string MonsterId;
    bool IsRide = false;

private:
    VELK_REFLECT(ExitAvaterEpisodeCommand);
    void Process(const ExecuteParameter& parameter) const override;
};

class ExitMonsterEpisodeCommand final : public InstantEpisodeCommandBase {
public:
    int32_t MonsterId = 0;
    int32_t UniqueMonster = 0;

private:
    VELK_REFLECT(ExitMonsterEpisodeCommand);
    void Process(const ExecuteParameter& parameter) const override;
};

class ExitPropEpisodeCommand final : public InstantEpisodeCommandBase {
public:
    int32_t PropId = 0;
    int32_t UniquePropId = 0;

private:
    VELK_REFLECT(ExitPropEpisodeCommand);
    void Process(const ExecuteParameter& parameter) const override;
};

/// Shows or hides a human by its renderers; its object stays active, so it still moves and plays motions.
class VisibleAvaterEpisodeCommand final : public InstantEpisodeCommandBase {
public:
    bool IsVisible = false;
    int32_t CharaId = 0;
    int32_t UniqueCharacterId = 0;
    bool IsRide = false;
    std::string MonsterId;

private:
    VELK_REFLECT(VisibleAvaterEpisodeCommand);
    void Process(const ExecuteParameter& parameter) const override;
};

class VisibleMonsterEpisodeCommand final : public InstantEpisodeCommandBase {
public:
    bool IsVisible = false;
    int32_t MonsterId = 0;
    int32_t UniqueMonster = 0;

private:
    VELK_REFLECT(VisibleMonsterEpisodeCommand);
    void Process(const ExecuteParameter& parameter) const override;
};

class VisiblePropEpisodeCommand final : public InstantEpisodeCommandBase {
public:
    bool IsVisible = false;
    int32_t PropId = 0;
    int32_t UniquePropId = 0;

private:
    VELK_REFLECT(VisiblePropEpisodeCommand);
    void Process(const ExecuteParameter& parameter) const override;
};

/// Where the player's character stands, and which way it looks, once the episode is over.
class EndTransformEpisodeCommand final : public EpisodeCommandBase {
public:
    Vector3 Position;
    Vector3 Rotation;

protected:
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(EndTransformEpisodeCommand);
};

/// A layout that scripts carry; the stage takes its layout from the scene change instead.
class AvaterLayoutPresetEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t LayoutId = 0;
    Vector3 Position;
    float Rotation = 0;
    Episode::AvaterLayoutType LayoutType = Episode::AvaterLayoutType::Solo;

private:
    VELK_REFLECT(AvaterLayoutPresetEpisodeCommand);
};

} // namespace Velk

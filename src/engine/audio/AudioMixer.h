#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// A node of a mixer's tree. A source that plays into it takes on the volume and pitch of every group up to the root.
class AudioMixerGroup : public Asset {
public:
    explicit AudioMixerGroup(Ptr<AudioMixerGroup> parent = nullptr) : m_Parent(std::move(parent)) {}

    /// This group's own volume, now.
    float Decibels() const;
    float TotalGain() const;
    float TotalPitch() const;

private:
    friend class AudioMixer;

    Ptr<AudioMixerGroup> m_Parent;
    float m_Pitch = 1;
    /// Once set through an exposed parameter, the volume no longer follows the snapshots.
    std::optional<float> m_FixedDecibels;
    float m_BlendFrom = 0;
    float m_BlendTo = 0;
    double m_BlendStart = 0;
    double m_BlendEnd = 0;
};

/// A tree of groups, with parameters that code may set and snapshots of the volumes to blend between.
class AudioMixer : public Asset {
public:
    /// At and below this a group is silent.
    static constexpr float SILENT_DECIBELS = -80;

    struct GroupSetting {
        /// "Master/Music". A group comes after its parent.
        std::string path;
        /// The names under which the volume (in decibels) and the pitch are exposed, if they are.
        std::string volumeParameter;
        std::string pitchParameter;
    };

    struct Snapshot {
        std::string name;
        /// By group path; the other groups are at 0 dB.
        std::map<std::string, float> decibels;
    };

    AudioMixer() = default;
    AudioMixer(std::vector<GroupSetting> groups, std::vector<Snapshot> snapshots);

    Ptr<AudioMixerGroup> FindGroup(std::string_view path) const;
    /// False when no such parameter is exposed.
    bool SetParameter(std::string_view name, float value);
    std::optional<float> GetParameter(std::string_view name) const;
    /// Blends from the present volumes over unscaled time. False when there is no such snapshot.
    bool TransitionTo(std::string_view snapshot, float seconds);

    /// Builds the tree, in the first snapshot.
    void FieldsWritten() override;

private:
    VELK_REFLECT(AudioMixer);

    Ptr<AudioMixerGroup> FindGroupBy(std::string GroupSetting::* key, std::string_view value) const;

    std::vector<GroupSetting> m_Groups;
    std::vector<Snapshot> m_Snapshots;
    /// One for each setting.
    std::vector<Ptr<AudioMixerGroup>> m_Tree;
};

} // namespace Engine

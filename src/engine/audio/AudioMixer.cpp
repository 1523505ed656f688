/*
 * Builds a tree of groups from a flat list of settings and works out volumes when they are asked
 * for. FieldsWritten makes one group per setting in the same order, so one index serves both
 * m_Groups and m_Tree. TransitionTo only notes the ends and times of a blend, and Decibels
 * interpolates by the unscaled clock, so nothing needs an update each frame.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Clock.h"
#include "engine/math/Math.h"

namespace Engine {

VELK_REGISTER(AudioMixerGroup) {}

VELK_REGISTER(AudioMixer::GroupSetting) {
    VELK_FIELDS(path, volumeParameter, pitchParameter);
}

VELK_REGISTER(AudioMixer::Snapshot) {
    VELK_FIELDS(name, decibels);
}

VELK_REGISTER(AudioMixer) {
    VELK_FIELDS(m_Groups, m_Snapshots);
}

float AudioMixerGroup::Decibels() const {
    // Hides the blend, though transitions still write their values underneath.
    if (m_FixedDecibels)
        return *m_FixedDecibels;
    const double now = Clock::UnscaledTime();
    // A blend of no length returns here, before the division by its duration.
    if (now >= m_BlendEnd)
        return m_BlendTo;
    return Math::Lerp(m_BlendFrom, m_BlendTo, static_cast<float>((now - m_BlendStart) / (m_BlendEnd - m_BlendStart)));
}

float AudioMixerGroup::TotalGain() const {
    const float decibels = Decibels();
    // 0 dB is a gain of 1 and -20 dB is 0.1. From -80 dB down the gain is exactly 0, which
    // silences the groups below as well.
    const float gain = decibels > AudioMixer::SILENT_DECIBELS ? std::pow(10.0f, decibels / 20) : 0;
    return m_Parent ? gain * m_Parent->TotalGain() : gain;
}

float AudioMixerGroup::TotalPitch() const {
    return m_Parent ? m_Pitch * m_Parent->TotalPitch() : m_Pitch;
}

AudioMixer::AudioMixer(std::vector<GroupSetting> groups, std::vector<Snapshot> snapshots)
    : m_Groups(std::move(groups)), m_Snapshots(std::move(snapshots)) {
    AudioMixer::FieldsWritten();
}

void AudioMixer::FieldsWritten() {
    // The groups are made anew, so parameters set on the old ones do not carry over.
    m_Tree.clear();
    for (const GroupSetting& setting : m_Groups) {
        const size_t slash = setting.path.rfind('/');
        const bool isRoot = slash == std::string::npos;
        // Searches only the groups built so far, which is why a parent has to be listed first.
        // "Master/Music" looks for "Master".
        const Ptr<AudioMixerGroup> parent = isRoot ? nullptr : FindGroup(setting.path.substr(0, slash));
        if (!isRoot && !parent)
            throw FormatException("The mixer group " + setting.path + " has no parent before it");
        m_Tree.push_back(Make<AudioMixerGroup>(parent));
        // For a root, npos + 1 wraps to 0 and the whole path becomes the name.
        m_Tree.back()->SetName(setting.path.substr(slash + 1));
    }
    if (!m_Snapshots.empty())
        TransitionTo(m_Snapshots.front().name, 0);
}

Ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view path) const {
    return FindGroupBy(&GroupSetting::path, path);
}

Ptr<AudioMixerGroup> AudioMixer::FindGroupBy(std::string GroupSetting::* key, std::string_view value) const {
    // Bounded by the tree, since FieldsWritten searches while it is still shorter than the
    // settings. An empty value finds nothing, or it would match groups that expose no parameter.
    for (size_t i = 0; i < m_Tree.size() && !value.empty(); ++i) {
        if (m_Groups[i].*key == value)
            return m_Tree[i];
    }
    return nullptr;
}

bool AudioMixer::SetParameter(std::string_view name, float value) {
    // A name used for both a volume and a pitch reaches the volume.
    if (const Ptr<AudioMixerGroup> group = FindGroupBy(&GroupSetting::volumeParameter, name)) {
        group->m_FixedDecibels = value;
        return true;
    }
    if (const Ptr<AudioMixerGroup> group = FindGroupBy(&GroupSetting::pitchParameter, name)) {
        group->m_Pitch = value;
        return true;
    }
    return false;
}

std::optional<float> AudioMixer::GetParameter(std::string_view name) const {
    if (const Ptr<AudioMixerGroup> group = FindGroupBy(&GroupSetting::volumeParameter, name))
        return group->Decibels();
    if (const Ptr<AudioMixerGroup> group = FindGroupBy(&GroupSetting::pitchParameter, name))
        return group->m_Pitch;
    return std::nullopt;
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    const auto target = std::ranges::find(m_Snapshots, snapshot, &Snapshot::name);
    if (target == m_Snapshots.end())
        return false;
    for (size_t i = 0; i < m_Tree.size(); ++i) {
        AudioMixerGroup& group = *m_Tree[i];
        const auto volume = target->decibels.find(m_Groups[i].path);
        // Read before the fields below change, because Decibels depends on them. A transition in
        // the middle of a blend therefore goes on from the present volume without a jump.
        group.m_BlendFrom = group.Decibels();
        group.m_BlendTo = volume == target->decibels.end() ? 0 : volume->second;
        group.m_BlendStart = Clock::UnscaledTime();
        group.m_BlendEnd = group.m_BlendStart + seconds;
    }
    return true;
}

} // namespace Engine

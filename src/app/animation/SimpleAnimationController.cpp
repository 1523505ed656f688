/*
 * Looks up named entries and plays their clips on a SimpleAnimationPlayer, which is fetched or
 * added on first use. Each successful lookup in Play() also stores the entry, which the
 * parameterless ImmediateEnd() later uses to find the clip and the side on which it ends.
 */
#include "app/animation/SimpleAnimationController.h"

#include "engine/core/Log.h"

namespace Velk {

VELK_REGISTER(SimpleAnimationController) {
    using Self = SimpleAnimationController;
    VELK_FIELDS(m_Entries);
    type.Method("Play", static_cast<RoutineHandle (Self::*)(const std::string&)>(&Self::Play));
    type.Method("ImmediateEnd", static_cast<void (Self::*)()>(&Self::ImmediateEnd));
}

const Handle<SimpleAnimationPlayer>& SimpleAnimationController::Player() {
    if (!m_Player) {
        m_Player = GetSceneObject()->GetOrAddComponent<SimpleAnimationPlayer>();
    }
    return m_Player;
}

RoutineHandle SimpleAnimationController::Play(const std::string& name) {
    const auto* entry = SimpleAnimationEntry::Find(m_Entries, name);
    if (!entry) {
        return {};
    }
    // A copy, stored even if the entry has no clip; PlayOn() then starts nothing.
    m_CurrentEntry = *entry;
    return entry->PlayOn(*Player());
}

RoutineHandle SimpleAnimationController::Play(const std::string& name, float fadeTime, float speed,
                                              const Action<>& onEnd) {
    const auto* entry = SimpleAnimationEntry::Find(m_Entries, name);
    if (!entry) {
        return {};
    }
    m_CurrentEntry = *entry;
    return Player()->Play(entry->clip, fadeTime, speed, 0, onEnd);
}

void SimpleAnimationController::ImmediateEnd() {
    if (!m_CurrentEntry) {
        EngineLog::Info("EntryをしていないのにImmediateEndが呼ばれています", this);
        return;
    }
    ImmediateEnd(m_CurrentEntry->name, SimpleAnimationPlayer::IsReverse(m_CurrentEntry->config.PlaySpeed));
}

void SimpleAnimationController::ImmediateEnd(const std::string& name, bool isReverse) {
    for (const SimpleAnimationEntry& entry : m_Entries) {
        if (entry.name == name && entry.clip) {
            // A forward play of a 2-second clip ends at 2, a reversed one at 0. The loop doesn't
            // stop at the first match, so among entries of the same name the last one with a clip
            // decides the pose.
            Player()->Set(entry.clip, isReverse ? 0 : entry.clip->Length());
        }
    }
}

bool SimpleAnimationController::IsPlaying(const std::string& name) {
    const auto* entry = SimpleAnimationEntry::Find(m_Entries, name);
    // Clips are compared, not names, so two entries that share a clip both answer true. Without
    // the null test, an entry with no clip would match a player that holds none.
    return entry && entry->clip && entry->clip == Player()->CurrentClip();
}

void SimpleAnimationController::GetAnimationClips(std::vector<Ptr<AnimationClip>>& results) const {
    for (const SimpleAnimationEntry& entry : m_Entries) {
        results.push_back(entry.clip);
    }
}

} // namespace Velk

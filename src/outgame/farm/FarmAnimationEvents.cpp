#include "outgame/farm/FarmAnimationEvents.h"

#include "engine/core/random/Random.h"

namespace Velk {

const std::string& FarmAnimationEvent::ExclusionKey() const {
    static const std::string none;
    return none;
}

bool FarmAnimationExclusiveEventLock::TryTake(const std::string& key, Ptr<Handle>& handle) {
    Ptr<Handle>& held = m_Handles[key];
    if (!held)
        held = Make<Handle>();
    if (held->Locked()) {
        handle = nullptr;
        return false;
    }
    held->Lock();
    handle = held;
    return true;
}

bool FarmAnimationLockTimer::Update(float deltaTime) {
    m_Time -= deltaTime;
    if (m_Time >= 0)
        return true;
    if (m_Handle)
        m_Handle->Release();
    return false;
}

void FarmAnimationRandomEvent::Invoke() {
    m_Event->Invoke();
    Invoked = true;
}

FarmAnimationRandomEventPlayer::FarmAnimationRandomEventPlayer(std::vector<Ptr<FarmAnimationRandomEvent>> events,
                                                               float min, float max)
    : m_Events(std::move(events)), m_Min(min), m_Max(max) {
    // Room for a timer per event, so that forwarding allocates nothing.
    m_LockTimers.reserve(m_Events.size());
}

void FarmAnimationRandomEventPlayer::Reset() {
    m_CurrentTime = 0;
    Randomize();
}

void FarmAnimationRandomEventPlayer::Randomize() {
    const float moment = m_Min + Engine::Random::Value() * (m_Max - m_Min);
    for (const Ptr<FarmAnimationRandomEvent>& event : m_Events) {
        event->Reset();
        event->SetTime(moment);
    }
}

void FarmAnimationRandomEventPlayer::Forward(float deltaTime) {
    m_CurrentTime += deltaTime;
    std::erase_if(m_LockTimers, [deltaTime](FarmAnimationLockTimer& timer) { return !timer.Update(deltaTime); });
    for (const Ptr<FarmAnimationRandomEvent>& event : m_Events) {
        if (event->Invoked || event->Time() > m_CurrentTime)
            continue;
        const std::string& key = event->ExclusionKey();
        if (key.empty()) {
            event->Invoke();
            continue;
        }
        Ptr<FarmAnimationExclusiveEventLock::Handle> handle;
        if (!m_Lock || !m_Lock->TryTake(key, handle))
            continue;
        m_LockTimers.emplace_back(handle, event->ExclusionLength());
        event->Invoke();
    }
}

void FarmAnimationRandomEventPlayer::Dispose() {
    for (const Ptr<FarmAnimationRandomEvent>& event : m_Events)
        event->Dispose();
}

const FarmAnimationEventPlayer::Comparer FarmAnimationEventPlayer::Comparer::Instance{};

FarmAnimationEventPlayer::FarmAnimationEventPlayer(std::vector<Ptr<FarmAnimationEvent>> events,
                                                   Ptr<FarmAnimationRandomEventPlayer> randomEventPlayer)
    : m_Events(std::move(events)), m_RandomEventPlayer(std::move(randomEventPlayer)) {
    std::erase(m_Events, nullptr);
    std::sort(m_Events.begin(), m_Events.end(), Comparer::Instance);
    Reset();
}

void FarmAnimationEventPlayer::Reset() {
    m_Index = 0;
    m_CurrentTime = 0;
    if (m_RandomEventPlayer)
        m_RandomEventPlayer->Reset();
}

void FarmAnimationEventPlayer::SetTime(float time) {
    Reset();
    m_CurrentTime = time;
    while (m_Index < m_Events.size() && m_Events[m_Index]->Time() <= time)
        ++m_Index;
}

void FarmAnimationEventPlayer::Forward(float deltaTime) {
    m_CurrentTime += deltaTime;
    if (m_RandomEventPlayer)
        m_RandomEventPlayer->Forward(deltaTime);
    while (m_Index < m_Events.size() && m_Events[m_Index]->Time() <= m_CurrentTime)
        m_Events[m_Index++]->Invoke();
}

void FarmAnimationEventPlayer::Dispose() {
    for (const Ptr<FarmAnimationEvent>& event : m_Events)
        event->Dispose();
    if (m_RandomEventPlayer)
        m_RandomEventPlayer->Dispose();
}

} // namespace Velk

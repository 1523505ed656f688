#pragma once

namespace Velk::AI {

/// The stopwatches of an AI, by keys that its tree's nodes choose.
class TimeWatch final : public Object {
public:
    struct Watch {
        int32_t Key = 0;
        float Time = 0;
        bool IsRunning = false;
    };

    /// Adds a stopped watch at 0 unless one has the key.
    void Create(int32_t key);
    /// Logs an error when there is none.
    bool TryGet(int32_t key, Watch*& watch);
    void Start(int32_t key);
    /// Returns the time it stopped at; 0 for a missing key.
    float Stop(int32_t key);
    /// Back to 0, stopped.
    void Reset(int32_t key);
    /// Back to 0, running or not as before.
    void Restart(int32_t key);
    float ElapsedSeconds(int32_t key);
    /// Every running watch adds the frame's time.
    void Update(float deltaTime);

private:
    std::vector<Watch> m_WatchList;
};

} // namespace Velk::AI

#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Velk {

class UIScaleFade;

/// One digit of the hit counter, which pops (scales and fades a copy) after a delay.
class UIHitNumber : public Component {
public:
    static constexpr float RECEIVE_TIME = 0.066f;

    void SetNumberSprite(const Ptr<Sprite>& sprite);
    void SetVisible(bool visible);
    bool IsVisible() const;
    /// Queues a pop after the delay; ignored within 0.066 s of the last one accepted.
    void SetDirty(float delay);
    /// Counts the queued pops down by the frame time and plays those that are due.
    void OnUpdate();
    const Ptr<Sprite>& NumberSprite() const;
    /// How many pops were played.
    int PopCount() const { return m_PopCount; }

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIHitNumber);

    Handle<Image> m_Image;
    Handle<UIScaleFade> m_ScaleFade;
    std::vector<float> m_DelayTimes;
    float m_NextReceiveTime = 0;
    int m_PopCount = 0;
};

/// The "hit" or "hits" of the hit counter.
class UIHitUnit : public Component {
public:
    void SetSprite(const Ptr<Sprite>& sprite);
    void SetVisible(bool visible);
    const Ptr<Sprite>& GetSprite() const;

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIHitUnit);

    Handle<Image> m_Image;
};

} // namespace Velk

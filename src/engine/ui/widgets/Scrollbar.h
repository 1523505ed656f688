#pragma once

#include "engine/ui/widgets/TrackControl.h"

namespace Engine {

/// A value from 0 to 1, shown by a handle that covers a part of its track.
class Scrollbar : public TrackControl {
public:
    /// The handle's share of the track.
    float Size() const { return m_Size; }
    void SetSize(float size);

protected:
    float Constrain(float value) const override { return Math::Clamp01(value); }
    void ShowValue() override;
    float HandleCenter() const override { return GetValue() * (1 - m_Size) + m_Size / 2; }
    float ValueForHandleCenter(float fraction) const override;

private:
    VELK_REFLECT(Scrollbar);

    float m_Size = 0.2f;
};

} // namespace Engine

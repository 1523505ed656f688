#pragma once

namespace Velk {

class UIResourceContainer final : public Object, public IDisposable {
public:
    void Dispose() override { VELK_PENDING("UIResourceContainer::Dispose"); }
};

} // namespace Velk

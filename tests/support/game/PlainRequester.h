#pragma once

#include "app/scenes/IApiRequester.h"

namespace Testing {

/// Sends as a screen would, without the screen's locks.
class PlainRequester final : public Velk::IApiRequester {
protected:
    void WatchApiRequest(const Velk::Ptr<Velk::IFuture<>>& /*request*/) override {}
};

} // namespace Testing

#pragma once

namespace Velk {

/// Leads a user who has not cleared the prologue through it.
class PrologueController : public Object {
public:
    PrologueController() { VELK_PENDING("PrologueController"); }
};

} // namespace Velk

#pragma once

namespace Testing {

/// Stores every first-time tutorial dialog of the device as read, as on a device that has played before, for tests of
/// the screens that would otherwise open one over what they test.
void MarkFirstTimeDialogsSeen();

} // namespace Testing

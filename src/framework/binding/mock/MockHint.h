#pragma once

/// Steers the sample content that MockContext gives a view model.
namespace Nivora::DataBinding::MockHint {

/// How many sample elements a collection gets: the third argument of its constructor.
struct LengthAttribute {
    int Length = 10;
};

/// Marks a registered method without parameters, to be called on each mock.
struct SetupMethodAttribute {};

} // namespace Nivora::DataBinding::MockHint

#pragma once

#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Velk {

/// The engine's row or column, but sizing and expanding its children unless told otherwise.
class ScalableHorizontalOrVerticalLayoutGroup : public LinearLayoutGroup {
protected:
    explicit ScalableHorizontalOrVerticalLayoutGroup(int mainAxis);
};

class ScalableHorizontalLayoutGroup : public ScalableHorizontalOrVerticalLayoutGroup {
public:
    ScalableHorizontalLayoutGroup() : ScalableHorizontalOrVerticalLayoutGroup(0) {}
};

class ScalableVerticalLayoutGroup : public ScalableHorizontalOrVerticalLayoutGroup {
public:
    ScalableVerticalLayoutGroup() : ScalableHorizontalOrVerticalLayoutGroup(1) {}
};

/// Reports the size that a row or column of its children would need, and leaves them where they are.
class SimpleHorizontalOrVerticalLayoutGroup : public ScalableHorizontalOrVerticalLayoutGroup {
public:
    void SetLayout(int /*axis*/) override {}

protected:
    using ScalableHorizontalOrVerticalLayoutGroup::ScalableHorizontalOrVerticalLayoutGroup;
};

class SimpleVerticalLayoutGroup : public SimpleHorizontalOrVerticalLayoutGroup {
public:
    SimpleVerticalLayoutGroup() : SimpleHorizontalOrVerticalLayoutGroup(1) {}
};

} // namespace Velk

#pragma once

// Each layer sees the names of the layers below it unqualified. A layer's own name wins over a lower one.

namespace Engine {}

namespace Nivora {
using namespace Engine;
}

namespace Velk {
using namespace Nivora;
}

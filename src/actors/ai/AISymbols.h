#pragma once

#include "engine/core/Enum.h"

namespace Velk::AI {

VELK_ENUM(MathematicalSymbol, Equal = 0, NotEqual = 1, Less = 2, Greater = 3, LessEq = 4, GreaterEq = 5);
VELK_ENUM(ArithmeticSymbol, Add = 0, Sub = 1, Mul = 2, Div = 3);

namespace MathematicalSymbolExtensions {
/// `leftSide` against `rightSide`, compared exactly; false for a symbol that is no member. The target lists compare
/// every candidate through it.
inline bool Check(MathematicalSymbol symbol, float leftSide, float rightSide) {
    switch (symbol) {
    case MathematicalSymbol::Equal:
        return leftSide == rightSide;
    case MathematicalSymbol::NotEqual:
        return leftSide != rightSide;
    case MathematicalSymbol::Less:
        return leftSide < rightSide;
    case MathematicalSymbol::Greater:
        return leftSide > rightSide;
    case MathematicalSymbol::LessEq:
        return leftSide <= rightSide;
    case MathematicalSymbol::GreaterEq:
        return leftSide >= rightSide;
    }
    return false;
}
} // namespace MathematicalSymbolExtensions

namespace ArithmeticSymbolExtensions {
/// Division by 0 gives 0; a symbol that is no member gives 0.
float Calc(ArithmeticSymbol symbol, float leftSide, float rightSide);
/// Wraps at 32 bits; division truncates toward zero, and the smallest value divided by -1 stays itself.
int32_t Calc(ArithmeticSymbol symbol, int32_t leftSide, int32_t rightSide);
} // namespace ArithmeticSymbolExtensions

} // namespace Velk::AI

/*
 * Evaluates one arithmetic operation picked by a symbol, once for floats and once for 32-bit
 * integers. Both overloads keep no state and give a result for every symbol and operand, so
 * callers need no checks of their own.
 */
#include "actors/ai/AISymbols.h"

namespace Velk::AI {

float ArithmeticSymbolExtensions::Calc(ArithmeticSymbol symbol, float leftSide, float rightSide) {
    switch (symbol) {
    case ArithmeticSymbol::Add:
        return leftSide + rightSide;
    case ArithmeticSymbol::Sub:
        return leftSide - rightSide;
    case ArithmeticSymbol::Mul:
        return leftSide * rightSide;
    case ArithmeticSymbol::Div:
        return rightSide == 0 ? 0 : leftSide / rightSide;
    }
    return 0;
}

int32_t ArithmeticSymbolExtensions::Calc(ArithmeticSymbol symbol, int32_t leftSide, int32_t rightSide) {
    // Signed overflow is undefined in C++, so the first three operations run on unsigned copies:
    // 2147483647 + 1 comes back as -2147483648.
    const auto left = static_cast<uint32_t>(leftSide);
    const auto right = static_cast<uint32_t>(rightSide);
    switch (symbol) {
    case ArithmeticSymbol::Add:
        return static_cast<int32_t>(left + right);
    case ArithmeticSymbol::Sub:
        return static_cast<int32_t>(left - right);
    case ArithmeticSymbol::Mul:
        return static_cast<int32_t>(left * right);
    case ArithmeticSymbol::Div:
        if (rightSide == 0) {
            return 0;
        }
        // The quotient of -2147483648 and -1 does not fit, so this divisor becomes an unsigned
        // negation.
        if (rightSide == -1) {
            return static_cast<int32_t>(0u - left);
        }
        return leftSide / rightSide;
    }
    return 0;
}

} // namespace Velk::AI

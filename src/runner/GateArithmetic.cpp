/*
 * Returns the change in the count rather than the new total, so the multiply and divide cases work
 * out the new total and take the present count off.
 */
#include "runner/GateArithmetic.h"

#include <limits>

#include "platform/math/Int32.h"

int32_t GateArithmetic::PucksToAddOrSubstract(MultiplierType type, int32_t number, int32_t count) {
    switch (type) {
        case MultiplierType::multiply: return Int32::Sub(Int32::Mul(count, number), count);
        case MultiplierType::add: return number;
        case MultiplierType::substract: return Int32::Neg(number);
        case MultiplierType::divide: {
            // A divisor of 0 gives a quotient of 0; INT32_MIN / -1 wraps instead of trapping.
            int32_t q = 0;
            if (number == -1) q = Int32::Neg(count);
            else if (number != 0) q = count / number;
            // Count 10 and number 3 give 3 - 10 = -7.
            return Int32::Sub(q, count);
        }
    }
    return 0;
}

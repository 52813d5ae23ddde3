// Money rounding: the one routine every price, fee and amount goes through before it is shown or saved.
#pragma once

#include "platform/data/Value.h"

// v rounded to `decimals` places (0 to 18), halves to the even neighbour, on the exact decimal value;
// the result carries exactly `decimals` places. std::invalid_argument for decimals out of range,
// std::overflow_error when widening the scale does not fit.
data::Decimal RoundMoney(const data::Decimal& v, int decimals);

// The same on a double, taken as the shortest decimal text that reads back as it (so 2.675 is the
// decimal 2.675, not the binary fraction just below it). std::invalid_argument for NaN or infinity.
double RoundMoney(double v, int decimals);

// Half-even rounding of exact decimals.
#include "common/uMoney.h"

#include <stdexcept>

namespace {
using i128 = __int128;
constexpr int kMaxDecimals = 18;
constexpr int kMaxDigits = 38;  // a mantissa holds fewer digits than 10^38
}  // namespace

data::Decimal RoundMoney(const data::Decimal& v, int decimals)
{
    if (decimals < 0 || decimals > kMaxDecimals) throw std::invalid_argument("decimals out of range");
    if (v.scale <= decimals) return v.rescaled(decimals);
    const int drop = v.scale - decimals;
    if (drop > kMaxDigits) return data::Decimal{0, decimals};  // |v| is below half a unit of the last place
    i128 p = 1;
    for (int i = 0; i < drop; ++i) p *= 10;
    i128 q = v.mantissa / p;
    i128 r = v.mantissa % p;
    if (r < 0) r = -r;
    const i128 rest = p - r;  // r * 2 could overflow at 38 digits
    const bool up = r > rest || (r == rest && q % 2 != 0);
    if (up) q += v.mantissa < 0 ? -1 : 1;
    return data::Decimal{q, decimals};
}

double RoundMoney(double v, int decimals)
{
    return RoundMoney(data::Decimal::fromDouble(v), decimals).toDouble();
}

#include "core/currency.h"

#include "core/traduccion.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ovira {

namespace {
// 2^63 as a double: the first value past the int64 range.
constexpr double kLimite = 9223372036854775808.0;
}  // namespace

ECurrencyOverflow::ECurrencyOverflow(double value)
    : std::range_error(ConArgumentos(
          Traducir("Moneda", QT_TRANSLATE_NOOP("Moneda", "El valor %1 no cabe en un número de punto fijo")),
          {std::to_string(value)})) {}

std::optional<std::int64_t> RedondearDiezmilesimos(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    // nearbyint under the default rounding mode sends exact halves to even.
    const double scaled = std::nearbyint(value * static_cast<double>(Currency::kEscala));
    if (scaled >= kLimite || scaled < -kLimite) return std::nullopt;
    return static_cast<std::int64_t>(scaled);
}

std::optional<Currency> Currency::TryFromDouble(double value)
{
    if (auto raw = RedondearDiezmilesimos(value)) return FromRaw(*raw);
    return std::nullopt;
}

Currency Currency::FromDouble(double value)
{
    if (auto c = TryFromDouble(value)) return *c;
    throw ECurrencyOverflow(value);
}

Currency Currency::FromDoubleOr(double value, Currency fallback)
{
    return TryFromDouble(value).value_or(fallback);
}

std::string Currency::ToString() const
{
    // Work on the magnitude as unsigned so that INT64_MIN prints too.
    const bool negativo = raw_ < 0;
    const std::uint64_t mag = negativo ? 0 - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%llu.%04llu", negativo ? "-" : "",
                  static_cast<unsigned long long>(mag / kEscala), static_cast<unsigned long long>(mag % kEscala));
    return buf;
}

std::optional<Currency> Currency::Parse(const std::string& text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negativo = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) negativo = text[i++] == '-';
    // Whole part and up to 19 significant digits of the rest are kept exactly
    // as integers, so "0.00005" rounds to even the way the stored value would.
    unsigned __int128 entero = 0;
    bool alguno = false;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        entero = entero * 10 + static_cast<unsigned>(text[i++] - '0');
        alguno = true;
        if (entero > (static_cast<unsigned __int128>(1) << 64)) return std::nullopt;
    }
    unsigned __int128 frac = 0;  // the first four decimals
    int dec = 0;
    int resto = 0;               // 0 nothing after, 1 below half, 2 exactly half, 3 above half
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            const int d = text[i++] - '0';
            alguno = true;
            if (dec < 4) { frac = frac * 10 + d; ++dec; }
            else if (dec == 4) { resto = d > 5 ? 3 : d == 5 ? 2 : d > 0 ? 1 : 0; ++dec; }
            else if (d != 0 && resto == 2) resto = 3;
            else if (d != 0 && resto == 0) resto = 1;
        }
    }
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (!alguno || i != n) return std::nullopt;
    while (dec < 4) { frac *= 10; ++dec; }
    unsigned __int128 mag = entero * kEscala + frac;
    if (resto == 3 || (resto == 2 && (mag & 1))) ++mag;
    const unsigned __int128 limite = negativo ? (static_cast<unsigned __int128>(1) << 63)
                                              : (static_cast<unsigned __int128>(1) << 63) - 1;
    if (mag > limite) return std::nullopt;
    const std::int64_t raw = negativo ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(mag))
                                      : static_cast<std::int64_t>(mag);
    return FromRaw(raw);
}

}  // namespace ovira

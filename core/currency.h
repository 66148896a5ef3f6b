#pragma once
// Fixed-point money and amounts: a signed 64-bit count of ten-thousandths.
// 12.3456 is held (and stored in the database) as 123456.

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace ovira {

class ECurrencyOverflow : public std::range_error {
public:
    explicit ECurrencyOverflow(double value);
};

class Currency {
public:
    static constexpr std::int64_t kEscala = 10000;

    constexpr Currency() = default;

    // The raw count of ten-thousandths.
    static constexpr Currency FromRaw(std::int64_t raw) { Currency c; c.raw_ = raw; return c; }
    constexpr std::int64_t Raw() const { return raw_; }

    // Nearest ten-thousandth, halves to even; nothing when the value does not
    // fit (outside about +-922337203685477.5807, infinite or NaN).
    static std::optional<Currency> TryFromDouble(double value);
    // As TryFromDouble, but a value that does not fit throws ECurrencyOverflow.
    static Currency FromDouble(double value);
    // As TryFromDouble, with the caller's fallback for a value that does not fit.
    static Currency FromDoubleOr(double value, Currency fallback);

    static constexpr Currency FromInt(std::int64_t whole) { return FromRaw(whole * kEscala); }

    constexpr double ToDouble() const { return static_cast<double>(raw_) / kEscala; }

    // Invariant text with a decimal point and exactly four decimals ("-12.3400").
    std::string ToString() const;
    // Reads the invariant form ("12.34", "-0.5", "7"); more than four decimals
    // round half to even. Nothing for text that is not a number or does not fit.
    static std::optional<Currency> Parse(const std::string& text);

    static constexpr Currency Max() { return FromRaw(INT64_MAX); }
    static constexpr Currency Min() { return FromRaw(INT64_MIN); }

    constexpr auto operator<=>(const Currency&) const = default;

    constexpr Currency operator-() const { return FromRaw(-raw_); }
    constexpr Currency operator+(Currency o) const { return FromRaw(raw_ + o.raw_); }
    constexpr Currency operator-(Currency o) const { return FromRaw(raw_ - o.raw_); }
    constexpr Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
    constexpr Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }

private:
    std::int64_t raw_ = 0;
};

// Rounds a double to the nearest ten-thousandth count, halves to even; the
// rule of every conversion into Currency (also used by the SQL functions).
std::optional<std::int64_t> RedondearDiezmilesimos(double value);

}  // namespace ovira

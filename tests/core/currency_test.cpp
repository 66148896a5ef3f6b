/*
 * Checks Currency, an amount kept as an int64 count of ten-thousandths (12.3456 is raw 123456):
 * conversion from double rounding ties to even, the overflow reporting of TryFromDouble,
 * FromDouble and FromDoubleOr, parsing of invariant text, and printing with four decimals that
 * parses back to the same raw value.
 */
#include "core/currency.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using ovira::Currency;

TEST(Currency, FromDoubleRoundsHalvesToEven)
{
    // Values whose ten-thousandth part is an exact binary half.
    struct Caso { double valor; std::int64_t raw; };
    // Non-tie values round to nearest: 0.00004 is 0.4 ten-thousandths, giving 0, and 0.00006 is
    // 0.6, giving 1.
    const Caso casos[] = {
        {0.03125, 312},    // 312.5 -> 312
        {0.09375, 938},    // 937.5 -> 938
        {-0.03125, -312},
        {-0.09375, -938},
        {12.3456, 123456},
        {0.00004, 0},
        {0.00006, 1},
        {-0.00006, -1},
        {0.0, 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(Currency::FromDouble(c.valor).Raw(), c.raw) << c.valor;
}

TEST(Currency, ConversionThatDoesNotFitReportsOverflow)
{
    // 922337203685477 times 10000 is 9223372036854770000, just under INT64_MAX, so it fits;
    // 922337203685477.6 gives about 9223372036854776000, which does not.
    EXPECT_TRUE(Currency::TryFromDouble(922337203685477.0));
    EXPECT_TRUE(Currency::TryFromDouble(-922337203685477.0));
    for (double v : {1e15, -1e15, 922337203685477.6, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_FALSE(Currency::TryFromDouble(v)) << v;
        EXPECT_THROW(Currency::FromDouble(v), ovira::ECurrencyOverflow) << v;
        // FromDoubleOr returns the given fallback where FromDouble would throw.
        EXPECT_EQ(Currency::FromDoubleOr(v, Currency::FromInt(7)), Currency::FromInt(7));
    }
}

TEST(Currency, ParsesInvariantTextWithTiesToEven)
{
    struct Caso { const char* texto; std::optional<std::int64_t> raw; };
    // Surrounding blanks, a leading "+" and a missing integer part are accepted; a decimal comma
    // is not, since the text is invariant.
    const Caso casos[] = {
        {"12.34", 123400},
        {"-12.34", -123400},
        {"7", 70000},
        {"+0.5", 5000},
        {" .25 ", 2500},
        {"0.00005", 0},        // tie: down to even
        {"0.00015", 2},        // tie: up to even
        {"0.000051", 1},       // just above the half
        {"-0.00015", -2},
        {"922337203685477.5807", INT64_MAX},
        {"-922337203685477.5808", INT64_MIN},
        {"922337203685477.5808", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Caso& c : casos) {
        const auto r = Currency::Parse(c.texto);
        ASSERT_EQ(r.has_value(), c.raw.has_value()) << c.texto;
        if (r) EXPECT_EQ(r->Raw(), *c.raw) << c.texto;
    }
}

TEST(Currency, PrintsFourDecimals)
{
    EXPECT_EQ(Currency::FromRaw(123400).ToString(), "12.3400");
    EXPECT_EQ(Currency::FromRaw(-5).ToString(), "-0.0005");
    EXPECT_EQ(Currency::Min().ToString(), "-922337203685477.5808");
    EXPECT_EQ(Currency::Max().ToString(), "922337203685477.5807");
    // Printing and parsing round-trip the raw value exactly.
    EXPECT_EQ(Currency::Parse(Currency::FromRaw(-987654321).ToString())->Raw(), -987654321);
}

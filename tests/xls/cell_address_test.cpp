#include "xls/cell_address.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ovira::test {
using namespace ovira::xls;
namespace {

TEST(Address, ReadsColumnLettersAndRow)
{
    struct Caso { const char* text; int row; int column; };
    const Caso cases[] = {
        {"A1", 1, 1}, {"B1", 1, 2}, {"F12", 12, 6}, {"Z3", 3, 26}, {"AA3", 3, 27},
        {"az10", 10, 52}, {"IV65536", 65536, 256}, {"$C$7", 7, 3}, {"D$2", 2, 4},
    };
    for (const Caso& c : cases) {
        const TCellAddress d = ParseAddress(c.text);
        EXPECT_EQ(d.row, c.row) << c.text;
        EXPECT_EQ(d.column, c.column) << c.text;
    }
}

TEST(Address, RefusesWhatIsNotOneCellOfTheSheet)
{
    for (const char* text : {"", "A", "1", "A0", "IW1", "A65537", "B1:C2", "B 1", "1A", "B1x", "$$A1", "Ñ1"})
        EXPECT_THROW(ParseAddress(text), std::invalid_argument) << text;
}

}  // namespace
}  // namespace ovira::test

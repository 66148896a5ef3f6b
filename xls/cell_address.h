#pragma once
// Cell addresses in A1 notation ("B1", "$F$12", "iv65536").

#include <string_view>

namespace ovira::xls {

struct TCellAddress {
    int row;      // 1-based
    int column;   // 1-based
};

// std::invalid_argument for anything that is not one cell inside the sheet
// (columns A to IV, rows 1 to 65536).
TCellAddress ParseAddress(std::string_view text);

}  // namespace ovira::xls

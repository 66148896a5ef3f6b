#pragma once
// The failure the workbook writer reports to its caller: a file that cannot be
// written, or a workbook that the file format cannot hold (too many colours,
// styles or fonts, no sheet at all). Bad arguments raise std::invalid_argument
// or std::out_of_range instead.

#include <stdexcept>
#include <string>

namespace ovira {

class EXLSError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ovira

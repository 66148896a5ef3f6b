#pragma once
// The compound-file container (version 3, 512-byte sectors) that holds the
// workbook stream. Streams below the 4096-byte cutoff go to the mini stream
// (64-byte mini sectors); large files get DIFAT sectors once the FAT needs
// more than the 109 sectors the header can list.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace ovira::xls {

class TCompoundFile {
public:
    static constexpr std::uint32_t kSector = 512;
    static constexpr std::uint32_t kMiniSector = 64;
    static constexpr std::uint32_t kMiniCutoff = 4096;

    // Adds a stream in the root storage. Names are at most 31 UTF-16 units
    // and unique (case-insensitive); std::invalid_argument otherwise.
    void AddStream(const std::u16string& name, const std::vector<std::uint8_t>& data);

    // Writes the whole container; the streams must outlive the call.
    void Write(std::ostream& out) const;

private:
    struct TStream {
        std::u16string name;
        const std::vector<std::uint8_t>* data;
    };
    struct TLayout;

    TLayout Plan() const;
    static void Allocate(TLayout& l);
    void WriteHeader(std::ostream& out, const TLayout& l) const;
    void WriteStreams(std::ostream& out, const TLayout& l) const;
    void WriteDirectory(std::ostream& out, const TLayout& l) const;
    void WriteDifat(std::ostream& out, const TLayout& l) const;

    std::vector<TStream> streams_;
};

}  // namespace ovira::xls

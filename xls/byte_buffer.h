#pragma once
// A growing little-endian byte buffer: every structure of the file is
// little-endian, whatever the host.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ovira::xls {

class TByteBuffer {
public:
    void U8(std::uint8_t v) { data_.push_back(v); }
    void U16(std::uint16_t v)
    {
        const std::uint8_t b[2] = {std::uint8_t(v), std::uint8_t(v >> 8)};
        data_.insert(data_.end(), b, b + 2);
    }
    void U32(std::uint32_t v)
    {
        const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                                   std::uint8_t(v >> 24)};
        data_.insert(data_.end(), b, b + 4);
    }
    void U64(std::uint64_t v)
    {
        U32(std::uint32_t(v));
        U32(std::uint32_t(v >> 32));
    }
    void F64(double v) { U64(std::bit_cast<std::uint64_t>(v)); }
    void Bytes(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const std::uint8_t*>(p);
        data_.insert(data_.end(), b, b + n);
    }
    void Zeros(std::size_t n) { data_.resize(data_.size() + n, 0); }

    // UTF-16 code units, either as they are or compressed to their low byte
    // (the caller has checked that every unit is below 256).
    void Utf16(const char16_t* s, std::size_t n, bool compressed)
    {
        if (compressed) {
            for (std::size_t i = 0; i < n; ++i) data_.push_back(std::uint8_t(s[i]));
        } else {
            for (std::size_t i = 0; i < n; ++i) U16(std::uint16_t(s[i]));
        }
    }

    void PatchU16(std::size_t pos, std::uint16_t v)
    {
        data_[pos] = std::uint8_t(v);
        data_[pos + 1] = std::uint8_t(v >> 8);
    }
    void PatchU32(std::size_t pos, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i) data_[pos + i] = std::uint8_t(v >> (8 * i));
    }

    std::size_t size() const { return data_.size(); }
    void reserve(std::size_t n) { data_.reserve(n); }
    const std::vector<std::uint8_t>& data() const { return data_; }

private:
    std::vector<std::uint8_t> data_;
};

}  // namespace ovira::xls

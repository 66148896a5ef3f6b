// The container alone, read back with xlrd's own compound-file reader.

#include "tests/support/temp_dir.h"
#include "tests/xls/lector.h"
#include "xls/compound_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace ovira::test {
using namespace ovira::xls;
namespace {

std::vector<std::uint8_t> Data(std::size_t n, unsigned seed)
{
    std::vector<std::uint8_t> d(n);
    for (std::size_t i = 0; i < n; ++i) d[i] = std::uint8_t((i * 31 + seed * 7 + (i >> 9)) % 251);
    return d;
}

unsigned long long Checksum(const std::vector<std::uint8_t>& d)
{
    unsigned long long s = 0;
    for (std::size_t i = 0; i < d.size(); ++i) s = (s + (i + 1) * d[i]) % 4294967296ull;
    return s;
}

std::uint32_t ReadU32(const std::string& bytes, std::size_t pos)
{
    std::uint32_t v;
    std::memcpy(&v, bytes.data() + pos, 4);
    return v;
}

struct THeaderFields {
    std::uint32_t fatSectors, firstMiniFat, firstDifat, difatSectors;
};

THeaderFields ReadHeader(const std::string& bytes)
{
    return {ReadU32(bytes, 0x2C), ReadU32(bytes, 0x3C), ReadU32(bytes, 0x44), ReadU32(bytes, 0x48)};
}

std::string Write(const TCompoundFile& cf, const std::string& path)
{
    std::ostringstream out;
    cf.Write(out);
    std::ofstream(path, std::ios::binary) << out.str();
    return out.str();
}

// Sizes on both sides of the mini-stream cutoff and of sector boundaries.
TEST(CompoundFile, StreamsOfEverySizeRoundTrip)
{
    const test::CarpetaTemporal dir;
    const std::size_t sizes[] = {1, 63, 64, 65, 4095, 4096, 4097, 512 * 300 + 1};
    std::vector<std::vector<std::uint8_t>> data;
    for (std::size_t i = 0; i < std::size(sizes); ++i) data.push_back(Data(sizes[i], unsigned(i)));
    TCompoundFile cf;
    for (std::size_t i = 0; i < data.size(); ++i)
        cf.AddStream(u"Stream" + std::u16string(1, char16_t(u'A' + i)), data[i]);
    const std::string bytes = Write(cf, dir / "varios.cfb");
    EXPECT_EQ(bytes.size() % 512, 0u);
    EXPECT_NE(ReadHeader(bytes).firstMiniFat, 0xFFFFFFFEu);

    std::vector<std::string> otras;
    const auto readValues = test::StreamsConXlrd(dir / "varios.cfb", &otras);
    EXPECT_TRUE(otras.empty()) << otras.front();
    ASSERT_EQ(readValues.size(), data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::string nombre = std::string("Stream") + char('A' + i);
        ASSERT_TRUE(readValues.count(nombre)) << nombre;
        EXPECT_EQ(readValues.at(nombre).first, (long long)data[i].size()) << nombre;
        EXPECT_EQ(readValues.at(nombre).second, Checksum(data[i])) << nombre;
    }
}

TEST(CompoundFile, AStreamBeyondSevenMegabytesNeedsTheDifat)
{
    const test::CarpetaTemporal dir;
    // 110 FAT sectors map 14080 sectors: more than 109 FAT sectors are needed.
    const auto data = Data(512 * 14100, 3);
    TCompoundFile cf;
    cf.AddStream(u"Workbook", data);
    const std::string bytes = Write(cf, dir / "grande.cfb");
    const THeaderFields c = ReadHeader(bytes);
    EXPECT_GT(c.fatSectors, 109u);
    EXPECT_GE(c.difatSectors, 1u);
    EXPECT_EQ(c.firstMiniFat, 0xFFFFFFFEu);   // no small stream, no mini stream

    std::vector<std::string> otras;
    const auto readValues = test::StreamsConXlrd(dir / "grande.cfb", &otras);
    EXPECT_TRUE(otras.empty()) << otras.front();
    ASSERT_TRUE(readValues.count("Workbook"));
    EXPECT_EQ(readValues.at("Workbook").first, (long long)data.size());
    EXPECT_EQ(readValues.at("Workbook").second, Checksum(data));
}

TEST(CompoundFile, RefusesBadOrRepeatedNames)
{
    const std::vector<std::uint8_t> d(10);
    TCompoundFile cf;
    cf.AddStream(u"Workbook", d);
    EXPECT_THROW(cf.AddStream(u"WORKBOOK", d), std::invalid_argument);
    EXPECT_THROW(cf.AddStream(u"", d), std::invalid_argument);
    EXPECT_THROW(cf.AddStream(std::u16string(32, u'x'), d), std::invalid_argument);
}

}  // namespace
}  // namespace ovira::test

#include "xls/compound_file.h"

#include "xls/byte_buffer.h"

#include <algorithm>
#include <stdexcept>

namespace ovira::xls {

namespace {

constexpr std::uint32_t kFreeSect = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSect = 0xFFFFFFFD;
constexpr std::uint32_t kDifSect = 0xFFFFFFFC;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
constexpr std::uint32_t kEntriesPerSector = TCompoundFile::kSector / 4;  // 128
constexpr std::uint32_t kDifatInHeader = 109;

std::uint32_t CeilDiv(std::uint64_t a, std::uint64_t b)
{
    return static_cast<std::uint32_t>((a + b - 1) / b);
}

char16_t Upper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// The container's order of sibling names: shorter first, then by upper case.
bool NameLess(const std::u16string& a, const std::u16string& b)
{
    if (a.size() != b.size()) return a.size() < b.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char16_t x = Upper(a[i]), y = Upper(b[i]);
        if (x != y) return x < y;
    }
    return false;
}

// Links a chain of sectors starting at `first` in the allocation table.
void Chain(std::vector<std::uint32_t>& table, std::uint32_t first, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i)
        table[first + i] = (i + 1 == count) ? kEndOfChain : first + i + 1;
}

void DirectoryEntry(TByteBuffer& b, const std::u16string& name, std::uint8_t type, std::uint32_t leftSibling,
                    std::uint32_t rightSibling, std::uint32_t child, std::uint32_t start, std::uint64_t size)
{
    const std::size_t entryStart = b.size();
    b.Utf16(name.data(), name.size(), false);
    b.U16(0);
    b.Zeros(64 - (b.size() - entryStart));
    b.U16(static_cast<std::uint16_t>((name.size() + 1) * 2));
    b.U8(type);
    b.U8(1);  // black
    b.U32(leftSibling);
    b.U32(rightSibling);
    b.U32(child);
    b.Zeros(16 + 4 + 8 + 8);  // class id, state bits, times
    b.U32(start);
    b.U64(size);
}

void EmptyEntry(TByteBuffer& b)
{
    b.Zeros(64 + 2 + 2);
    b.U32(kNoStream);
    b.U32(kNoStream);
    b.U32(kNoStream);
    b.Zeros(16 + 4 + 8 + 8 + 4 + 8);
}

void Put(std::ostream& out, const TByteBuffer& b)
{
    out.write(reinterpret_cast<const char*>(b.data().data()), std::streamsize(b.size()));
}

}  // namespace

// Where everything goes: big streams, mini stream, mini FAT, directory, FAT,
// DIFAT, in that order after the header.
struct TCompoundFile::TLayout {
    std::vector<const TStream*> order;   // by the container's name order
    std::vector<std::uint32_t> start;    // first sector or mini sector of each stream
    std::uint64_t miniSize = 0;          // the mini stream, in bytes
    std::uint32_t miniSectors = 0;       // sectors holding the mini stream
    std::uint32_t miniFatSectors = 0, entries = 0, dirSectors = 0, fatSectors = 0, difatSectors = 0;
    std::uint32_t miniStart = kEndOfChain, miniFatStart = kEndOfChain, dirStart = 0, fatStart = 0,
                  difatStart = kEndOfChain;
    std::vector<std::uint32_t> fat, miniFat;
};

TCompoundFile::TLayout TCompoundFile::Plan() const
{
    TLayout l;
    // Streams hang from the root as a chain of right siblings, in name order.
    for (const TStream& s : streams_) l.order.push_back(&s);
    std::sort(l.order.begin(), l.order.end(),
              [](const TStream* a, const TStream* b) { return NameLess(a->name, b->name); });

    // Sizes of every region, in sectors.
    std::uint32_t bigSectors = 0, miniSectorCount = 0;
    for (const TStream* s : l.order) {
        const std::uint64_t n = s->data->size();
        if (n >= kMiniCutoff) bigSectors += CeilDiv(n, kSector);
        else miniSectorCount += CeilDiv(n, kMiniSector);
    }
    l.miniSize = std::uint64_t(miniSectorCount) * kMiniSector;
    l.miniSectors = CeilDiv(l.miniSize, kSector);
    l.miniFatSectors = CeilDiv(miniSectorCount, kEntriesPerSector);
    l.entries = 1 + static_cast<std::uint32_t>(l.order.size());
    l.dirSectors = CeilDiv(l.entries, 4);
    const std::uint32_t content = bigSectors + l.miniSectors + l.miniFatSectors + l.dirSectors;

    // The FAT also maps its own sectors and the DIFAT's: grow both together
    // until they cover everything.
    for (;;) {
        const std::uint32_t fat = CeilDiv(std::uint64_t(content) + l.fatSectors + l.difatSectors, kEntriesPerSector);
        const std::uint32_t difat = fat > kDifatInHeader ? CeilDiv(fat - kDifatInHeader, kEntriesPerSector - 1) : 0;
        if (fat == l.fatSectors && difat == l.difatSectors) break;
        l.fatSectors = fat;
        l.difatSectors = difat;
    }
    Allocate(l);
    return l;
}

// The chains of the FAT, region after region, and of the mini FAT.
void TCompoundFile::Allocate(TLayout& l)
{
    l.fat.assign(std::size_t(l.fatSectors) * kEntriesPerSector, kFreeSect);
    l.start.assign(l.order.size(), kEndOfChain);
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < l.order.size(); ++i) {
        const std::uint64_t n = l.order[i]->data->size();
        if (n < kMiniCutoff) continue;
        const std::uint32_t count = CeilDiv(n, kSector);
        l.start[i] = next;
        Chain(l.fat, next, count);
        next += count;
    }
    if (l.miniSectors) {
        l.miniStart = next;
        Chain(l.fat, next, l.miniSectors);
    }
    next += l.miniSectors;
    if (l.miniFatSectors) {
        l.miniFatStart = next;
        Chain(l.fat, next, l.miniFatSectors);
    }
    next += l.miniFatSectors;
    l.dirStart = next;
    Chain(l.fat, next, l.dirSectors);
    next += l.dirSectors;
    l.fatStart = next;
    for (std::uint32_t i = 0; i < l.fatSectors; ++i) l.fat[next++] = kFatSect;
    if (l.difatSectors) l.difatStart = next;
    for (std::uint32_t i = 0; i < l.difatSectors; ++i) l.fat[next++] = kDifSect;

    l.miniFat.assign(std::size_t(l.miniFatSectors) * kEntriesPerSector, kFreeSect);
    std::uint32_t nextMini = 0;
    for (std::size_t i = 0; i < l.order.size(); ++i) {
        const std::uint64_t n = l.order[i]->data->size();
        if (n >= kMiniCutoff || n == 0) continue;
        const std::uint32_t count = CeilDiv(n, kMiniSector);
        l.start[i] = nextMini;
        Chain(l.miniFat, nextMini, count);
        nextMini += count;
    }
}

void TCompoundFile::AddStream(const std::u16string& name, const std::vector<std::uint8_t>& data)
{
    if (name.empty() || name.size() > 31)
        throw std::invalid_argument("Nombre de stream no válido.");
    for (const TStream& s : streams_)
        if (!NameLess(s.name, name) && !NameLess(name, s.name))
            throw std::invalid_argument("Nombre de stream repetido.");
    if (data.size() > 0xFFFFFFFFull) throw std::invalid_argument("Stream demasiado grande.");
    streams_.push_back({name, &data});
}

void TCompoundFile::WriteHeader(std::ostream& out, const TLayout& l) const
{
    TByteBuffer h;
    const std::uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    h.Bytes(signature, 8);
    h.Zeros(16);      // class id
    h.U16(0x003E);    // minor version
    h.U16(0x0003);    // major version 3: 512-byte sectors
    h.U16(0xFFFE);    // little-endian
    h.U16(9);         // sector shift
    h.U16(6);         // mini sector shift
    h.Zeros(6);
    h.U32(0);         // directory sectors (always 0 in version 3)
    h.U32(l.fatSectors);
    h.U32(l.dirStart);
    h.U32(0);         // transaction signature
    h.U32(kMiniCutoff);
    h.U32(l.miniFatStart);
    h.U32(l.miniFatSectors);
    h.U32(l.difatStart);
    h.U32(l.difatSectors);
    for (std::uint32_t i = 0; i < kDifatInHeader; ++i) h.U32(i < l.fatSectors ? l.fatStart + i : kFreeSect);
    Put(out, h);
}

// The big streams, each padded to whole sectors, then the mini stream with
// each small stream padded to whole mini sectors.
void TCompoundFile::WriteStreams(std::ostream& out, const TLayout& l) const
{
    for (const TStream* s : l.order) {
        const auto& d = *s->data;
        if (d.size() < kMiniCutoff) continue;
        out.write(reinterpret_cast<const char*>(d.data()), std::streamsize(d.size()));
        static const char zeros[kSector] = {};
        if (const std::uint64_t rest = d.size() % kSector) out.write(zeros, kSector - rest);
    }
    if (!l.miniSectors) return;
    TByteBuffer mini;
    for (const TStream* s : l.order) {
        const auto& d = *s->data;
        if (d.size() >= kMiniCutoff || d.empty()) continue;
        mini.Bytes(d.data(), d.size());
        mini.Zeros(CeilDiv(d.size(), kMiniSector) * kMiniSector - d.size());
    }
    mini.Zeros(std::size_t(l.miniSectors) * kSector - mini.size());
    Put(out, mini);
}

// The root entry, then the streams.
void TCompoundFile::WriteDirectory(std::ostream& out, const TLayout& l) const
{
    TByteBuffer b;
    DirectoryEntry(b, u"Root Entry", 5, kNoStream, kNoStream, l.order.empty() ? kNoStream : 1, l.miniStart,
                   l.miniSize);
    for (std::size_t i = 0; i < l.order.size(); ++i) {
        const std::uint32_t right = i + 1 < l.order.size() ? std::uint32_t(i + 2) : kNoStream;
        DirectoryEntry(b, l.order[i]->name, 2, kNoStream, right, kNoStream, l.start[i], l.order[i]->data->size());
    }
    for (std::uint32_t i = l.entries; i < l.dirSectors * 4; ++i) EmptyEntry(b);
    Put(out, b);
}

// FAT sectors past the 109th, 127 per sector, each sector ending with the
// next DIFAT sector.
void TCompoundFile::WriteDifat(std::ostream& out, const TLayout& l) const
{
    TByteBuffer b;
    std::uint32_t listed = kDifatInHeader;
    for (std::uint32_t d = 0; d < l.difatSectors; ++d) {
        for (std::uint32_t k = 0; k < kEntriesPerSector - 1; ++k, ++listed)
            b.U32(listed < l.fatSectors ? l.fatStart + listed : kFreeSect);
        b.U32(d + 1 < l.difatSectors ? l.difatStart + d + 1 : kEndOfChain);
    }
    Put(out, b);
}

void TCompoundFile::Write(std::ostream& out) const
{
    const TLayout l = Plan();
    WriteHeader(out, l);
    WriteStreams(out, l);
    TByteBuffer miniFat;
    for (std::uint32_t v : l.miniFat) miniFat.U32(v);
    Put(out, miniFat);
    WriteDirectory(out, l);
    TByteBuffer fat;
    fat.reserve(l.fat.size() * 4);
    for (std::uint32_t v : l.fat) fat.U32(v);
    Put(out, fat);
    WriteDifat(out, l);
}

}  // namespace ovira::xls

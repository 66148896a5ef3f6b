#include "xls/sst.h"

#include "xls/biff_records.h"
#include "xls/utf16.h"

#include <algorithm>
#include <stdexcept>

namespace ovira::xls {

std::uint32_t TCellTexts::Id(std::u16string text)
{
    if (text.size() > kMaxLength)
        throw std::invalid_argument("Un texto de celda no puede pasar de 32767 caracteres.");
    const auto it = ids_.find(text);
    if (it != ids_.end()) return it->second;
    const auto id = static_cast<std::uint32_t>(texts_.size());
    texts_.push_back(text);
    ids_.emplace(std::move(text), id);
    return id;
}

std::uint32_t TSst::Index(std::uint32_t textId)
{
    ++references_;
    std::uint32_t& index = indexOf_[textId];
    if (index == kNoIndex) {
        index = static_cast<std::uint32_t>(order_.size());
        order_.push_back(textId);
    }
    return index;
}

void TSst::Write(TBiffStream& s) const
{
    constexpr std::size_t kMax = TBiffStream::kMaxData;
    constexpr std::size_t kStringHeader = 3;   // length and option byte
    const std::size_t unique = order_.size();
    // Strings per EXTSST bucket: at least 8, and at most 128 buckets.
    const std::size_t perBucket = std::max<std::size_t>(8, unique / 128 + 1);
    struct TBucketMark { std::uint32_t position; std::uint16_t inRecord; };
    std::vector<TBucketMark> marks;

    std::size_t record = s.BeginRecord(id::kSst);
    s.b.U32(references_);
    s.b.U32(static_cast<std::uint32_t>(unique));
    const auto continueRecord = [&] {
        s.EndRecord(record);
        record = s.BeginRecord(id::kContinue);
    };

    for (std::size_t i = 0; i < unique; ++i) {
        const std::u16string& t = texts_.Text(order_[i]);
        const bool compressed = FitsInLatin1(t);
        const std::size_t width = compressed ? 1 : 2;
        // The header and the first character (or surrogate pair) never part.
        if (kMax - s.DataSize(record) < kStringHeader + std::min<std::size_t>(t.size(), 2) * width) continueRecord();
        if (i % perBucket == 0)
            marks.push_back({static_cast<std::uint32_t>(s.b.size()),
                              static_cast<std::uint16_t>(s.b.size() - record)});
        s.b.U16(static_cast<std::uint16_t>(t.size()));
        s.b.U8(compressed ? 0 : 1);
        std::size_t done = 0;
        while (done < t.size()) {
            std::size_t n = std::min((kMax - s.DataSize(record)) / width, t.size() - done);
            // A surrogate pair stays in one record: readers decode each
            // record's characters on their own.
            if (done + n < t.size() && n > 0 && t[done + n - 1] >= 0xD800 && t[done + n - 1] <= 0xDBFF) --n;
            if (n == 0) {
                // The characters go on in a CONTINUE that repeats the option byte.
                continueRecord();
                s.b.U8(compressed ? 0 : 1);
                continue;
            }
            s.b.Utf16(t.data() + done, n, compressed);
            done += n;
        }
    }
    s.EndRecord(record);

    const auto m = s.BeginRecord(id::kExtSst);
    s.b.U16(static_cast<std::uint16_t>(perBucket));
    for (const TBucketMark& k : marks) {
        s.b.U32(k.position);
        s.b.U16(k.inRecord);
        s.b.U16(0);
    }
    s.EndRecord(m);
}

}  // namespace ovira::xls

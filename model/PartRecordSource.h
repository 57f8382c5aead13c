#pragma once
#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CPELFM_PartNodeSource.h"

// A part's elements as the reader met them in the document, kept until the part is first used: per
// element its label and items, per item its type and values, per value its data kind and text (UTF-8).
// A few bytes beside the texts instead of a document tree, so an open file costs little memory.
class PartRecordSource : public CPELFM_PartNodeSource {
public:
    // Bytes from malloc, which the source frees.
    using Records = std::unique_ptr<char, void (*)(void*)>;
    // chunkStarts: where every kChunkElems-th element begins, the first at 0.
    PartRecordSource(Records records, qsizetype size, std::vector<qsizetype> chunkStarts, qsizetype elemCount)
        : records_(std::move(records)),
          size_(size),
          chunkStarts_(std::move(chunkStarts)),
          elemCount_(elemCount) {}
    // A large part's elements are built on a few threads at once, each taking whole chunks.
    void LoadElems(CPELFM_PartInfo& part, QList<CPELFM_ElemInfo*>& out) const override;

    static constexpr qsizetype kChunkElems = 4096;

private:
    Records records_;
    qsizetype size_ = 0;
    std::vector<qsizetype> chunkStarts_;
    qsizetype elemCount_ = 0;
};

// Writes the records of one part at a time, in document order.
class PartRecordWriter {
public:
    void BeginElem(std::string_view label);
    void BeginItem(int itemType);
    void AddValue(int dataKind, std::string_view text);
    // A value whose text comes in pieces, written straight into the records.
    void BeginValue(int dataKind);
    void AppendValueText(std::string_view text, bool dropLineFeeds);
    void EndValue();
    // A source of the records written since the last call; the writer starts over.
    std::shared_ptr<PartRecordSource> Take();

    PartRecordWriter() = default;
    ~PartRecordWriter();
    PartRecordWriter(const PartRecordWriter&) = delete;
    PartRecordWriter& operator=(const PartRecordWriter&) = delete;

private:
    void PutCount(size_t at, uint32_t count);
    // Room for n more bytes; returns where they go. The writer's calls come once per element, item and
    // value of a document: their bytes are put in place without a string's checks each.
    char* Room(size_t n) { return n <= capacity_ - size_ ? bytes_ + size_ : Grow(n); }
    char* Grow(size_t n);
    void EndLongValue(size_t n);

    char* bytes_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
    std::vector<qsizetype> chunkStarts_;
    qsizetype elems_ = 0;
    size_t elemAt_ = 0;   // where the open element's item count goes
    size_t itemAt_ = 0;   // where the open item's value count goes
    size_t valueAt_ = 0;  // where the open value's length goes
    uint32_t items_ = 0;
    uint32_t values_ = 0;
};

inline void PartRecordWriter::PutCount(size_t at, uint32_t count) {
    std::memcpy(bytes_ + at, &count, 4);
}

inline void PartRecordWriter::BeginItem(int itemType) {
    PutCount(elemAt_, ++items_);
    char* out = Room(5);
    out[0] = char(itemType);
    std::memset(out + 1, 0, 4);
    itemAt_ = size_ + 1;
    values_ = 0;
    size_ += 5;
}

// Two bytes are kept for the length, enough for all but long values (a shorter length is written with a
// byte more than it needs, which reads the same); a long value moves its text once.
inline void PartRecordWriter::BeginValue(int dataKind) {
    PutCount(itemAt_, ++values_);
    char* out = Room(3);
    out[0] = char(dataKind);
    valueAt_ = size_ + 1;
    size_ += 3;
}

inline void PartRecordWriter::EndValue() {
    const size_t n = size_ - valueAt_ - 2;
    if (n < 0x4000) {
        bytes_[valueAt_] = char((n & 0x7f) | 0x80);
        bytes_[valueAt_ + 1] = char(n >> 7);
        return;
    }
    EndLongValue(n);
}

inline void PartRecordWriter::AppendValueText(std::string_view text, bool dropLineFeeds) {
    char* out = Room(text.size());
    if (!dropLineFeeds) {
        std::memcpy(out, text.data(), text.size());
        size_ += text.size();
        return;
    }
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        const char* lineFeed = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)));
        const char* const stop = lineFeed ? lineFeed : end;
        std::memcpy(out, at, size_t(stop - at));
        out += stop - at;
        at = lineFeed ? stop + 1 : end;
    }
    size_ = size_t(out - bytes_);
}

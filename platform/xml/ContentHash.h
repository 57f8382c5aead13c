#pragma once

#include <QtGlobal>
#include <memory>

// A 64-bit hash of a stream of bytes, the same however the stream is cut into pieces, taken while a file
// is read or written: it tells later whether another program changed the file. Fast (several GB/s with
// the processor's AES instructions), not for security, and comparable only within one process.
class ContentHash {
public:
    ContentHash() = default;
    ContentHash(const ContentHash&) = delete;
    ContentHash& operator=(const ContentHash&) = delete;

    void Add(const char* data, qint64 size);
    // The hash of all bytes added so far; more may be added afterwards.
    quint64 Result() const;
    qint64 Size() const { return m_size; }

private:
    // The stream is hashed in blocks of this size, whatever pieces it comes in.
    static constexpr qint64 kBlock = 64 * 1024;
    void AddBlock(const char* block);

    quint64 m_state = 0x9e3779b97f4a7c15ull;
    qint64 m_size = 0;
    std::unique_ptr<char[]> m_pending;  // a started block
    qint64 m_pendingSize = 0;
};

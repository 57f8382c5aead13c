#include "ContentHash.h"

#include <QHash>
#include <algorithm>
#include <cstring>

namespace {

// Qt takes the fast hash only with a seed other than 0.
size_t Seed(quint64 state) {
    return state != 0 ? size_t(state) : size_t(1);
}

}  // namespace

void ContentHash::AddBlock(const char* block) {
    m_state = qHashBits(block, size_t(kBlock), Seed(m_state));
}

void ContentHash::Add(const char* data, qint64 size) {
    if (size <= 0) return;
    m_size += size;
    if (m_pendingSize > 0) {
        const qint64 taken = std::min(size, kBlock - m_pendingSize);
        std::memcpy(m_pending.get() + m_pendingSize, data, size_t(taken));
        m_pendingSize += taken;
        data += taken;
        size -= taken;
        if (m_pendingSize < kBlock) return;
        AddBlock(m_pending.get());
        m_pendingSize = 0;
    }
    // Whole blocks straight from the caller's bytes; the rest starts a block.
    for (; size >= kBlock; data += kBlock, size -= kBlock) AddBlock(data);
    if (size == 0) return;
    if (!m_pending) m_pending = std::make_unique<char[]>(size_t(kBlock));
    std::memcpy(m_pending.get(), data, size_t(size));
    m_pendingSize = size;
}

quint64 ContentHash::Result() const {
    // The length goes in, so that bytes of zero at the end count.
    const size_t last = m_pendingSize > 0 ? qHashBits(m_pending.get(), size_t(m_pendingSize), Seed(m_state))
                                          : size_t(m_state);
    return quint64(qHashBits(&m_size, sizeof m_size, Seed(last)));
}

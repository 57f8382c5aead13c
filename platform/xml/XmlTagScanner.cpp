#include "XmlTagScanner.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Internal {

namespace {

// The first byte from p that is one of the marks, or end. Sixteen bytes at a time where the processor
// can: most of a document's markup is short names and values, where a library call costs more than the
// search.
template <unsigned char... Marks>
const unsigned char* FindAny(const unsigned char* p, const unsigned char* end) {
#ifdef __SSE2__
    for (; end - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int mask = (_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(char(Marks)))) | ...);
        if (mask) return p + __builtin_ctz(unsigned(mask));
    }
#endif
    while (p < end && ((*p != Marks) && ...)) ++p;
    return p;
}

}  // namespace

size_t XmlTagScanner::Scan(const char* data, size_t size) {
    if (m_refused) return 0;
    const auto* const begin = reinterpret_cast<const unsigned char*>(data);
    const unsigned char* p = begin;
    const unsigned char* const end = begin + size;
    // Past the next mark, then in the state next; false when the bytes end first.
    const auto skipPast = [&p, end, this](const unsigned char* mark, State next) {
        p = mark;
        if (p == end) return false;
        ++p;
        m_state = next;
        return true;
    };
    while (p < end) {
        switch (m_state) {
            case State::Text:
                if (!skipPast(FindAny<'<'>(p, end), State::Open)) return size;
                break;
            case State::Open: {
                const unsigned char c = *p++;
                m_marks = 0;
                m_attributes = 0;
                m_state = c == '!'   ? State::Bang
                          : c == '?' ? State::Pi
                          : c == '/' ? State::Close
                          : c == '>' ? State::Text
                                     : State::Tag;
                break;
            }
            case State::Bang:
            case State::BangDash: {
                const unsigned char c = *p++;
                if (c == '-')
                    m_state = m_state == State::Bang ? State::BangDash : State::Comment;
                else if (c == '[' && m_state == State::Bang)
                    m_state = State::CData;
                else
                    m_state = c == '>' ? State::Text : State::Decl;
                break;
            }
            case State::Comment:
            case State::CData: {
                const unsigned char mark = m_state == State::Comment ? '-' : ']';
                const unsigned char c = *p++;
                if (c == mark) {
                    if (m_marks < 2) ++m_marks;
                    break;
                }
                if (c == '>' && m_marks == 2) m_state = State::Text;
                m_marks = 0;
                break;
            }
            case State::Pi: {
                const unsigned char c = *p++;
                if (c == '>' && m_marks) m_state = State::Text;
                m_marks = c == '?';
                break;
            }
            // A document type declaration is refused before its internal subset is read.
            case State::Decl:
            case State::Close:
                if (!skipPast(FindAny<'>'>(p, end), State::Text)) return size;
                break;
            case State::Tag:
                while (p < end && m_state == State::Tag) {
                    p = FindAny<'=', '"', '\'', '>'>(p, end);
                    if (p == end) return size;
                    const unsigned char c = *p++;
                    if (c == '=') {
                        if (++m_attributes > m_maxAttributes) {
                            m_refused = true;
                            return size_t(p - 1 - begin);
                        }
                    } else if (c == '"' || c == '\'') {
                        m_quote = c;
                        m_state = State::Quoted;
                    } else if (c == '>') {
                        m_state = State::Text;
                    }
                }
                break;
            case State::Quoted:
                if (!skipPast(m_quote == '"' ? FindAny<'"'>(p, end) : FindAny<'\''>(p, end), State::Tag))
                    return size;
                break;
        }
    }
    return size;
}

}  // namespace Internal

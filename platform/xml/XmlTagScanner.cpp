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
[[gnu::always_inline]] inline const unsigned char* FindAny(const unsigned char* p, const unsigned char* end) {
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
    // The state is kept in a local while the bytes last: the compiler then jumps from state to state.
    State state = m_state;
    for (;;) {
        switch (state) {
            case State::Text:
                // The common round, without the switch: text, an end tag, or a start tag's name and
                // attributes up to its end. What else follows a '<' goes through the states below.
                for (;;) {
                    p = FindAny<'<'>(p, end);
                    if (end - p < 2) break;
                    const unsigned char c = p[1];
                    // An end tag holds no '<' before its own end: the text's search passes over it.
                    if (c == '/') {
                        p += 2;
                        continue;
                    }
                    if (c == '!' || c == '?' || c == '>') break;
                    p += 2;
                    m_attributes = 0;
                    for (;;) {
                        p = FindAny<'=', '"', '\'', '>'>(p, end);
                        if (p == end) {
                            m_state = State::Tag;
                            return size;
                        }
                        const unsigned char mark = *p++;
                        if (mark == '>') break;
                        if (mark == '=') {
                            if (++m_attributes <= m_maxAttributes) continue;
                            m_refused = true;
                            return size_t(p - 1 - begin);
                        }
                        p = mark == '"' ? FindAny<'"'>(p, end) : FindAny<'\''>(p, end);
                        if (p == end) {
                            m_quote = mark;
                            m_state = State::Quoted;
                            return size;
                        }
                        ++p;
                    }
                }
                if (p == end) break;
                ++p;
                state = State::Open;
                continue;
            case State::Open: {
                if (p == end) break;
                const unsigned char c = *p++;
                m_marks = 0;
                m_attributes = 0;
                // An end tag holds no '<' before its own end: the text's search passes over the rest of it.
                state = c == '!'   ? State::Bang
                        : c == '?' ? State::Pi
                        : c == '/' ? State::Text
                        : c == '>' ? State::Text
                                   : State::Tag;
                continue;
            }
            case State::Bang:
            case State::BangDash: {
                if (p == end) break;
                const unsigned char c = *p++;
                if (c == '-')
                    state = state == State::Bang ? State::BangDash : State::Comment;
                else if (c == '[' && state == State::Bang)
                    state = State::CData;
                else
                    state = c == '>' ? State::Text : State::Decl;
                continue;
            }
            case State::Comment:
            case State::CData: {
                const unsigned char mark = state == State::Comment ? '-' : ']';
                if (p == end) break;
                const unsigned char c = *p++;
                if (c == mark) {
                    if (m_marks < 2) ++m_marks;
                    continue;
                }
                if (c == '>' && m_marks == 2) state = State::Text;
                m_marks = 0;
                continue;
            }
            case State::Pi: {
                if (p == end) break;
                const unsigned char c = *p++;
                if (c == '>' && m_marks) state = State::Text;
                m_marks = c == '?';
                continue;
            }
            // A document type declaration is refused before its internal subset is read.
            case State::Decl:
                p = FindAny<'>'>(p, end);
                if (p == end) break;
                ++p;
                state = State::Text;
                continue;
            case State::Tag: {
                p = FindAny<'=', '"', '\'', '>'>(p, end);
                if (p == end) break;
                const unsigned char c = *p++;
                if (c == '=') {
                    if (++m_attributes > m_maxAttributes) {
                        m_refused = true;
                        return size_t(p - 1 - begin);
                    }
                } else if (c == '>') {
                    state = State::Text;
                } else {
                    m_quote = c;
                    state = State::Quoted;
                }
                continue;
            }
            case State::Quoted:
                p = m_quote == '"' ? FindAny<'"'>(p, end) : FindAny<'\''>(p, end);
                if (p == end) break;
                ++p;
                state = State::Tag;
                continue;
        }
        break;
    }
    m_state = state;
    return size;
}

}  // namespace Internal

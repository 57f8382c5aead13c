#include "XmlTagScanner.h"

#include <array>
#include <cstring>

namespace Internal {

namespace {

const unsigned char* Find(const unsigned char* p, const unsigned char* end, unsigned char c) {
    return static_cast<const unsigned char*>(std::memchr(p, c, size_t(end - p)));
}

// What ends a run of names and blanks inside a start tag.
constexpr auto kTagMarks = [] {
    std::array<bool, 256> marks{};
    for (const unsigned char c : {'=', '"', '\'', '>'}) marks[c] = true;
    return marks;
}();

}  // namespace

size_t XmlTagScanner::Scan(const char* data, size_t size) {
    if (m_refused) return 0;
    const auto* const begin = reinterpret_cast<const unsigned char*>(data);
    const unsigned char* p = begin;
    const unsigned char* const end = begin + size;
    // Past the next c, then in the state next; false when the bytes end first.
    const auto skipPast = [&p, end, this](unsigned char c, State next) {
        p = Find(p, end, c);
        if (!p) return false;
        ++p;
        m_state = next;
        return true;
    };
    while (p < end) {
        switch (m_state) {
            case State::Text:
                if (!skipPast('<', State::Open)) return size;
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
                if (!skipPast('>', State::Text)) return size;
                break;
            case State::Tag:
                while (p < end && m_state == State::Tag) {
                    while (!kTagMarks[*p])
                        if (++p == end) return size;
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
                if (!skipPast(m_quote, State::Tag)) return size;
                break;
        }
    }
    return size;
}

}  // namespace Internal

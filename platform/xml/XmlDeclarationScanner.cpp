#include "XmlDeclarationScanner.h"

#include <string_view>

namespace Internal {

namespace {

bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsLetter(unsigned char c) {
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

size_t XmlDeclarationScanner::Feed(const char* data, size_t size) {
    size_t taken = 0;
    while (taken < size && m_state != State::Done) {
        Step(static_cast<unsigned char>(data[taken++]));
        if (m_state == State::AfterName) return taken;
    }
    return size;
}

void XmlDeclarationScanner::Step(unsigned char c) {
    constexpr std::string_view kOpening = "<?xml", kVersion = "version", kEncoding = "encoding";
    const std::string_view word = m_encodingPart ? kEncoding : kVersion;
    switch (m_state) {
        case State::Opening:
            if (m_matched < kOpening.size()) {
                m_state = c == kOpening[m_matched++] ? State::Opening : State::Done;
                return;
            }
            m_state = IsBlank(c) ? State::Blanks : State::Done;
            return;
        case State::Blanks:
            if (IsBlank(c)) return;
            m_matched = 0;
            m_state = State::Word;
            [[fallthrough]];
        case State::Word:
            if (c != word[m_matched++]) {
                m_state = State::Done;
                return;
            }
            if (m_matched == word.size()) m_state = State::BeforeEquals;
            return;
        case State::BeforeEquals:
            if (!IsBlank(c)) m_state = c == '=' ? State::BeforeQuote : State::Done;
            return;
        case State::BeforeQuote:
            if (IsBlank(c)) return;
            m_quote = c;
            m_state = c != '"' && c != '\'' ? State::Done
                      : m_encodingPart      ? State::Name
                                            : State::VersionMajor;
            return;
        // A version other than 1.x is a fatal error.
        case State::VersionMajor:
            m_state = c == '1' ? State::VersionDot : State::Done;
            return;
        case State::VersionDot:
            m_state = c == '.' ? State::VersionMinor : State::Done;
            return;
        case State::VersionMinor:
            if (!IsDigit(c)) m_state = c == m_quote ? State::AfterVersion : State::Done;
            return;
        // Anything but a blank or "?>" is a fatal error; after a blank, anything but "encoding" names none.
        case State::AfterVersion:
            m_encodingPart = true;
            m_state = IsBlank(c) ? State::Blanks : State::Done;
            return;
        case State::Name:
            if (c == m_quote && !m_encoding.empty()) {
                m_named = true;
                m_state = State::AfterName;
            } else if (m_encoding.empty() ? IsLetter(c)
                                          : IsLetter(c) || IsDigit(c) || c == '.' || c == '_' || c == '-') {
                if (m_encoding.size() < kMaxName) {
                    m_encoding += char(c);
                    return;
                }
                m_named = m_tooLong = true;
                m_state = State::Done;
            } else {
                m_state = State::Done;
            }
            return;
        case State::AfterName:
            m_blankMissing = !IsBlank(c) && c != '?';
            m_state = State::Done;
            return;
        case State::Done:
            return;
    }
}

}  // namespace Internal

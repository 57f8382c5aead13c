#pragma once
// Private to the XML layer.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Internal {

// Follows a document's XML declaration as libxml2 reads it, up to the encoding it names: "<?xml", blanks,
// a version of any length ("1." and digits), blanks, "encoding", '=', a quoted name. Wherever the
// declaration strays from that, libxml2 either reads no encoding from it or stops at a fatal error, and
// so the scanner names none.
class XmlDeclarationScanner {
public:
    // Reads up to size bytes of the document as the parser reads them; returns how many it took: all of
    // them, or up to and with the quote that closes an encoding name, where it becomes Named. The
    // character after that quote is the named encoding's.
    size_t Feed(const char* data, size_t size);
    // Nothing more to follow.
    bool Done() const { return m_state == State::Done; }
    bool Named() const { return m_named; }
    // After the name, neither a blank nor '?': a fatal error of libxml2's, which it does not check once
    // it is told to ignore the encoding.
    bool BlankMissing() const { return m_blankMissing; }
    // The name, or its first kMaxName characters when it is longer (no encoding's name is).
    const std::string& Encoding() const { return m_encoding; }
    bool NameTooLong() const { return m_tooLong; }

    static constexpr size_t kMaxName = 256;

private:
    enum class State : uint8_t {
        Opening,  // "<?xml" and one blank
        Blanks,   // before the version, or before "encoding"
        Word,     // "version" or "encoding"
        BeforeEquals,
        BeforeQuote,
        VersionMajor,  // a digit, '1' for a version libxml2 reads on
        VersionDot,
        VersionMinor,  // digits, then the quote
        AfterVersion,  // a blank, or "?>" ending the declaration
        Name,          // the encoding's name, then the quote
        AfterName,
        Done
    };
    void Step(unsigned char c);

    State m_state = State::Opening;
    size_t m_matched = 0;         // the characters of "<?xml", "version" or "encoding" matched so far
    bool m_encodingPart = false;  // "encoding" comes next, not "version"
    unsigned char m_quote = 0;
    bool m_named = false;
    bool m_tooLong = false;
    bool m_blankMissing = false;
    std::string m_encoding;
};

}  // namespace Internal

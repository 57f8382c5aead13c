#pragma once
// Private to the XML layer.

#include <cstddef>
#include <cstdint>

namespace Internal {

// Follows the markup of the UTF-8 the parser reads, as it goes to the parser, and counts the attributes
// of each start tag. libxml2 compares every attribute of a tag with all the earlier ones once the whole
// tag is read, without asking for more of the file (the reader's chance to notice a cancel): a tag of a
// million attributes would hold the read for minutes. Text may arrive split anywhere.
// Comments, CDATA sections, processing instructions and quoted values are passed over.
class XmlTagScanner {
public:
    explicit XmlTagScanner(int maxAttributes) : m_maxAttributes(maxAttributes) {}

    // The next bytes; returns how many of them may go to the parser: all, or those before the attribute
    // past the bound, after which the scanner is Refused and takes nothing more.
    size_t Scan(const char* data, size_t size);
    bool Refused() const { return m_refused; }

private:
    enum class State : uint8_t { Text, Open, Bang, BangDash, Comment, CData, Pi, Decl, Tag, Quoted };

    int m_maxAttributes;
    bool m_refused = false;
    State m_state = State::Text;
    int m_attributes = 0;
    int m_marks = 0;  // the closing marks seen so far: "--" or "]]" before '>', '?' before '>'
    unsigned char m_quote = 0;
};

}  // namespace Internal

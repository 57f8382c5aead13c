#include "XmlInputDecoder.h"

#include <libxml/encoding.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace Internal {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr long long kPiece = 64 * 1024;

// A converter that decodes a text cut anywhere as it decodes it whole, so that where libxml2's pieces
// would have fallen does not matter.
bool Decodes(const xmlCharEncodingHandler& handler) {
    if (handler.input || handler.iconv_in) return true;
#ifdef LIBXML_ICU_ENABLED
    // libxml2 ends each of its calls to ICU as if the text ended there: a converter that shifts between
    // modes starts again in its first mode, and one of fixed width drops a unit split between calls.
    // Only the table converters keep the start of a character for the next call.
    if (handler.uconv_in && handler.uconv_in->uconv) {
        const UConverterType type = ucnv_getType(handler.uconv_in->uconv);
        return type == UCNV_SBCS || type == UCNV_DBCS || type == UCNV_MBCS || type == UCNV_LATIN_1 ||
               type == UCNV_US_ASCII;
    }
#endif
    return false;
}

bool SameName(const std::string& name, const char* other) {
    return xmlStrcasecmp(reinterpret_cast<const xmlChar*>(name.c_str()),
                         reinterpret_cast<const xmlChar*>(other)) == 0;
}

}  // namespace

XmlInputDecoder::~XmlInputDecoder() {
    if (m_decoder) xmlCharEncCloseFunc(m_decoder);
    if (m_undecoded) xmlBufferFree(m_undecoded);
    if (m_decoded) xmlBufferFree(m_decoded);
}

long long XmlInputDecoder::ReadSource(char* buffer, long long size) {
    const long long n = m_source(buffer, size);
    if (n > 0) m_consumed += n;
    return n;
}

// As much as there is room for: the parser takes a short piece for all there is at that moment.
long long XmlInputDecoder::Read(char* buffer, long long size) {
    if (!m_started) Start();
    long long filled = 0;
    while (filled < size) {
        const long long n = ReadSome(buffer + filled, size - filled);
        if (n <= 0) return filled ? filled : n;
        filled += n;
    }
    return filled;
}

long long XmlInputDecoder::ReadSome(char* buffer, long long size) {
    while (m_decoder) {
        const size_t decoded = std::min(size_t(xmlBufferLength(m_decoded)), m_decodedEnd);
        if (m_decodedAt < decoded) {
            const size_t n = std::min(decoded - m_decodedAt, size_t(size));
            std::memcpy(buffer, xmlBufferContent(m_decoded) + m_decodedAt, n);
            m_decodedAt += n;
            return static_cast<long long>(n);
        }
        if (m_verdict != Verdict::Reading) return -1;
        xmlBufferEmpty(m_decoded);
        m_decodedAt = 0;
        if (m_undecodable) {
            m_verdict = Verdict::Undecodable;
            return -1;
        }
        if (!Refill()) return m_failed ? -1 : 0;
    }
    if (m_verdict != Verdict::Reading) return -1;
    return PassOn(buffer, size);
}

// The decoder libxml2 takes from the first four bytes, if any.
void XmlInputDecoder::Start() {
    m_started = true;
    char first[4];
    while (m_raw.size() < 4 && !m_ended) {
        const long long n = ReadSource(first, 4 - static_cast<long long>(m_raw.size()));
        if (n <= 0) {
            m_ended = true;
            m_failed = n < 0;
        } else {
            m_raw.append(first, size_t(n));
        }
    }
    // The parser looks at nothing shorter.
    if (m_raw.size() < 4) return;
    const xmlCharEncoding found = xmlDetectCharEncoding(reinterpret_cast<const xmlChar*>(m_raw.data()), 4);
    if (found == XML_CHAR_ENCODING_NONE) return;
    if (found == XML_CHAR_ENCODING_UTF8) {
        // Passed over by the parser.
        if (m_raw.starts_with(kByteOrderMark)) m_declarationFrom = 3;
        return;
    }
    xmlCharEncodingHandler* handler = xmlGetCharEncodingHandler(found);
    if (!handler) {  // UCS-4 in an unusual byte order, which the parser gives up on
        Refuse(Verdict::UnsupportedEncoding, found == XML_CHAR_ENCODING_UCS4_2143 ? "UCS-4 2143"
                                             : found == XML_CHAR_ENCODING_UCS4_3412
                                                 ? "UCS-4 3412"
                                                 : xmlGetCharEncodingName(found));
        return;
    }
    Use(handler);
    m_firstDecoder = handler;
    // libxml2 decodes UCS-4 with ICU, which drops a unit split between two calls.
    if (found == XML_CHAR_ENCODING_UCS4BE || found == XML_CHAR_ENCODING_UCS4LE) m_unitWidth = 4;
    // The parser finds UTF-8 in what it reads, and passes over this mark.
    if (xmlBufferAdd(m_decoded, reinterpret_cast<const xmlChar*>(kByteOrderMark), 3) != 0)
        throw std::bad_alloc();
}

void XmlInputDecoder::Use(_xmlCharEncodingHandler* decoder) {
    m_decoder = decoder;
    m_undecoded = xmlBufferCreate();
    m_decoded = xmlBufferCreate();
    if (!m_undecoded || !m_decoded) throw std::bad_alloc();
    m_markPending = true;
}

// UTF-8 goes on as it stands, until the declaration names another encoding: the bytes after its name are
// that encoding's.
long long XmlInputDecoder::PassOn(char* buffer, long long size) {
    long long n = std::min(size, static_cast<long long>(m_raw.size()));
    std::memcpy(buffer, m_raw.data(), size_t(n));
    m_raw.erase(0, size_t(n));
    if (n == 0) {
        if (m_ended) return m_failed ? -1 : 0;
        n = ReadSource(buffer, size);
        if (n <= 0) {
            m_ended = true;
            m_failed = n < 0;
            return n;
        }
    }
    if (m_declaration.Done()) return n;
    const size_t skipped = std::min(m_declarationFrom, size_t(n));
    m_declarationFrom -= skipped;
    const size_t taken = skipped + Declare(buffer + skipped, size_t(n) - skipped);
    if (m_decoder) m_raw.insert(0, buffer + taken, size_t(n) - taken);
    return static_cast<long long>(taken);
}

// Follows the declaration through text the parser is to read; returns how much of it goes on as it is.
size_t XmlInputDecoder::Declare(const char* text, size_t size) {
    const bool named = m_declaration.Named();
    size_t taken = m_declaration.Feed(text, size);
    if (m_declaration.Named() && !named) {
        NameEncoding();
        // The rest is decoded anew, or refused.
        if (m_decoder != m_firstDecoder || m_verdict != Verdict::Reading) return taken;
        m_declaration.Feed(text + taken, size - taken);
    }
    if (m_declaration.BlankMissing() && m_blankRequired) {
        Refuse(Verdict::BlankMissing, {});
        return named ? 0 : taken;
    }
    return size;
}

// As libxml2 takes up the encoding the declaration names.
void XmlInputDecoder::NameEncoding() {
    const std::string& name = m_declaration.Encoding();
    if (m_declaration.NameTooLong()) {
        Refuse(Verdict::UnsupportedEncoding, name + "...");
        return;
    }
    if (SameName(name, "UTF-16") || SameName(name, "UTF16")) {
        if (!m_decoder) Refuse(Verdict::Mislabelled, name);
        return;
    }
    if (SameName(name, "UTF-8") || SameName(name, "UTF8")) return;
    // libxml2 wants a blank or "?>" after the name of any other.
    m_blankRequired = true;
    xmlCharEncodingHandler* handler = xmlFindCharEncodingHandler(name.c_str());
    if (handler && handler == m_decoder) return;
    // A decoder found from the first bytes has decoded a little more than the declaration already, as
    // much as the parser happened to take: where the named one would take over cannot be told.
    if (!handler || m_decoder || !Decodes(*handler)) {
        if (handler) xmlCharEncCloseFunc(handler);
        Refuse(Verdict::UnsupportedEncoding, name);
        return;
    }
    Use(handler);
}

// Reads and decodes the next piece; false at the end of the document or when it cannot be read.
bool XmlInputDecoder::Refill() {
    // libxml2 passes over a byte order mark where a decoder takes over.
    const size_t wanted = m_markPending ? 3 : 1;
    while (m_raw.size() < wanted && !m_ended) {
        const size_t had = m_raw.size();
        m_raw.resize(had + size_t(kPiece));
        const long long n = ReadSource(m_raw.data() + had, kPiece);
        m_raw.resize(had + size_t(std::max(n, 0LL)));
        if (n <= 0) {
            m_ended = true;
            m_failed = n < 0;
        }
    }
    if (m_failed) return false;
    if (m_markPending) {
        m_markPending = false;
        const std::string_view name = m_decoder->name ? m_decoder->name : "";
        const size_t mark = (name == "UTF-16LE" || name == "UTF-16") && m_raw.starts_with("\xFF\xFE") ? 2
                            : name == "UTF-16BE" && m_raw.starts_with("\xFE\xFF")                     ? 2
                            : name == "UTF-8" && m_raw.starts_with(kByteOrderMark)                    ? 3
                                                                                                      : 0;
        m_raw.erase(0, mark);
    }
    if (m_raw.empty()) return false;
    Decode(m_raw.data(), m_raw.size());
    m_raw.clear();
    return true;
}

// Decodes with a converter of the parser's own kind, which starts at the byte where the parser's would:
// what it makes of the bytes is what the parser would make of them.
void XmlInputDecoder::Decode(const char* bytes, size_t size) {
    m_split.append(bytes, size);
    const size_t whole = m_split.size() - m_split.size() % m_unitWidth;
    if (xmlBufferAdd(m_undecoded, reinterpret_cast<const xmlChar*>(m_split.data()), int(whole)) != 0)
        throw std::bad_alloc();
    m_split.erase(0, whole);
    const size_t before = size_t(xmlBufferLength(m_decoded));
    while (xmlBufferLength(m_undecoded) > 0) {
        const int written = xmlCharEncInFunc(m_decoder, m_decoded, m_undecoded);
        if (written > 0) continue;
        // Nothing more: a character split between pieces waits for the next; bytes the converter refuses
        // end the parser's reading with libxml2's error.
        if (written < 0) {
            const xmlChar* at = xmlBufferContent(m_undecoded);
            const int left = xmlBufferLength(m_undecoded);
            char text[80];
            std::snprintf(text, sizeof text,
                          "input conversion failed due to input error, bytes 0x%02X 0x%02X 0x%02X 0x%02X",
                          at[0], left > 1 ? at[1] : 0, left > 2 ? at[2] : 0, left > 3 ? at[3] : 0);
            m_message = text;
            m_undecodable = true;
        }
        break;
    }
    if (m_declaration.Done()) return;
    const size_t decoded = size_t(xmlBufferLength(m_decoded));
    const char* text = reinterpret_cast<const char*>(xmlBufferContent(m_decoded));
    const size_t taken = before + Declare(text + before, decoded - before);
    if (m_verdict != Verdict::Reading) m_decodedEnd = taken;
}

void XmlInputDecoder::Refuse(Verdict verdict, const std::string& encoding) {
    m_encoding = encoding;
    m_verdict = verdict;
}

}  // namespace Internal

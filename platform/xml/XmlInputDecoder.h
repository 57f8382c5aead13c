#pragma once
// Private to the XML layer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "XmlDeclarationScanner.h"

struct _xmlBuffer;
struct _xmlCharEncodingHandler;

namespace Internal {

// Turns a document's bytes into the UTF-8 the parser reads, decoding them once: the parser is told to
// ignore the encoding the document names, and whatever else reads the parser's input (the tag scanner)
// sees the very characters the parser sees. The decoder is chosen as libxml2 chooses it (the first four
// bytes, then the encoding the XML declaration names, from the byte after it) and is libxml2's own; UTF-8
// is handed on as it stands. Where libxml2 would do what cannot be followed exactly, the document is
// refused by name: an encoding it would take up part-way through what it had decoded (one named in a
// document begun in UTF-16, UCS-4 or EBCDIC), a converter that starts afresh with each piece (ICU's
// ISO-2022, HZ, UTF-7 and the like), one it has no converter for.
class XmlInputDecoder {
public:
    enum class Verdict : uint8_t {
        Reading,
        UnsupportedEncoding,  // Encoding() names it
        Mislabelled,          // UTF-8 that names UTF-16, a fatal error of libxml2's
        BlankMissing,         // no blank after the encoding's name, a fatal error of libxml2's
        Undecodable           // bytes the converter refuses; Message() has libxml2's words
    };
    // Reads the document's bytes: at most size into buffer; 0 at the end, -1 on failure.
    using Source = std::function<long long(char* buffer, long long size)>;

    explicit XmlInputDecoder(Source source) : m_source(std::move(source)) {}
    ~XmlInputDecoder();
    XmlInputDecoder(const XmlInputDecoder&) = delete;
    XmlInputDecoder& operator=(const XmlInputDecoder&) = delete;

    // Fills buffer with up to size bytes of UTF-8; returns how many, 0 at the end of the document, -1
    // when the source failed or the verdict is no longer Reading (the UTF-8 before the fault comes first).
    long long Read(char* buffer, long long size);
    Verdict GetVerdict() const { return m_verdict; }
    const std::string& Encoding() const { return m_encoding; }
    const std::string& Message() const { return m_message; }
    // The document's bytes read so far.
    long long Consumed() const { return m_consumed; }

private:
    long long ReadSome(char* buffer, long long size);
    long long ReadSource(char* buffer, long long size);
    void Start();
    void Use(_xmlCharEncodingHandler* decoder);
    long long PassOn(char* buffer, long long size);
    size_t Declare(const char* text, size_t size);
    void NameEncoding();
    bool Refill();
    void Decode(const char* bytes, size_t size);
    void Refuse(Verdict verdict, const std::string& encoding);

    Source m_source;
    long long m_consumed = 0;
    bool m_started = false;
    bool m_ended = false;
    bool m_failed = false;
    Verdict m_verdict = Verdict::Reading;
    std::string m_encoding;
    std::string m_message;
    XmlDeclarationScanner m_declaration;
    bool m_blankRequired = false;
    size_t m_declarationFrom = 0;  // bytes before the declaration: a byte order mark the parser passes over
    std::string m_raw;             // bytes read but not yet handed on or decoded
    // Null while the bytes are handed on as they stand.
    _xmlCharEncodingHandler* m_decoder = nullptr;
    _xmlCharEncodingHandler* m_firstDecoder = nullptr;  // the one the first bytes chose
    bool m_markPending = false;  // a byte order mark may follow where the decoder takes over
    std::string m_split;         // the bytes of a unit split between pieces, for a converter of fixed width
    size_t m_unitWidth = 1;
    _xmlBuffer* m_undecoded = nullptr;  // the start of a character split between pieces
    _xmlBuffer* m_decoded = nullptr;
    size_t m_decodedAt = 0;            // how much of m_decoded was handed on
    size_t m_decodedEnd = size_t(-1);  // where a refused declaration ends what is handed on
    bool m_undecodable = false;
};

}  // namespace Internal

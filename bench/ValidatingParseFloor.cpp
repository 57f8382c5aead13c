#include "ValidatingParseFloor.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <QElapsedTimer>
#include <cstdio>

#include "BenchSupport.h"

namespace {

int ReadFile(void* context, char* buffer, int len) {
    return int(std::fread(buffer, 1, size_t(len), static_cast<FILE*>(context)));
}
int CloseNothing(void*) {
    return 0;
}
void Quiet(void*, xmlErrorPtr) {}

}  // namespace

int ValidatingParseInChild(const QString& file, const QString& schema) {
    QElapsedTimer timer;
    timer.start();
    xmlInitParser();
    xmlSchemaParserCtxtPtr schemaParser = xmlSchemaNewParserCtxt(schema.toLocal8Bit().constData());
    xmlSchemaPtr parsed = schemaParser ? xmlSchemaParse(schemaParser) : nullptr;
    xmlSchemaFreeParserCtxt(schemaParser);
    FILE* in = std::fopen(file.toLocal8Bit().constData(), "rb");
    if (!parsed || !in) return 2;
    xmlSchemaValidCtxtPtr validation = xmlSchemaNewValidCtxt(parsed);
    xmlSchemaSetValidStructuredErrors(validation, Quiet, nullptr);
    xmlParserCtxtPtr ctxt =
        xmlCreateIOParserCtxt(nullptr, nullptr, ReadFile, CloseNothing, in, XML_CHAR_ENCODING_NONE);
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_COMPACT | XML_PARSE_BIG_LINES |
                                XML_PARSE_HUGE | XML_PARSE_IGNORE_ENC);
    // Nothing but the validator's handlers: no tree, no handler of ours.
    *ctxt->sax = xmlSAXHandler{};
    ctxt->sax->initialized = XML_SAX2_MAGIC;
    ctxt->sax->serror = Quiet;
    // The plug takes the parser's handlers' place, and gives them back when unplugged.
    xmlSchemaSAXPlugPtr plug = xmlSchemaSAXPlug(validation, &ctxt->sax, &ctxt->userData);
    xmlParseDocument(ctxt);
    const bool valid = ctxt->wellFormed && xmlSchemaIsValid(validation) == 1;
    xmlSchemaSAXUnplug(plug);
    xmlFreeParserCtxt(ctxt);
    xmlSchemaFreeValidCtxt(validation);
    xmlSchemaFree(parsed);
    std::fclose(in);
    std::printf("%.1f %.1f\n", timer.nsecsElapsed() / 1e6, ResidentMiB());
    return valid ? 0 : 1;
}

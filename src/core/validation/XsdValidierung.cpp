/*
 * Checks XML bytes or a file against an XSD schema with libxml2 and reports the result as an
 * XsdBefund. Every parser and validator message goes through one callback, Sammeln, into a
 * Sammler. The schema is compiled once in the XsdSchema constructor and can then check many
 * documents; the free functions compile it again for every call. If the schema failed to load,
 * each check returns "not checkable" with the load errors instead of a verdict.
 */
#include "validation/XsdValidierung.h"

#include <QFile>

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>
#include <libxml/xmlversion.h>

namespace {

#if LIBXML_VERSION >= 21200
using FehlerZeiger = const xmlError*;
#else
using FehlerZeiger = xmlErrorPtr;
#endif

struct Sammler {
    QList<XsdMeldung> meldungen;
};

// int2 is taken as the column; only XML_ERR_WARNING counts as a warning, and errors and fatal
// errors both count as errors.
void Sammeln(void* kontext, FehlerZeiger fehler) {
    if (!kontext || !fehler)
        return;
    XsdMeldung m;
    m.zeile = fehler->line;
    m.spalte = fehler->int2;
    m.code = fehler->code;
    m.warnung = fehler->level == XML_ERR_WARNING;
    m.text = QString::fromUtf8(fehler->message ? fehler->message : "").trimmed();
    static_cast<Sammler*>(kontext)->meldungen.append(m);
}

// Parser messages go to the thread's structured handler; it is set for one call and restored after,
// so nothing of ours stays behind in libxml2's state.
class HandlerSetzen {
public:
    // Saves the thread's current global handler and its context so the destructor can put them
    // back, also on the early returns in pruefen.
    explicit HandlerSetzen(Sammler* s) : m_alt(xmlStructuredError), m_altKontext(xmlStructuredErrorContext) {
        xmlSetStructuredErrorFunc(s, &Sammeln);
    }
    ~HandlerSetzen() { xmlSetStructuredErrorFunc(m_altKontext, m_alt); }

private:
    xmlStructuredErrorFunc m_alt;
    void* m_altKontext;
};

QString Zeilentext(const XsdMeldung& m) {
    return m.zeile > 0 ? QStringLiteral("Zeile %1: %2").arg(m.zeile).arg(m.text) : m.text;
}

// The errors among the messages, one line each; warnings are left out.
QStringList Fehlerzeilen(const Sammler& s) {
    QStringList zeilen;
    for (const auto& m : s.meldungen)
        if (!m.warnung)
            zeilen.append(Zeilentext(m));
    return zeilen;
}

// A document can be invalid with no error line, for example when only warnings were collected or
// no validation context could be created; a generic line then keeps fehler non-empty.
XsdBefund Befund(bool gueltig, const Sammler& s) {
    XsdBefund b;
    b.gueltig = gueltig;
    b.meldungen = s.meldungen;
    b.fehler = Fehlerzeilen(s);
    if (!gueltig && b.fehler.isEmpty())
        b.fehler.append(QStringLiteral("Das Dokument ist ungültig."));
    return b;
}

XsdBefund NichtPruefbar(const QStringList& gruende) {
    XsdBefund b;
    b.pruefbar = false;
    b.fehler = gruende;
    return b;
}

} // namespace

struct XsdSchema::Daten {
    xmlSchemaPtr schema = nullptr;
    QStringList ladefehler;
};

XsdSchema::XsdSchema(const QString& xsdPfad) : m_d(std::make_unique<Daten>()) {
    Sammler s;
    {
        HandlerSetzen h(&s);
        const QByteArray pfad = QFile::encodeName(xsdPfad);
        xmlSchemaParserCtxtPtr ctxt = xmlSchemaNewParserCtxt(pfad.constData());
        if (ctxt) {
            // Messages of the schema parse go through the context's handler as well as the global
            // one, and both feed the same Sammler.
            xmlSchemaSetParserStructuredErrors(ctxt, &Sammeln, &s);
            m_d->schema = xmlSchemaParse(ctxt);
            xmlSchemaFreeParserCtxt(ctxt);
        }
    }
    // The load errors are kept, and pruefen returns them for every later check.
    if (!m_d->schema) {
        m_d->ladefehler.append(QStringLiteral("Das Schema \"%1\" kann nicht geladen werden.").arg(xsdPfad));
        m_d->ladefehler.append(Fehlerzeilen(s));
    }
}

XsdSchema::~XsdSchema() {
    if (m_d->schema)
        xmlSchemaFree(m_d->schema);
}

bool XsdSchema::geladen() const {
    return m_d->schema != nullptr;
}

const QStringList& XsdSchema::ladefehler() const {
    return m_d->ladefehler;
}

XsdBefund XsdSchema::pruefen(const QByteArray& xml) const {
    if (!m_d->schema)
        return NichtPruefbar(m_d->ladefehler);
    Sammler s;
    // Empty input is reported as invalid, with its own message, and the parser is never called.
    if (xml.isEmpty()) { // libxml2 gives up on no bytes without saying why
        s.meldungen.append({0, 0, XML_ERR_DOCUMENT_EMPTY, false, QStringLiteral("Das Dokument ist leer.")});
        return Befund(false, s);
    }
    HandlerSetzen h(&s);
    // Embedded attachments make text nodes beyond libxml2's default limit, and invoices with many
    // lines pass 65535 lines: both need their option. The network is never asked.
    constexpr int kOptionen = XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_BIG_LINES;
    xmlDocPtr doc =
        xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "dokument.xml", nullptr, kOptionen);
    if (!doc)
        return Befund(false, s);
    bool gueltig = false;
    // If no validation context can be created, gueltig stays false.
    if (xmlSchemaValidCtxtPtr ctxt = xmlSchemaNewValidCtxt(m_d->schema)) {
        xmlSchemaSetValidStructuredErrors(ctxt, &Sammeln, &s);
        gueltig = xmlSchemaValidateDoc(ctxt, doc) == 0;
        xmlSchemaFreeValidCtxt(ctxt);
    }
    xmlFreeDoc(doc);
    return Befund(gueltig, s);
}

XsdBefund XsdSchema::dateiPruefen(const QString& xmlPfad) const {
    QFile datei(xmlPfad);
    // An unreadable file counts as not checkable rather than invalid, so callers can tell a
    // missing input from a failed check.
    if (!datei.open(QIODevice::ReadOnly))
        return NichtPruefbar({QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                                  .arg(xmlPfad, datei.errorString())});
    return pruefen(datei.readAll());
}

XsdBefund XsdPruefen(const QByteArray& xml, const QString& xsdPfad) {
    return XsdSchema(xsdPfad).pruefen(xml);
}

XsdBefund XsdDateiPruefen(const QString& xmlPfad, const QString& xsdPfad) {
    return XsdSchema(xsdPfad).dateiPruefen(xmlPfad);
}

#pragma once

// Internals of the CII writer: the line buffer and the writer blocks, in document order. Only the
// writer's own files include this.

#include "app/Dezimal.h"
#include "app/Ergebnis.h"
#include "invoice/RechnungsEingabe.h"
#include "invoice/clsRechnungsdaten.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace cii {

// Appends the lines of the document as UTF-8 bytes: N tabs, opening text, value, closing text, CR LF.
// Writes straight into the buffer; it grows geometrically when the reserved size was too small.
//
// Formatted by hand rather than with an XML writer: the documents must come out byte for byte as they
// were designed, with CR LF line ends, the root's attributes aligned with blanks, the last line without
// a line break and an indentation that does not always follow the nesting (a line item's quantity sits
// one tab deeper than its parent, a charge indicator's value on the indicator's own level). A generic
// writer indents by depth and cannot reproduce that.
class Zeilen {
public:
    explicit Zeilen(QByteArray& ziel) : m_ziel(ziel) {}

    // A line without a value.
    void operator()(int tabs, std::string_view text) {
        einzug(tabs);
        roh(text);
        roh("\r\n");
    }
    // A line with a value that is already fit for the document (cleaned or escaped).
    void operator()(int tabs, std::string_view auf, QStringView wert, std::string_view zu) {
        einzug(tabs);
        roh(auf);
        utf8(wert);
        roh(zu);
        roh("\r\n");
    }
    // A line with an amount, written with two decimals and a decimal point.
    void operator()(int tabs, std::string_view auf, const Dezimal& betrag, std::string_view zu) {
        (*this)(tabs, auf, betrag.alsBetragText(), zu);
    }

    void roh(std::string_view text) {
        char* p = platz(static_cast<qsizetype>(text.size()));
        std::memcpy(p, text.data(), text.size());
    }
    void einzug(int tabs) { roh(std::string_view("\t\t\t\t\t\t\t\t", static_cast<size_t>(tabs))); }
    void utf8(QStringView text) {
        // At most three bytes per UTF-16 unit; the unused rest is given back right after.
        const qsizetype alt = m_ziel.size();
        char* anfang = platz(3 * text.size());
        const char* ende = m_kodierer.appendToBuffer(anfang, text);
        m_ziel.resize(alt + (ende - anfang));
    }

    QByteArray& ziel() { return m_ziel; }

private:
    // Extends the buffer by n bytes and returns where they start.
    char* platz(qsizetype n) {
        const qsizetype alt = m_ziel.size();
        if (alt + n > m_ziel.capacity())
            m_ziel.reserve(std::max(2 * m_ziel.capacity(), alt + n));
        m_ziel.resize(alt + n);
        return m_ziel.data() + alt;
    }

    QByteArray& m_ziel;
    QStringEncoder m_kodierer{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

// The amounts of the settlement, read from the totals texts (names as in the totals frame).
struct Betraege {
    Dezimal T19, G19, T7, G7, NT, TT, P, R;
    Dezimal G19Wert, G7Wert; // gross amounts as typed, before rounding: they decide the tax groups
    Dezimal basis19, basis7; // taxable amounts: gross minus tax
    Dezimal gesamt;          // NT + TT
    Dezimal faellig;         // NT + TT - P + R
};

// A trimmed text passed through XmlText ("" for a blank one), without the characters XML 1.0 cannot
// carry.
QString Gereinigt(const QString& text);
// A text as typed, only the characters XML reserves escaped.
QString AlsGetippt(const QString& text);

// "dd.mm.yyyy" → "yyyymmdd"; a blank text gives "". Fails for a text that is not a date, naming the
// field.
Ergebnis<QString> DatumXml(const QString& text, const QString& feldName);

// Reads the seven totals texts. Fails naming the field of a text that is not an amount.
Ergebnis<Betraege> BetraegeLesen(const RechnungsEingabe& e);
// Header record from the editor values (cleaned or as typed, dates as yyyymmdd).
Ergebnis<clsRechnungsdaten> RechnungsdatenFuellen(const RechnungsEingabe& e);

// Writer blocks in document order (indented as the elements nest). Each writes its element from the
// opening to the closing line; a block that fails has written part of the document, which is then
// thrown away.
//
// Declaration and rsm:CrossIndustryInvoice:
Ergebnis<> RechnungSchreiben(Zeilen& z, const RechnungsEingabe& e, const clsRechnungsdaten& daten,
                             const Betraege& b);
//   rsm:ExchangedDocumentContext
void KontextSchreiben(Zeilen& z, const RechnungsEingabe& e);
//   rsm:ExchangedDocument
void DokumentSchreiben(Zeilen& z, const clsRechnungsdaten& daten);
//   rsm:SupplyChainTradeTransaction
Ergebnis<> HandelsvorgangSchreiben(Zeilen& z, const RechnungsEingabe& e, const clsRechnungsdaten& daten,
                                   const Betraege& b);
//     ram:IncludedSupplyChainTradeLineItem, one per position row
Ergebnis<> PositionenSchreiben(Zeilen& z, const RechnungsEingabe& e);
//     ram:ApplicableHeaderTradeAgreement (with the buyer reference)
Ergebnis<> VereinbarungSchreiben(Zeilen& z, const RechnungsEingabe& e);
//       ram:SellerTradeParty
void VerkaeuferSchreiben(Zeilen& z, const RechnungsEingabe& e);
//       ram:BuyerTradeParty
void KaeuferSchreiben(Zeilen& z, const RechnungsEingabe& e);
//       order and contract references, additional documents, procuring project
Ergebnis<> ReferenzenSchreiben(Zeilen& z, const RechnungsEingabe& e);
//         ram:AdditionalReferencedDocument, one per attachment row
Ergebnis<> AnlageSchreiben(Zeilen& z, const RechnungsEingabe::Anlage& anlage,
                           RechnungsEingabe::Version version);
//     ram:ApplicableHeaderTradeDelivery: one empty element, written by the transaction itself
//     ram:ApplicableHeaderTradeSettlement
void AbrechnungSchreiben(Zeilen& z, const RechnungsEingabe& e, const Betraege& b,
                         const QString& faelligkeitXml);

// Bytes an attachment row adds to the document (its Base64 text included), for reserving the buffer.
qsizetype AnlageGroesse(const RechnungsEingabe::Anlage& anlage);

} // namespace cii

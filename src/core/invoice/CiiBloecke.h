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
// Writes straight into the buffer, a line at a time: room for its longest form is made once and the rest
// given back at its end; the buffer grows geometrically when the reserved size was too small.
//
// Formatted by hand rather than with an XML writer: the documents must come out byte for byte as they
// were designed, with CR LF line ends, the root's attributes aligned with blanks, the last line without
// a line break and an indentation that does not always follow the nesting (a line item's quantity sits
// one tab deeper than its parent, a charge indicator's value on the indicator's own level). A generic
// writer indents by depth and cannot reproduce that.
//
// In a 3.0 document no element is written empty: with `ohneLeere` a line whose value is empty is left
// out, and the blocks leave out a group that would have nothing inside. 1.2 and 2.2 write their empty
// elements as designed.
class Zeilen {
public:
    explicit Zeilen(QByteArray& ziel, bool ohneLeere = false) : m_ziel(ziel), m_ohneLeere(ohneLeere) {}

    bool ohneLeere() const { return m_ohneLeere; }

    // A line without a value.
    void operator()(int tabs, std::string_view text) {
        char* p = platz(tabs + groesse(text) + 2);
        p = rein(p, einzug(tabs));
        p = rein(p, text);
        rein(p, "\r\n");
    }
    // A line with a value that is already fit for the document (cleaned or escaped).
    void operator()(int tabs, std::string_view auf, QStringView wert, std::string_view zu) {
        if (m_ohneLeere && wert.isEmpty())
            return;
        zeile(tabs, auf, kUtf8 * wert.size(), zu,
              [&](char* p) { return m_kodierer.appendToBuffer(p, wert); });
    }
    // A line with an amount, written with two decimals and a decimal point.
    void operator()(int tabs, std::string_view auf, const Dezimal& betrag, std::string_view zu) {
        (*this)(tabs, auf, betrag.alsBetragText(), zu);
    }
    // A line with a text as typed: without surrounding blanks, escaped here (see maskiert). In a 3.0
    // document a blank text leaves the line out.
    void text(int tabs, std::string_view auf, QStringView wert, std::string_view zu) {
        wert = wert.trimmed();
        if (m_ohneLeere && wert.isEmpty())
            return;
        zeile(tabs, auf, kMaskiert * wert.size(), zu, [&](char* p) { return maskiert(p, wert, false); });
    }
    // A line with an attribute and an element value, both as typed: without surrounding blanks and
    // escaped here.
    void operator()(int tabs, std::string_view auf, QStringView attribut, std::string_view mitte,
                    QStringView wert, std::string_view zu) {
        attribut = attribut.trimmed();
        wert = wert.trimmed();
        zeile(tabs, auf, kMaskiert * (attribut.size() + wert.size()) + groesse(mitte), zu,
              [&](char* p) { return maskiert(rein(maskiert(p, attribut, true), mitte), wert, false); });
    }

    // Text without a line end (declaration, root element, its closing line).
    void roh(std::string_view text) { rein(platz(groesse(text)), text); }

    QByteArray& ziel() { return m_ziel; }

private:
    static constexpr qsizetype kUtf8 = 3;     // at most bytes per UTF-16 unit
    static constexpr qsizetype kMaskiert = 6; // "&quot;"

    static qsizetype groesse(std::string_view text) { return static_cast<qsizetype>(text.size()); }
    static std::string_view einzug(int tabs) {
        return std::string_view("\t\t\t\t\t\t\t\t", static_cast<size_t>(tabs));
    }
    static char* rein(char* p, std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        return p + text.size();
    }

    // The text with the characters XML reserves escaped (& < >, and " in an attribute) and those XML 1.0
    // cannot carry at all (C0 controls but tab, CR, LF) left out: the rules of XmlMaskiert, written
    // straight into the buffer instead of through a text of its own (this runs for every line item).
    char* maskiert(char* p, QStringView text, bool attribut) {
        qsizetype lauf = 0; // where the characters written as they are begin
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            std::string_view ersatz;
            if (c == u'&')
                ersatz = "&amp;";
            else if (c == u'<')
                ersatz = "&lt;";
            else if (c == u'>')
                ersatz = "&gt;";
            else if (c == u'"' && attribut)
                ersatz = "&quot;";
            else if (c >= 0x20 ? c < 0xFFFE : c == u'\t' || c == u'\n' || c == u'\r')
                continue;
            p = m_kodierer.appendToBuffer(p, text.sliced(lauf, i - lauf));
            p = rein(p, ersatz);
            lauf = i + 1;
        }
        return m_kodierer.appendToBuffer(p, text.sliced(lauf));
    }

    // One line with a value of at most n bytes: tabs, opening text, what `wert` writes from the pointer
    // it gets (returning where it ended), closing text, CR LF.
    template <typename Wert>
    void zeile(int tabs, std::string_view auf, qsizetype n, std::string_view zu, Wert wert) {
        const qsizetype alt = m_ziel.size();
        char* p = platz(tabs + groesse(auf) + n + groesse(zu) + 2);
        p = wert(rein(rein(p, einzug(tabs)), auf));
        p = rein(rein(p, zu), "\r\n");
        // What the line did not use of its room goes back.
        m_ziel.resize(alt + (p - (m_ziel.constData() + alt)));
    }

    // Extends the buffer by n bytes and returns where they start.
    char* platz(qsizetype n) {
        const qsizetype alt = m_ziel.size();
        if (alt + n > m_ziel.capacity())
            m_ziel.reserve(std::max(2 * m_ziel.capacity(), alt + n));
        m_ziel.resize(alt + n);
        return m_ziel.data() + alt;
    }
    QByteArray& m_ziel;
    const bool m_ohneLeere;
    QStringEncoder m_kodierer{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

// The amounts of the settlement, read from the totals texts (names as in the totals frame).
struct Betraege {
    Dezimal T19, G19, T7, G7, NT, TT, P, R;
    Dezimal G19Wert, G7Wert; // gross amounts as typed, before rounding: they decide the tax groups
    Dezimal basis19, basis7; // taxable amounts: gross minus tax
    Dezimal gesamt;          // NT + TT
    Dezimal faellig;         // NT + TT - P + R
    bool zeilen19 = false, zeilen7 = false; // 3.0: some line bills at this rate
};

// A trimmed text passed through XmlText ("" for a blank one), without the characters XML 1.0 cannot
// carry.
QString Gereinigt(const QString& text);
// A text as typed, only the characters XML reserves escaped.
QString AlsGetippt(const QString& text);
// A text of the 3.0 document: as typed without surrounding blanks, only the characters XML reserves
// escaped ("" for a blank one).
QString Klartext(const QString& text);
// A value written as typed in the document's version: AlsGetippt in 1.2 and 2.2, Klartext in 3.0.
QString WieGetippt(const Zeilen& z, const QString& text);
// The rate group the totals frame counts a position in, by its rate cell: "19", "0" and "" at 19 %,
// any other at 7 %. The 3.0 lines follow it, so that lines and tax groups agree.
bool ImSatz19(const QString& satz);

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
//     ram:ApplicableHeaderTradeDelivery (1.2, 2.2: empty; 3.0: the delivery date when given)
void LieferungSchreiben(Zeilen& z, const clsRechnungsdaten& daten);
//     ram:ApplicableHeaderTradeSettlement
void AbrechnungSchreiben(Zeilen& z, const RechnungsEingabe& e, const clsRechnungsdaten& daten,
                         const Betraege& b);

// Bytes an attachment row adds to the document (its Base64 text included), for reserving the buffer.
qsizetype AnlageGroesse(const RechnungsEingabe::Anlage& anlage);

} // namespace cii

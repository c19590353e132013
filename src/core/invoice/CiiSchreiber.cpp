// The writer's entry: the checks before writing, the root element and the trade transaction.

#include "invoice/CiiSchreiber.h"

#include "app/Werthelfer.h"
#include "invoice/CiiBloecke.h"

#include <QDate>

namespace cii {

QString Gereinigt(const QString& text) {
    // FeldText(text, true) without the detour through QVariant: this runs for every line item.
    return XmlText(text.trimmed());
}

QString AlsGetippt(const QString& text) {
    return XmlMaskiert(text);
}

QString Klartext(const QString& text) {
    return XmlMaskiert(text.trimmed());
}

QString WieGetippt(const Zeilen& z, const QString& text) {
    return z.ohneLeere() ? Klartext(text) : AlsGetippt(text);
}

bool ImSatz19(const QString& satz) {
    return satz == QLatin1String("19") || satz == QLatin1String("0") || satz.isEmpty();
}

Ergebnis<QString> DatumXml(const QString& text, const QString& feldName) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    const auto d = DatumLesen(t);
    if (!d)
        return Fehlschlag(QStringLiteral("%1: \"%2\" ist kein Datum (TT.MM.JJJJ)").arg(feldName, text));
    return d->toString(QStringLiteral("yyyyMMdd"));
}

namespace {

constexpr std::string_view kDeklaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// The root element's attributes line up under the first one (26 blanks).
constexpr std::string_view kWurzel =
    "<!-- Mit Kelno XRechnung erstellt. Infos unter: https://www.kelno.de -->\r\n"
    "<rsm:CrossIndustryInvoice xmlns:rsm=\"urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100\"\r\n"
    "                          "
    "xmlns:ram=\"urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100\"\r\n"
    "                          xmlns:udt=\"urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100\"\r\n"
    "                          xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\r\n"
    "                          xmlns=\"urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100\"\r\n"
    "                          xmlns:qdt=\"urn:un:unece:uncefact:data:standard:QualifiedDataType:100\">\r\n";

} // namespace

Ergebnis<> RechnungSchreiben(Zeilen& z, const RechnungsEingabe& e, const clsRechnungsdaten& daten,
                             const Betraege& b) {
    z.roh(kDeklaration);
    z.roh(kWurzel);
    KontextSchreiben(z, e);
    DokumentSchreiben(z, daten);
    if (Ergebnis<> vorgang = HandelsvorgangSchreiben(z, e, daten, b); !vorgang)
        return vorgang;
    // The last line without CR LF: the file output adds it.
    z.roh("</rsm:CrossIndustryInvoice>");
    return {};
}

Ergebnis<> HandelsvorgangSchreiben(Zeilen& z, const RechnungsEingabe& e, const clsRechnungsdaten& daten,
                                   const Betraege& b) {
    z(1, "<rsm:SupplyChainTradeTransaction>");
    if (Ergebnis<> positionen = PositionenSchreiben(z, e); !positionen)
        return positionen;
    if (Ergebnis<> vereinbarung = VereinbarungSchreiben(z, e); !vereinbarung)
        return vereinbarung;
    LieferungSchreiben(z, daten);
    AbrechnungSchreiben(z, e, daten, b);
    z(1, "</rsm:SupplyChainTradeTransaction>");
    return {};
}

void LieferungSchreiben(Zeilen& z, const clsRechnungsdaten& daten) {
    // The element itself is required, also when there is nothing to say about the delivery.
    if (daten.Lieferdatum().isEmpty()) {
        z(2, "<ram:ApplicableHeaderTradeDelivery/>");
        return;
    }
    z(2, "<ram:ApplicableHeaderTradeDelivery>");
    z(3, "<ram:ActualDeliverySupplyChainEvent>");
    z(4, "<ram:OccurrenceDateTime>");
    z(5, "<udt:DateTimeString format=\"102\">", daten.Lieferdatum(), "</udt:DateTimeString>");
    z(4, "</ram:OccurrenceDateTime>");
    z(3, "</ram:ActualDeliverySupplyChainEvent>");
    z(2, "</ram:ApplicableHeaderTradeDelivery>");
}

} // namespace cii

namespace {

// A generous guess of the document size, so that the buffer is allocated once: the fixed lines of a
// line item, the text values (at most a few bytes per character after cleaning and escaping), and the
// Base64 text of every embedded file.
qsizetype GeschaetzteGroesse(const RechnungsEingabe& e) {
    constexpr qsizetype kRahmen = 6 * 1024;
    constexpr qsizetype kPosition = 1700;
    qsizetype texte = 0;
    for (const QString& t : e.rechnungsdaten)
        texte += t.size();
    for (const QString& t : e.re)
        texte += t.size();
    qsizetype groesse = kRahmen + 3 * texte;
    const qsizetype nummer = e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer].size();
    for (const auto& p : e.positionen)
        groesse += kPosition + 2 * (nummer + p[1].size() + p[2].size() + p[5].size());
    for (const auto& a : e.anlagen)
        groesse += cii::AnlageGroesse(a);
    return groesse;
}

} // namespace

Ergebnis<QByteArray> XRechnungErzeugen(const RechnungsEingabe& e) {
    // Everything that can be wrong in the values is checked before a single attachment is read.
    const Ergebnis<clsRechnungsdaten> daten = cii::RechnungsdatenFuellen(e);
    if (!daten)
        return daten.fehler();
    const Ergebnis<cii::Betraege> betraege = cii::BetraegeLesen(e);
    if (!betraege)
        return betraege.fehler();
    if (e.positionen.isEmpty())
        return Fehlschlag(QStringLiteral("Die Rechnung hat keine Position."));

    QByteArray dokument;
    // Reserved once for an ordinary document; a large one grows as it is written, so that a guess for
    // many big attachments never asks for all its memory at once.
    constexpr qsizetype kHoechstensVorab = 16 * 1024 * 1024;
    dokument.reserve(qMin(GeschaetzteGroesse(e), kHoechstensVorab));
    cii::Zeilen z(dokument, e.version == RechnungsEingabe::Version::V3_0);
    if (Ergebnis<> geschrieben = cii::RechnungSchreiben(z, e, *daten, *betraege); !geschrieben)
        return geschrieben.fehler();
    return dokument;
}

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

QString DatumXml(const QString& text, const QString& feldName, QString& fehler) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    const auto d = DatumLesen(t);
    if (!d) {
        fehler = QStringLiteral("%1: \"%2\" ist kein Datum (TT.MM.JJJJ)").arg(feldName, text);
        return {};
    }
    return d->toString(QStringLiteral("yyyyMMdd"));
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

XmlErgebnis XRechnungErzeugen(const RechnungsEingabe& e) {
    XmlErgebnis ergebnis;
    // Everything that can be wrong in the values is checked before a single attachment is read.
    clsRechnungsdaten daten;
    ergebnis.fehler = cii::RechnungsdatenFuellen(e, daten);
    if (!ergebnis.ok())
        return ergebnis;
    cii::Betraege betraege;
    ergebnis.fehler = cii::BetraegeLesen(e, betraege);
    if (!ergebnis.ok())
        return ergebnis;
    if (e.positionen.isEmpty()) {
        ergebnis.fehler = QStringLiteral("Die Rechnung hat keine Position.");
        return ergebnis;
    }

    QByteArray dokument;
    dokument.reserve(GeschaetzteGroesse(e));
    cii::Zeilen z(dokument);
    cii::KopfSchreiben(z, e, daten);
    ergebnis.fehler = cii::PositionenSchreiben(z, e);
    if (!ergebnis.ok())
        return ergebnis;
    cii::VerkaeuferSchreiben(z, e);
    ergebnis.fehler = cii::KaeuferSchreiben(z, e);
    if (!ergebnis.ok())
        return ergebnis;
    cii::AbrechnungSchreiben(z, e, betraege, daten.Faelligkeitsdatum());
    ergebnis.dokument = std::move(dokument);
    return ergebnis;
}

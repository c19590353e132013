/*
 * Collects an invoice's header row and position rows, either from the database or from an invoice
 * held only in memory, and builds from them the report the engine paints. Both sources fill the
 * same column names, so Laufzeittexte, which turns the header into language-dependent texts for
 * the run-time controls, and the layout read either source alike. RechnungsberichtBauen combines
 * the designed layout, the positions, those texts and the sender's logo. RechnungsberichtLesen
 * chains reading and building with one connection that serves both the invoice data and the layout
 * rows.
 */
#include "printing/Rechnungsbericht.h"

#include "app/AnwendungsKontext.h"
#include "app/Werthelfer.h"
#include "db/Datenbank.h"
#include "invoice/Dateiausgabe.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using E = RechnungsEingabe;

// The header columns a result row is reduced to; a column the query does not return is simply
// absent from the row, and reading it later yields an invalid QVariant, which text() and datum()
// treat like NULL.
const QStringList& kopfSpalten() {
    static const QStringList s = {
        QStringLiteral("RGID"),     QStringLiteral("BT1"),     QStringLiteral("BT2"),
        QStringLiteral("BT3"),      QStringLiteral("BT9"),     QStringLiteral("BT10"),
        QStringLiteral("BT11"),     QStringLiteral("BT12"),    QStringLiteral("BT13"),
        QStringLiteral("BT20"),     QStringLiteral("BT22"),    QStringLiteral("BT44"),
        QStringLiteral("BT50"),     QStringLiteral("BT52"),    QStringLiteral("BT53"),
        QStringLiteral("BT56"),     QStringLiteral("BT57"),    QStringLiteral("BT58"),
        QStringLiteral("AnredeDE"), QStringLiteral("AnredeGB")};
    return s;
}

// The position columns; on a server every procedure row carries these and the header columns
// together, so each row is read with both lists.
const QStringList& positionsSpalten() {
    static const QStringList s = {
        QStringLiteral("Pos"),         QStringLiteral("Artikel"),   QStringLiteral("Bezeichnung"),
        QStringLiteral("Menge"),       QStringLiteral("UstID"),     QStringLiteral("Nettopreis"),
        QStringLiteral("Bruttopreis"), QStringLiteral("UstBetrag"), QStringLiteral("Buchungsbetrag"),
        QStringLiteral("BT113"),       QStringLiteral("BT114")};
    return s;
}

// The columns by their names as the queries spell them; a server may hand them back in lower case.
Berichtszeile zeileLesen(const QSqlQuery& q, const QStringList& spalten) {
    // Keys are stored under the spelling in `spalten`, not the spelling the driver reports, so
    // later lookups such as "BT1" find them whatever case the server used.
    const QSqlRecord r = q.record();
    Berichtszeile z;
    for (const QString& s : spalten)
        if (const int i = r.indexOf(s); i >= 0)
            z.insert(s, q.value(i));
    return z;
}

// A missing column and SQL NULL both give an empty string; any other value is converted to text
// and trimmed.
QString text(const Berichtszeile& z, const QString& spalte) {
    const QVariant v = z.value(spalte);
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Accepts a QDate (as RechnungsdatenAusEingabe stores it), a QDateTime from a driver, or text.
// Text is tried as ISO on its first ten characters, so a timestamp with a time part still yields
// its day; otherwise DatumLesen decides. Anything unreadable gives an invalid QDate, whose
// toString is empty.
QDate datum(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    const QDate iso = QDate::fromString(t.left(10), Qt::ISODate);
    return iso.isValid() ? iso : DatumLesen(t).value_or(QDate());
}

// Blank input becomes a null QVariant, so it behaves like an SQL NULL in text() and in the
// "ohne"/"without" placeholder.
QVariant leerAlsNull(const QString& t) {
    return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed());
}

// When BetragOderNull yields no value, the result is null rather than zero, so a missing amount
// prints empty instead of 0.
QVariant betrag(const QString& t, const Zahlenformat& zahlen) {
    const auto d = BetragOderNull(t, zahlen);
    return d ? QVariant::fromValue(*d) : QVariant();
}

} // namespace

// Fails with code 0 when the connection is closed, before any query is run.
Ergebnis<Rechnungsdaten> RechnungsdatenLesen(QSqlDatabase db, qint32 rgid) {
    if (!db.isOpen())
        return Fehlschlag(QStringLiteral("No database connection."), 0);
    Rechnungsdaten d;
    const Dialekt dialekt = DialektVon(db);
    // The flag later picks the report name, through RechnungsberichtName(daten.server).
    d.server = dialekt != Dialekt::SQLite;
    QSqlQuery q(db);
    if (d.server) {
        // SQL Server runs the procedure with EXEC; other server dialects select from sp_Rechnung
        // as from a function and sort by Pos in the query.
        const QString sql = dialekt == Dialekt::SQLServer
                                ? QStringLiteral("EXEC sp_Rechnung ?")
                                : QStringLiteral("SELECT * FROM sp_Rechnung(?) ORDER BY Pos");
        if (Ergebnis<> ok = AbfrageLesen(q, sql, {rgid}); !ok)
            return ok.fehler();
        while (q.next()) {
            // The header is taken from the first row only; positionen is empty exactly until that
            // first row has been appended.
            if (d.positionen.isEmpty())
                d.kopf = zeileLesen(q, kopfSpalten());
            d.positionen << zeileLesen(q, positionsSpalten());
        }
    } else {
        if (Ergebnis<> ok =
                AbfrageLesen(q, QStringLiteral("SELECT * FROM qryrptKopfInfo WHERE RGID = ?"), {rgid});
            !ok)
            return ok.fehler();
        // Only the first header row is used, even if the query returns more.
        if (q.next())
            d.kopf = zeileLesen(q, kopfSpalten());
        QSqlQuery p(db);
        if (Ergebnis<> ok = AbfrageLesen(
                p, QStringLiteral("SELECT * FROM qryrptRechnung WHERE RGID = ? ORDER BY Pos"), {rgid});
            !ok)
            return ok.fehler();
        while (p.next())
            d.positionen << zeileLesen(p, positionsSpalten());
    }
    // An empty header means no usable row came back. On a server this also happens when the
    // procedure returns no rows at all.
    if (d.kopf.isEmpty())
        return Fehlschlag(QStringLiteral("Invoice %1 is not in the database.").arg(rgid),
                          DruckMeldung::RechnungFehlt);
    return d;
}

// Keys match the database columns so the report cannot tell the two sources apart. RGID, AnredeDE
// and AnredeGB are never set, so Laufzeittexte always falls back to the generic salutation for
// such an invoice.
Rechnungsdaten RechnungsdatenAusEingabe(const RechnungsEingabe& e) {
    const auto& rd = e.rechnungsdaten;
    const auto& re = e.re;
    Rechnungsdaten d;
    // A date text that DatumLesen cannot read becomes null, and the printed date is then empty.
    const auto tag = [](const QString& t) {
        const auto dd = DatumLesen(t);
        return dd ? QVariant(*dd) : QVariant();
    };
    // Mandatory fields are kept as trimmed text, possibly empty; optional references go through
    // leerAlsNull so blank ones become null.
    d.kopf = {{QStringLiteral("BT1"), rd[E::Rechnungsnummer].trimmed()},
              {QStringLiteral("BT2"), tag(rd[E::Rechnungsdatum])},
              {QStringLiteral("BT3"), e.dokumentTypCode},
              {QStringLiteral("BT9"), tag(rd[E::Faelligkeitsdatum])},
              {QStringLiteral("BT10"), rd[E::LeitwegID].trimmed()},
              {QStringLiteral("BT11"), leerAlsNull(rd[E::Projektreferenz])},
              {QStringLiteral("BT12"), leerAlsNull(rd[E::Vertragsnummer])},
              {QStringLiteral("BT13"), leerAlsNull(rd[E::Bestellnummer])},
              {QStringLiteral("BT20"), re[E::Zahlungsbedingung].trimmed()},
              {QStringLiteral("BT22"), leerAlsNull(rd[E::Bemerkung])},
              {QStringLiteral("BT44"), re[E::EmpfaengerUnternehmen].trimmed()},
              {QStringLiteral("BT50"), re[E::EmpfaengerStrasse].trimmed()},
              {QStringLiteral("BT52"), re[E::EmpfaengerOrt].trimmed()},
              {QStringLiteral("BT53"), leerAlsNull(re[E::EmpfaengerPLZ])},
              {QStringLiteral("BT56"), leerAlsNull(re[E::EmpfaengerKontaktName])},
              {QStringLiteral("BT57"), leerAlsNull(re[E::EmpfaengerKontaktTelefon])},
              {QStringLiteral("BT58"), leerAlsNull(re[E::EmpfaengerKontaktEmail])}};
    // Booking amount, amount paid and rounding are totals of the whole invoice, yet they are
    // stored on every position row, because positionsSpalten carries them per row.
    const QVariant buchung = betrag(e.buchungsbetrag, e.zahlen);
    const QVariant bezahlt = betrag(e.bezahlt, e.zahlen), gerundet = betrag(e.gerundet, e.zahlen);
    for (const E::Position& z : e.positionen) {
        const auto netto = BetragOderNull(z[E::Netto], e.zahlen),
                   brutto = BetragOderNull(z[E::Brutto], e.zahlen);
        const auto menge = Dezimal::ausText(z[E::Menge], e.zahlen);
        const auto satz = Dezimal::ausText(z[E::Ust], e.zahlen);
        // The VAT amount is gross minus net, and only when both amounts parse: net 100.00 and
        // gross 119.00 give 19.00. If either is missing, the result is null.
        const auto ust = netto && brutto ? brutto->minus(*netto) : std::nullopt;
        const auto zahl = [](const auto& w) { return w ? QVariant::fromValue(*w) : QVariant(); };
        // A position number that is not an integer becomes 0 through toInt.
        d.positionen << Berichtszeile{{QStringLiteral("Pos"), z[E::PosNr].trimmed().toInt()},
                                      {QStringLiteral("Artikel"), z[E::Artikel]},
                                      {QStringLiteral("Bezeichnung"), z[E::Bezeichnung]},
                                      {QStringLiteral("Menge"), zahl(menge)},
                                      {QStringLiteral("UstID"), zahl(satz)},
                                      {QStringLiteral("Nettopreis"), zahl(netto)},
                                      {QStringLiteral("Bruttopreis"), zahl(brutto)},
                                      {QStringLiteral("UstBetrag"), zahl(ust)},
                                      {QStringLiteral("Buchungsbetrag"), buchung},
                                      {QStringLiteral("BT113"), bezahlt},
                                      {QStringLiteral("BT114"), gerundet}};
    }
    return d;
}

clsRechnungsSteller AbsenderAusEingabe(const RechnungsEingabe& e) {
    clsRechnungsSteller s;
    s.setUnternehmen(e.re[E::StellerUnternehmen].trimmed());
    s.setStrasse(e.re[E::StellerStrasse].trimmed());
    s.setPLZ(e.re[E::StellerPLZ].trimmed());
    s.setOrt(e.re[E::StellerOrt].trimmed());
    // Letterhead line "Company * Street * PostCode City"; the separators stay even when a field is
    // empty.
    s.setBriefkopf(s.Unternehmen() + QStringLiteral(" * ") + s.Strasse() + QStringLiteral(" * ") + s.PLZ() +
                   QLatin1Char(' ') + s.Ort());
    return s;
}

// Any language other than exactly "DE" gets the English text. Whitespace around the code is
// ignored, a blank code maps to the QString() entry, and a code missing from the table returns an
// empty string.
QString Dokumentart(const QString& bt3, const QString& sprache) {
    const bool de = sprache == QLatin1String("DE");
    static const QHash<QString, std::pair<const char*, const char*>> arten = {
        {QStringLiteral("326"), {"Teilrechnung", "Partial invoice"}},
        {QStringLiteral("380"), {"Handelsrechnung", "Commercial invoice"}},
        {QStringLiteral("381"), {"Gutschriftanzeige", "Credit advice"}},
        {QStringLiteral("384"), {"Rechnungskorrektur", "Invoice correction"}},
        {QStringLiteral("389"), {"Selbst ausgestellte Rechnung", "Self issued invoice"}},
        {QStringLiteral("875"), {"Abschlagsrechnung", "Partial construction invoice"}},
        {QStringLiteral("876"), {"Teilschlussrechnung", "Partial final construction invoice"}},
        {QStringLiteral("877"), {"Schlussrechnung", "Final construction invoice"}},
        {QString(), {"Keine Angabe", "Not specified"}}};
    const auto it = arten.constFind(bt3.trimmed());
    if (it == arten.constEnd())
        return {};
    return QString::fromUtf8(de ? it->first : it->second);
}

QHash<QString, QString> Laufzeittexte(const Rechnungsdaten& d, const QString& sprache,
                                      const clsRechnungsSteller& absender) {
    const bool de = sprache == QLatin1String("DE");
    const Berichtszeile& k = d.kopf;
    // Every header value is read through text(), so NULL, missing and blank all look the same
    // here.
    const auto t = [&k](const char* spalte) { return text(k, QLatin1String(spalte)); };
    // One placeholder for empty references, whichever database the invoice comes from.
    const QString ohne = de ? QStringLiteral("ohne") : QStringLiteral("without");
    const auto oderOhne = [&](const char* spalte) {
        const QString v = t(spalte);
        return v.isEmpty() ? ohne : v;
    };
    // German dates print day first with dots; any other language uses ISO order.
    const QString datumsformat = de ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("yyyy-MM-dd");
    const QString art = Dokumentart(t("BT3"), sprache);

    QHash<QString, QString> x;
    x[QStringLiteral("lblUeberschriftText")] = art;
    x[QStringLiteral("lblUeberschrift1Text")] = art;
    x[QStringLiteral("lblBriefkopfText")] = absender.Briefkopf();
    // With no readable invoice date, only the label prefix remains.
    x[QStringLiteral("lblDatumText")] =
        (de ? QStringLiteral("Rechnungsdatum: ") : QStringLiteral("Invoice date: ")) +
        datum(k.value(QStringLiteral("BT2"))).toString(datumsformat);
    // The salutation column follows the language; when that column is empty, a generic form of
    // address is used instead.
    const QString anrede = t(de ? "AnredeDE" : "AnredeGB");
    x[QStringLiteral("lblAnredeText")] = !anrede.isEmpty() ? anrede
                                         : de              ? QStringLiteral("Herr / Frau / Firma")
                                                           : QStringLiteral("Mr / Mrs / Company");
    x[QStringLiteral("lblNameText")] = t("BT44");
    x[QStringLiteral("lblStrasseText")] = t("BT50");
    // Joining and then trimming drops the space when the postcode or the city is missing.
    x[QStringLiteral("lblPlzOrtText")] = (t("BT53") + QLatin1Char(' ') + t("BT52")).trimmed();

    const QString telefon = t("BT57");
    // Only the telephone gets a "not specified" placeholder; an empty name or e-mail leaves its
    // label followed by nothing.
    x[QStringLiteral("lblAnsprechpartnerText")] =
        (de ? QStringLiteral("Ansprechpartner\nName: ") : QStringLiteral("Contact:\nName: ")) + t("BT56") +
        QStringLiteral(" | E-Mail: ") + t("BT58") +
        (de ? QStringLiteral(" | Telefon: ") : QStringLiteral(" | Phone: ")) +
        (telefon.isEmpty() ? (de ? QStringLiteral("keine Angabe") : QStringLiteral("not specified"))
                           : telefon);

    x[QStringLiteral("lblRechnungText")] = t("BT1");
    x[QStringLiteral("lblLeitwegText")] = t("BT10");
    x[QStringLiteral("lblBestellNrText")] = oderOhne("BT13");
    x[QStringLiteral("lblProjektText")] = oderOhne("BT11");
    x[QStringLiteral("lblVertragText")] = oderOhne("BT12");
    x[QStringLiteral("lblZahlungsbedingungText")] = t("BT20");
    // The due date is empty when BT9 is missing or unreadable.
    x[QStringLiteral("lblZahlbarBisText")] = datum(k.value(QStringLiteral("BT9"))).toString(datumsformat);
    x[QStringLiteral("lblBemerkungenText")] = t("BT22");
    return x;
}

Rechnungsbericht RechnungsberichtBauen(const Rechnungsdaten& daten, const QString& sprache,
                                       const clsRechnungsSteller& absender, QSqlDatabase layoutDb) {
    Rechnungsbericht r;
    r.rechnungsnummer = text(daten.kopf, QStringLiteral("BT1"));
    // The server flag selects which designed report is used; BerichtLayoutLaden then adjusts that
    // layout for the language from `layoutDb`.
    r.inhalt.layout = RechnungsLayout(RechnungsberichtName(daten.server));
    BerichtLayoutLaden(r.inhalt.layout, sprache, layoutDb);
    r.inhalt.zeilen = daten.positionen;
    r.inhalt.texte = Laufzeittexte(daten, sprache, absender);
    // A logo path that leads nowhere leaves the picture empty; a file that is no picture is mentioned.
    const QString logo = absender.Logo().trimmed();
    // A path that is not an existing file, such as a directory or a missing file, is skipped
    // silently. A file that cannot be decoded adds hint 175 and the report is still built without
    // the picture. A decoded picture goes to the control "Symbol1".
    if (!logo.isEmpty() && QFileInfo(logo).isFile()) {
        QImageReader leser(logo);
        const QImage bild = leser.read();
        if (bild.isNull())
            r.hinweise << Fehlschlag(logo + QStringLiteral(": ") + leser.errorString(),
                                     DruckMeldung::LogoUnlesbar);
        else
            r.inhalt.bilder.insert(QStringLiteral("Symbol1"), bild);
    }
    return r;
}

Ergebnis<Rechnungsbericht> RechnungsberichtLesen(qint32 rgid) {
    // The same connection serves the invoice data and the layout rows loaded in
    // RechnungsberichtBauen.
    QSqlDatabase db = Berichtsverbindung();
    const Ergebnis<Rechnungsdaten> daten = RechnungsdatenLesen(db, rgid);
    if (!daten)
        return daten.fehler();
    return RechnungsberichtBauen(*daten, Kontext().Sprache, Kontext().Mandant, db);
}

QString PdfDateiname(const QString& rechnungsnummer) {
    // DateinameFuerRechnungsnummer makes the number usable as a file name; ".pdf" is appended
    // after it.
    return DateinameFuerRechnungsnummer(rechnungsnummer) + QStringLiteral(".pdf");
}

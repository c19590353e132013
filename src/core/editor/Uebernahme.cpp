/*
 * Takes invoice data over from database records: the header fields from the first record, one
 * position from every record. PositionenAusDB checks that each record has all required columns,
 * and reads dates and numbers whether they arrive as typed values or as text. It builds each
 * position's rate, net and gross through SteuersatzText and NettoUndBrutto, numbered after the
 * rows already present. The first bad record ends the take-over with message 60 and its 1-based
 * record number. The QSqlQuery overload only collects the records and passes them to the list
 * version.
 */
#include "editor/Uebernahme.h"

#include "app/Werthelfer.h"
#include "editor/Positionen.h"

#include <QSqlRecord>

namespace {

// Every record must carry all of these columns, even though the header columns are read only from
// the first.
const char* const kUebernahmeSpalten[] = {"BT13",  "BT11",  "BT12",  "BT1",   "BT2",   "BT9",  "BT22",
                                          "BT44",  "BT50",  "BT53",  "BT52",  "BT56",  "BT58", "BT57",
                                          "BT113", "BT155", "BT153", "BT129", "BT146", "BT152"};

// A record without this column is not a failure; the unit cell is then left unset.
const char* const kEinheitSpalte = "BT130";

// A value counts as missing when it is null, invalid or only blanks, so a column holding "  " is
// treated like an empty one.
bool fehlt(const QVariant& v) {
    return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty();
}

QString getrimmt(const QSqlRecord& r, const char* spalte) {
    const QVariant v = r.value(QLatin1String(spalte));
    return fehlt(v) ? QString() : v.toString().trimmed();
}

QString gereinigt(const QSqlRecord& r, const char* spalte) {
    return XmlTextOhneEntitaeten(getrimmt(r, spalte));
}

// A date column: a date value, or a text as dd.mm.yyyy or ISO (with or without time).
std::optional<QString> datumText(const QVariant& v, const QDate& heute) {
    // A missing date becomes today in dd.MM.yyyy, so an empty invoice or due date does not fail
    // the take-over.
    if (fehlt(v))
        return heute.toString(QStringLiteral("dd.MM.yyyy"));
    QDate d;
    // Date and date-time values are taken directly, dropping any time of day; everything else is
    // read as text.
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
        d = v.toDate();
    } else {
        // Text goes first through DatumLesen. Failing that, only the first ten characters are read
        // as ISO, which cuts off the time of an ISO date-time.
        const QString t = v.toString().trimmed();
        if (const auto gelesen = DatumLesen(t))
            d = *gelesen;
        else
            d = QDate::fromString(t.left(10), Qt::ISODate);
    }
    if (!d.isValid())
        return std::nullopt;
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// A number column: a number value or a text in the user's notation; `standard` when missing.
std::optional<Dezimal> zahl(const QVariant& v, int standard, const Zahlenformat& zahlen) {
    // A missing number takes `standard`, which every caller here passes as 0. Text is parsed in
    // the user's notation; other types go through AlsDezimal.
    if (fehlt(v))
        return Dezimal(standard);
    if (v.typeId() == QMetaType::QString)
        return Dezimal::ausText(v.toString(), zahlen);
    return AlsDezimal(v, zahlen);
}

} // namespace

QStringList UebernahmeSpalten() {
    QStringList s;
    for (const char* n : kUebernahmeSpalten)
        s << QLatin1String(n);
    return s;
}

Ergebnis<RechnungsUebernahme> PositionenAusDB(const QList<QSqlRecord>& datensaetze,
                                              qsizetype vorhandeneZeilen, const Zahlenformat& zahlen,
                                              const QDate& heuteVorgabe) {
    // Failures carry message 60 and name the 1-based record, e.g. "Datensatz 2: BT129 "abc" ist
    // keine Zahl".
    auto scheitern = [](qsizetype nr, const QString& text) {
        return Fehlschlag(QStringLiteral("Datensatz %1: %2").arg(nr).arg(text), 60);
    };
    // An invalid heuteVorgabe, such as a default QDate, means the current date. A valid one fixes
    // what counts as today for missing dates.
    const QDate heute = heuteVorgabe.isValid() ? heuteVorgabe : QDate::currentDate();
    RechnungsUebernahme u;
    // Net and gross of a taken-over row are written unrounded to four places with group
    // separators, unlike the file import, which rounds them to two.
    static const QString kMuster = QStringLiteral("#,##0.0000");
    for (qsizetype i = 0; i < datensaetze.size(); ++i) {
        const QSqlRecord& r = datensaetze.at(i);
        const qsizetype nr = i + 1;
        // The column check runs on every record before any value of it is read.
        for (const char* spalte : kUebernahmeSpalten)
            if (r.indexOf(QLatin1String(spalte)) < 0)
                return scheitern(nr, QStringLiteral("Spalte %1 fehlt").arg(QLatin1String(spalte)));
        auto wert = [&r](const char* spalte) { return r.value(QLatin1String(spalte)); };
        // Only the first record fills the header and the paid amount. Later records must still
        // have these columns, but they are not read.
        if (i == 0) {
            u.mitKopf = true;
            u.bt13 = getrimmt(r, "BT13");
            u.bt11 = getrimmt(r, "BT11");
            u.bt12 = getrimmt(r, "BT12");
            u.bt1 = getrimmt(r, "BT1");
            const auto bt2 = datumText(wert("BT2"), heute);
            if (!bt2)
                return scheitern(nr, QStringLiteral("BT2 \"%1\" ist kein Datum").arg(wert("BT2").toString()));
            const auto bt9 = datumText(wert("BT9"), heute);
            if (!bt9)
                return scheitern(nr, QStringLiteral("BT9 \"%1\" ist kein Datum").arg(wert("BT9").toString()));
            u.bt2 = *bt2;
            u.bt9 = *bt9;
            u.bt22 = gereinigt(r, "BT22");
            u.bt44 = gereinigt(r, "BT44");
            u.bt50 = gereinigt(r, "BT50");
            u.bt53 = gereinigt(r, "BT53");
            u.bt52 = gereinigt(r, "BT52");
            u.bt56 = gereinigt(r, "BT56");
            u.bt58 = gereinigt(r, "BT58");
            u.bt57 = gereinigt(r, "BT57");
            // A missing paid amount is 0. The amount is stored as alsText writes the parsed
            // number, not as the record held it.
            const auto bezahlt = zahl(wert("BT113"), 0, zahlen);
            if (!bezahlt)
                return scheitern(
                    nr, QStringLiteral("BT113 \"%1\" ist kein Betrag").arg(wert("BT113").toString()));
            u.bt113 = bezahlt->alsText(zahlen);
        }
        const auto menge = zahl(wert("BT129"), 0, zahlen);
        if (!menge)
            return scheitern(nr, QStringLiteral("BT129 \"%1\" ist keine Zahl").arg(wert("BT129").toString()));
        const auto preis = zahl(wert("BT146"), 0, zahlen);
        if (!preis)
            return scheitern(nr, QStringLiteral("BT146 \"%1\" ist keine Zahl").arg(wert("BT146").toString()));
        // A missing rate means 19. A present one is turned into text by FeldText in the user's
        // notation, then SteuersatzText reduces it to "7" or "19" or fails.
        const QVariant satzWert = wert("BT152");
        const QString satzRoh = fehlt(satzWert)
                                    ? QStringLiteral("19")
                                    : FeldText(satzWert, QString(), QString(), false, zahlen).toString();
        const auto satz = SteuersatzText(satzRoh, zahlen);
        if (!satz)
            return scheitern(nr, QStringLiteral("BT152 \"%1\" ist kein Steuersatz (7 oder 19)").arg(satzRoh));
        const auto betraege = NettoUndBrutto(*menge, *preis, *satz);
        if (!betraege)
            return scheitern(nr, QStringLiteral("Menge mal Preis ist zu groß"));
        RechnungsEingabe::Position z;
        // Numbers continue after the existing rows and the positions already taken over: with 5
        // rows present, the first record becomes 6 and the second 7.
        z[0] = QString::number(vorhandeneZeilen + u.positionen.size() + 1);
        z[1] = gereinigt(r, "BT155");
        z[2] = gereinigt(r, "BT153");
        // Quantity and price are written from their parsed values, so a missing quantity or price
        // appears as 0.
        z[3] = menge->alsText(zahlen);
        z[4] = preis->alsText(zahlen);
        z[5] = *satz;
        z[6] = FormatMuster(betraege->netto, kMuster, zahlen);
        z[7] = FormatMuster(betraege->brutto, kMuster, zahlen);
        // The unit column is optional: record sets made before it take the version's default.
        if (r.indexOf(QLatin1String(kEinheitSpalte)) >= 0) {
            z[RechnungsEingabe::Einheit] = getrimmt(r, kEinheitSpalte);
            // A blank unit is accepted; a non-blank one must be a unit code, or the take-over
            // fails.
            if (!z[RechnungsEingabe::Einheit].isEmpty() && !EinheitGueltig(z[RechnungsEingabe::Einheit]))
                return scheitern(nr, QStringLiteral("%1 \"%2\" ist kein Einheitencode")
                                         .arg(QLatin1String(kEinheitSpalte), z[RechnungsEingabe::Einheit]));
        }
        u.positionen << z;
    }
    return u;
}

// Records are taken from the query's current record onwards: a query already on a valid record
// starts there, otherwise it moves to the first. An inactive query yields no records and so no
// positions.
Ergebnis<RechnungsUebernahme> PositionenAusDB(QSqlQuery& datensaetze, qsizetype vorhandeneZeilen,
                                              const Zahlenformat& zahlen, const QDate& heute) {
    QList<QSqlRecord> saetze;
    if (datensaetze.isActive()) {
        bool weiter = datensaetze.isValid() || datensaetze.next();
        while (weiter) {
            saetze << datensaetze.record();
            weiter = datensaetze.next();
        }
    }
    return PositionenAusDB(saetze, vorhandeneZeilen, zahlen, heute);
}

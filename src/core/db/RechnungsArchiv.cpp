/*
 * Writes one invoice, a header row plus its positions, and its attached files into the database,
 * and reads invoices, numbers and documents back. RechnungSpeichern first converts every field
 * from the user's notation and stops at the first value it cannot read. It then draws a fresh
 * number with NaechsteNummer, and only after that inserts the header and the positions inside one
 * write transaction. The readers run forward-only queries on the shared connection from DB() and
 * map the columns by position into plain row structs.
 */
#include "db/RechnungsArchiv.h"

#include "app/AnwendungsKontext.h"
#include "app/Dezimal.h"
#include "app/Werthelfer.h"
#include "db/Datenbank.h"
#include "db/modDatenFelder.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <iterator>
#include <optional>

namespace {

using E = RechnungsEingabe;

// Values that are stored as the field shows them: a missing text is the empty text, never Null.
QVariant wieAngezeigt(const QString& s) {
    // A null QString becomes the empty string; any other text is stored unchanged, surrounding
    // blanks included.
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

// Trims the text; an empty or all-blank field stores '' rather than Null, e.g. '  ' gives ''.
QVariant leerAlsText(const QString& s) {
    const QString t = s.trimmed();
    return QVariant(t.isEmpty() ? QStringLiteral("") : t);
}

// Trims the text; an empty field gives a Null of string type, so the column gets NULL, e.g. ' 12 '
// gives '12' and '  ' gives NULL.
QVariant leerAlsNull(const QString& s) {
    const QString t = s.trimmed();
    return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}

// Every value other than 1.2 and 2.2 gives '3.0'.
QString versionText(RechnungsEingabe::Version v) {
    switch (v) {
    case RechnungsEingabe::Version::V1_2:
        return QStringLiteral("1.2");
    case RechnungsEingabe::Version::V2_2:
        return QStringLiteral("2.2");
    case RechnungsEingabe::Version::V3_0:
        break;
    }
    return QStringLiteral("3.0");
}

// An amount in the user's notation; an empty field counts as 0.
std::optional<double> betrag(const QString& text, const Zahlenformat& zahlen) {
    // BetragOderNull reads the text in the user's notation. A text it cannot read gives nullopt,
    // which Pruefung then reports.
    const auto d = BetragOderNull(text, zahlen);
    if (!d)
        return std::nullopt;
    return d->alsDouble();
}

// Reads every value before anything is written; the first value that cannot be read is the failure.
struct Pruefung {
    bool ok = true;
    QString fehler;

    // Only the first failure message is kept. Later failures still return T{} (0, 0.0 or an
    // invalid QDate), so the caller can go on building values that are thrown away once ok is
    // false.
    template <typename T> T nimm(const std::optional<T>& wert, const QString& was) {
        if (!wert && ok) {
            ok = false;
            fehler = was;
        }
        return wert.value_or(T{});
    }

    // An optional date: Null when the field is empty, else it must be a date.
    QVariant datumOderNull(const QString& text, const QString& was) {
        // A blank field gives a Null of date type; otherwise the message is the prefix followed by
        // the raw text.
        if (text.trimmed().isEmpty())
            return QVariant(QMetaType(QMetaType::QDate));
        return nimm(DatumLesen(text), was + text);
    }
};

// Values are bound by position, so the kopf list in RechnungSpeichern must follow this order value
// for value. Together with kKopfSpaltenNeu there are 51 columns, and kopf holds 51 values.
const char* const kKopfSpalten[] = {
    "RGID",    "BT1",         "BT2",      "BT3",   "BT9",   "BT10",   "BT11",           "BT12",
    "BT13",    "BT22",        "BT20",     "BT27",  "BT31",  "BT35",   "BT37",           "BT38",
    "BT40",    "BT41",        "BT42",     "BT43",  "BT44",  "BT50",   "BT52",           "BT53",
    "BT55",    "BT56",        "BT57",     "BT58",  "BT84",  "BT85",   "BT86",           "Ust7Betrag",
    "Betrag7", "Ust19Betrag", "Betrag19", "BT113", "BT114", "Gesamt", "Buchungsbetrag", "DatumAnlage",
    "Anwender"};
// Behind them the output version and the values of 3.0.
const char* const kKopfSpaltenNeu[] = {"Version", "BT34", "BT34Schema", "BT49", "BT49Schema",
                                       "BT72",    "BT73", "BT74",       "BT25", "BT26"};

// The same rule holds for the positions: each row list has one value per column, with RGID first,
// 13 in all.
const char* const kPositionsSpalten[] = {"RGID",        "BT1",      "Pos",    "Artikel",    "Bezeichnung",
                                         "Menge",       "Preis",    "UstID",  "Nettopreis", "Bruttopreis",
                                         "DatumAnlage", "Anwender", "Einheit"};
constexpr int kPositionsSpaltenAnzahl = int(std::size(kPositionsSpalten));

} // namespace

Ergebnis<qint32> RechnungSpeichern(const RechnungsEingabe& e) {
    const auto& rd = e.rechnungsdaten;
    const auto& re = e.re;
    Pruefung p;
    // Both dates must read as dates, unlike the optional dates below, which may be empty.
    const QDate bt2 = p.nimm(DatumLesen(rd[E::Rechnungsdatum]),
                             QStringLiteral("Invalid invoice date: ") + rd[E::Rechnungsdatum]);
    const QDate bt9 = p.nimm(DatumLesen(rd[E::Faelligkeitsdatum]),
                             QStringLiteral("Invalid due date: ") + rd[E::Faelligkeitsdatum]);
    // Each amount is checked under its column name, e.g. '12,x' for Ust7Betrag gives 'Ust7Betrag
    // is not an amount: 12,x'.
    auto geld = [&p, &e](const QString& t, const char* feld) {
        return p.nimm(betrag(t, e.zahlen),
                      QStringLiteral("%1 is not an amount: %2").arg(QLatin1String(feld), t));
    };
    const double ust7 = geld(e.steuer7, "Ust7Betrag"), betrag7 = geld(e.betrag7, "Betrag7");
    const double ust19 = geld(e.steuer19, "Ust19Betrag"), betrag19 = geld(e.betrag19, "Betrag19");
    const double bt113 = geld(e.bezahlt, "BT113"), bt114 = geld(e.gerundet, "BT114");
    const double gesamt = geld(e.nettoSumme, "Gesamt"), buchung = geld(e.buchungsbetrag, "Buchungsbetrag");
    const QVariant bt72 = p.datumOderNull(e.lieferdatum, QStringLiteral("Invalid delivery date: "));
    const QVariant bt73 = p.datumOderNull(e.leistungVon, QStringLiteral("Invalid start of the period: "));
    const QVariant bt74 = p.datumOderNull(e.leistungBis, QStringLiteral("Invalid end of the period: "));
    const QVariant bt26 =
        p.datumOderNull(e.vorrechnungDatum, QStringLiteral("Invalid date of the preceding invoice: "));

    const QDateTime jetzt = QDateTime::currentDateTime();
    const QString anwender = Kontext().AnwenderName;
    QList<QVariantList> positionen;
    positionen.reserve(e.positionen.size());
    // The loop stops once a value has failed, so only the first error is reported.
    for (qsizetype i = 0; i < e.positionen.size() && p.ok; ++i) {
        const auto& z = e.positionen[i];
        const QString wo = QStringLiteral("Position %1: ").arg(i + 1);
        bool posOk = false;
        // The position number must read as a plain integer; on failure the message is recorded and
        // pos is still stored as read.
        const int pos = z[0].trimmed().toInt(&posOk);
        p.nimm(posOk ? std::optional<int>(pos) : std::nullopt, wo + QStringLiteral("invalid number ") + z[0]);
        const double menge = p.nimm(betrag(z[3], e.zahlen), wo + QStringLiteral("invalid quantity ") + z[3]);
        const double preis = p.nimm(betrag(z[4], e.zahlen), wo + QStringLiteral("invalid price ") + z[4]);
        // A fractional rate is stored as a whole number, halves to the even one.
        const auto satz = z[5].trimmed().isEmpty() ? std::nullopt : Dezimal::ausText(z[5], e.zahlen);
        // e.g. 6.5 gives 6, 7.5 gives 8 and 19.4 gives 19; a blank rate fails as an invalid VAT
        // rate.
        const double ust =
            p.nimm(satz ? std::optional<double>(std::nearbyint(satz->alsDouble())) : std::nullopt,
                   wo + QStringLiteral("invalid VAT rate ") + z[5]);
        const double netto =
            p.nimm(betrag(z[6], e.zahlen), wo + QStringLiteral("invalid net amount ") + z[6]);
        const double brutto =
            p.nimm(betrag(z[7], e.zahlen), wo + QStringLiteral("invalid gross amount ") + z[7]);
        // Index 0 is never bound: the insert loop binds the drawn number for RGID and takes the
        // other columns from index 1 on.
        positionen << QVariantList{0,
                                   wieAngezeigt(rd[E::Rechnungsnummer]),
                                   pos,
                                   wieAngezeigt(z[1]),
                                   wieAngezeigt(z[2]),
                                   menge,
                                   preis,
                                   int(ust),
                                   netto,
                                   brutto,
                                   jetzt,
                                   anwender,
                                   leerAlsNull(z[E::Einheit])};
    }
    // Nothing has been drawn or written yet, so a bad value costs no invoice number.
    if (!p.ok)
        return Fehlschlag(p.fehler);

    QSqlDatabase db = DB();
    // Checked before the number is drawn, so a missing connection spends no number either.
    if (!db.isOpen())
        return Fehlschlag(QStringLiteral("No database connection."));
    // The number is spent even if the save fails below: numbers are never handed out twice.
    const Ergebnis<qint32> gezogen = NaechsteNummer(QStringLiteral("REG"), true);
    if (!gezogen)
        return gezogen;
    const qint32 nummer = *gezogen;

    // The values are listed in the order of kKopfSpalten followed by kKopfSpaltenNeu.
    const QVariantList kopf = {
        nummer,
        wieAngezeigt(rd[E::Rechnungsnummer]),
        bt2,
        wieAngezeigt(e.dokumentTypCode),
        bt9,
        wieAngezeigt(rd[E::LeitwegID]),
        leerAlsNull(rd[E::Projektreferenz]),
        leerAlsNull(rd[E::Vertragsnummer]),
        leerAlsNull(rd[E::Bestellnummer]),
        leerAlsNull(rd[E::Bemerkung]),
        leerAlsText(re[E::Zahlungsbedingung]),
        wieAngezeigt(re[E::StellerUnternehmen]),
        wieAngezeigt(re[E::StellerUstID]),
        wieAngezeigt(re[E::StellerStrasse]),
        wieAngezeigt(re[E::StellerOrt]),
        wieAngezeigt(re[E::StellerPLZ]),
        wieAngezeigt(e.landCodeSteller),
        wieAngezeigt(re[E::StellerKontaktName]),
        leerAlsText(re[E::StellerKontaktTelefon]),
        wieAngezeigt(re[E::StellerKontaktEmail]),
        wieAngezeigt(re[E::EmpfaengerUnternehmen]),
        wieAngezeigt(re[E::EmpfaengerStrasse]),
        wieAngezeigt(re[E::EmpfaengerOrt]),
        leerAlsNull(re[E::EmpfaengerPLZ]),
        leerAlsNull(e.landCodeEmpfaenger),
        leerAlsNull(re[E::EmpfaengerKontaktName]),
        leerAlsNull(re[E::EmpfaengerKontaktTelefon]),
        leerAlsNull(re[E::EmpfaengerKontaktEmail]),
        wieAngezeigt(re[E::IBAN]),
        wieAngezeigt(re[E::Kontoinhaber]),
        leerAlsNull(re[E::BIC]),
        ust7,
        betrag7,
        ust19,
        betrag19,
        bt113,
        bt114,
        gesamt,
        buchung,
        jetzt,
        anwender,
        versionText(e.version),
        leerAlsNull(e.stellerEAdresse),
        leerAlsNull(e.stellerEAdresseSchema),
        leerAlsNull(e.kaeuferEAdresse),
        leerAlsNull(e.kaeuferEAdresseSchema),
        bt72,
        bt73,
        bt74,
        leerAlsNull(e.vorrechnungNummer),
        bt26,
    };
    QStringList spalten;
    for (const char* s : kKopfSpalten)
        spalten << QLatin1String(s);
    for (const char* s : kKopfSpaltenNeu)
        spalten << QLatin1String(s);
    // e.g. three columns give 'INSERT INTO tblRechnungKopf (A, B, C) VALUES (?, ?, ?)'; there is
    // one placeholder for each column.
    const QString kopfSql =
        QStringLiteral("INSERT INTO tblRechnungKopf (%1) VALUES (%2)")
            .arg(spalten.join(QStringLiteral(", ")),
                 QStringList(spalten.size(), QStringLiteral("?")).join(QStringLiteral(", ")));

    // A failed begin returns before any write, and the drawn number stays spent.
    if (Ergebnis<> begonnen = TransaktionBeginnen(db); !begonnen)
        return begonnen.fehler();
    // The statements live until the transaction has ended: a server cannot free them inside a
    // transaction that an error has aborted.
    QSqlQuery kopfQuery(db), voll(db), teil(db);
    // If the header insert fails, ok is false and the position loop never starts.
    Ergebnis<> ok = AbfrageAusfuehren(kopfQuery, kopfSql, kopf);
    // Several positions per statement: on a server that is a few round trips instead of one per row.
    constexpr int proAnweisung = 50;
    QStringList posSpalten;
    for (const char* s : kPositionsSpalten)
        posSpalten << QLatin1String(s);
    const QString einzel = QLatin1Char('(') +
                           QStringList(kPositionsSpaltenAnzahl, QStringLiteral("?")).join(QLatin1Char(',')) +
                           QLatin1Char(')');
    const QString posKopf = QStringLiteral("INSERT INTO tblRechnungPositionen (%1) VALUES ")
                                .arg(posSpalten.join(QStringLiteral(", ")));
    bool vollVorbereitet = false;
    // Positions are inserted in chunks of 50, e.g. 120 positions give two full statements and one
    // of 20 rows.
    for (qsizetype start = 0; ok && start < positionen.size(); start += proAnweisung) {
        const int anzahl = int(std::min<qsizetype>(proAnweisung, positionen.size() - start));
        // Full chunks use the voll query, whose statement with 50 row groups is prepared only for
        // the first full chunk. A shorter chunk, which can only be the last one, is prepared on
        // teil.
        QSqlQuery& q = anzahl == proAnweisung ? voll : teil;
        bool vorbereitet = true;
        if (anzahl != proAnweisung || !vollVorbereitet) {
            vorbereitet = q.prepare(posKopf + QStringList(anzahl, einzel).join(QLatin1Char(',')));
            vollVorbereitet = vollVorbereitet || anzahl == proAnweisung;
        }
        for (qsizetype i = start; vorbereitet && i < start + anzahl; ++i) {
            const QVariantList& z = positionen[i];
            // Each row binds the drawn number first and then columns 1 to 12 of its list, so each
            // row group gets 13 values.
            q.addBindValue(nummer);
            for (int s = 1; s < kPositionsSpaltenAnzahl; ++s)
                q.addBindValue(z[s]);
        }
        // A failed prepare is also reported with the query's error text, and a false ok ends the
        // loop.
        if (!vorbereitet || !q.exec())
            ok = Fehlschlag(FehlerText(q.lastError()));
    }
    if (ok)
        ok = TransaktionAbschliessen(db);
    if (!ok) {
        // Rolls back the header and any positions already inserted; the drawn number stays used.
        TransaktionVerwerfen(db);
        return ok.fehler();
    }
    return nummer;
}

// The whole file is read into memory and stored as one blob under the full path given. The file is
// read before the connection is checked, so an unreadable file fails first.
Ergebnis<> DokumentAblage(qint32 rgid, const QString& rechnungsnummer, const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return Fehlschlag(f.errorString());
    const QByteArray bytes = f.readAll();
    QSqlDatabase db = DB();
    if (!db.isOpen())
        return Fehlschlag(QStringLiteral("No database connection."));
    QSqlQuery q(db);
    return AbfrageAusfuehren(
        q,
        QStringLiteral("INSERT INTO tblDokumente (RGID, BT1, Dokument, Dateiname, Dateigroesse, DatumAnlage, "
                       "Anwender) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {rgid, wieAngezeigt(rechnungsnummer), bytes, pfad, qint32(bytes.size()), QDateTime::currentDateTime(),
         Kontext().AnwenderName});
}

Ergebnis<std::optional<GespeicherteRechnung>> RechnungMitNummer(const QString& rechnungsnummer) {
    QSqlQuery q(DB());
    // Stored as the field showed it (wieAngezeigt), so looked up the same way.
    if (Ergebnis<> gelesen = AbfrageLesen(
            q,
            QStringLiteral("SELECT RGID, BT1, BT2, BT44 FROM tblRechnungKopf WHERE BT1 = ? "
                           "ORDER BY RGID DESC"),
            {wieAngezeigt(rechnungsnummer)});
        !gelesen)
        return gelesen.fehler();
    // Rows are ordered by RGID descending, so the first row is the latest invoice with that
    // number. No row gives an empty optional, not a failure.
    if (!q.next())
        return std::optional<GespeicherteRechnung>();
    return std::optional<GespeicherteRechnung>(GespeicherteRechnung{
        q.value(0).toInt(), q.value(1).toString(), q.value(2).toDate(), q.value(3).toString()});
}

Ergebnis<QStringList> Rechnungsnummern() {
    QSqlQuery q(DB());
    // DISTINCT lists a number saved more than once only once; the order of the list is not
    // specified.
    if (Ergebnis<> gelesen = AbfrageLesen(q, QStringLiteral("SELECT DISTINCT BT1 FROM tblRechnungKopf"));
        !gelesen)
        return gelesen.fehler();
    QStringList nummern;
    while (q.next())
        nummern << q.value(0).toString();
    return nummern;
}

Ergebnis<QList<RechnungsUebersichtZeile>> RechnungenImMonat(int jahr, int monat) {
    QList<RechnungsUebersichtZeile> zeilen;
    // The range is half-open, from the first of the month up to but not including the first of the
    // next month, so monat 12 reaches into the next year. An invalid month or year fails before
    // any query.
    const QDate von(jahr, monat, 1);
    if (!von.isValid())
        return Fehlschlag(QStringLiteral("Invalid month."));
    QSqlQuery q(DB());
    if (Ergebnis<> gelesen = AbfrageLesen(
            q,
            QStringLiteral(
                "SELECT RGID, BT1, BT2, BT9, BT20, BT44, BT85, Buchungsbetrag, Ust7Betrag, Betrag7, "
                "Ust19Betrag, Betrag19 FROM tblRechnungKopf WHERE BT2 >= ? AND BT2 < ? "
                "ORDER BY BT2, RGID"),
            {von, von.addMonths(1)});
        !gelesen)
        return gelesen.fehler();
    while (q.next()) {
        RechnungsUebersichtZeile z;
        z.rgid = q.value(0).toInt();
        z.bt1 = q.value(1).toString();
        z.bt2 = q.value(2).toDate();
        z.bt9 = q.value(3).toDate();
        z.bt20 = q.value(4).toString();
        z.bt44 = q.value(5).toString();
        z.bt85 = q.value(6).toString();
        z.buchungsbetrag = q.value(7).toDouble();
        z.ust7Betrag = q.value(8).toDouble();
        z.betrag7 = q.value(9).toDouble();
        z.ust19Betrag = q.value(10).toDouble();
        z.betrag19 = q.value(11).toDouble();
        zeilen << z;
    }
    return zeilen;
}

Ergebnis<QList<DokumentZeile>> DokumenteZurRechnung(qint32 rgid) {
    QList<DokumentZeile> zeilen;
    QSqlQuery q(DB());
    if (Ergebnis<> gelesen = AbfrageLesen(
            q,
            QStringLiteral(
                "SELECT RGID, BT1, Dateiname, Dateigroesse, DatumAnlage, Anwender FROM tblDokumente "
                "WHERE RGID = ?"),
            {rgid});
        !gelesen)
        return gelesen.fehler();
    // Each row maps its columns by position into one row struct, without the blob itself.
    while (q.next()) {
        DokumentZeile z;
        z.rgid = q.value(0).toInt();
        z.bt1 = q.value(1).toString();
        z.dateiname = q.value(2).toString();
        z.dateigroesse = q.value(3).toLongLong();
        z.datumAnlage = q.value(4).toDateTime();
        z.anwender = q.value(5).toString();
        zeilen << z;
    }
    return zeilen;
}

Ergebnis<QByteArray> DokumentInhalt(qint32 rgid) {
    QSqlQuery q(DB());
    if (Ergebnis<> gelesen = AbfrageLesen(q, QStringLiteral("SELECT Dokument FROM tblDokumente WHERE RGID = ?"), {rgid});
        !gelesen)
        return gelesen.fehler();
    // With several documents for the invoice, only the first row the query returns is read.
    if (!q.next())
        return Fehlschlag(QStringLiteral("The invoice has no stored document."));
    return q.value(0).toByteArray();
}

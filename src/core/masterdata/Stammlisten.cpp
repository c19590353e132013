/*
 * Builds the rows of the address window's lists as plain text cells. Each public function passes
 * one fixed query to zeilen, which binds its values and turns every cell into text: Null becomes
 * empty text, other values go through FeldText, and the listed stamp positions go through
 * StempelText. A closed database or a failed query gives an empty list.
 */
#include "masterdata/Stammlisten.h"

#include "app/Werthelfer.h"
#include "db/Datenbank.h"
#include "masterdata/Stammdaten.h"
#include "masterdata/Stammtabelle.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Null gives empty text instead of a converted value.
QString zelle(const QVariant& v) {
    return v.isNull() ? QString() : FeldText(v.toString());
}

// `stempel` holds zero-based result positions; a position not in the query is never matched.
QList<QStringList> zeilen(const QString& sql, const QVariantList& werte, const QList<int>& stempel = {}) {
    QList<QStringList> ergebnis;
    if (!DB().isOpen())
        return ergebnis;
    QSqlQuery q(DB());
    if (!AbfrageLesen(q, sql, werte))
        return ergebnis;
    const int spalten = q.record().count(); // the record is built anew on every call
    while (q.next()) {
        QStringList z;
        z.reserve(spalten);
        for (int i = 0; i < spalten; ++i)
            z << (stempel.contains(i) ? StempelText(q.value(i)) : zelle(q.value(i)));
        ergebnis << z;
    }
    return ergebnis;
}

} // namespace

QList<QStringList> KontakteDerAdresse(qint32 id, const QString& typ) {
    return zeilen(QStringLiteral("SELECT KontaktID, Name1, Strasse, PLZ, Ort FROM tblKontakte "
                                 "WHERE RefID = ? AND ATyp = ? ORDER BY KontaktID"),
                  {id, typ});
}

QList<QStringList> AlleZahlungsbedingungen(const QString& sprache) {
    // Sprachspalte yields only the stem plus "DE" or "GB", so the language text itself never
    // reaches the SQL.
    return zeilen(QStringLiteral("SELECT ZahlungsbedingungID, %1, DatumAnlage, Anwender "
                                 "FROM tblZahlungsbedingungen ORDER BY ZahlungsbedingungID")
                      .arg(Sprachspalte(QStringLiteral("Zahlungsbedingung"), sprache)),
                  {}, {2});
}

QList<QStringList> AlleBanken() {
    QList<QStringList> z =
        zeilen(QStringLiteral("SELECT BankID, IBAN, Bankname, Kontoinhaber, StandardKontoJN, "
                              "DatumAnlage, Anwender FROM tblBanken ORDER BY BankID"),
               {}, {5});
    // StandardKontoJN becomes "X" for "true" in any case or a non-zero number, e.g. "1" or "-1";
    // "0", "False" and empty text give an empty cell.
    for (QStringList& zeile : z) {
        const QString s = zeile[4].toLower();
        const bool standard = s == QLatin1String("true") || (s.toInt() != 0);
        zeile[4] = standard ? QStringLiteral("X") : QString();
    }
    return z;
}

#pragma once

#include "app/Dezimal.h"
#include "app/Ergebnis.h"
#include "invoice/RechnungsEingabe.h"

#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// What a take-over from a record set puts into the editor: the header fields of its first record and one
// position per record. Texts are trimmed; the buyer's fields and the remark are cleaned (umlauts
// transliterated, no entity references), dates are "dd.mm.yyyy", amounts in the user's notation.
struct RechnungsUebernahme {
    bool mitKopf = false;                             // false: the record set had no record
    QString bt13, bt11, bt12, bt1, bt2, bt9, bt22;    // order, project, contract, number, dates, remark
    QString bt44, bt50, bt53, bt52, bt56, bt58, bt57; // buyer company, street, postcode, city, contact
    QString bt113;                                    // paid amount
    QList<RechnungsEingabe::Position> positionen;
};

// The column names a take-over record set must carry.
QStringList UebernahmeSpalten();

// Takes an invoice over from records named after the business terms (BT13 … BT113 for the header, BT155,
// BT153, BT129, BT146, BT152 per position, and optionally BT130, the unit code; without it the unit
// stays empty). Positions are numbered after `vorhandeneZeilen`; net =
// quantity × price and gross = (1 + rate/100) × net, both "#,##0.0000". Missing values: dates today,
// quantity and price 0, rate 19, paid amount 0.
//
// All or nothing: a missing column, a value that is not a number or date, a rate other than 7 or 19, or
// a unit that is no unit code fails with message 60, the details naming the record (1-based) and the
// column or value.
Ergebnis<RechnungsUebernahme> PositionenAusDB(const QList<QSqlRecord>& datensaetze,
                                              qsizetype vorhandeneZeilen, const Zahlenformat& zahlen,
                                              const QDate& heute = QDate());
// The same from a query: from its current record (the first when it stands before it) to its end.
Ergebnis<RechnungsUebernahme> PositionenAusDB(QSqlQuery& datensaetze, qsizetype vorhandeneZeilen,
                                              const Zahlenformat& zahlen, const QDate& heute = QDate());

#pragma once

#include "invoice/RechnungsEingabe.h"

#include <QList>
#include <QString>
#include <QStringList>

// The required-field rule: which of the texts, in check order, are empty. Only the exactly empty text
// counts: blanks are content.
QList<qsizetype> LeereFelder(const QStringList& texte);

// The two lines the check shows when `anzahl` fields are empty (German in both interface languages).
QString PflichtfelderMeldungText(qsizetype anzahl);

// One value an invoice must carry: a header field, a seller or buyer field, or one of the values beyond
// the designed fields.
struct Pflichtangabe {
    enum Ort { Kopf, Partei, Wert } ort;
    int index = 0;                             // Kopf, Partei: index in that array
    QString RechnungsEingabe::*wert = nullptr; // Wert: the member
    QString bt;                                // "BT-34"
    QString bezeichnung;                       // German, for the command-line tool

    const QString& text(const RechnungsEingabe& e) const;
};

// The values invoice `e` must carry, in check order: the 21 designed fields in every version; 1.2 and
// 3.0 also the seller's telephone (BT-42); 3.0 also the electronic addresses of seller and buyer (BT-34,
// BT-49), the delivery date (BT-72) or, once a period is begun, both of its ends (BT-73, BT-74), and for
// a corrected invoice (384) the preceding invoice (BT-25).
QList<Pflichtangabe> Pflichtangaben(const RechnungsEingabe& e);
// Those of them that are empty (blanks count as content).
QList<Pflichtangabe> LeerePflichtangaben(const RechnungsEingabe& e);

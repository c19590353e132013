#pragma once

#include "invoice/RechnungsEingabe.h"

#include <QByteArray>
#include <QString>

// The result of writing an XRechnung document: the UTF-8 bytes, or the reason why there are none.
struct XmlErgebnis {
    QByteArray dokument;
    QString fehler;
    bool ok() const { return fehler.isEmpty(); }
};

// Writes the whole CII document of the invoice (version 1.2 or 2.2 as chosen in the input): UTF-8,
// tab indentation, CR LF line ends, without the final CR LF (the file output adds it). Local attachment
// files are read and embedded in Base64. Touches no widget, no database and no clock.
//
// Fails (fehler set, no document) on a totals text or a quantity/price cell that is not a number, a
// date that is not dd.mm.yyyy, and an attachment file that cannot be read.
XmlErgebnis XRechnungErzeugen(const RechnungsEingabe& e);

// An attachment given by a web address ("http…"): the document references it and never reads it.
bool IstAnlagenVerweis(const QString& pfad);

// Media type of an attachment by the last four characters of its path (exact, case-sensitive), ""
// when the ending is not one the document embeds.
QString MedienTyp(const QString& pfad);

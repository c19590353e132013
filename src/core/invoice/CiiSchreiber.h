#pragma once

#include "app/Ergebnis.h"
#include "invoice/RechnungsEingabe.h"

#include <QByteArray>
#include <QString>

// Writes the whole CII document of the invoice (version 1.2, 2.2 or 3.0 as chosen in the input): UTF-8,
// tab indentation, CR LF line ends, without the final CR LF (the file output adds it). Local attachment
// files are read and embedded in Base64. Touches no widget, no database and no clock.
//
// 1.2 and 2.2 are the designed documents. 3.0 writes the texts as typed, leaves out every element whose
// value is empty, and adds the values only it carries (delivery date, invoicing period, preceding
// invoice, electronic addresses, customer number, units).
//
// Fails (no document; the details name the field, cell or file) on a totals text or a quantity/price
// cell that is not a number, a date that is not dd.mm.yyyy (in 3.0 also the delivery, period and
// preceding-invoice dates), an invoice without positions and an attachment file that cannot be read or
// may not be embedded.
Ergebnis<QByteArray> XRechnungErzeugen(const RechnungsEingabe& e);

// An attachment given by a web address ("http…"): the document references it and never reads it.
bool IstAnlagenVerweis(const QString& pfad);

// Media type of an attachment by the ending of its path (in any case), "" when the ending is not one
// the document embeds.
QString MedienTyp(const QString& pfad);

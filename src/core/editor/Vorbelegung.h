#pragma once

#include "invoice/RechnungsEingabe.h"

#include <QString>

// What an invoice and an address take when the user has named no electronic address of their own.

// An electronic address with its scheme ("EM" e-mail, "0204" Leitweg-ID, ...).
struct EAdresse {
    QString schema;
    QString adresse;
};

// The address that reaches a party when none is given: its Leitweg-ID (scheme "0204") when it has one,
// else its e-mail address (scheme "EM"). The sender passes no Leitweg-ID: invoices are routed to the
// buyer's, never the sender's.
EAdresse EAdresseVorschlag(const QString& email, const QString& leitwegID = QString());

// Fills an empty seller address (BT-34) with the seller contact's e-mail, an empty buyer address (BT-49)
// with the invoice's Leitweg-ID, else the buyer contact's e-mail. An address that is given stays as it
// is, also its scheme.
void EAdressenVorbelegen(RechnungsEingabe& e);

#pragma once

#include "app/Ergebnis.h"
#include "invoice/RechnungsEingabe.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <optional>


// The invoice store: every generated invoice with its positions and its XML file.

// Stores header and positions of the invoice under a new number of the range "REG" (drawn and spent
// first). Header and positions are written in one transaction: either all rows are there or none.
// Every value is checked before anything is written: a date or amount that cannot be read fails the
// save without spending a number. The output version is stored as "1.2", "2.2" or "3.0"; the optional
// dates of delivery, period and preceding invoice are Null when empty. The invoice's internal number
// (RGID).
Ergebnis<qint32> RechnungSpeichern(const RechnungsEingabe& eingabe);

// A stored invoice as a question about its number names it.
struct GespeicherteRechnung {
    qint32 rgid = 0;
    QString rechnungsnummer;
    QDate rechnungsdatum;
    QString kaeufer; // the buyer's name
};
// The invoice last stored under the invoice number `rechnungsnummer`; no value when there is none.
Ergebnis<std::optional<GespeicherteRechnung>> RechnungMitNummer(const QString& rechnungsnummer);

// Every invoice number stored, each once.
Ergebnis<QStringList> Rechnungsnummern();

// Stores the bytes of a file as a document of the invoice `rgid`.
Ergebnis<> DokumentAblage(qint32 rgid, const QString& rechnungsnummer, const QString& pfad);

// One stored invoice as the overview lists it.
struct RechnungsUebersichtZeile {
    qint32 rgid = 0;
    QString bt1;
    QDate bt2, bt9;
    QString bt20, bt44, bt85;
    double buchungsbetrag = 0, ust7Betrag = 0, betrag7 = 0, ust19Betrag = 0, betrag19 = 0;
};
// The invoices dated in one calendar month, by date and number. A date range, so the index on the
// invoice date serves it.
Ergebnis<QList<RechnungsUebersichtZeile>> RechnungenImMonat(int jahr, int monat);

struct DokumentZeile {
    qint32 rgid = 0;
    QString bt1, dateiname, anwender;
    qint64 dateigroesse = 0;
    QDateTime datumAnlage;
};
Ergebnis<QList<DokumentZeile>> DokumenteZurRechnung(qint32 rgid);
// The bytes of the first document of the invoice; a failure when there is none.
Ergebnis<QByteArray> DokumentInhalt(qint32 rgid);

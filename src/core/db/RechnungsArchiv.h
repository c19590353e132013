#pragma once

#include "invoice/RechnungsEingabe.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlQuery>
#include <QString>


// The invoice store: every generated invoice with its positions and its XML file.

// Stores header and positions of the invoice under a new number of the range "REG" (drawn and spent
// first). Header and positions are written in one transaction: either all rows are there or none.
// Every value is checked before anything is written: a date or amount that cannot be read fails the
// save without spending a number.
bool RechnungSpeichern(const RechnungsEingabe& eingabe, qint32* rgid, QString* fehler = nullptr);

// Stores the bytes of a file as a document of the invoice `rgid`.
bool DokumentAblage(qint32 rgid, const QString& rechnungsnummer, const QString& pfad,
                    QString* fehler = nullptr);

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
QList<RechnungsUebersichtZeile> RechnungenImMonat(int jahr, int monat, QString* fehler = nullptr);

struct DokumentZeile {
    qint32 rgid = 0;
    QString bt1, dateiname, anwender;
    qint64 dateigroesse = 0;
    QDateTime datumAnlage;
};
QList<DokumentZeile> DokumenteZurRechnung(qint32 rgid, QString* fehler = nullptr);
// The bytes of the first document of the invoice; empty and `fehler` set when there is none.
QByteArray DokumentInhalt(qint32 rgid, QString* fehler = nullptr);

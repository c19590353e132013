#pragma once

#include "invoice/RechnungsEingabe.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The generation command after the user's checks: writes the document into the output folder, stores the
// invoice and its document. The window asks its questions through the callbacks and shows the messages
// named by the result; failures are written to the log book here.

struct ErzeugungsFragen {
    // The file exists (message 81): true replaces it; false ends the generation, nothing is written or
    // stored. Not set: replace.
    std::function<bool(const QString& pfad)> dateiErsetzen;
    // The invoice has been stored before (message 79): true stores it once more under a new number,
    // false leaves the database as it is (the file is written all the same). Not set: store.
    std::function<bool()> nochmalsSpeichern;
};

struct ErzeugungsErgebnis {
    enum class Ausgang {
        Erzeugt,          // file written, invoice and document stored (message 59)
        NichtGespeichert, // file written, storing declined by the user
        Abgebrochen,      // the user kept the existing file: nothing happened
        Fehlgeschlagen,   // something failed (message 80); the log book has the details
    };
    Ausgang ausgang = Ausgang::Fehlgeschlagen;
    bool dateiGeschrieben = false;
    bool gespeichert = false; // header and positions stored
    bool dokumentAbgelegt = false;
    qint32 rgid = 0;     // the number the invoice was stored under
    QString xmlDatei;    // the full path of the file
    QByteArray dokument; // the document bytes as written (with the final CR LF)
    QString fehler;      // what failed, as written to the log book
};

// Runs the generation for the invoice `e` (its output folder included). `bereitsGespeichert`: this
// invoice has been stored since the window opened or New was used.
//
// Order: write the document (a writer failure stops before any file is touched), ask about an existing
// file, write it; ask whether to store again when stored before; store header and positions in one
// transaction (also when the file could not be written, so that the invoice is not lost); when file and
// store succeeded, store the file's bytes as the invoice's document.
ErzeugungsErgebnis XRechnungErstellen(const RechnungsEingabe& e, bool bereitsGespeichert,
                                      const ErzeugungsFragen& fragen = {});

#pragma once

#include "app/Ergebnis.h"
#include "db/RechnungsArchiv.h"
#include "editor/Pruefungen.h"
#include "invoice/RechnungsEingabe.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The generation command after the user's checks: writes the document into the output folder, stores the
// invoice and its document. The window asks its questions through the callbacks and shows the messages
// named by the result; failures are written to the log book here.

struct ErzeugungsFragen {
    // The file exists (message 81): true replaces it; false ends the generation, nothing is written or
    // stored. Not set: replace.
    std::function<bool(const QString& pfad)> dateiErsetzen;
    // The invoice has been stored before under the same number (message 79): true stores it once more
    // under a new internal number, false leaves the database as it is (the file is written all the
    // same). Not set: store.
    std::function<bool()> nochmalsSpeichern;
    // The number is stored for another invoice (message 260 names its date and buyer): true goes on,
    // false ends the generation before anything is written. Not set: go on without looking.
    std::function<bool(const GespeicherteRechnung& andere)> nummerVergeben = {};
    // A check warns (message of the finding): true goes on, false ends the generation before anything is
    // written. Not set: go on.
    std::function<bool(const Pruefbefund& warnung)> warnungAnnehmen = {};
};

// What one run did, step by step: after a failure it still tells how far the run got.
struct ErzeugungsVerlauf {
    // The finding that stopped the run before anything was written: a refusal, or a declined warning.
    std::optional<Pruefbefund> gestoppt;
    QString xmlDatei; // the full path of the file ("" when the document could not be written)
    bool dateiGeschrieben = false;
    QByteArray dokument;      // the document bytes as written (with the final CR LF)
    bool gespeichert = false; // header and positions stored
    qint32 rgid = 0;          // the number the invoice was stored under
    bool dokumentAbgelegt = false;
};

// How a run ended that did not fail.
enum class ErzeugungsAusgang {
    Erzeugt,          // file written, invoice and document stored (message 59)
    NichtGespeichert, // file written, storing declined by the user
    Abgebrochen,      // the user kept the existing file or declined a warning: nothing happened
};

// The step before anything is written, shared by the editor and the command-line tool. In 3.0 empty
// electronic addresses get their defaults (EAdressenVorbelegen) and an invoice without delivery date and
// period is delivered on its invoice date. Then the required values of the version (the first empty one
// fails without a message of its own) and the checks (RechnungPruefen): the first refusal fails with its
// message, the details its line; each warning is put to `warnungAnnehmen` (not set: accepted). Passed,
// the IBAN loses its blanks. True: `e` may be written; false: a warning was declined. `gestoppt`, when
// given, receives the refusal or the declined warning.
Ergebnis<bool> SchreibenFreigeben(RechnungsEingabe& e,
                                  const std::function<bool(const Pruefbefund&)>& warnungAnnehmen = {},
                                  std::optional<Pruefbefund>* gestoppt = nullptr);

// The next invoice number of the range `muster` in the year `jahr`: "{JJJJ}" is the year, N in braces
// ("{NNNN}") the counter with at least that many digits, one more than the highest counter among
// `vergebene` of that year (1 in a new year). No value when the pattern has no counter.
std::optional<QString> NaechsteRechnungsnummer(const QString& muster, int jahr, const QStringList& vergebene);
// The same against the numbers stored (Rechnungsnummern).
Ergebnis<std::optional<QString>> RechnungsnummerVorschlagen(const QString& muster, int jahr);

// Whether the invoice `rechnungsnummer` may be written to `pfad`: refused (message 261) when a file there
// carries another invoice number, since different numbers can map to one file name ("RE/1", "RE_1").
// A missing file, or one without a readable number, is free (replacing it is the user's question).
Ergebnis<> DateinameFrei(const QString& pfad, const QString& rechnungsnummer);

// Runs the generation for the invoice `e` (its output folder included). `gespeichertUnter`: the invoice
// number this invoice was last stored under since the window opened or New was used ("" when not). Only
// under that same number is it the same invoice; a changed number is a new invoice and is stored without
// asking. `verlauf` is filled as the run goes.
//
// Order: SchreibenFreigeben (a refusal or a declined warning stops before anything is written; the
// invoice is written and stored as prepared there), write the document (a writer failure stops before
// any file is touched), ask when the number is stored for another invoice, refuse a file name that
// belongs to another number (DateinameFrei), ask about an existing file, write it; ask whether to store
// again when stored before under this number; store header and positions in one transaction (also when
// the file could not be written, so that the invoice is not lost); when file and store succeeded, store
// the file's bytes as the invoice's document. A failure is message 80 with what failed, as written to the
// log book; a file name of another number is message 261.
Ergebnis<ErzeugungsAusgang> XRechnungErstellen(const RechnungsEingabe& e, const QString& gespeichertUnter,
                                               ErzeugungsVerlauf& verlauf,
                                               const ErzeugungsFragen& fragen = {});

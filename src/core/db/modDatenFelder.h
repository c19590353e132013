#pragma once

#include "app/Ergebnis.h"
#include "db/Datensatzliste.h"
#include "db/PickerDaten.h"
#include "app/clsRechnungsSteller.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// Small database operations shared by the invoice editor and the master-data windows. All work on the
// shared connection; every value goes into its statement as a bound parameter.

// The next number of a range ("REG", "ADR", "KON", "BAK", "ZAH", "TEX"). With `commit` the number is
// drawn and spent at once (one transaction, so two workstations never get the same number); without it
// the number is only looked at. A failure when the key has no row or the database fails.
Ergebnis<qint32> NaechsteNummer(const QString& schluessel, bool commit);

// The town of a postcode: "" when none is known; a null QVariant without database connection.
QVariant OrtZurPLZ(const QString& land, const QString& plz);

// Loads the sender (address ID 1, type "M") into Kontext().Mandant; without database the built-in
// sample company. Keeps the current Mandant when the database has no sender row.
void MandantLaden();
// The built-in sample sender used without database.
clsRechnungsSteller BeispielMandant();

// The pickers' contents; empty without database connection or when the query finds nothing.
// Customers: ID (hidden), Name, Strasse, PLZ, Ort, LandID, then hidden LeitwegID, EAdresse, EAdresseSchema.
PickerDaten KundenListe();
PickerDaten KontaktListe(qint32 inhaber, const QString& typ);
PickerDaten BankListe(qint32 inhaber, const QString& typ);
PickerDaten ZahlungsbedingungListe(qint32 inhaber, const QString& typ);
PickerDaten AnredenListe();

// The messages of a refused delete: other records refer to the record, or any other failure (which the
// window also writes to the log book, with the engine's error number in `Fehler::code`).
constexpr int kMeldungVerwiesen = 28;
constexpr int kMeldungLoeschFehler = 3;
// Deletes one record by its key. Table and column are the window's constants, never user text.
Ergebnis<> DatensatzLoeschen(const QString& tabelle, const QString& schluesselspalte, const QVariant& id);

// The keys of a master-data window's records in key order, filtered by owner columns (e.g. ATyp,
// RefID). With a search text only the records whose search columns, joined (Null as empty), contain it
// without regard to case.
Ergebnis<Datensatzliste> DatensatzlisteLaden(const QString& tabelle, const QString& schluesselspalte,
                                             const QList<QPair<QString, QVariant>>& filter = {},
                                             const QStringList& suchspalten = {}, const QString& suchtext = {});

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How a master-data window's value reaches its column.
enum class Spaltenregel {
    WieGetippt, // text exactly as typed (empty text, never Null)
    Getrimmt,   // text without leading and trailing blanks (empty text, never Null)
    Zahl,       // whole number; Null when empty or not a number
    JaNein,     // boolean
    Bytes       // binary contents
};

struct Stammspalte {
    QString name;
    Spaltenregel regel = Spaltenregel::Getrimmt;
    int laenge = 0; // longest text the field takes; 0 without limit
};

// What a master-data window edits: its table, key and number range, how its records belong to an owner,
// the columns it writes, the columns its search text is joined from, and what a failed save logs.
struct Stammtabelle {
    QString fenster;      // window name for the log book
    QString tabelle;      // table
    QString schluessel;   // key column
    QString nummernkreis; // range key of NaechsteNummer
    bool mitRefID = true; // owner is RefID and ATyp; false: ATyp only (addresses)
    QList<Stammspalte> spalten;
    QStringList suchspalten;
    // Addresses: the sender (type "M") gets the number 1 the invoices read it under, whichever address
    // is entered first; a customer never takes 1 while no sender exists.
    bool senderNummerEins = false;
    QString funktion;     // log-book operation, e.g. "DatenBearbeiten aus: frmBanken"
    QString beschreibung; // log-book description of a failed save

    const Stammspalte* spalte(const QString& name) const;
    // The longest text the column takes; 0 without limit or for a column the table does not write.
    int laenge(const QString& name) const;
};

Stammtabelle BankenTabelle();
Stammtabelle AdressenTabelle();
Stammtabelle KontakteTabelle();
// Payment terms and text blocks keep their text in the column of the interface language ("DE"/"GB").
Stammtabelle ZahlungsbedingungenTabelle(const QString& sprache);
Stammtabelle TextbausteineTabelle(const QString& sprache);

// The text column of payment terms or text blocks for an interface language: stem + "DE" or "GB".
QString Sprachspalte(const QString& stamm, const QString& sprache);

#pragma once

#include "app/Ergebnis.h"
#include "masterdata/Stammtabelle.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// A save that went through: a new record (message 1) or a change of the current one (message 2).
struct Gespeichert {
    bool anlage = false;
    int meldung = 0;
};

// A delete the user has confirmed that went through: the record is gone (message 3), or there was no
// current record to delete (nothing to say).
struct Loeschung {
    bool geloescht = false;
    int meldung = 0;
};

enum class Suchergebnis {
    NichtGesucht, // empty search text or no current record
    Gefunden,
    NichtGefunden // the current record stays the one shown
};

// The records of one owner in one master table, held in memory while the window is open, with the
// current record and the new-record flag. Windows read values from here and hand typed values back;
// every statement binds its values.
class Stammdaten {
public:
    // Reads the owner's records (type `typ`, and `refId` when the table has an owner number). With
    // records the first becomes current. A failure with the reason when the query failed (the set is
    // empty then).
    Ergebnis<> Oeffnen(const Stammtabelle& tabelle, const QString& typ, qint32 refId = 0);
    // Reads the same owner again; nothing is current afterwards.
    Ergebnis<> NeuLesen();

    const Stammtabelle& tabelle() const { return m_tabelle; }
    const QString& typ() const { return m_typ; }
    qint32 refId() const { return m_refId; }
    int anzahl() const { return int(m_zeilen.size()); }
    int aktuell() const { return m_aktuell; }
    bool hatAktuellen() const { return m_aktuell >= 0 && m_aktuell < anzahl(); }
    bool neuModus() const { return m_neu; }

    // A column of the current record as stored (Null without current record).
    QVariant wert(const QString& spalte) const;
    // The same as the fields show it: trimmed, Null as empty text.
    QString text(const QString& spalte) const;
    // A stamp column as "dd.MM.yyyy hh:mm:ss", empty when not set.
    QString stempel(const QString& spalte) const;
    QVariant schluesselwert() const { return wert(m_tabelle.schluessel); }

    // Clears nothing in the database: the next save creates a record.
    void Neu() { m_neu = true; }
    // Writes the typed values (column -> value; columns of the table description only) by the column
    // rules: a new record with the next number of the range and the creation stamp when the set has no
    // current record or the new-record flag is set, else the current record with the change stamp.
    // A failure (message 4 when creating, 5 when changing) has already been written to the log book.
    Ergebnis<Gespeichert> Speichern(const QVariantMap& werte);
    // Deletes the current record (the window has asked). After a delete the set is read again and no
    // record is current, so that the emptied window cannot overwrite a record it does not show. A
    // failure: message 28 when other records refer to the record, else message 3 with the detailed
    // error box of the log book, already written.
    Ergebnis<Loeschung> Loeschen();
    // 0 first, 1 previous, 2 next, 3 last; a step past either end stays on the first or last record.
    void Navigieren(int richtung);
    // Finds forward from the current record (including it) the first whose search columns, joined with
    // Null as empty text, contain `suchtext` literally, ignoring letter case.
    Suchergebnis Suchen(const QString& suchtext);

private:
    QString spaltenliste() const;
    Ergebnis<QVariantList> zeileLesen(const QVariant& schluessel) const;
    Ergebnis<qint32> neueNummer() const;
    Fehler fehlgeschlagen(bool anlage, qint32 nummer, const QString& text) const;

    Stammtabelle m_tabelle;
    QString m_typ;
    qint32 m_refId = 0;
    QStringList m_spalten;       // read columns, in query order
    QHash<QString, int> m_index; // lower-case column name -> position
    QList<QVariantList> m_zeilen;
    int m_aktuell = -1;
    bool m_neu = false;
};

// A stamp value (date-time or its ISO text) as "dd.MM.yyyy hh:mm:ss"; empty when not a date.
QString StempelText(const QVariant& wert);

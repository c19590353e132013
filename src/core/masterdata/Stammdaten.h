#pragma once

#include "masterdata/Stammtabelle.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The outcome of a save: which message the window shows (1 created, 2 changed, 4 creation failed,
// 5 change failed). A failure has already been written to the log book.
struct Speicherergebnis {
    bool ok = false;
    bool anlage = false;
    int meldung = 0;
    qint32 fehlerNummer = 0;
    QString fehlerText;
};

// The outcome of a delete the user has confirmed: message 3 after a delete, 28 when other records refer
// to the record, 3 after any other failure (then `boxText` is the detailed error box, already logged).
struct Loeschergebnis {
    enum Art { Geloescht, Referenziert, Fehler, KeinDatensatz };
    Art art = KeinDatensatz;
    int meldung = 0;
    QString boxText;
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
    // records the first becomes current. False with the reason when the query failed (the set is empty).
    bool Oeffnen(const Stammtabelle& tabelle, const QString& typ, qint32 refId = 0,
                 QString* fehler = nullptr);
    // Reads the same owner again; nothing is current afterwards.
    bool NeuLesen(QString* fehler = nullptr);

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
    Speicherergebnis Speichern(const QVariantMap& werte);
    // Deletes the current record (the window has asked). After a delete the set is read again and no
    // record is current, so that the emptied window cannot overwrite a record it does not show.
    Loeschergebnis Loeschen();
    // 0 first, 1 previous, 2 next, 3 last; a step past either end stays on the first or last record.
    void Navigieren(int richtung);
    // Finds forward from the current record (including it) the first whose search columns, joined with
    // Null as empty text, contain `suchtext` literally, ignoring letter case.
    Suchergebnis Suchen(const QString& suchtext);

private:
    QString spaltenliste() const;
    bool zeileLesen(const QVariant& schluessel, QVariantList* zeile, QString* fehler) const;
    qint32 neueNummer(QString* fehler) const;
    Speicherergebnis fehlgeschlagen(bool anlage, qint32 nummer, const QString& text) const;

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

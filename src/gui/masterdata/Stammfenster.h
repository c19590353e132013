#pragma once

#include "masterdata/Stammdaten.h"

#include <QList>
#include <QVariantMap>
#include <QWidget>

class Befehlsleiste;
class QGroupBox;
class QVBoxLayout;
class TextFeld;

// The frame every master-data window shares: the tool bar (new, save, delete, first, previous, next,
// last), the search box, the two stamp frames, and the owner's records held in memory with the current
// record and the new-record flag. A window adds its fields to `inhalt()` and says how its record is
// shown, read and checked.
class Stammfenster : public QWidget {
    Q_OBJECT
public:
    // A tool-bar key: btnNew, btnSave, btnDelete, btnFirst, btnPrev, btnNext, btnLast; others do nothing.
    void Befehl(const QString& schluessel);
    // The search of the search box (Enter or its button).
    void Suchen();

    const Stammdaten& daten() const { return m_daten; }

    Befehlsleiste* fnBar = nullptr;
    TextFeld* txtSuche = nullptr;
    QList<TextFeld*> txtStatus;
    QGroupBox* frmStammdatenAnlage = nullptr;
    QGroupBox* frmStammdatenAenderung = nullptr;

protected:
    Stammfenster(const QString& name, QWidget* eltern);

    // Where the window puts its own fields (between search box and stamps).
    QVBoxLayout* inhalt() const { return m_inhalt; }
    // Opening: reads the owner's records, clears the window and shows the first record, then shows the
    // window (the first time) or brings it to the front (a reload).
    void laden(const Stammtabelle& tabelle, const QString& typ, qint32 refId);
    // Shows the window the first time; later calls translate it again and bring it to the front.
    void starten();
    // The current record into the fields and the stamps; nothing without a current record.
    void zeigen();
    // Empties every text field of the window (also stamps and search box) and removes the marks.
    void FelderLeeren();
    // Highlights a field while it has the focus.
    void fokusMarkieren(TextFeld* feld);
    // A field of the record, named "txtDaten(nr)" like the designed control array, taking at most
    // `laenge` characters (0: no limit) and highlighted while it has the focus.
    TextFeld* datenFeld(int nr, const QString& beschriftung, int laenge, bool mehrzeilig = false);

    virtual void felderZeigen() = 0;
    virtual QVariantMap felderLesen() const = 0;
    virtual QList<QWidget*> pflichtfelder() const = 0;
    virtual void neu();
    virtual void nachLeeren() {}
    virtual void nachSpeichern() {}
    virtual void ohneTreffer() {}

    Stammdaten m_daten;

private:
    void speichern();
    void loeschen();

    QVBoxLayout* m_inhalt = nullptr;
    bool m_gestartet = false;
};

#pragma once

#include "gui/ui/EinzigesFenster.h"

#include "masterdata/Stammdaten.h"

#include <QList>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <utility>

class Befehlsleiste;
class QGroupBox;
class QVBoxLayout;
class TextFeld;

// The frame every master-data window shares: the tool bar (new, save, delete, first, previous, next,
// last), the search box, the two stamp frames, and the owner's records held in memory with the current
// record and the new-record flag. A window adds its controls to `inhalt()` and maps each onto its column
// once (`zuordnen`); the frame shows the current record in the mapped controls, reads them back for a
// save and checks the required ones.
class Stammfenster : public QWidget {
    Q_OBJECT
public:
    // A tool-bar key: btnNew, btnSave, btnDelete, btnFirst, btnPrev, btnNext, btnLast; others do nothing.
    void Befehl(const QString& schluessel);
    // The search of the search box (Enter or its button).
    void Suchen();

    const Stammdaten& daten() const { return m_daten; }

protected:
    // How a mapped control takes part in a save.
    enum class Zuordnung {
        Schreiben, // read back into its column
        Pflicht,   // the same, and the save waits until it is filled
        NurZeigen  // shows its column, is never written (the record number)
    };

    Stammfenster(const QString& name, QWidget* eltern);

    Befehlsleiste* leiste() const { return m_leiste; }
    TextFeld* suchfeld() const { return m_suche; }
    // Where the window puts its own fields (between search box and stamps).
    QVBoxLayout* inhalt() const { return m_inhalt; }

    // Maps a control onto a column of the record: a text field shows the column's trimmed text, a
    // pick-list field the row with the column's code (empty for an unknown code), a check box whether the
    // column is set; a save reads text, code or tick back. Required controls are checked in the order
    // they were mapped. While `gilt` says no, the control is shown empty and not written. Mapping a
    // control again replaces its column.
    void zuordnen(QWidget* control, const QString& spalte, Zuordnung art = Zuordnung::Schreiben,
                  std::function<bool()> gilt = {});

    // Opening: reads the owner's records, clears the window and shows the first record.
    void laden(const Stammtabelle& tabelle, const QString& typ, qint32 refId);
    // Shows the window the first time; later calls translate it again and bring it to the front.
    void starten();
    // The current record into the mapped controls and the stamps; nothing without a current record.
    void zeigen();
    // Empties every text field of the window (also stamps and search box), unticks the mapped check
    // boxes and removes the marks.
    void FelderLeeren();
    // Highlights a field while it has the focus.
    void fokusMarkieren(TextFeld* feld);
    // A field of the record, named "txtDaten(nr)" like the designed control array, taking at most
    // `laenge` characters (0: no limit) and highlighted while it has the focus.
    TextFeld* datenFeld(int nr, const QString& beschriftung, int laenge, bool mehrzeilig = false);

    // What a window shows or writes beyond its mapped controls (the sender's logo, the contact list).
    virtual void nachZeigen() {}
    virtual void werteErgaenzen(QVariantMap& /*werte*/) const {}
    // A save with every required field filled asks this last: false keeps the record unsaved (the
    // window has said why).
    virtual bool eingabenGueltig() { return true; }
    virtual void neu();
    virtual void nachLeeren() {}
    virtual void nachSpeichern() {}
    virtual void ohneTreffer() {}

    Stammdaten m_daten;

private:
    struct Feldzuordnung {
        QWidget* control;
        QString spalte;
        Zuordnung art;
        std::function<bool()> gilt;
    };

    void speichern();
    void loeschen();
    QVariantMap werteLesen() const;
    QList<QWidget*> pflichtfelder() const;

    Befehlsleiste* m_leiste = nullptr;
    TextFeld* m_suche = nullptr;
    QList<TextFeld*> m_stempel; // creation date and user, change date and user
    QVBoxLayout* m_inhalt = nullptr;
    QList<Feldzuordnung> m_zuordnungen;
    bool m_gestartet = false;
};


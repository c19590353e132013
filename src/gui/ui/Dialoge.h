#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

// Every message box and file dialog of the program goes through these functions, so that a window test
// can answer them instead of a person (see DialogAntworten).

// The product name every message box of the program carries as its title.
QString ProgrammName();

struct BoxAnfrage {
    QMessageBox::Icon symbol = QMessageBox::Information;
    QString titel;
    QString text;
    QMessageBox::StandardButtons knoepfe = QMessageBox::Ok;
    QMessageBox::StandardButton standard = QMessageBox::NoButton; // the button Enter presses
};

// Shows a box and returns the button pressed.
QMessageBox::StandardButton BoxZeigen(QWidget* eltern, const BoxAnfrage& anfrage);
// Shows the numbered message `nr` (text in the interface language) with the program name as title.
void MeldungZeigen(QWidget* eltern, int nr, QMessageBox::Icon symbol = QMessageBox::Information);
// Asks the numbered message as a yes/no question; true for yes.
bool MeldungFragen(QWidget* eltern, int nr, QMessageBox::Icon symbol = QMessageBox::Question,
                   bool neinVorgewaehlt = false);
// Shows the detailed error box of a log-book entry (the text LogbuchEintrag returned) and then, when
// `meldungNr` is not 0, the numbered message, both with an error icon.
void LogbuchZeigen(QWidget* eltern, const QString& boxText, int meldungNr);

enum class DateiDialogArt { Oeffnen, Speichern, Ordner };
struct DateiAnfrage {
    DateiDialogArt art = DateiDialogArt::Oeffnen;
    QString titel;
    QString filter; // "PDF (*.pdf);;Alle Dateien (*.*)"
    QString start;  // folder or suggested file
};
// The chosen path; empty when cancelled.
QString DateiDialog(QWidget* eltern, const DateiAnfrage& anfrage);

// Hands an address (web page, mailto:, a local file) to the system's default handler.
bool AdresseOeffnen(const QUrl& adresse);

// Opens a file with the program the system associates with its type; when there is none (or starting
// it fails) a warning says so. True when the file was handed over.
bool DokumentAnzeigen(QWidget* eltern, const QString& pfad);

// Test hooks: while set, boxes and dialogs are not shown; the function answers instead. Every call is
// also recorded, newest last.
struct DialogAntworten {
    std::function<QMessageBox::StandardButton(const BoxAnfrage&)> box;
    std::function<QString(const DateiAnfrage&)> datei;
    std::function<bool(const QUrl&)> oeffnen;
};
void DialogAntwortenSetzen(const DialogAntworten& antworten);
void DialogAntwortenLoeschen();
QList<BoxAnfrage>& GezeigteBoxen();
QList<QUrl>& GeoeffneteAdressen();

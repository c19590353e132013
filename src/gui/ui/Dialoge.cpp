/*
 * Routes every message box, file dialog and address opening through one function-local
 * DialogAntworten; while a hook is set, that hook answers instead of a real dialog. Box requests
 * and opened addresses are recorded only while their hook is set, and file dialog answers are not
 * recorded. DialogAntwortenSetzen clears both records, so a test sets its answers, runs the
 * windows and then reads GezeigteBoxen and GeoeffneteAdressen.
 */
#include "gui/ui/Dialoge.h"

#include "db/modMeldungen.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>

namespace {

DialogAntworten& antworten() {
    // A function-local static is built on first use, so no other file's static initialisation can
    // reach it before it exists.
    static DialogAntworten a;
    return a;
}

} // namespace

QString ProgrammName() {
    return QStringLiteral("Kelno XRechnung");
}

QList<BoxAnfrage>& GezeigteBoxen() {
    static QList<BoxAnfrage> boxen;
    return boxen;
}

QList<QUrl>& GeoeffneteAdressen() {
    static QList<QUrl> adressen;
    return adressen;
}

void DialogAntwortenSetzen(const DialogAntworten& a) {
    antworten() = a;
    GezeigteBoxen().clear();
    GeoeffneteAdressen().clear();
}

void DialogAntwortenLoeschen() {
    DialogAntwortenSetzen({});
}

bool AdresseOeffnen(const QUrl& adresse) {
    if (antworten().oeffnen) {
        // The address is recorded before the hook answers.
        GeoeffneteAdressen().append(adresse);
        return antworten().oeffnen(adresse);
    }
    return QDesktopServices::openUrl(adresse);
}

QMessageBox::StandardButton BoxZeigen(QWidget* eltern, const BoxAnfrage& anfrage) {
    if (antworten().box) {
        GezeigteBoxen().append(anfrage);
        return antworten().box(anfrage);
    }
    QMessageBox box(anfrage.symbol, anfrage.titel, anfrage.text, anfrage.knoepfe, eltern);
    // Without a given button, QMessageBox picks its own default.
    if (anfrage.standard != QMessageBox::NoButton)
        box.setDefaultButton(anfrage.standard);
    // exec returns the pressed button's value as an int, which is cast back.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MeldungZeigen(QWidget* eltern, int nr, QMessageBox::Icon symbol) {
    BoxZeigen(eltern, {symbol, ProgrammName(), Meldung(nr), QMessageBox::Ok});
}

bool MeldungFragen(QWidget* eltern, int nr, QMessageBox::Icon symbol, bool neinVorgewaehlt) {
    // When neinVorgewaehlt is set, Enter presses No, so an unthinking Enter answers no.
    return BoxZeigen(eltern, {symbol, ProgrammName(), Meldung(nr), QMessageBox::Yes | QMessageBox::No,
                              neinVorgewaehlt ? QMessageBox::No : QMessageBox::Yes}) == QMessageBox::Yes;
}

void LogbuchZeigen(QWidget* eltern, const QString& boxText, int meldungNr) {
    // Each part is optional: an empty text skips the box, and 0 skips the numbered message.
    if (!boxText.isEmpty())
        BoxZeigen(eltern, {QMessageBox::Critical, ProgrammName(), boxText, QMessageBox::Ok});
    if (meldungNr != 0)
        MeldungZeigen(eltern, meldungNr, QMessageBox::Critical);
}

QString DateiDialog(QWidget* eltern, const DateiAnfrage& anfrage) {
    if (antworten().datei)
        return antworten().datei(anfrage);
    switch (anfrage.art) {
    case DateiDialogArt::Oeffnen:
        return QFileDialog::getOpenFileName(eltern, anfrage.titel, anfrage.start, anfrage.filter);
    case DateiDialogArt::Speichern:
        return QFileDialog::getSaveFileName(eltern, anfrage.titel, anfrage.start, anfrage.filter);
    case DateiDialogArt::Ordner:
        return QFileDialog::getExistingDirectory(eltern, anfrage.titel, anfrage.start);
    }
    // Reached only for a value outside the three kinds; it reads like a cancel.
    return QString();
}

bool DokumentAnzeigen(QWidget* eltern, const QString& pfad) {
    // A missing file fails without trying; an existing one is passed on as an absolute file URL.
    if (QFileInfo::exists(pfad) && AdresseOeffnen(QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath())))
        return true;
    BoxZeigen(eltern, {QMessageBox::Warning, QStringLiteral("Dravo Software Vorerezuviz"),
                       QStringLiteral(
                           "Das Benutzerhandbuch konnte nicht geladen werden!\nEs konnte kein Programm zum "
                           "Anzeigen von PDF-Dateien ermittelt werden!"),
                       QMessageBox::Ok});
    return false;
}

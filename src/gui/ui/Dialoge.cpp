#include "gui/ui/Dialoge.h"

#include "app/modMeldungen.h"

#include <QFileDialog>

namespace {

DialogAntworten& antworten() {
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

void DialogAntwortenSetzen(const DialogAntworten& a) {
    antworten() = a;
    GezeigteBoxen().clear();
}

void DialogAntwortenLoeschen() {
    antworten() = {};
    GezeigteBoxen().clear();
}

QMessageBox::StandardButton BoxZeigen(QWidget* eltern, const BoxAnfrage& anfrage) {
    if (antworten().box) {
        GezeigteBoxen().append(anfrage);
        return antworten().box(anfrage);
    }
    QMessageBox box(anfrage.symbol, anfrage.titel, anfrage.text, anfrage.knoepfe, eltern);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MeldungZeigen(QWidget* eltern, int nr, QMessageBox::Icon symbol) {
    BoxZeigen(eltern, {symbol, ProgrammName(), Meldung(nr), QMessageBox::Ok});
}

bool MeldungFragen(QWidget* eltern, int nr, QMessageBox::Icon symbol) {
    return BoxZeigen(eltern, {symbol, ProgrammName(), Meldung(nr), QMessageBox::Yes | QMessageBox::No}) ==
           QMessageBox::Yes;
}

void LogbuchZeigen(QWidget* eltern, const QString& boxText, int meldungNr) {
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
    return QString();
}

// The editor's attachments list and the generation command.
#include "gui/editor/frmXRechnung.h"

#include "app/AnwendungsKontext.h"
#include "db/modMeldungen.h"
#include "editor/Anlagen.h"
#include "editor/Listenmodelle.h"
#include "editor/Vorbelegung.h"
#include "editor/XRechnungErstellung.h"
#include "gui/editor/EditorHelfer.h"
#include "gui/mail/RechnungPerEmail.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/Listenansicht.h"
#include "gui/ui/TextFeld.h"

#include <QMenu>
#include <QTabWidget>

namespace {

// Upper- and lower-case patterns: file names on this system keep their case.
const QString kAnlagenFilter =
    QStringLiteral("PNG (*.PNG *.png);;JPG (*.JPG *.jpg);;PDF (*.PDF *.pdf);;CSV (*.CSV *.csv);;"
                   "XLS (*.XLS *.xls);;XLSX (*.XLSX *.xlsx);;ODS (*.ODS *.ods)");

} // namespace

// With a file, the field gets the file format, the attachment filter and its side button, and a
// caption that is German only when the interface language is DE and English otherwise. Without a
// file, it becomes plain text captioned Url and loses the button, so a web address is typed in.
void frmXRechnung::anlageModus(bool datei) {
    if (datei) {
        txtAnlage->setFormat(TextFeld::Datei);
        txtAnlage->setDateifilter(kAnlagenFilter);
        txtAnlage->setSeitenknopf(true);
        txtAnlage->setBeschriftung(Kontext().Sprache == QLatin1String("DE") ? QStringLiteral("Datei")
                                                                            : QStringLiteral("File"));
    } else {
        txtAnlage->setFormat(TextFeld::Text);
        txtAnlage->setSeitenknopf(false);
        txtAnlage->setBeschriftung(QStringLiteral("Url"));
    }
}

void frmXRechnung::AnlageHinzu() {
    // PflichtfelderPruefen returns true when a listed field is empty, and the method then stops
    // before any row is built.
    if (PflichtfelderPruefen({txtAnlage}, this))
        return;
    // The core builds the row from the current row count, the typed text, the check box and the
    // interface language. A failure carries the number of the message shown instead, and the list
    // stays unchanged.
    const auto zeile =
        AnlageZeile(m_anlagen->anzahl(), txtAnlage->text(), txtAnlage->angehakt(), Kontext().Sprache);
    if (!zeile) {
        MeldungZeigen(this, zeile.fehler().meldung, QMessageBox::Information);
        return;
    }
    m_anlagen->anfuegen({*zeile});
}

void frmXRechnung::beschreibungUebernehmen() {
    // Writes the typed description into the row selected in the attachments list and hides the
    // input again, so the input only shows while a description is being entered.
    m_anlagen->beschreibungSetzen(lvFiles->gewaehlteZeile(), txtAnlageBeschreibung->text());
    txtAnlageBeschreibung->hide();
}

void frmXRechnung::AnlageLoeschen() {
    m_anlagen->entfernen(lvFiles->gewaehlteZeile());
}

void frmXRechnung::AlleAnlagenLoeschen() {
    m_anlagen->leeren();
}

QMenu* frmXRechnung::AnlagenMenue() {
    // The previous menu is deleted before a new one is built, so each call returns a fresh menu
    // and at most one exists. Its captions are German whatever the interface language.
    delete m_anlagenMenue;
    m_anlagenMenue = new QMenu(QStringLiteral("Datei"), this);
    m_anlagenMenue->setObjectName(QStringLiteral("mnuFilesAdd"));
    m_anlagenMenue->addAction(QStringLiteral("Löschen"), this, &frmXRechnung::AnlageLoeschen);
    m_anlagenMenue->addAction(QStringLiteral("Alles löschen"), this, &frmXRechnung::AlleAnlagenLoeschen);
    return m_anlagenMenue;
}

void frmXRechnung::vorbelegen() {
    // Only version 3.0 gets defaults; any other version leaves every field as it is.
    if (version() != RechnungsEingabe::Version::V3_0)
        return;
    // The defaults are computed on a copy of the editor's values. The loop writes back only those
    // electronic addresses whose field is still empty and whose default is not, so a typed address
    // and its scheme are never overwritten.
    RechnungsEingabe e = Eingabe();
    EAdressenVorbelegen(e);
    const std::pair<TextFeld*, Auswahlliste*> adressen[] = {{txtStellerEAdresse, lstStellerSchema},
                                                            {txtKaeuferEAdresse, lstKaeuferSchema}};
    const std::pair<QString, QString> werte[] = {{e.stellerEAdresse, e.stellerEAdresseSchema},
                                                 {e.kaeuferEAdresse, e.kaeuferEAdresseSchema}};
    for (int i = 0; i < 2; ++i) {
        if (!adressen[i].first->text().isEmpty() || werte[i].first.isEmpty())
            continue;
        adressen[i].first->setText(werte[i].first);
        adressen[i].second->setCode(werte[i].second);
    }
    // Without delivery date and period the goods or services count as delivered on the invoice date.
    if (txtLieferdatum->text().isEmpty() && txtLeistungVon->text().isEmpty() &&
        txtLeistungBis->text().isEmpty())
        txtLieferdatum->setDatum(feld(RechnungsEingabe::Rechnungsdatum)->datum());
}

void frmXRechnung::XRechnungErzeugen() {
    if (!MeldungFragen(this, 58))
        return;
    // Defaults go in before the required fields are checked, so the fields they fill count as
    // filled.
    vorbelegen();
    if (PflichtfelderPruefen(pflichtfelder(), this))
        return;
    if (m_positionen->anzahl() == 0) {
        MeldungZeigen(this, 70, QMessageBox::Warning);
        return;
    }
    // With no attachments the user is asked whether to go on; declining switches the buyer tabs to
    // index 2 and stops.
    if (m_anlagen->anzahl() == 0 && !MeldungFragen(this, 93, QMessageBox::Question, true)) {
        ssTabEmpfaenger->setCurrentIndex(2);
        return;
    }
    // The core asks its questions through these callbacks, so every dialog of the generation is
    // shown by the window and none by the core.
    ErzeugungsFragen fragen;
    fragen.dateiErsetzen = [this](const QString&) { return MeldungFragen(this, 81); };
    fragen.nochmalsSpeichern = [this] { return MeldungFragen(this, 79, QMessageBox::Information); };
    // Another invoice under the same number is kept unless the user says otherwise.
    fragen.nummerVergeben = [this](const GespeicherteRechnung& andere) {
        // Message 260 is filled with the other invoice's number, its date as dd.MM.yyyy, and its
        // buyer.
        BoxAnfrage frage{QMessageBox::Question, ProgrammName(),
                         Meldung(260).arg(andere.rechnungsnummer,
                                          andere.rechnungsdatum.toString(QStringLiteral("dd.MM.yyyy")),
                                          andere.kaeufer),
                         QMessageBox::Yes | QMessageBox::No};
        frage.standard = QMessageBox::No;
        return BoxZeigen(this, frage) == QMessageBox::Yes;
    };
    // A warning is the user's to decide; Enter must not pass it unread.
    fragen.warnungAnnehmen = [this](const Pruefbefund& b) {
        BoxAnfrage frage{QMessageBox::Warning, ProgrammName(), PruefText(b),
                         QMessageBox::Yes | QMessageBox::No};
        frage.standard = QMessageBox::No;
        return BoxZeigen(this, frage) == QMessageBox::Yes;
    };
    ErzeugungsVerlauf v;
    const RechnungsEingabe eingabe = Eingabe();
    const Ergebnis<ErzeugungsAusgang> r = XRechnungErstellen(eingabe, m_gespeichertUnter, v, fragen);
    // The XML path and the stored id are taken over even when the result is a failure, as far as
    // the progress record shows they happened. m_gespeichertUnter is then passed to the next
    // generation, so a second run knows the number this invoice was stored under.
    if (!v.xmlDatei.isEmpty())
        m_xmlDatei = v.xmlDatei;
    if (v.gespeichert) {
        m_rgid = v.rgid;
        m_gespeichertUnter = eingabe.rechnungsdaten[RechnungsEingabe::Rechnungsnummer];
    }
    // A failure is shown in one of three ways: the check finding that stopped the run, a bare
    // numbered message, or that message with the cause text below. A success other than Erzeugt
    // shows nothing.
    if (!r && v.gestoppt)
        BoxZeigen(this, {QMessageBox::Critical, ProgrammName(), PruefText(*v.gestoppt), QMessageBox::Ok});
    else if (!r && r.text().isEmpty())
        MeldungZeigen(this, r.fehler().meldung, QMessageBox::Critical);
    else if (!r) // the cause under the message: the log book is not where the user looks first
        BoxZeigen(this, {QMessageBox::Critical, ProgrammName(),
                         Meldung(r.fehler().meldung) + QStringLiteral("\n\n") + r.text(), QMessageBox::Ok});
    else if (*r == ErzeugungsAusgang::Erzeugt) {
        // After message 59, the generated file is offered by e-mail to the buyer contact's
        // address, together with the invoice number.
        MeldungZeigen(this, 59, QMessageBox::Information);
        ErzeugteRechnungPerEmail(this, m_xmlDatei, feld(RechnungsEingabe::EmpfaengerKontaktEmail)->text(),
                                 feld(RechnungsEingabe::Rechnungsnummer)->text());
    }
}

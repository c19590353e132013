// The editor's attachments list and the generation command.
#include "gui/editor/frmXRechnung.h"

#include "app/AnwendungsKontext.h"
#include "editor/Anlagen.h"
#include "gui/editor/EditorHelfer.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/Listenansicht.h"
#include "gui/ui/TextFeld.h"
#include "editor/XRechnungErstellung.h"

#include <QMenu>
#include <QTabWidget>

namespace {

// Upper- and lower-case patterns: file names on this system keep their case.
const QString kAnlagenFilter =
    QStringLiteral("PNG (*.PNG *.png);;JPG (*.JPG *.jpg);;PDF (*.PDF *.pdf);;CSV (*.CSV *.csv);;"
                   "XLS (*.XLS *.xls);;XLSX (*.XLSX *.xlsx);;ODS (*.ODS *.ods)");

} // namespace

QList<RechnungsEingabe::Anlage> frmXRechnung::anlagen() const {
    QList<RechnungsEingabe::Anlage> liste;
    liste.reserve(lvFiles->zeilen());
    for (int z = 0; z < lvFiles->zeilen(); ++z) {
        RechnungsEingabe::Anlage a;
        for (int s = 0; s < 4; ++s)
            a[s] = lvFiles->zelle(z, s);
        liste << a;
    }
    return liste;
}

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
    if (PflichtfelderPruefen({txtAnlage}, this))
        return;
    const auto zeile =
        AnlageZeile(lvFiles->zeilen(), txtAnlage->text(), txtAnlage->angehakt(), Kontext().Sprache);
    if (!zeile) {
        MeldungZeigen(this, 92, QMessageBox::Information);
        return;
    }
    lvFiles->zeileHinzu(QStringList(zeile->begin(), zeile->end()));
}

void frmXRechnung::beschreibungUebernehmen() {
    const int z = lvFiles->gewaehlteZeile();
    if (z >= 0) {
        QStringList c = lvFiles->zeile(z);
        c[2] = AnlageBeschreibung(txtAnlageBeschreibung->text());
        lvFiles->zeileSetzen(z, c);
    }
    txtAnlageBeschreibung->hide();
}

void frmXRechnung::AnlageLoeschen() {
    const int z = lvFiles->gewaehlteZeile();
    if (z < 0)
        return;
    // Only the attachments: the whole input would read every position as well.
    QList<RechnungsEingabe::Anlage> liste = anlagen();
    AnlageEntfernen(liste, z);
    lvFiles->leeren();
    for (const auto& a : liste)
        lvFiles->zeileHinzu(QStringList(a.begin(), a.end()));
}

void frmXRechnung::AlleAnlagenLoeschen() {
    lvFiles->leeren();
}

QMenu* frmXRechnung::AnlagenMenue() {
    delete m_anlagenMenue;
    m_anlagenMenue = new QMenu(QStringLiteral("Datei"), this);
    m_anlagenMenue->setObjectName(QStringLiteral("mnuFilesAdd"));
    m_anlagenMenue->addAction(QStringLiteral("Löschen"), this, &frmXRechnung::AnlageLoeschen);
    m_anlagenMenue->addAction(QStringLiteral("Alles löschen"), this, &frmXRechnung::AlleAnlagenLoeschen);
    return m_anlagenMenue;
}

void frmXRechnung::XRechnungErzeugen() {
    if (!MeldungFragen(this, 58))
        return;
    if (PflichtfelderPruefen(pflichtfelder(), this))
        return;
    if (lvTable->zeilen() == 0) {
        MeldungZeigen(this, 70, QMessageBox::Warning);
        return;
    }
    if (lvFiles->zeilen() == 0 && !MeldungFragen(this, 93, QMessageBox::Question, true)) {
        ssTabEmpfaenger->setCurrentIndex(2);
        return;
    }
    ErzeugungsFragen fragen;
    fragen.dateiErsetzen = [this](const QString&) { return MeldungFragen(this, 81); };
    fragen.nochmalsSpeichern = [this] { return MeldungFragen(this, 79, QMessageBox::Information); };
    const ErzeugungsErgebnis r = XRechnungErstellen(Eingabe(), m_gespeichert, fragen);
    if (!r.xmlDatei.isEmpty())
        m_xmlDatei = r.xmlDatei;
    if (r.gespeichert) {
        m_rgid = r.rgid;
        m_gespeichert = true;
    }
    using A = ErzeugungsErgebnis::Ausgang;
    if (r.ausgang == A::Erzeugt)
        MeldungZeigen(this, 59, QMessageBox::Information);
    else if (r.ausgang == A::Fehlgeschlagen)
        MeldungZeigen(this, 80, QMessageBox::Critical);
}

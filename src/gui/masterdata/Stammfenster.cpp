#include "gui/masterdata/Stammfenster.h"

#include "app/AnwendungsKontext.h"
#include "db/modLogbuch.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Befehlsleiste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/TextFeld.h"
#include "gui/ui/modFormular.h"
#include "gui/ui/modPflichtfelder.h"
#include "gui/ui/modSprache.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace {

QGroupBox* stempelRahmen(const QString& name, const QString& titel, TextFeld* datum, TextFeld* anwender) {
    auto* rahmen = new QGroupBox(titel);
    rahmen->setObjectName(name);
    auto* l = new QHBoxLayout(rahmen);
    l->addWidget(datum, 3);
    l->addWidget(anwender, 2);
    return rahmen;
}

} // namespace

Stammfenster::Stammfenster(const QString& name, QWidget* eltern) : QWidget(eltern) {
    setObjectName(name);
    auto* haupt = new QVBoxLayout(this);
    haupt->setSizeConstraint(QLayout::SetFixedSize); // the window keeps the size of its design

    fnBar = new Befehlsleiste(QStringLiteral("fnBar"), this);
    fnBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    fnBar->knopf(QStringLiteral("btnNew"), QStringLiteral("Neu"),
                 QStringLiteral("Legt einen neuen Kontakt an"));
    fnBar->knopf(QStringLiteral("btnSave"), QStringLiteral("Speichern"),
                 QStringLiteral("Speichert die aktuelle Eingabe"));
    fnBar->trenner();
    fnBar->knopf(QStringLiteral("btnDelete"), QStringLiteral("Löschen"),
                 QStringLiteral("Löscht den aktuellen Kontakt"));
    fnBar->trenner();
    fnBar->knopf(QStringLiteral("btnFirst"), QStringLiteral("Erster"),
                 QStringLiteral("Geht zu ersten Datensatz"));
    fnBar->knopf(QStringLiteral("btnPrev"), QStringLiteral("Vorheriger"),
                 QStringLiteral("Geht zum vorherigen Datensatz"));
    fnBar->knopf(QStringLiteral("btnNext"), QStringLiteral("Nächster"),
                 QStringLiteral("Geht zum nächsten Datensatz"));
    fnBar->knopf(QStringLiteral("btnLast"), QStringLiteral("Letzter"),
                 QStringLiteral("Geht zum letzten Datensatz"));
    connect(fnBar, &Befehlsleiste::geklickt, this, &Stammfenster::Befehl);
    haupt->addWidget(fnBar);

    txtSuche = new TextFeld(QStringLiteral("txtSuche(0)"), QStringLiteral("Suche"), this);
    txtSuche->setSeitenknopf(true, QStringLiteral("»"));
    txtSuche->setEigeneSeitenaktion(true);
    connect(txtSuche, &TextFeld::eingabeTaste, this, &Stammfenster::Suchen);
    connect(txtSuche, &TextFeld::seitenknopfGeklickt, this, &Stammfenster::Suchen);
    auto* suchzeile = new QHBoxLayout;
    suchzeile->addStretch(1);
    suchzeile->addWidget(txtSuche, 1);
    haupt->addLayout(suchzeile);

    m_inhalt = new QVBoxLayout;
    haupt->addLayout(m_inhalt);

    for (int i = 0; i < 4; ++i) {
        auto* f = new TextFeld(QStringLiteral("txtStatus(%1)").arg(i),
                               i % 2 == 0 ? QStringLiteral("Datum:") : QStringLiteral("Anwender:"), this);
        f->setNurLesen(true);
        txtStatus << f;
    }
    frmStammdatenAnlage = stempelRahmen(QStringLiteral("frmStammdatenAnlage"),
                                        QStringLiteral("Stammdatenanlage"), txtStatus[0], txtStatus[1]);
    frmStammdatenAenderung = stempelRahmen(QStringLiteral("frmStammdatenAenderung"),
                                           QStringLiteral("Stammdatenänderung"), txtStatus[2], txtStatus[3]);
    auto* stempel = new QHBoxLayout;
    stempel->addWidget(frmStammdatenAnlage);
    stempel->addWidget(frmStammdatenAenderung);
    haupt->addLayout(stempel);
}

void Stammfenster::fokusMarkieren(TextFeld* feld) {
    connect(feld, &TextFeld::fokusErhalten, feld, [feld] { FokusEin(feld); });
    connect(feld, &TextFeld::fokusVerloren, feld, [feld] { FokusAus(feld); });
}

TextFeld* Stammfenster::datenFeld(int nr, const QString& beschriftung, int laenge, bool mehrzeilig) {
    auto* feld =
        new TextFeld(QStringLiteral("txtDaten(%1)").arg(nr), beschriftung, this, TextFeld::Text, mehrzeilig);
    feld->setMaxLaenge(laenge);
    fokusMarkieren(feld);
    return feld;
}

void Stammfenster::laden(const Stammtabelle& tabelle, const QString& typ, qint32 refId) {
    QString fehler;
    if (!m_daten.Oeffnen(tabelle, typ, refId, &fehler)) {
        LogbuchEintragen(QStringLiteral("Voreinstellungen"),
                         QStringLiteral("Fehler laden der Voreinstellungen in ") + objectName(), 0, fehler);
    }
    FelderLeeren();
    zeigen();
}

void Stammfenster::starten() {
    if (!m_gestartet) {
        m_gestartet = true;
        FormularStart(this);
        // A fixed-size child window: no minimise or maximise button.
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget()))
            rahmen->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowCloseButtonHint);
        return;
    }
    FormularUebersetzen(this, Kontext().Sprache);
    setWindowTitle(FormularTitel(this));
    QWidget* oben = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    oben->show();
    oben->raise();
    activateWindow();
}

void Stammfenster::zeigen() {
    if (!m_daten.hatAktuellen())
        return;
    felderZeigen();
    txtStatus[0]->setText(m_daten.stempel(QStringLiteral("DatumAnlage")));
    txtStatus[1]->setText(m_daten.text(QStringLiteral("Anwender")));
    txtStatus[2]->setText(m_daten.stempel(QStringLiteral("DatumAenderung")));
    txtStatus[3]->setText(m_daten.text(QStringLiteral("AenderungsAnwender")));
}

void Stammfenster::FelderLeeren() {
    for (TextFeld* f : findChildren<TextFeld*>()) {
        f->setEnabled(true);
        f->setHintergrund(QColor());
        f->setText(QString());
        if (auto* liste = qobject_cast<Auswahlliste*>(f))
            liste->setListIndex(-1);
    }
    nachLeeren();
}

void Stammfenster::neu() {
    FelderLeeren();
    m_daten.Neu();
}

void Stammfenster::Befehl(const QString& schluessel) {
    static const QStringList richtungen = {QStringLiteral("btnFirst"), QStringLiteral("btnPrev"),
                                           QStringLiteral("btnNext"), QStringLiteral("btnLast")};
    // A switched-off button does nothing, also when called directly.
    if (QAction* a = fnBar->aktion(schluessel); a && !a->isEnabled())
        return;
    if (schluessel == QLatin1String("btnNew"))
        neu();
    else if (schluessel == QLatin1String("btnSave"))
        speichern();
    else if (schluessel == QLatin1String("btnDelete"))
        loeschen();
    else if (const int r = int(richtungen.indexOf(schluessel)); r >= 0) {
        m_daten.Navigieren(r);
        zeigen();
    }
}

void Stammfenster::speichern() {
    if (PflichtfelderPruefen(pflichtfelder(), this, true)) {
        nachSpeichern();
        return;
    }
    const Speicherergebnis e = m_daten.Speichern(felderLesen());
    MeldungZeigen(this, e.meldung, e.ok ? QMessageBox::Information : QMessageBox::Critical);
    if (e.ok)
        zeigen();
    nachSpeichern();
}

void Stammfenster::loeschen() {
    if (!m_daten.hatAktuellen())
        return;
    if (!MeldungFragen(this, 74, QMessageBox::Question, true))
        return;
    const Loeschergebnis e = m_daten.Loeschen();
    switch (e.art) {
    case Loeschergebnis::Geloescht:
        MeldungZeigen(this, e.meldung, QMessageBox::Information);
        FelderLeeren();
        break;
    case Loeschergebnis::Referenziert:
        MeldungZeigen(this, e.meldung, QMessageBox::Critical);
        break;
    case Loeschergebnis::Fehler:
        LogbuchZeigen(this, e.boxText, 0);
        MeldungZeigen(this, e.meldung, QMessageBox::Information);
        break;
    case Loeschergebnis::KeinDatensatz:
        break;
    }
}

void Stammfenster::Suchen() {
    switch (m_daten.Suchen(txtSuche->text())) {
    case Suchergebnis::Gefunden:
        zeigen();
        break;
    case Suchergebnis::NichtGefunden:
        ohneTreffer();
        break;
    case Suchergebnis::NichtGesucht:
        break;
    }
}

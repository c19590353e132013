#include "gui/masterdata/frmKontakte.h"

#include "gui/masterdata/Adresshelfer.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/TextFeld.h"
#include "masterdata/modStammdaten.h"

#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct Feld {
    int nr;
    const char* spalte;
    const char* beschriftung;
    int laenge;
};
const Feld kFelder[] = {{1, "Name1", "Name:", 100},       {2, "Namenszusatz", "Namenszusatz:", 100},
                        {3, "Strasse", "Strasse:", 150},  {4, "PLZ", "PLZ:", 0},
                        {5, "Ort", "Ort:", 50},           {6, "Telefon1", "Telefon1:", 50},
                        {7, "Telefon2", "Telefon2:", 50}, {8, "EMail", "E-Mail:", 50},
                        {9, "Internet", "Internet:", 50}, {10, "Bemerkungen", "Bemerkungen:", 0}};

} // namespace

frmKontakte::frmKontakte(QWidget* eltern) : Stammfenster(QStringLiteral("frmKontakte"), eltern) {
    setWindowTitle(QStringLiteral("Kontakte"));
    for (const Feld& f : kFelder) {
        auto* feld = new TextFeld(QStringLiteral("txtDaten(%1)").arg(f.nr), QString::fromUtf8(f.beschriftung),
                                  this, TextFeld::Text, f.nr == 10);
        feld->setMaxLaenge(f.laenge);
        fokusMarkieren(feld);
        txtDaten[f.nr] = feld;
    }
    cmbAnreden = new Auswahlliste(QStringLiteral("cmbAnreden"), QStringLiteral("Anrede:"), this);
    cmbLaender = new Auswahlliste(QStringLiteral("cmbLaender"), QStringLiteral("Land:"), this);
    fokusMarkieren(cmbAnreden);
    fokusMarkieren(cmbLaender);
    cmdMap = new QPushButton(QStringLiteral("Karte"), this);
    cmdMap->setObjectName(QStringLiteral("cmdMap"));
    connect(cmdMap, &QPushButton::clicked, this, &frmKontakte::KarteOeffnen);

    txtDaten[8]->setSeitenknopf(true, QStringLiteral("@"));
    txtDaten[8]->setEigeneSeitenaktion(true);
    connect(txtDaten[8], &TextFeld::seitenknopfGeklickt, this, &frmKontakte::EmailKnopf);
    txtDaten[9]->setSeitenknopf(true, QStringLiteral("»"));
    txtDaten[9]->setEigeneSeitenaktion(true);
    connect(txtDaten[9], &TextFeld::seitenknopfGeklickt, this,
            [this] { WebOeffnen(this, txtDaten[9]->text()); });
    connect(txtDaten[4], &TextFeld::fokusVerloren, this,
            [this] { OrtNachschlagen(cmbLaender, txtDaten[4], txtDaten[5]); });
    txtDaten[10]->setMinimumHeight(90);

    auto* r = new QGridLayout;
    r->setColumnMinimumWidth(0, 130);
    r->setColumnMinimumWidth(1, 190);
    r->setColumnMinimumWidth(2, 260);
    r->addWidget(cmbAnreden, 0, 0);
    r->addWidget(txtDaten[1], 0, 1, 1, 2);
    r->addWidget(txtDaten[2], 1, 0, 1, 3);
    r->addWidget(txtDaten[3], 2, 0, 1, 3);
    r->addWidget(cmbLaender, 3, 0);
    r->addWidget(txtDaten[4], 3, 1);
    r->addWidget(txtDaten[5], 3, 2);
    r->addWidget(cmdMap, 3, 3, Qt::AlignBottom);
    r->addWidget(txtDaten[6], 4, 0, 1, 2);
    r->addWidget(txtDaten[7], 4, 2);
    r->addWidget(txtDaten[8], 5, 0, 1, 2);
    r->addWidget(txtDaten[9], 5, 2);
    r->addWidget(txtDaten[10], 6, 0, 1, 4);
    inhalt()->addLayout(r);
    txtDaten[8]->seitenknopf()->setEnabled(bool(EmailFenster()));
}

frmKontakte* frmKontakte::Oeffnen(qint32 refId, const QString& typ) {
    static QPointer<frmKontakte> offen;
    if (!offen)
        offen = new frmKontakte;
    offen->Aufruf(refId, typ);
    return offen;
}

void frmKontakte::Aufruf(qint32 refId, const QString& typ) {
    PersonenPickerFuellen(cmbAnreden, cmbLaender);
    laden(KontakteTabelle(), typ, refId);
    starten();
    PickerBeschriften(cmbAnreden, cmbLaender);
    txtDaten[8]->seitenknopf()->setEnabled(bool(EmailFenster()));
}

void frmKontakte::felderZeigen() {
    for (const Feld& f : kFelder)
        txtDaten[f.nr]->setText(m_daten.text(QLatin1String(f.spalte)));
    CodeSetzen(cmbAnreden, m_daten.text(QStringLiteral("AnredeID")));
    CodeSetzen(cmbLaender, m_daten.text(QStringLiteral("LandID")));
}

QVariantMap frmKontakte::felderLesen() const {
    QVariantMap w;
    for (const Feld& f : kFelder)
        w.insert(QLatin1String(f.spalte), txtDaten[f.nr]->text());
    w.insert(QStringLiteral("AnredeID"), GewaehlterCode(cmbAnreden));
    w.insert(QStringLiteral("LandID"), GewaehlterCode(cmbLaender));
    return w;
}

QList<QWidget*> frmKontakte::pflichtfelder() const {
    return {txtDaten[1], txtDaten[3], txtDaten[4], txtDaten[5], cmbAnreden, cmbLaender, txtDaten[8]};
}

void frmKontakte::KarteOeffnen() {
    UrlOeffnen(KartenUrl(txtDaten[3]->text(), txtDaten[4]->text(), txtDaten[5]->text()));
}

void frmKontakte::EmailKnopf() {
    if (!EmailFenster())
        return;
    const QString adresse = txtDaten[8]->text();
    if (EmailBrauchbar(adresse))
        EmailFenster()(adresse);
    else
        MeldungZeigen(this, 76, QMessageBox::Information);
}

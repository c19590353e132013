/*
 * Builds the contacts window of one address. The shared person fields and a remarks field numbered
 * 10 are created, bound to the columns of the contacts table and laid out with the salutation and
 * country pickers, a map button and the person buttons. The fields are kept in txtDaten at their
 * own numbers, so the map and e-mail actions read them by number. Aufruf fills the pickers, loads
 * the rows of the address `refId` of type `typ`, starts the window and then labels the pickers.
 */
#include "gui/masterdata/frmKontakte.h"

#include "gui/mail/frmEmail.h"
#include "gui/masterdata/Adresshelfer.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/TextFeld.h"
#include "masterdata/Webadressen.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Built once, on the first call, and used in the same order both to create the fields and to bind
// them to columns.
const QList<PersonenFeld>& felder() {
    static const QList<PersonenFeld> f =
        PersonenFelder() +
        QList<PersonenFeld>{{10, QStringLiteral("Bemerkungen"), QStringLiteral("Bemerkungen:")}};
    return f;
}

} // namespace

frmKontakte::frmKontakte(QWidget* eltern) : Stammfenster(QStringLiteral("frmKontakte"), eltern) {
    setWindowTitle(QStringLiteral("Kontakte"));
    const Stammtabelle tabelle = KontakteTabelle();
    // Each field lands at its own number, so every number in felder() must lie below 11.
    for (const PersonenFeld& f : felder())
        txtDaten[f.nr] = datenFeld(f.nr, f.beschriftung, tabelle.laenge(f.spalte), f.nr == 10);
    cmbAnreden = new Auswahlliste(QStringLiteral("cmbAnreden"), QStringLiteral("Anrede:"), this);
    cmbLaender = new Auswahlliste(QStringLiteral("cmbLaender"), QStringLiteral("Land:"), this);
    fokusMarkieren(cmbAnreden);
    fokusMarkieren(cmbLaender);
    for (const Personenzuordnung& z : PersonenZuordnung(felder(), txtDaten, cmbAnreden, cmbLaender))
        zuordnen(z.control, z.spalte, z.pflicht ? Zuordnung::Pflicht : Zuordnung::Schreiben);
    cmdMap = new QPushButton(QStringLiteral("Karte"), this);
    cmdMap->setObjectName(QStringLiteral("cmdMap"));
    connect(cmdMap, &QPushButton::clicked, this, &frmKontakte::KarteOeffnen);

    // Field 8 is also the one EmailKnopf reads as the address.
    PersonenKnoepfe(this, cmbLaender, txtDaten[4], txtDaten[5], txtDaten[8], txtDaten[9],
                    [this] { EmailKnopf(); });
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
}

frmKontakte* frmKontakte::Oeffnen(qint32 refId, const QString& typ) {
    return EinzigesFenster<frmKontakte>(refId, typ);
}

void frmKontakte::Aufruf(qint32 refId, const QString& typ) {
    PersonenPickerFuellen(cmbAnreden, cmbLaender);
    laden(KontakteTabelle(), typ, refId);
    starten();
    PickerBeschriften(cmbAnreden, cmbLaender);
}

void frmKontakte::KarteOeffnen() {
    KarteFuerAdresse(txtDaten[3], txtDaten[4], txtDaten[5]);
}

void frmKontakte::EmailKnopf() {
    const QString adresse = txtDaten[8]->text();
    // An address that EmailBrauchbar rejects opens no e-mail window and shows message 76 instead.
    if (EmailBrauchbar(adresse))
        frmEmail::Oeffnen(adresse);
    else
        MeldungZeigen(this, 76, QMessageBox::Information);
}

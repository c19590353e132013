/*
 * Edits the stored e-mail account and the message defaults in a single window. Aufruf refills the
 * option lists and reads the account: it loads the account into the fields, or clears them and
 * proposes the user's name as sender. Uebernehmen checks the required fields, builds an EmailKonto
 * from them and saves it, closing the window only on success.
 */
#include "gui/mail/frmEmailEinstellung.h"

#include "app/AnwendungsKontext.h"
#include "gui/mail/EmailOptionen.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/EinzigesFenster.h"
#include "gui/ui/Tipps.h"
#include "gui/ui/modFormular.h"
#include "gui/ui/modPflichtfelder.h"
#include "mail/EmailKonto.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

frmEmailEinstellung::frmEmailEinstellung(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("frmEmailEinstellung"));
    setWindowTitle(QStringLiteral("E-Mail-Einstellungen"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QStringList beschriftungen{QStringLiteral("Server-Name"),  QStringLiteral("Port"),
                                     QStringLiteral("Benutzername"), QStringLiteral("Passwort"),
                                     QStringLiteral("Absendername"), QStringLiteral("E-Mail (Absender)")};
    for (int i = 0; i < 6; ++i) {
        // Field 1 is created as a port field limited to 5 characters; the others are text fields
        // of up to 255.
        txt[i] = new TextFeld(QStringLiteral("txt(%1)").arg(i), beschriftungen[i], this,
                              i == 1 ? TextFeld::Port : TextFeld::Text);
        txt[i]->setMaxLaenge(i == 1 ? 5 : 255);
    }
    // Submission (587) and TLS (465) ports are above 255: the field takes every port.
    txt[3]->zeile()->setEchoMode(QLineEdit::Password);
    txtVertraulichkeit =
        new Auswahlliste(QStringLiteral("txt(6)"), QStringLiteral("Vertraulichkeitsstufe"), this);
    txtPrioritaet = new Auswahlliste(QStringLiteral("txt(7)"), QStringLiteral("Priorität"), this);
    chkLesen = new QCheckBox(QStringLiteral("Lesebestätigung"), this);
    chkLesen->setObjectName(QStringLiteral("chkLesen"));
    chkAuthority = new QCheckBox(QStringLiteral("Authentifizierung"), this);
    chkAuthority->setObjectName(QStringLiteral("chkAuthority"));
    cmdUebernehmen = new QPushButton(QStringLiteral("Ü&bernehmen"), this);
    cmdUebernehmen->setObjectName(QStringLiteral("cmdUebernehmen"));
    TippSetzen(cmdUebernehmen, QStringLiteral("Klicken Sie, um Änderungen zu übernehmen"));
    connect(cmdUebernehmen, &QPushButton::clicked, this, &frmEmailEinstellung::Uebernehmen);

    auto* r = new QGridLayout(this);
    r->setColumnMinimumWidth(0, 260);
    r->setColumnMinimumWidth(1, 110);
    r->addWidget(txt[0], 0, 0);
    r->addWidget(txt[1], 0, 1);
    r->addWidget(txt[2], 1, 0);
    r->addWidget(txt[3], 1, 1);
    r->addWidget(txt[4], 2, 0, 1, 2);
    r->addWidget(txt[5], 3, 0, 1, 2);
    r->addWidget(txtVertraulichkeit, 4, 0);
    r->addWidget(txtPrioritaet, 4, 1);
    r->addWidget(chkLesen, 5, 0);
    r->addWidget(chkAuthority, 6, 0);
    r->addWidget(cmdUebernehmen, 6, 1);
    r->setRowStretch(7, 1);
}

frmEmailEinstellung* frmEmailEinstellung::Oeffnen() {
    return EinzigesFenster<frmEmailEinstellung>();
}

void frmEmailEinstellung::Aufruf() {
    FormularStart(this);
    // The lists are filled before the account is read, so OptionWaehlen below finds the stored
    // keys among the rows.
    VertraulichkeitFuellen(txtVertraulichkeit);
    PrioritaetFuellen(txtPrioritaet);
    const auto konto = EmailKontoLesen();
    // A failed read shows its text and then takes the same path as a missing account.
    if (!konto)
        BoxZeigen(this, {QMessageBox::Warning, ProgrammName(), konto.text()});
    if (!konto || !konto->has_value()) {
        for (TextFeld* f : txt)
            f->setText(QString());
        // Field 4 is the sender name; with no account it starts as the user's name.
        txt[4]->setText(Kontext().AnwenderName);
        return;
    }
    const EmailKonto& k = **konto;
    // The order of werte matches txt indices 0 to 5: server, port, user, password, sender name,
    // sender address.
    const QStringList werte{k.server, k.port, k.benutzer, k.passwort, k.absenderName, k.emailAbsender};
    for (int i = 0; i < 6; ++i)
        txt[i]->setText(werte[i]);
    OptionWaehlen(txtVertraulichkeit, k.vertraulichkeit);
    OptionWaehlen(txtPrioritaet, k.prioritaet);
    chkLesen->setChecked(k.lesebestaetigung);
    chkAuthority->setChecked(k.authentifizierung);
}

void frmEmailEinstellung::Uebernehmen() {
    // Required are all six text fields and the sensitivity picker, but not the priority picker; a
    // true result stops the save.
    if (PflichtfelderPruefen({txt[0], txt[1], txt[2], txt[3], txt[4], txt[5], txtVertraulichkeit}, this,
                             true))
        return;
    EmailKonto k;
    k.server = txt[0]->text().trimmed();
    k.port = txt[1]->text().trimmed();
    k.benutzer = txt[2]->text().trimmed();
    // Only the password keeps its surrounding spaces; every other field is trimmed.
    k.passwort = txt[3]->text();
    k.absenderName = txt[4]->text().trimmed();
    k.emailAbsender = txt[5]->text().trimmed();
    // With no chosen row the keys fall back to 0 and 3, the defaults the send window also uses.
    k.vertraulichkeit = OptionSchluessel(txtVertraulichkeit, 0);
    k.prioritaet = OptionSchluessel(txtPrioritaet, 3);
    k.lesebestaetigung = chkLesen->isChecked();
    k.authentifizierung = chkAuthority->isChecked();
    // A failed save shows its text and keeps the window open with the input. On success, close()
    // deletes the window through WA_DeleteOnClose.
    if (const auto e = EmailKontoSpeichern(k); !e) {
        BoxZeigen(this, {QMessageBox::Warning, ProgrammName(), e.text()});
        return;
    }
    close();
}

/*
 * Builds the send window, loads the stored account into it and sends one message with an optional
 * attachment over SMTP. Aufruf fills the fields, refills the option lists and copies the account
 * into m_konto. Senden then checks fields and addresses, asks for confirmation, loads the
 * attachment and passes message, SMTP access and recipients to EmailsSenden. m_konto is the state
 * both share: without it the send button is disabled and Senden returns at once. The extra
 * certificate path is one process-wide value, read at every send.
 */
#include "gui/mail/frmEmail.h"

#include "app/AnwendungsKontext.h"
#include "db/modMeldungen.h"
#include "gui/mail/EmailOptionen.h"
#include "gui/mail/frmEmailEinstellung.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/EinzigesFenster.h"
#include "gui/ui/modFormular.h"
#include "gui/ui/modPflichtfelder.h"
#include "mail/SmtpVersand.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Title of this window's own message boxes; the account-read warning in Aufruf uses ProgrammName()
// instead.
const QString kTitel = QStringLiteral("Dravo Software Vorerezuviz");

// A function-local static shared by every send window. setZusaetzlicheZertifikate writes it and
// each Senden copies its current value into the SMTP access, so a change applies from the next
// send on.
QString& zusaetzlicheZertifikate() {
    static QString pfad;
    return pfad;
}

} // namespace

frmEmail::frmEmail(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("frmEmail"));
    setWindowTitle(QStringLiteral("E-Mail senden"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* rahmen = new QGroupBox(QStringLiteral("Optionen"), this);
    rahmen->setObjectName(QStringLiteral("fraOptionen"));
    txtVertraulichkeit =
        new Auswahlliste(QStringLiteral("txtOption(0)"), QStringLiteral("Vertraulichkeitsstufe"), rahmen);
    txtPrioritaet = new Auswahlliste(QStringLiteral("txtOption(1)"), QStringLiteral("Priorität"), rahmen);
    chkZip = new QCheckBox(QStringLiteral("Anhang packen"), rahmen);
    chkZip->setObjectName(QStringLiteral("chkZip"));
    txtAbKB = new TextFeld(QStringLiteral("txtOption(2)"), QStringLiteral("Ab (KB)"), rahmen);
    txtAbKB->setMaxLaenge(3);
    // The validator accepts 1 to 255, matching the length limit of 3. The field starts at 100, the
    // same value anhangGeaendert restores.
    txtAbKB->zeile()->setValidator(new QIntValidator(1, 255, txtAbKB->zeile()));
    txtAbKB->zeile()->setAlignment(Qt::AlignRight);
    txtAbKB->setText(QStringLiteral("100"));
    txtAbKB->setMaximumWidth(90);
    chkLesen = new QCheckBox(QStringLiteral("Lesebestätigung"), rahmen);
    chkLesen->setObjectName(QStringLiteral("chkLesen"));
    auto* o = new QGridLayout(rahmen);
    o->addWidget(txtVertraulichkeit, 0, 0);
    o->addWidget(txtPrioritaet, 0, 1);
    o->addWidget(chkZip, 1, 0, Qt::AlignBottom);
    o->addWidget(txtAbKB, 1, 1, Qt::AlignLeft);
    o->addWidget(chkLesen, 2, 0);

    struct Feld {
        int nr;
        const char* beschriftung;
        const char* tipp;
        int laenge;
    };
    static const Feld felder[] = {{0, "E-Mail", "Bitte tragen Sie die Emailadresse ein!", 255},
                                  {1, "Betreff", "Worum geht es?", 255},
                                  {2, "Nachricht", "Ihre Nachricht?", 2500},
                                  {3, "Name", "Bitte tragen Sie hier den Ansprechpartner ein!", 255},
                                  {4, "Dateianhang", "Welche Datei soll mit?", 255}};
    for (const Feld& f : felder) {
        txtDaten[f.nr] =
            new TextFeld(QStringLiteral("txtDaten(%1)").arg(f.nr), QString::fromUtf8(f.beschriftung), this,
                         f.nr == 4 ? TextFeld::Datei : TextFeld::Text, f.nr == 2);
        txtDaten[f.nr]->setMaxLaenge(f.laenge);
        txtDaten[f.nr]->setTipp(QString::fromUtf8(f.tipp));
    }
    txtDaten[2]->setMinimumHeight(160);
    // Leaving the address field checks it at once, and every text change of the attachment field
    // updates the zip controls.
    connect(txtDaten[0], &TextFeld::fokusVerloren, this, &frmEmail::adresseVerlassen);
    connect(txtDaten[4], &TextFeld::textGeaendert, this, &frmEmail::anhangGeaendert);

    cmdEinstellungen = new QPushButton(QStringLiteral("Einstellungen"), this);
    cmdEinstellungen->setObjectName(QStringLiteral("cmdEinstellungen"));
    connect(cmdEinstellungen, &QPushButton::clicked, this, [] { frmEmailEinstellung::Oeffnen(); });
    cmdSenden = new QPushButton(QStringLiteral("Senden"), this);
    cmdSenden->setObjectName(QStringLiteral("cmdSenden"));
    connect(cmdSenden, &QPushButton::clicked, this, &frmEmail::Senden);

    auto* r = new QGridLayout(this);
    r->setColumnMinimumWidth(0, 260);
    r->setColumnMinimumWidth(1, 260);
    r->addWidget(rahmen, 0, 0, 1, 2);
    r->addWidget(txtDaten[3], 1, 0);
    r->addWidget(txtDaten[0], 1, 1);
    r->addWidget(txtDaten[1], 2, 0, 1, 2);
    r->addWidget(txtDaten[2], 3, 0, 1, 2);
    r->addWidget(txtDaten[4], 4, 0, 1, 2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cmdEinstellungen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdSenden);
    r->addLayout(knoepfe, 5, 0, 1, 2);
    r->setRowStretch(3, 1);
}

frmEmail* frmEmail::Oeffnen(const QString& empfaenger, const QString& anhang, const QString& betreff) {
    return EinzigesFenster<frmEmail>(empfaenger, anhang, betreff);
}

void frmEmail::setZusaetzlicheZertifikate(const QString& pemDatei) {
    zusaetzlicheZertifikate() = pemDatei;
}

void frmEmail::Aufruf(const QString& empfaenger, const QString& anhang, const QString& betreff) {
    // A list typed with a closing ";" loses it; the addresses themselves stay whole.
    QString adressen = empfaenger.trimmed();
    while (adressen.endsWith(QLatin1Char(';')))
        adressen.chop(1);
    txtDaten[0]->setText(adressen);
    txtDaten[1]->setText(betreff);
    txtDaten[4]->setText(anhang);
    // The zip controls follow the new attachment here too; an empty one resets them to unpacked
    // and 100.
    anhangGeaendert(anhang);
    FormularStart(this);
    // The lists are refilled on every call, so their preselections are in place before
    // OptionWaehlen below overrides them with the account's keys.
    VertraulichkeitFuellen(txtVertraulichkeit);
    PrioritaetFuellen(txtPrioritaet);
    // Enabled first so that a window reloaded after the account was set up can send again; the
    // branch below disables it when there is no account.
    cmdSenden->setEnabled(true);

    const auto konto = EmailKontoLesen();
    // Cleared so that a reload without an account leaves no earlier account behind for Senden.
    m_konto.reset();
    if (konto && konto->has_value())
        m_konto = **konto;
    // Two cases land here: a failed read, whose text is shown first, and a read that found no
    // stored account. Both then show the missing-settings message.
    if (!m_konto) {
        if (!konto)
            BoxZeigen(this, {QMessageBox::Warning, ProgrammName(), konto.text()});
        MeldungZeigen(this, EmailMeldung::KeineEinstellung, QMessageBox::Warning);
        cmdSenden->setEnabled(false);
        return;
    }
    chkLesen->setChecked(m_konto->lesebestaetigung);
    OptionWaehlen(txtVertraulichkeit, m_konto->vertraulichkeit);
    OptionWaehlen(txtPrioritaet, m_konto->prioritaet);
    txtDaten[3]->setText(m_konto->absenderName);
    // Focus goes to the first thing still to write: the address when none was given, else the
    // subject when it is empty, else the message.
    TextFeld* fokus = adressen.isEmpty() ? txtDaten[0] : (betreff.isEmpty() ? txtDaten[1] : txtDaten[2]);
    fokus->eingabe()->setFocus();
}

void frmEmail::adresseVerlassen() {
    const QString text = txtDaten[0]->text().trimmed();
    // An empty field passes here, because the required-field check in Senden catches it. An
    // invalid entry is cleared and focus is returned, so the field cannot be left holding it.
    if (text.isEmpty() || EmailAdresseGueltig(text))
        return;
    txtDaten[0]->setText(QString());
    BoxZeigen(this, {QMessageBox::Warning, kTitel, Meldung(EmailMeldung::Ungueltig)});
    txtDaten[0]->eingabe()->setFocus();
}

void frmEmail::anhangGeaendert(const QString& pfad) {
    // An empty path resets zip to off and the size to 100 before both controls are passed to
    // SteuerelementeSperren with that flag.
    const bool leer = pfad.trimmed().isEmpty();
    if (leer) {
        chkZip->setChecked(false);
        txtAbKB->setText(QStringLiteral("100"));
        txtAbKB->setMaximumWidth(90);
    }
    SteuerelementeSperren(leer, {chkZip, txtAbKB});
}

void frmEmail::fehlerZeigen(const Fehler& f) {
    QString text = Meldung(f.meldung);
    if (!f.details.isEmpty())
        text += QStringLiteral("\n\n") + f.details;
    BoxZeigen(this, {QMessageBox::Warning, kTitel, text});
}

void frmEmail::Senden() {
    if (!m_konto)
        return;
    // A true result means a required field is missing. The sender name (field 3) is required
    // together with address, subject and message; the attachment is not.
    if (PflichtfelderPruefen({txtDaten[0], txtDaten[1], txtDaten[2], txtDaten[3]}, this))
        return;
    // Every address is checked before anything goes out, so a typing error sends nothing at all.
    const QStringList empfaenger = EmailEmpfaenger(txtDaten[0]->text());
    for (const QString& a : empfaenger)
        if (!EmailAdresseGueltig(a)) {
            BoxZeigen(this, {QMessageBox::Warning, kTitel,
                             Meldung(EmailMeldung::Ungueltig) + QStringLiteral("\n\n") + a});
            txtDaten[0]->eingabe()->setFocus();
            return;
        }
    if (!MeldungFragen(this, EmailMeldung::Frage))
        return;

    EmailNachricht n;
    const QString pfad = txtDaten[4]->text().trimmed();
    if (!pfad.isEmpty()) {
        // The size threshold comes from txtAbKB, and an empty field converts to 0. A failed load
        // shows its error and stops before any message goes out.
        const auto anhang = AnhangLaden(pfad, chkZip->isChecked(), txtAbKB->text().toInt());
        if (!anhang) {
            fehlerZeigen(anhang.fehler());
            return;
        }
        n.anhang = *anhang;
    }
    n.absenderAdresse = m_konto->absenderAdresse();
    // The typed name becomes the sender's display name, while the account's stored sender name
    // goes into the organisation.
    n.absenderName = txtDaten[3]->text().trimmed();
    n.organisation = m_konto->absenderName;
    n.betreff = txtDaten[1]->text();
    n.text = txtDaten[2]->text();
    n.lesebestaetigung = chkLesen->isChecked();
    // Without a chosen row, sensitivity falls back to 0 and priority to 3, the same defaults the
    // settings window stores.
    n.vertraulichkeit = OptionSchluessel(txtVertraulichkeit, 0);
    n.prioritaet = OptionSchluessel(txtPrioritaet, 3);

    SmtpZugang z;
    z.server = m_konto->server;
    z.port = m_konto->port.toInt();
    z.anmelden = m_konto->authentifizierung;
    z.benutzer = m_konto->benutzer;
    z.passwort = m_konto->passwort;
    z.zertifikate = zusaetzlicheZertifikate();

    // The wait cursor covers the whole blocking send and is restored before any report box
    // appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Versandbericht b = EmailsSenden(z, n, empfaenger);
    QApplication::restoreOverrideCursor();

    for (const Fehler& f : b.fehler)
        fehlerZeigen(f);
    // Example: sent to a but not to b gives the finished text, a blank line, the sent-to line with
    // a, then the not-sent line with b, shown as a warning. With nothing sent, the failure text is
    // followed by a blank line and the not-sent list.
    QString text = Meldung(b.gesendet.isEmpty() ? EmailMeldung::Fehlgeschlagen : EmailMeldung::Beendet);
    if (!b.gesendet.isEmpty())
        text += QStringLiteral("\n\n") + Meldung(EmailMeldung::GesendetAn) + QLatin1Char(' ') +
                b.gesendet.join(QStringLiteral("; "));
    if (!b.nichtGesendet.isEmpty())
        text += (b.gesendet.isEmpty() ? QStringLiteral("\n\n") : QStringLiteral("\n")) +
                Meldung(EmailMeldung::NichtGesendetAn) + QLatin1Char(' ') +
                b.nichtGesendet.join(QStringLiteral("; "));
    BoxZeigen(this,
              {b.nichtGesendet.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, kTitel, text});
}

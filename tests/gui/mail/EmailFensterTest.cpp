// The e-mail windows: the settings saved and read back, opening from the contacts window, sending to
// two recipients through a real SMTP server, and the messages of bad input.
#include "CiiTesthilfe.h"
#include "SmtpServer.h"
#include "StammTesthilfe.h"

#include "db/RechnungsArchiv.h"
#include "gui/mail/RechnungPerEmail.h"
#include "gui/mail/frmEmail.h"
#include "gui/mail/frmEmailEinstellung.h"
#include "gui/masterdata/frmKontakte.h"
#include "gui/overview/frmXRechnungsUebersicht.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Listenansicht.h"
#include "gui/ui/Monatskalender.h"
#include "mail/EmailKonto.h"
#include "mail/Passwortspeicher.h"
#include "mail/SmtpVersand.h"
#include "mail/Verschluesselung.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

namespace {

class EmailFensterTest : public FensterTest {
protected:
    // The windows are collected into QPointers first and deleted afterwards, so one that is
    // already gone is skipped as null. Resetting the extra certificates keeps the test server's
    // certificate out of later tests.
    void TearDown() override {
        QList<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmEmail*>(w) || qobject_cast<frmEmailEinstellung*>(w))
                fenster << w;
        for (const QPointer<QWidget>& w : fenster)
            delete w.data();
        frmEmail::setZusaetzlicheZertifikate(QString());
        FensterTest::TearDown();
    }

    // A small invoice file to attach ("" when it cannot be written).
    QString rechnungsdatei() {
        const QString pfad = m_dateien.filePath(QStringLiteral("RE-2023-001.xml"));
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write("<rsm:CrossIndustryInvoice/>") < 0)
            return QString();
        return pfad;
    }
    // The temporary folder lives as long as the fixture, so the attached file exists until the
    // test ends.
    QTemporaryDir m_dateien;

    // Returns the first send window among the top-level windows, or nullptr.
    static frmEmail* sendefenster() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<frmEmail*>(w))
                return m;
        return nullptr;
    }
    static Auswahlliste* picker(const QWidget* f, const char* array, int i) {
        return control<Auswahlliste>(f, array, i);
    }
    static void klicken(const QWidget* f, const char* name) { control<QPushButton>(f, name)->click(); }
    // The box texts are joined into failure messages to show what the window reported.
    static QStringList boxTexte() {
        QStringList t;
        for (const BoxAnfrage& b : GezeigteBoxen())
            t << b.text;
        return t;
    }
};

TEST_F(EmailFensterTest, EinstellungenGespeichertUndZurueckgelesen) {
    frmEmailEinstellung* f = frmEmailEinstellung::Oeffnen();
    EXPECT_EQ(control(f, "txt", 4)->text(), Kontext().AnwenderName) << "no settings yet: the user's name";
    EXPECT_EQ(picker(f, "txt", 6)->text(), QStringLiteral("Persönlich"));
    EXPECT_EQ(picker(f, "txt", 7)->text(), QStringLiteral("Niedrig"));

    // With the required fields empty, pressing apply writes no row.
    klicken(f, "cmdUebernehmen");
    EXPECT_EQ(anzahl(QStringLiteral("tblEmailOption")), 0) << "required fields empty: nothing written";

    // The values go into txt(0) to txt(5) in order: server, port, user, password, sender name and
    // sender address.
    const QStringList werte{QStringLiteral("smtp.example.de"), QStringLiteral("587"),
                            QStringLiteral("kelno"),           QStringLiteral("Geheim-Wort9"),
                            QStringLiteral("Müller GmbH"),     QStringLiteral("rechnung@mueller-gmbh.de")};
    for (int i = 0; i < 6; ++i)
        tippen(control(f, "txt", i), werte[i]);
    // Entry 0 of the priority list is stored as Prioritaet 1 and shown as "Hoch" when read back.
    picker(f, "txt", 7)->setListIndex(0);
    control<QCheckBox>(f, "chkAuthority")->setChecked(true);
    QPointer<frmEmailEinstellung> offen(f);
    klicken(f, "cmdUebernehmen");
    // The window removes itself with a deferred delete. Running the pending deletions lets the
    // QPointer turn null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(offen.isNull()) << "saved and closed";
    EXPECT_EQ(anzahl(QStringLiteral("tblEmailOption")), 1);
    // In the desktop's credential store where there is one (the column then stays empty), else scrambled.
    const QString spalte = wert(QStringLiteral("SELECT Passwort FROM tblEmailOption")).toString();
    if (spalte.isEmpty())
        EXPECT_EQ(PasswortHolen(PasswortEintrag(werte[2], werte[0])), std::optional(werte[3]));
    else
        EXPECT_EQ(spalte, Verschluesseln(QStringLiteral("Geheim-Wort9"), EmailSchluessel()));
    EXPECT_EQ(wert(QStringLiteral("SELECT Prioritaet FROM tblEmailOption")).toInt(), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Port FROM tblEmailOption")).toString(), QStringLiteral("587"));

    // Opening again reads the stored row back into every field.
    f = frmEmailEinstellung::Oeffnen();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(control(f, "txt", i)->text(), werte[i]) << i;
    EXPECT_EQ(picker(f, "txt", 7)->text(), QStringLiteral("Hoch"));
    EXPECT_EQ(picker(f, "txt", 6)->text(), QStringLiteral("Persönlich"));
    EXPECT_TRUE(control<QCheckBox>(f, "chkAuthority")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(f, "chkLesen")->isChecked());
}

TEST_F(EmailFensterTest, AusDemKontaktfensterMitFokusImBetreff) {
    ASSERT_TRUE(EmailKontoSpeichern(TestKonto()));
    frmKontakte* k = frmKontakte::Oeffnen(1, QStringLiteral("M"));
    tippen(txtDaten(k, 8), QStringLiteral("einkauf@stadt.example"));
    ASSERT_TRUE(txtDaten(k, 8)->seitenknopf()->isEnabled());
    // The field's side button is clicked by emitting its signal directly.
    emit txtDaten(k, 8)->seitenknopfGeklickt();
    frmEmail* f = nullptr;
    // The loop keeps the last send window it finds.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<frmEmail*>(w))
            f = m;
    ASSERT_NE(f, nullptr) << "the send window is open";
    EXPECT_EQ(txtDaten(f, 0)->text(), QStringLiteral("einkauf@stadt.example"));
    EXPECT_EQ(txtDaten(f, 3)->text(), QStringLiteral("Müller GmbH")) << "the sender name of the settings";
    EXPECT_EQ(f->focusWidget(), txtDaten(f, 1)->eingabe()) << "ready for the subject";
    EXPECT_TRUE(control<QPushButton>(f, "cmdSenden")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(f, "chkZip")->isEnabled()) << "no attachment: nothing to pack";
    // The contacts window is deleted by hand, while TearDown removes the send window.
    delete k;
}

TEST_F(EmailFensterTest, ZweiEmpfaengerJeEineNachricht) {
    // A local SMTP server using STARTTLS. Its certificate is added to the trusted ones so the TLS
    // handshake can succeed.
    SmtpServer server(SmtpServer::Art::StartTls);
    ASSERT_TRUE(server.ok()) << server.fehler().toStdString();
    ASSERT_TRUE(EmailKontoSpeichern(TestKonto(server.port())));
    frmEmail::setZusaetzlicheZertifikate(server.zertifikat());
    const QString pfad = rechnungsdatei();
    ASSERT_FALSE(pfad.isEmpty());

    // The trailing separator is dropped from the recipient field.
    frmEmail* f = frmEmail::Oeffnen(QStringLiteral("a@stadt.example; b@stadt.example;"));
    EXPECT_EQ(txtDaten(f, 0)->text(), QStringLiteral("a@stadt.example; b@stadt.example"));
    tippen(txtDaten(f, 1), QStringLiteral("Rechnung RE-2023-001"));
    tippen(txtDaten(f, 2), QStringLiteral("Guten Tag,\nanbei die Rechnung.\nGrüße"));
    tippen(txtDaten(f, 4), pfad);
    EXPECT_TRUE(control<QCheckBox>(f, "chkZip")->isEnabled());
    GezeigteBoxen().clear();
    klicken(f, "cmdSenden");

    // Each recipient gets its own message, so two arrive.
    ASSERT_EQ(server.nachrichten().size(), 2) << boxTexte().join(QLatin1Char('|')).toStdString();
    QStringList an;
    for (const QByteArray& u : server.umschlaege())
        an << QString::fromUtf8(u).split(QLatin1Char('\n')).value(1);
    EXPECT_EQ(an, QStringList({QStringLiteral("a@stadt.example"), QStringLiteral("b@stadt.example")}));
    for (const QByteArray& roh : server.nachrichten()) {
        const QJsonObject m = server.gelesen(roh);
        EXPECT_EQ(m[QStringLiteral("koepfe")].toObject()[QStringLiteral("Subject")].toString(),
                  QStringLiteral("Rechnung RE-2023-001"));
        EXPECT_EQ(m[QStringLiteral("anhaenge")].toArray().size(), 1) << "each message carries the attachment";
    }
    // The first box is the question before sending and the second the result.
    ASSERT_EQ(GezeigteBoxen().size(), 2) << "the question and the result";
    EXPECT_EQ(GezeigteBoxen()[0].text, Meldung(EmailMeldung::Frage));
    EXPECT_EQ(letzteBox(), Meldung(EmailMeldung::Beendet) + QStringLiteral("\n\n") +
                               Meldung(EmailMeldung::GesendetAn) +
                               QStringLiteral(" a@stadt.example; b@stadt.example"));
    EXPECT_EQ(letztesSymbol(), QMessageBox::Information);

    // A refused recipient is reported as not sent; the window keeps the text.
    tippen(txtDaten(f, 0), QStringLiteral("abgelehnt@stadt.example;c@stadt.example"));
    GezeigteBoxen().clear();
    klicken(f, "cmdSenden");
    EXPECT_EQ(server.nachrichten().size(), 3);
    ASSERT_EQ(GezeigteBoxen().size(), 3);
    EXPECT_TRUE(GezeigteBoxen()[1].text.startsWith(Meldung(EmailMeldung::Abgelehnt)));
    EXPECT_TRUE(GezeigteBoxen()[1].text.contains(QStringLiteral("550"))) << "the server's answer";
    EXPECT_TRUE(letzteBox().endsWith(
        Meldung(EmailMeldung::GesendetAn) + QStringLiteral(" c@stadt.example\n") +
        Meldung(EmailMeldung::NichtGesendetAn) + QStringLiteral(" abgelehnt@stadt.example")))
        << letzteBox().toStdString();
    EXPECT_EQ(letztesSymbol(), QMessageBox::Warning);
    EXPECT_EQ(txtDaten(f, 1)->text(), QStringLiteral("Rechnung RE-2023-001"));

    // An attachment path that names no file stops before anything is sent.
    tippen(txtDaten(f, 4), pfad + QStringLiteral(".fehlt"));
    GezeigteBoxen().clear();
    klicken(f, "cmdSenden");
    EXPECT_EQ(server.nachrichten().size(), 3);
    EXPECT_TRUE(letzteBox().startsWith(Meldung(EmailMeldung::AnhangFehlt)));
}

TEST_F(EmailFensterTest, OhneEinstellungenKeinSendenUndAdressPruefung) {
    // With no account stored, the window opens with send disabled and no input focused.
    frmEmail* f = frmEmail::Oeffnen(QString());
    EXPECT_EQ(letzteBox(), Meldung(EmailMeldung::KeineEinstellung));
    EXPECT_FALSE(control<QPushButton>(f, "cmdSenden")->isEnabled());
    EXPECT_EQ(f->focusWidget(), nullptr);

    ASSERT_TRUE(EmailKontoSpeichern(TestKonto()));
    // Only a newly opened window sees the account saved since.
    f = frmEmail::Oeffnen(QString());
    EXPECT_TRUE(control<QPushButton>(f, "cmdSenden")->isEnabled()) << "settings saved: opened again";
    EXPECT_EQ(f->focusWidget(), txtDaten(f, 0)->eingabe());
    // An address whose domain has no dot is refused on leaving the field, and the field is
    // emptied.
    tippen(txtDaten(f, 0), QStringLiteral("kunde@stadt"));
    emit txtDaten(f, 0)->fokusVerloren();
    EXPECT_EQ(letzteBox(), Meldung(EmailMeldung::Ungueltig));
    EXPECT_EQ(txtDaten(f, 0)->text(), QString()) << "emptied";

    // Clearing the attachment resets the packing options.
    tippen(txtDaten(f, 4), QStringLiteral("/tmp/x.pdf"));
    control<QCheckBox>(f, "chkZip")->setChecked(true);
    tippen(control(f, "txtOption", 2), QStringLiteral("50"));
    // Emptying the attachment unchecks and disables packing and resets option 2 to 100.
    tippen(txtDaten(f, 4), QString());
    EXPECT_FALSE(control<QCheckBox>(f, "chkZip")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(f, "chkZip")->isEnabled());
    EXPECT_EQ(control(f, "txtOption", 2)->text(), QStringLiteral("100"));
}

TEST_F(EmailFensterTest, EnglischeOberflaeche) {
    Kontext().Sprache = QStringLiteral("GB");
    ASSERT_TRUE(EmailKontoSpeichern(TestKonto()));
    frmEmail* f = frmEmail::Oeffnen(QStringLiteral("a@stadt.example"));
    EXPECT_EQ(txtDaten(f, 1)->beschriftung(), QStringLiteral("Subject"));
    EXPECT_EQ(control<QPushButton>(f, "cmdSenden")->text(), QStringLiteral("Send"));
    EXPECT_EQ(control<QGroupBox>(f, "fraOptionen")->title(), QStringLiteral("Options"));
    // The stored sensitivity 0 and the default priority both show as Normal. Choosing list index 0
    // for the priority shows High.
    EXPECT_EQ(picker(f, "txtOption", 0)->text(), QStringLiteral("Normal")) << "the stored sensitivity 0";
    EXPECT_EQ(picker(f, "txtOption", 1)->text(), QStringLiteral("Normal"));
    picker(f, "txtOption", 1)->setListIndex(0);
    EXPECT_EQ(picker(f, "txtOption", 1)->text(), QStringLiteral("High"));
    klicken(f, "cmdEinstellungen");
    frmEmailEinstellung* e = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<frmEmailEinstellung*>(w))
            e = m;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(control(e, "txt", 3)->beschriftung(), QStringLiteral("Password"));
    EXPECT_EQ(e->windowTitle(), QStringLiteral("E-Mail Settings"));
}

// "Per E-Mail senden": the stored invoice file attached, the buyer's e-mail, the number in the subject;
// after a generation only asked when an account is set up.
TEST_F(EmailFensterTest, RechnungPerEmailUebergeben) {
    const RechnungsEingabe e = testhilfe::Vollstaendig();
    // On failure the result's text carries the reason, which is printed.
    const auto rgid = RechnungSpeichern(e);
    ASSERT_TRUE(rgid) << rgid.text().toStdString();
    const QString xml = rechnungsdatei();
    ASSERT_FALSE(xml.isEmpty());
    // The file is filed under the saved invoice so that it can be attached later.
    ASSERT_TRUE(DokumentAblage(*rgid, QStringLiteral("RE-2023-001"), xml));

    // With no account stored, no box and no send window appear.
    ErzeugteRechnungPerEmail(nullptr, xml, QStringLiteral("max.beispiel@musterhausen.de"),
                             QStringLiteral("RE-2023-001"));
    EXPECT_TRUE(GezeigteBoxen().isEmpty()) << "no account: nothing offered";
    EXPECT_EQ(sendefenster(), nullptr);

    ASSERT_TRUE(EmailKontoSpeichern(TestKonto()));
    Kontext().Sprache = QStringLiteral("GB");
    // From the overview's tool bar, with the invoice of its month selected.
    QPointer<frmXRechnungsUebersicht> uebersicht = frmXRechnungsUebersicht::Oeffnen();
    // The month is set to January 2023, so the saved invoice is the single row listed.
    uebersicht->findChild<Monatskalender*>(QStringLiteral("svMonth"))->setDatum(QDate(2023, 1, 2));
    auto* liste = uebersicht->findChild<Listenansicht*>(QStringLiteral("lvTable"));
    ASSERT_EQ(liste->zeilen(), 1);
    liste->setGewaehlteZeile(0);
    uebersicht->findChild<Befehlsleiste*>(QStringLiteral("fnBar"))
        ->aktion(QStringLiteral("btnEmail"))
        ->trigger();
    // The send window stays open after the overview is deleted.
    delete uebersicht.data();
    frmEmail* f = sendefenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(txtDaten(f, 0)->text(), QStringLiteral("max.beispiel@musterhausen.de"));
    // The subject is built from the English word and the invoice number.
    EXPECT_EQ(txtDaten(f, 1)->text(), QStringLiteral("Invoice RE-2023-001"));
    QFile angehaengt(txtDaten(f, 4)->text());
    ASSERT_TRUE(angehaengt.open(QIODevice::ReadOnly)) << txtDaten(f, 4)->text().toStdString();
    EXPECT_EQ(angehaengt.readAll(), QByteArray("<rsm:CrossIndustryInvoice/>"));
    EXPECT_TRUE(control<QCheckBox>(f, "chkZip")->isEnabled());
    // With recipient and subject already filled, focus goes to the message body.
    EXPECT_EQ(f->focusWidget(), txtDaten(f, 2)->eingabe()) << "recipient and subject given: the message next";

    Kontext().Sprache = QStringLiteral("DE");
    // The answer No declines the offer, and the box's default button is also No.
    antwort = QMessageBox::No;
    GezeigteBoxen().clear();
    ErzeugteRechnungPerEmail(nullptr, xml, QStringLiteral("x@y.de"), QStringLiteral("RE-2023-002"));
    ASSERT_EQ(GezeigteBoxen().size(), 1);
    EXPECT_EQ(letzteBox(), Meldung(EmailMeldung::JetztSenden));
    EXPECT_EQ(GezeigteBoxen()[0].standard, QMessageBox::No);
    EXPECT_EQ(txtDaten(f, 1)->text(), QStringLiteral("Invoice RE-2023-001"))
        << "declined: the window unchanged";
    antwort = QMessageBox::Yes;
    // With Yes, the open send window is refilled: a German subject, and the generated file itself
    // as the attachment.
    ErzeugteRechnungPerEmail(nullptr, xml, QStringLiteral("x@y.de"), QStringLiteral("RE-2023-002"));
    EXPECT_EQ(txtDaten(f, 1)->text(), QStringLiteral("Rechnung RE-2023-002"));
    EXPECT_EQ(txtDaten(f, 4)->text(), xml);
}

} // namespace

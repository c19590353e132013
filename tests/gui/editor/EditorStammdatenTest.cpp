// From master data typed into the windows to a 3.0 invoice the official rules accept.
#include "EditorTesthilfe.h"

#include "gui/masterdata/frmAdressen.h"
#include "gui/masterdata/frmBanken.h"
#include "gui/masterdata/frmKontakte.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>

namespace {

// The fixture starts with no sample data (mitBeispieldaten is false), so everything the editor
// shows must come from the master-data windows filled in the test.
class EditorAusStammdaten : public EditorTest {
protected:
    EditorAusStammdaten() { mitBeispieldaten = false; }
    // The tracked windows are deleted before the base teardown. A window that is already gone
    // leaves a null QPointer, and deleting null does nothing.
    void TearDown() override {
        for (const QPointer<QWidget>& w : m_stammfenster)
            delete w.data();
        EditorTest::TearDown();
    }

    // A missing field is recorded as a test failure, but nullptr is still returned to the caller.
    static TextFeld* daten(const QWidget* w, int i) {
        auto* t = w->findChild<TextFeld*>(QStringLiteral("txtDaten(%1)").arg(i));
        EXPECT_NE(t, nullptr) << i;
        return t;
    }
    static Auswahlliste* auswahl(const QWidget* w, const char* name) {
        auto* a = w->findChild<Auswahlliste*>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // The save counts as successful only if it adds at least one box and the last box is message
    // 1. The window name is printed when the check fails.
    static void speichern(Stammfenster* w) {
        const int vorher = GezeigteBoxen().size();
        w->findChild<Befehlsleiste*>(QStringLiteral("fnBar"))->aktion(QStringLiteral("btnSave"))->trigger();
        ASSERT_GT(GezeigteBoxen().size(), vorher);
        ASSERT_EQ(GezeigteBoxen().last().text, Meldung(1)) << w->objectName().toStdString();
    }
    // Name, street, postcode, city, e-mail and country of an address or contact window.
    static void anschrift(Stammfenster* w, const char* name, const char* plz, const char* ort,
                          const char* email) {
        daten(w, 1)->setText(QString::fromUtf8(name));
        daten(w, 3)->setText(QStringLiteral("Hauptstraße 1"));
        daten(w, 4)->setText(QLatin1String(plz));
        daten(w, 5)->setText(QString::fromUtf8(ort));
        daten(w, 8)->setText(QLatin1String(email));
        auswahl(w, "cmbAnreden")->setCode(QStringLiteral("3"));
        auswahl(w, "cmbLaender")->setCode(QStringLiteral("DE"));
    }
    // The window of this kind the address window has just opened; closed with the test.
    template <typename T> T* geoeffnet() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                m_stammfenster << t;
                return t;
            }
        return nullptr;
    }

    QList<QPointer<QWidget>> m_stammfenster;
};

TEST_F(EditorAusStammdaten, dreiNullAusEingegebenenStammdatenIstGueltig) {
    // The sender with its electronic address, a contact and a bank account.
    frmAdressen* a = frmAdressen::Oeffnen(QStringLiteral("M"));
    m_stammfenster << a;
    anschrift(a, "Muster Software GmbH", "10115", "Berlin", "info@muster-software.example");
    daten(a, 12)->setText(QStringLiteral("DE123456789"));
    auswahl(a, "cmbEAdresseSchema(0)")->setCode(QStringLiteral("EM"));
    daten(a, 13)->setText(QStringLiteral("rechnung@muster-software.example"));
    speichern(a);
    // The contacts window is opened by the address window, so it is found among the top-level
    // windows.
    a->KontakteOeffnen();
    frmKontakte* k = geoeffnet<frmKontakte>();
    ASSERT_NE(k, nullptr);
    anschrift(k, "Erika Mustermann", "10115", "Berlin", "erika.mustermann@muster-software.example");
    daten(k, 6)->setText(QStringLiteral("+49 30 1234567-10"));
    speichern(k);
    k->close();
    a->BankenOeffnen();
    frmBanken* b = geoeffnet<frmBanken>();
    ASSERT_NE(b, nullptr);
    // The four bank fields are filled in field order 0 to 3.
    const char* const bank[] = {"DE02 1203 0000 0000 2020 51", "Beispielbank Berlin", "BYLADEM1001",
                                "Muster Software GmbH"};
    for (int i = 0; i < 4; ++i)
        daten(b, i)->setText(QString::fromUtf8(bank[i]));
    speichern(b);
    b->close();

    // A customer with its Leitweg-ID (its electronic address follows from it) and a contact.
    frmAdressen::Oeffnen(QStringLiteral("K"));
    // btnNew starts a new record in the address window, so the customer is saved as a further
    // address rather than over the sender.
    a->findChild<Befehlsleiste*>(QStringLiteral("fnBar"))->aktion(QStringLiteral("btnNew"))->trigger();
    anschrift(a, "Stadt Musterhausen", "80331", "München", "kaemmerei@musterhausen.example");
    daten(a, 11)->setText(QStringLiteral("04011000-1234512345-06"));
    speichern(a);
    a->KontakteOeffnen();
    k = geoeffnet<frmKontakte>();
    ASSERT_NE(k, nullptr);
    anschrift(k, "Anna Schäfer", "80331", "München", "anna.schaefer@musterhausen.example");
    daten(k, 6)->setText(QStringLiteral("+49 89 2333-101"));
    speichern(k);
    k->close();

    // The invoice: what the editor takes from the master data, two positions with units, a PDF.
    f = std::make_unique<frmXRechnung>();
    f->Aufruf();
    EXPECT_EQ(feld("txtEAdresse", 0)->text(), QStringLiteral("rechnung@muster-software.example"));
    EXPECT_EQ(feld("txtRE", 8)->text(), QStringLiteral("+49 30 1234567-10"));
    // Only the one customer entered above is listed, since no sample data exists.
    ASSERT_EQ(liste("txtRE", 13)->anzahl(), 1);
    waehlen(liste("txtRE", 13), 0);
    EXPECT_EQ(feld("txtRechnungdaten", 0)->text(), QStringLiteral("04011000-1234512345-06"));
    EXPECT_EQ(feld("txtRE", 19)->text(), QStringLiteral("anna.schaefer@musterhausen.example"));
    tippen(feld("txtRechnungdaten", 4), QStringLiteral("RE-2025-030"));
    position("B-1", "Beratung vor Ort", "6", "95", "19", false, "HUR");
    position("F-1", "Fachbuch Steuerrecht", "1", "49,90", "7", false, "H87");
    lieferscheinAnhaengen();
    GezeigteBoxen().clear();
    klick("btnXRechnung");
    // On failure the last box text is printed, which shows what the generation reported instead.
    ASSERT_EQ(boxenMit(59), 1) << (GezeigteBoxen().isEmpty() ? std::string()
                                                             : GezeigteBoxen().last().text.toStdString());
    for (const BoxAnfrage& b : GezeigteBoxen())
        EXPECT_NE(b.symbol, QMessageBox::Warning) << "no check warns: " << b.text.toStdString();

    QFile datei(f->XmlDatei());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray xml = datei.readAll();
    EXPECT_TRUE(xml.contains("urn:xeinkauf.de:kosit:xrechnung_3.0"));
    EXPECT_TRUE(xml.contains("unitCode=\"HUR\""));
    // The IBAN, typed with spaces, is written without them.
    EXPECT_TRUE(xml.contains("<ram:IBANID>DE02120300000000202051</ram:IBANID>"));
    EXPECT_EQ(wert("SELECT Version FROM tblRechnungKopf").toString(), QStringLiteral("3.0"));

    const QString pruefer = QStringLiteral(KELNO_CONFORMANCE_DIR "/bin/validate-cii");
    // Without the external validator the test ends here as skipped, not failed.
    if (!QFileInfo::exists(pruefer))
        GTEST_SKIP() << "validate-cii fehlt (" KELNO_CONFORMANCE_DIR "): Prüfung übersprungen";
    QProcess v;
    v.start(pruefer, {QStringLiteral("--xr"), QStringLiteral("3.0"), f->XmlDatei()});
    // The validator gets at most 120000 ms, that is two minutes.
    ASSERT_TRUE(v.waitForFinished(120000));
    const QString befund = QString::fromUtf8(v.readAllStandardOutput());
    EXPECT_EQ(v.exitCode(), 0) << befund.toStdString();
    EXPECT_TRUE(befund.contains(QStringLiteral("xsd=ok en16931_fatal=0 xrechnung_fatal=0")))
        << befund.toStdString();
}

} // namespace

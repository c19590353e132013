// The editor's 3.0 values: where they come from, which are required, the unit of a position, and the
// checks before anything is written.
#include "EditorTesthilfe.h"

#include "editor/Pruefungen.h"

#include <QDir>
#include <QTabWidget>

namespace {

const QColor kBlassgelb(255, 255, 132);

int zeileVon(Auswahlliste* a, const char* text) {
    for (int i = 0; i < a->anzahl(); ++i)
        if (a->List(2, i) == QString::fromUtf8(text))
            return i;
    return -1;
}

class EditorDreiNull : public EditorTest {
protected:
    // Number, customer "Stadt Musterhausen" with its first contact, one position, one attachment.
    void rechnung() {
        tippen(feld("txtRechnungdaten", 4), QStringLiteral("RE-30-1"));
        const int stadt = zeileVon(liste("txtRE", 13), "Stadt Musterhausen");
        ASSERT_GE(stadt, 0);
        waehlen(liste("txtRE", 13), stadt);
        position("A-1", "Beratung", "2", "95", "19");
        lieferscheinAnhaengen();
    }
    int dateien() const { return static_cast<int>(QDir(m_ausgabe.path()).entryList(QDir::Files).size()); }
    // The checks' warnings asked so far (yes/no boxes with the warning sign).
    static bool istWarnung(const BoxAnfrage& b) {
        return b.symbol == QMessageBox::Warning && b.knoepfe.testFlag(QMessageBox::No);
    }
    QList<BoxAnfrage> fragen() const {
        QList<BoxAnfrage> f;
        for (const BoxAnfrage& b : GezeigteBoxen())
            if (istWarnung(b))
                f << b;
        return f;
    }
    // The warnings answered with `antwort`, every other question with yes.
    void warnungenBeantworten(QMessageBox::StandardButton antwort) {
        DialogAntwortenSetzen(
            {[antwort](const BoxAnfrage& b) { return istWarnung(b) ? antwort : QMessageBox::Yes; }, {}, {}});
    }
};

TEST_F(EditorDreiNull, werteVomAbsenderUndVomKunden) {
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(feld("txtLieferung", 0)->text(), heute);
    EXPECT_EQ(liste("txtEAdresse", 1)->Code(), QStringLiteral("EM"));
    EXPECT_EQ(liste("txtPos", 5)->Code(), QStringLiteral("H87"));

    // The customer's Leitweg-ID replaces the sender's; its number is the buyer's identifier.
    const int stadt = zeileVon(liste("txtRE", 13), "Stadt Musterhausen");
    waehlen(liste("txtRE", 13), stadt);
    EXPECT_EQ(feld("txtRechnungdaten", 0)->text(), QStringLiteral("09162000-00001-12"));
    EXPECT_EQ(f->Eingabe().kundennummer, liste("txtRE", 13)->List(1, stadt));

    // A customer without Leitweg-ID but with an address of its own: the sender's Leitweg-ID as before.
    wert("UPDATE tblAdressen SET LeitwegID = NULL, EAdresse = 'DE987654321', EAdresseSchema = '9930' "
         "WHERE Name1 = 'Landesamt für Beispiele'");
    f->Aufruf();
    waehlen(liste("txtRE", 13), zeileVon(liste("txtRE", 13), "Landesamt für Beispiele"));
    EXPECT_EQ(feld("txtRechnungdaten", 0)->text(), QStringLiteral("04011000-12345-67"));
    EXPECT_EQ(feld("txtEAdresse", 2)->text(), QStringLiteral("DE987654321"));
    EXPECT_EQ(liste("txtEAdresse", 3)->Code(), QStringLiteral("9930"));
    const RechnungsEingabe e = f->Eingabe();
    EXPECT_EQ(e.kaeuferEAdresse, QStringLiteral("DE987654321"));
    EXPECT_EQ(e.kaeuferEAdresseSchema, QStringLiteral("9930"));

    // The delivery date follows the invoice date until the user sets it apart.
    feld("txtRechnungdaten", 5)->setText(QStringLiteral("03.03.2025"));
    EXPECT_EQ(feld("txtLieferung", 0)->text(), QStringLiteral("03.03.2025"));
    feld("txtLieferung", 0)->setText(QStringLiteral("28.02.2025"));
    feld("txtRechnungdaten", 5)->setText(QStringLiteral("04.03.2025"));
    EXPECT_EQ(feld("txtLieferung", 0)->text(), QStringLiteral("28.02.2025"));
    EXPECT_EQ(f->Eingabe().lieferdatum, QStringLiteral("28.02.2025"));

    // New empties the invoice's own values and keeps the sender's.
    tippen(feld("txtVorrechnung", 0), QStringLiteral("RE-29-9"));
    f->Neu();
    for (const char* leer : {"txtLieferung(0)", "txtVorrechnung(0)", "txtEAdresse(2)"})
        EXPECT_EQ(feld(QLatin1String(leer))->text(), QString()) << leer;
    EXPECT_EQ(f->Eingabe().kundennummer, QString());
    EXPECT_FALSE(feld("txtEAdresse", 0)->text().isEmpty() && !Kontext().Mandant.EAdresse().isEmpty());
}

TEST_F(EditorDreiNull, pflichtfelderJeVersion) {
    rechnung();
    // Half a period, a corrected invoice without its predecessor, a seller contact without telephone.
    feld("txtLieferung", 0)->setText(QString());
    feld("txtLieferung", 1)->setText(QStringLiteral("01.02.2025"));
    liste("txtRechnungdaten", 8)->setCode(QStringLiteral("384"));
    feld("txtRE", 8)->setText(QString());
    klick("btnXRechnung");
    ASSERT_FALSE(GezeigteBoxen().isEmpty());
    EXPECT_TRUE(GezeigteBoxen().last().text.startsWith(QStringLiteral("Sie haben 3 Feld(er)")))
        << GezeigteBoxen().last().text.toStdString();
    for (const char* gelb : {"txtLieferung(2)", "txtVorrechnung(0)", "txtRE(8)"})
        EXPECT_EQ(feld(QLatin1String(gelb))->hintergrund(), kBlassgelb) << gelb;
    // The electronic addresses were left empty: filled from the contact's e-mail and the Leitweg-ID.
    EXPECT_EQ(feld("txtEAdresse", 0)->text(), feld("txtRE", 7)->text());
    EXPECT_EQ(liste("txtEAdresse", 1)->Code(), QStringLiteral("EM"));
    EXPECT_EQ(feld("txtEAdresse", 2)->text(), QStringLiteral("09162000-00001-12"));
    EXPECT_EQ(liste("txtEAdresse", 3)->Code(), QStringLiteral("0204"));
    EXPECT_EQ(dateien(), 0);

    // 1.2 wants the telephone too, but neither period nor predecessor; 2.2 wants none of them.
    f->findChild<Befehlsleiste*>(QStringLiteral("fnBar"))->aktion(QStringLiteral("chkV1"))->trigger();
    GezeigteBoxen().clear();
    klick("btnXRechnung");
    EXPECT_TRUE(GezeigteBoxen().last().text.startsWith(QStringLiteral("Sie haben 1 Feld(er)")));
    f->findChild<Befehlsleiste*>(QStringLiteral("fnBar"))->aktion(QStringLiteral("chkV2"))->trigger();
    GezeigteBoxen().clear();
    klick("btnXRechnung");
    EXPECT_EQ(boxenMit(59), 1);
    EXPECT_EQ(dateien(), 1);
}

TEST_F(EditorDreiNull, pruefungenVorDemSchreiben) {
    rechnung();
    // A refused IBAN: one box naming field and value, nothing written, nothing stored.
    tippen(liste("txtRE", 9), QStringLiteral("DE02 1203 0000 0000 2020 50"));
    GezeigteBoxen().clear();
    klick("btnXRechnung");
    const BoxAnfrage letzte = GezeigteBoxen().last();
    EXPECT_EQ(letzte.symbol, QMessageBox::Critical);
    EXPECT_EQ(letzte.text, Meldung(Pruefmeldung::Iban)
                               .arg(QStringLiteral("BT-84"), QStringLiteral("DE02 1203 0000 0000 2020 50")));
    EXPECT_TRUE(letzte.text.contains(QStringLiteral("Prüfziffern"))) << letzte.text.toStdString();
    EXPECT_TRUE(fragen().isEmpty()); // the warnings are not asked about a refused invoice
    EXPECT_EQ(dateien(), 0);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblRechnungKopf").toInt(), 0);

    // In English, in English.
    Kontext().Sprache = QStringLiteral("GB");
    feld("txtRE", 10)->setText(QStringLiteral("BYLA"));
    tippen(liste("txtRE", 9), QStringLiteral("DE02 1203 0000 0000 2020 51"));
    GezeigteBoxen().clear();
    klick("btnXRechnung");
    EXPECT_TRUE(GezeigteBoxen().last().text.startsWith(QStringLiteral("The BIC \"BYLA\" (BT-86)")))
        << GezeigteBoxen().last().text.toStdString();
    Kontext().Sprache = QStringLiteral("DE");
    feld("txtRE", 10)->setText(QStringLiteral("BYLADEM1001"));

    // Warnings: the customer's Leitweg-ID and a due date before the invoice date. No ends it, and Enter
    // means no.
    feld("txtRechnungdaten", 6)->setDatum(QDate::currentDate().addDays(-1));
    warnungenBeantworten(QMessageBox::No);
    GezeigteBoxen().clear();
    klick("btnXRechnung");
    ASSERT_EQ(fragen().size(), 1);
    EXPECT_EQ(
        fragen()[0].text,
        Meldung(Pruefmeldung::LeitwegID).arg(QStringLiteral("BT-10"), QStringLiteral("09162000-00001-12")));
    EXPECT_EQ(fragen()[0].standard, QMessageBox::No);
    EXPECT_EQ(dateien(), 0);

    // Yes to both: written with the IBAN's blanks removed, stored once.
    warnungenBeantworten(QMessageBox::Yes);
    GezeigteBoxen().clear();
    klick("btnXRechnung");
    EXPECT_EQ(fragen().size(), 2);
    EXPECT_EQ(boxenMit(59), 1);
    ASSERT_EQ(dateien(), 1);
    QFile datei(f->XmlDatei());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().contains("<ram:IBANID>DE02120300000000202051</ram:IBANID>"));
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblRechnungKopf").toInt(), 1);
}

TEST_F(EditorDreiNull, einheitJePositionUndBetraegeDieDieSummenNichtFassen) {
    position("S-1", "Stunde Beratung", "3", "90", "19", false, "HUR");
    liste("txtPos", 5)->setListIndex(-1);
    tippen(liste("txtPos", 5), QStringLiteral("Tag"));
    position("T-1", "Tag vor Ort", "1", "700", "19");
    EXPECT_EQ(lv("lvTable")->zelle(0, 8), QStringLiteral("HUR"));
    EXPECT_EQ(lv("lvTable")->zelle(1, 8), QStringLiteral("DAY")); // the name of a row stands for its code
    EXPECT_EQ(f->Eingabe().positionen.at(0)[RechnungsEingabe::Einheit], QStringLiteral("HUR"));

    // Edit shows the row's unit again.
    lv("lvTable")->setGewaehlteZeile(0);
    f->PositionBearbeiten();
    EXPECT_EQ(liste("txtPos", 5)->Code(), QStringLiteral("HUR"));

    // A unit that is no code is refused, nothing added.
    liste("txtPos", 5)->setListIndex(-1);
    tippen(liste("txtPos", 5), QStringLiteral("Std."));
    GezeigteBoxen().clear();
    position("X", "Y", "1", "1", "19");
    EXPECT_EQ(lv("lvTable")->zeilen(), 2);
    ASSERT_EQ(GezeigteBoxen().size(), 1);
    EXPECT_TRUE(GezeigteBoxen().last().text.contains(QStringLiteral("Std.")))
        << GezeigteBoxen().last().text.toStdString();

    // Positions the totals cannot hold: the one that would overflow is refused, the window stays.
    liste("txtPos", 5)->setCode(QStringLiteral("H87"));
    f->AllePositionenLoeschen();
    const QByteArray menge(20, '9');
    for (int i = 0; i < 9; ++i)
        position("G", "Gross", menge.constData(), "9999999", "19");
    EXPECT_EQ(lv("lvTable")->zeilen(), 8);
    const QString text = GezeigteBoxen().last().text;
    EXPECT_EQ(text, Meldung(Pruefmeldung::Betrag)
                        .arg(QStringLiteral("BT-131, Pos 9"),
                             text.section(QChar(0x201E), 1).section(QChar(0x201C), 0, 0)));
    EXPECT_TRUE(text.contains(QStringLiteral("BT-131, Pos 9"))) << text.toStdString();
}

} // namespace

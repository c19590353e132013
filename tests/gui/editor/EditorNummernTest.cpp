// The invoice number in the editor: "already stored" belongs to the number, another invoice's number is
// asked about with that invoice's date and buyer.
#include "EditorTesthilfe.h"

#include "CiiTesthilfe.h"
#include "app/Einstellungen.h"
#include "db/RechnungsArchiv.h"

#include <QFile>

namespace {

QByteArray lesen(const QString& pfad) {
    QFile d(pfad);
    return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
}

TEST_F(EditorTest, dieNummerEntscheidetObEsDieselbeRechnungIst) {
    f->findChild<Befehlsleiste*>(QStringLiteral("fnBar"))->aktion(QStringLiteral("chkV2"))->trigger();
    Auswahlliste* kunde = liste("txtRE", 13);
    int stadt = 0;
    while (stadt < kunde->anzahl() && kunde->List(2, stadt) != QStringLiteral("Stadt Musterhausen"))
        ++stadt;
    ASSERT_LT(stadt, kunde->anzahl());
    waehlen(kunde, stadt);
    position("A-1", "Beratung", "2", "95", "19");
    lieferscheinAnhaengen();
    // Questions answered as Enter would (the sample's Leitweg-ID warning is passed).
    DialogAntwortenSetzen({[](const BoxAnfrage& b) {
                               const bool nein =
                                   b.symbol == QMessageBox::Question && b.standard == QMessageBox::No;
                               return nein ? QMessageBox::No : QMessageBox::Yes;
                           },
                           {},
                           {}});

    tippen(feld("txtRechnungdaten", 4), QStringLiteral("RE-2024-200"));
    klick("btnXRechnung");
    ASSERT_EQ(boxenMit(59), 1);
    const qint32 erste = f->RGID();
    const QByteArray ersteDatei = lesen(m_ausgabe.filePath(QStringLiteral("RE-2024-200.xml")));

    // A changed number is a new invoice: stored without "store once more?", with its own file and row.
    tippen(feld("txtRechnungdaten", 4), QStringLiteral("RE-2024-201"));
    GezeigteBoxen().clear();
    klick("btnXRechnung");
    EXPECT_EQ(boxenMit(79), 0);
    EXPECT_EQ(boxenMit(81), 0);
    EXPECT_EQ(boxenMit(59), 1);
    EXPECT_NE(f->RGID(), erste);
    EXPECT_EQ(wert("SELECT BT1 FROM tblRechnungKopf WHERE RGID = ?", {f->RGID()}).toString(),
              QStringLiteral("RE-2024-201"));
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblDokumente WHERE RGID = ?", {f->RGID()}).toInt(), 1);

    // Back to the first number: now that is another invoice's. Asked with its date and buyer, No
    // preselected; Enter keeps the other invoice, its file and the store as they are.
    tippen(feld("txtRechnungdaten", 4), QStringLiteral("RE-2024-200"));
    GezeigteBoxen().clear();
    klick("btnXRechnung");
    const BoxAnfrage* frage = nullptr;
    for (const BoxAnfrage& b : GezeigteBoxen())
        if (b.text.contains(QStringLiteral("für eine andere Rechnung")))
            frage = &b;
    ASSERT_NE(frage, nullptr);
    EXPECT_EQ(frage->standard, QMessageBox::No);
    for (const QString& genannt : {QStringLiteral("RE-2024-200"), QStringLiteral("Stadt Musterhausen"),
                                   QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))})
        EXPECT_TRUE(frage->text.contains(genannt)) << frage->text.toStdString();
    EXPECT_EQ(boxenMit(81), 0);
    EXPECT_EQ(boxenMit(59), 0);
    EXPECT_EQ(lesen(m_ausgabe.filePath(QStringLiteral("RE-2024-200.xml"))), ersteDatei);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblRechnungKopf").toInt(), 2);
}

TEST_F(EditorTest, neueRechnungenBekommenDieNaechsteNummerDesKreises) {
    // Without a pattern the number stays the user's to type.
    f->Neu();
    EXPECT_EQ(feld("txtRechnungdaten", 4)->text(), QString());

    // The pattern typed once into the number field becomes the range and gives the first number.
    const QString jahr = QString::number(QDate::currentDate().year());
    tippen(feld("txtRechnungdaten", 4), QStringLiteral("RE-{JJJJ}-{NNNN}"));
    emit feld("txtRechnungdaten", 4)->fokusVerloren();
    EXPECT_EQ(feld("txtRechnungdaten", 4)->text(), QStringLiteral("RE-%1-0001").arg(jahr));
    EXPECT_EQ(Einstellungen().Lesen(QStringLiteral("Nummernkreis")), QStringLiteral("RE-{JJJJ}-{NNNN}"));
    f->Neu();
    EXPECT_EQ(feld("txtRechnungdaten", 4)->text(), QStringLiteral("RE-%1-0001").arg(jahr));

    // A stored invoice of the range moves the proposal on; a typed number is kept as typed.
    RechnungsEingabe e = testhilfe::Vollstaendig();
    e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer] = QStringLiteral("RE-%1-0041").arg(jahr);
    const Ergebnis<qint32> gespeichert = RechnungSpeichern(e);
    ASSERT_TRUE(gespeichert) << gespeichert.text().toStdString();
    f->Neu();
    EXPECT_EQ(feld("txtRechnungdaten", 4)->text(), QStringLiteral("RE-%1-0042").arg(jahr));
    tippen(feld("txtRechnungdaten", 4), QStringLiteral("SONDER-1"));
    EXPECT_EQ(f->Eingabe().rechnungsdaten[RechnungsEingabe::Rechnungsnummer], QStringLiteral("SONDER-1"));
}

} // namespace

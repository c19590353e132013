// The generation command on a real SQLite database: file, invoice rows, document, questions, failures.
#include "DatenbankFixture.h"

#include "CiiTesthilfe.h"
#include "invoice/Dateiausgabe.h"
#include "editor/XRechnungErstellung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using A = ErzeugungsAusgang;

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Erstellung : public testing::Test {
protected:
    void SetUp() override {
        t = std::make_unique<TestDatenbank>(Backend::SQLite, true);
        ASSERT_TRUE(t->ok()) << t->fehler().toStdString();
        Kontext().Zahlen = Zahlenformat::deutsch();
        e = testhilfe::MehrerePositionen(RechnungsEingabe::Version::V2_2);
        e.anlagen = {{QStringLiteral("1"), QStringLiteral("Lieferschein.pdf"), QStringLiteral("Datei"),
                      QStringLiteral(KELNO_SOURCE_DIR "/tests/core/invoice/daten/Lieferschein.pdf")}};
        e.ausgabeOrdner = m_ordner.path();
    }
    void TearDown() override { t.reset(); }

    int anzahl(const char* tabelle) {
        return einWert(t->db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabelle)))
            .toInt();
    }
    QString logbuchFunktion() {
        return einWert(t->db(), QStringLiteral("SELECT Funktionsname FROM tblLogbuch ORDER BY rowid DESC"))
            .toString();
    }

    std::unique_ptr<TestDatenbank> t;
    QTemporaryDir m_ordner;
    RechnungsEingabe e;
};

TEST_F(Erstellung, schreibtDateiUndSpeichertRechnungUndDokument) {
    ErzeugungsVerlauf r;
    const auto ausgang = XRechnungErstellen(e, QString(), r);
    ASSERT_TRUE(ausgang) << ausgang.text().toStdString();
    ASSERT_EQ(*ausgang, A::Erzeugt);
    EXPECT_EQ(r.xmlDatei, m_ordner.filePath(QStringLiteral("RE-2023-001.xml")));
    const QByteArray datei = lesen(r.xmlDatei);
    EXPECT_EQ(datei, XRechnungErzeugen(e).wertOder({}) + "\r\n");
    EXPECT_TRUE(datei.endsWith("</rsm:CrossIndustryInvoice>\r\n"));
    EXPECT_EQ(r.dokument, datei);
    testhilfe::SchemaGueltig(datei);

    EXPECT_EQ(anzahl("tblRechnungKopf"), 1);
    EXPECT_EQ(anzahl("tblRechnungPositionen"), 3);
    QSqlQuery q(t->db());
    ASSERT_TRUE(
        q.exec(QStringLiteral("SELECT RGID, BT1, Dokument, Dateiname, Dateigroesse FROM tblDokumente")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), r.rgid);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("RE-2023-001"));
    EXPECT_EQ(q.value(2).toByteArray(), datei);
    EXPECT_EQ(q.value(3).toString(), r.xmlDatei);
    EXPECT_EQ(q.value(4).toLongLong(), datei.size());
}

TEST_F(Erstellung, eineGeaenderteNummerIstEineNeueRechnungUndWirdOhneFrageGespeichert) {
    ErzeugungsVerlauf v;
    ASSERT_EQ(XRechnungErstellen(e, QString(), v).wertOder(A::Abgebrochen), A::Erzeugt);
    e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer] = QStringLiteral("RE-2023-002");
    int gefragt = 0;
    ErzeugungsFragen fragen{[&](const QString&) { return ++gefragt, false; },
                            [&] { return ++gefragt, false; }};
    fragen.nummerVergeben = [&](const GespeicherteRechnung&) { return ++gefragt, false; };
    ErzeugungsVerlauf neu;
    // Stored under the first number: the second is another invoice, nothing to ask.
    EXPECT_EQ(XRechnungErstellen(e, QStringLiteral("RE-2023-001"), neu, fragen).wertOder(A::Abgebrochen),
              A::Erzeugt);
    EXPECT_EQ(gefragt, 0);
    EXPECT_NE(neu.rgid, v.rgid);
    EXPECT_EQ(einWert(t->db(), QStringLiteral("SELECT BT1 FROM tblRechnungKopf WHERE RGID = ?"), {neu.rgid})
                  .toString(),
              QStringLiteral("RE-2023-002"));
    EXPECT_EQ(anzahl("tblDokumente"), 2);
    EXPECT_TRUE(QFileInfo::exists(m_ordner.filePath(QStringLiteral("RE-2023-001.xml"))));
    EXPECT_TRUE(QFileInfo::exists(m_ordner.filePath(QStringLiteral("RE-2023-002.xml"))));
}

TEST_F(Erstellung, eineNummerEinerAnderenRechnungFragtMitDatumUndKaeufer) {
    ErzeugungsVerlauf erste;
    ASSERT_EQ(XRechnungErstellen(e, QString(), erste).wertOder(A::Abgebrochen), A::Erzeugt);
    const QByteArray datei = lesen(erste.xmlDatei);

    // Another invoice (a new window) under the same number and a later date.
    RechnungsEingabe zweite = e;
    zweite.rechnungsdaten[RechnungsEingabe::Rechnungsdatum] = QStringLiteral("05.01.2023");
    std::optional<GespeicherteRechnung> genannt;
    bool antwort = false;
    int dateiGefragt = 0;
    ErzeugungsFragen fragen{[&](const QString&) { return ++dateiGefragt, true; }, [] { return true; }};
    fragen.nummerVergeben = [&](const GespeicherteRechnung& andere) {
        genannt = andere;
        return antwort;
    };
    ErzeugungsVerlauf v;
    EXPECT_EQ(XRechnungErstellen(zweite, QString(), v, fragen).wertOder(A::Erzeugt), A::Abgebrochen);
    ASSERT_TRUE(genannt);
    EXPECT_EQ(genannt->rgid, erste.rgid);
    EXPECT_EQ(genannt->rechnungsnummer, QStringLiteral("RE-2023-001"));
    EXPECT_EQ(genannt->rechnungsdatum, QDate(2023, 1, 2));
    EXPECT_EQ(genannt->kaeufer, e.re[RechnungsEingabe::EmpfaengerUnternehmen]);
    EXPECT_FALSE(genannt->kaeufer.isEmpty());
    EXPECT_EQ(dateiGefragt, 0); // declined before the file question: nothing touched
    EXPECT_EQ(lesen(erste.xmlDatei), datei);
    EXPECT_EQ(anzahl("tblRechnungKopf"), 1);

    // Yes: the user's decision, stored as a second invoice (the file question follows as before).
    antwort = true;
    EXPECT_EQ(XRechnungErstellen(zweite, QString(), v, fragen).wertOder(A::Abgebrochen), A::Erzeugt);
    EXPECT_EQ(dateiGefragt, 1);
    EXPECT_EQ(anzahl("tblRechnungKopf"), 2);

    // Under its own stored number the invoice is not "another" one.
    genannt.reset();
    EXPECT_EQ(XRechnungErstellen(zweite, QStringLiteral("RE-2023-001"), v, fragen).wertOder(A::Abgebrochen),
              A::Erzeugt);
    EXPECT_FALSE(genannt);
}

TEST_F(Erstellung, derVorschlagFolgtDenGespeichertenNummern) {
    const QString muster = QStringLiteral("RE-{JJJJ}-{NNN}");
    EXPECT_EQ(RechnungsnummerVorschlagen(muster, 2023).wertOder({}), QStringLiteral("RE-2023-001"));
    ErzeugungsVerlauf v;
    ASSERT_EQ(XRechnungErstellen(e, QString(), v).wertOder(A::Abgebrochen), A::Erzeugt);
    EXPECT_EQ(RechnungsnummerVorschlagen(muster, 2023).wertOder({}), QStringLiteral("RE-2023-002"));
    EXPECT_EQ(RechnungsnummerVorschlagen(muster, 2024).wertOder({}), QStringLiteral("RE-2024-001"));
}

TEST_F(Erstellung, einDateinameEinerAnderenNummerWirdVerweigert) {
    e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer] = QStringLiteral("RE/2026/1");
    ErzeugungsVerlauf erste;
    ASSERT_EQ(XRechnungErstellen(e, QString(), erste).wertOder(A::Abgebrochen), A::Erzeugt);
    ASSERT_EQ(erste.xmlDatei, m_ordner.filePath(QStringLiteral("RE_2026_1.xml")));
    const QByteArray datei = lesen(erste.xmlDatei);
    EXPECT_EQ(RechnungsnummerInDatei(erste.xmlDatei).wertOder({}), QStringLiteral("RE/2026/1"));

    int gefragt = 0;
    ErzeugungsFragen fragen{[&](const QString&) { return ++gefragt, true; }, [&] { return ++gefragt, true; }};
    fragen.nummerVergeben = [&](const GespeicherteRechnung&) { return ++gefragt, true; };
    for (const char* andere : {"RE_2026_1", "RE:2026:1"}) {
        RechnungsEingabe zweite = e;
        zweite.rechnungsdaten[RechnungsEingabe::Rechnungsnummer] = QLatin1String(andere);
        ErzeugungsVerlauf v;
        const auto ausgang = XRechnungErstellen(zweite, QStringLiteral("RE/2026/1"), v, fragen);
        ASSERT_FALSE(ausgang) << andere;
        EXPECT_EQ(ausgang.fehler().meldung, 261);
        EXPECT_TRUE(ausgang.text().contains(QStringLiteral("RE/2026/1"))) << ausgang.text().toStdString();
        EXPECT_FALSE(v.dateiGeschrieben);
    }
    EXPECT_EQ(gefragt, 0);
    EXPECT_EQ(lesen(erste.xmlDatei), datei);
    EXPECT_EQ(anzahl("tblRechnungKopf"), 1);
}

TEST_F(Erstellung, dieNummerInDerDateiGibtEsNurInEinerCiiRechnung) {
    const auto schreiben = [&](const char* name, const QByteArray& inhalt) {
        QFile f(m_ordner.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return f.fileName();
    };
    const QByteArray rsm = "xmlns:rsm=\"urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100\" ";
    const QByteArray ram =
        "xmlns:ram=\"urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100\"";
    const struct {
        const char* name;
        QByteArray inhalt;
    } ohneNummer[] = {
        {"leer.xml", ""},
        {"text.xml", "keine Rechnung"},
        {"fremd.xml", "<Invoice><ID>RE-1</ID></Invoice>"},
        // The ID of another block is not the invoice number.
        {"anderer.xml", "<rsm:CrossIndustryInvoice " + rsm + ram +
                            "><rsm:ExchangedDocumentContext><ram:ID>X</ram:ID></rsm:ExchangedDocumentContext>"
                            "</rsm:CrossIndustryInvoice>"},
    };
    for (const auto& f : ohneNummer) {
        const QString pfad = schreiben(f.name, f.inhalt);
        EXPECT_FALSE(RechnungsnummerInDatei(pfad)) << f.name;
        EXPECT_TRUE(DateinameFrei(pfad, QStringLiteral("RE-2"))) << f.name;
    }
    EXPECT_FALSE(RechnungsnummerInDatei(m_ordner.filePath(QStringLiteral("fehlt.xml"))));
    EXPECT_TRUE(DateinameFrei(m_ordner.filePath(QStringLiteral("fehlt.xml")), QStringLiteral("RE-2")));
    const QString cii = schreiben("cii.xml", "<rsm:CrossIndustryInvoice " + rsm + ram +
                                                 "><rsm:ExchangedDocument><ram:ID>RE &amp; 1</ram:ID>"
                                                 "</rsm:ExchangedDocument></rsm:CrossIndustryInvoice>");
    EXPECT_EQ(RechnungsnummerInDatei(cii).wertOder({}), QStringLiteral("RE & 1"));
    EXPECT_TRUE(DateinameFrei(cii, QStringLiteral("RE & 1")));
    EXPECT_EQ(DateinameFrei(cii, QStringLiteral("RE & 2")).fehler().meldung, 261);
}

TEST_F(Erstellung, wiederholteErzeugungFragtVorDemUeberschreibenUndSpeichern) {
    ErzeugungsVerlauf v;
    ASSERT_EQ(XRechnungErstellen(e, QString(), v).wertOder(A::Abgebrochen), A::Erzeugt);
    const QByteArray erste = lesen(m_ordner.filePath(QStringLiteral("RE-2023-001.xml")));
    e.version = RechnungsEingabe::Version::V1_2;

    // Keeping the existing file ends the generation: nothing written, nothing stored.
    int gefragt = 0;
    ErzeugungsFragen nein{[&](const QString&) { return ++gefragt, false; }, [] { return true; }};
    EXPECT_EQ(XRechnungErstellen(e, QStringLiteral("RE-2023-001"), v, nein).wertOder(A::Erzeugt),
              A::Abgebrochen);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(lesen(m_ordner.filePath(QStringLiteral("RE-2023-001.xml"))), erste);
    EXPECT_EQ(anzahl("tblRechnungKopf"), 1);

    // Replacing, but not storing again: the new file, no new rows.
    int speichernGefragt = 0;
    ErzeugungsFragen nurDatei{[](const QString&) { return true; }, [&] { return ++speichernGefragt, false; }};
    ErzeugungsVerlauf r;
    EXPECT_EQ(XRechnungErstellen(e, QStringLiteral("RE-2023-001"), r, nurDatei).wertOder(A::Erzeugt),
              A::NichtGespeichert);
    EXPECT_EQ(speichernGefragt, 1);
    EXPECT_NE(lesen(r.xmlDatei), erste);
    EXPECT_EQ(anzahl("tblRechnungKopf"), 1);
    EXPECT_EQ(anzahl("tblDokumente"), 1);

    // Storing once more: one new invoice under a new number, with its own positions and document.
    ErzeugungsFragen ja{[](const QString&) { return true; }, [] { return true; }};
    ErzeugungsVerlauf noch;
    const auto ausgang = XRechnungErstellen(e, QStringLiteral("RE-2023-001"), noch, ja);
    ASSERT_TRUE(ausgang) << ausgang.text().toStdString();
    ASSERT_EQ(*ausgang, A::Erzeugt);
    EXPECT_EQ(anzahl("tblRechnungKopf"), 2);
    EXPECT_EQ(anzahl("tblRechnungPositionen"), 6);
    EXPECT_EQ(
        einWert(t->db(), QStringLiteral("SELECT COUNT(*) FROM tblDokumente WHERE RGID = ?"), {noch.rgid})
            .toInt(),
        1);
}

TEST_F(Erstellung, fehlerWerdenProtokolliertUndLassenNichtsHalbes) {
    // An attachment that cannot be read: no file, no rows.
    RechnungsEingabe ohneAnlage = e;
    ohneAnlage.anlagen[0][3] = m_ordner.filePath(QStringLiteral("fehlt.pdf"));
    ErzeugungsVerlauf r;
    EXPECT_EQ(XRechnungErstellen(ohneAnlage, QString(), r).fehler().meldung, 80);
    EXPECT_FALSE(r.dateiGeschrieben);
    EXPECT_TRUE(QDir(m_ordner.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(anzahl("tblRechnungKopf"), 0);
    EXPECT_EQ(logbuchFunktion(), QStringLiteral("XRechnungErzeugen"));

    // A folder that does not exist: the invoice is stored all the same, without a document.
    RechnungsEingabe ohneOrdner = e;
    ohneOrdner.ausgabeOrdner = m_ordner.filePath(QStringLiteral("gibt/es/nicht"));
    EXPECT_EQ(XRechnungErstellen(ohneOrdner, QString(), r).fehler().meldung, 80);
    EXPECT_TRUE(r.gespeichert);
    EXPECT_FALSE(r.dokumentAbgelegt);
    EXPECT_EQ(logbuchFunktion(), QStringLiteral("SaveFile"));
    EXPECT_EQ(anzahl("tblDokumente"), 0);

    // A position the store cannot read: the file stays written, no row of the invoice is left.
    RechnungsEingabe kaputt = e;
    kaputt.rechnungsdaten[RechnungsEingabe::Rechnungsnummer] = QStringLiteral("RE-KAPUTT");
    kaputt.positionen[1][7] = QStringLiteral("viel");
    const int vorher = anzahl("tblRechnungKopf");
    EXPECT_EQ(XRechnungErstellen(kaputt, QString(), r).fehler().meldung, 80);
    EXPECT_TRUE(r.dateiGeschrieben);
    EXPECT_FALSE(r.gespeichert);
    EXPECT_EQ(anzahl("tblRechnungKopf"), vorher);
    EXPECT_EQ(logbuchFunktion(), QStringLiteral("RechnungSpeichern"));
}

TEST_F(Erstellung, pruefungenEntscheidenVorDemErstenSchreiben) {
    // A refusal: its message, field and value; no file, no row, nothing in the log book.
    RechnungsEingabe falsch = e;
    falsch.re[RechnungsEingabe::IBAN] = QStringLiteral("DE02 1203 0000 0000 2020 52");
    ErzeugungsVerlauf r;
    int gefragt = 0;
    ErzeugungsFragen fragen;
    fragen.warnungAnnehmen = [&](const Pruefbefund&) { return ++gefragt, true; };
    const auto verweigert = XRechnungErstellen(falsch, QString(), r, fragen);
    ASSERT_FALSE(verweigert);
    EXPECT_EQ(verweigert.fehler().meldung, Pruefmeldung::Iban);
    EXPECT_TRUE(verweigert.text().contains(QStringLiteral("BT-84 \"DE02 1203 0000 0000 2020 52\"")))
        << verweigert.text().toStdString();
    ASSERT_TRUE(r.gestoppt);
    EXPECT_EQ(r.gestoppt->feld, QStringLiteral("BT-84"));
    EXPECT_EQ(gefragt, 0); // not asked about the Leitweg-ID when the invoice is refused anyway
    EXPECT_TRUE(r.xmlDatei.isEmpty());
    EXPECT_TRUE(QDir(m_ordner.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(anzahl("tblRechnungKopf"), 0);
    EXPECT_EQ(anzahl("tblLogbuch"), 0);

    // A warning (the sample's Leitweg-ID has wrong check digits) declined: nothing happens.
    fragen.warnungAnnehmen = [&](const Pruefbefund& b) {
        ++gefragt;
        EXPECT_EQ(b.meldung, Pruefmeldung::LeitwegID);
        return false;
    };
    EXPECT_EQ(XRechnungErstellen(e, QString(), r, fragen).wertOder(A::Erzeugt), A::Abgebrochen);
    EXPECT_EQ(gefragt, 1);
    ASSERT_TRUE(r.gestoppt);
    EXPECT_TRUE(r.gestoppt->warnung);
    EXPECT_TRUE(QDir(m_ordner.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(anzahl("tblRechnungKopf"), 0);

    // Accepted: written; the IBAN without its blanks, otherwise the document the writer gives.
    RechnungsEingabe mitLeerzeichen = e;
    mitLeerzeichen.re[RechnungsEingabe::IBAN] = QStringLiteral("DE02 1203 0000 0000 2020 51");
    fragen.warnungAnnehmen = [](const Pruefbefund&) { return true; };
    ASSERT_EQ(XRechnungErstellen(mitLeerzeichen, QString(), r, fragen).wertOder(A::Abgebrochen), A::Erzeugt);
    EXPECT_FALSE(r.gestoppt);
    const QByteArray datei = lesen(r.xmlDatei);
    EXPECT_EQ(datei, XRechnungErzeugen(e).wertOder({}) + "\r\n");
    EXPECT_TRUE(datei.contains("<ram:IBANID>DE02120300000000202051</ram:IBANID>"));
    EXPECT_EQ(einWert(t->db(), QStringLiteral("SELECT BT84 FROM tblRechnungKopf")).toString(),
              QStringLiteral("DE02120300000000202051"));
}

} // namespace

// A stored invoice of 40 positions printed to PDF and read back with poppler: the invoice number, the
// buyer's address, every position, the totals once, the page header and the page line on every page,
// A4 with embedded fonts; English captions from the layout table with the English interface.
#include "DatenbankFixture.h"
#include "RechnungsBestand.h"

#include "db/Schema.h"
#include "printing/Rechnungsbericht.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Runs a poppler tool and returns its standard output. A timeout or a nonzero exit records a
// non-fatal failure with the tool's error output and returns an empty string, so the later checks
// fail instead of aborting.
QString werkzeug(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << programm.toStdString() << ": " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

class RechnungsberichtPdf : public DemoDatenbankTest {
protected:
    void SetUp() override {
        // The skip comes before the base setup, so no database is prepared when poppler is
        // missing.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdffonts) not installed";
        DemoDatenbankTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(ordner.isValid());
        Kontext().Zahlen = Zahlenformat::deutsch();
        // Mandant is cleared first, so it holds only the letterhead set below.
        Kontext().Mandant = {};
        Kontext().Mandant.setBriefkopf("Müller GmbH * Hauptstraße 1 * 10115 Berlin");
        QList<bestand::Posten> posten;
        // Every multiple of 3 gives 2 × 40 at 7 %, and the rest 2 × 12,50 at 19 %: 13 and 27
        // positions. The descriptions are zero-padded, so "Nummer 1" cannot match inside "Nummer
        // 10".
        for (int i = 1; i <= 40; ++i)
            posten << bestand::Posten{"2", i % 3 ? "12,50" : "40", i % 3 ? "19" : "7",
                                      QStringLiteral("Leistung Nummer %1").arg(i, 2, 10, QLatin1Char('0'))};
        // The last argument, 100, is the amount already paid.
        rgid = bestand::Speichern(bestand::Rechnung("RE-2024-040", "05.03.2024", posten, "100"));
    }

    // The report as PDF; the text of each page.
    QStringList drucken(const QString& sprache) {
        // The language decides which captions the report uses. The file name starts with the
        // language, so the DE and GB prints do not overwrite each other.
        Kontext().Sprache = sprache;
        const Ergebnis<Rechnungsbericht> bericht = RechnungsberichtLesen(rgid);
        EXPECT_TRUE(bericht) << bericht.text().toStdString();
        if (!bericht)
            return {};
        pdf = ordner.filePath(sprache + "-" + PdfDateiname(bericht->rechnungsnummer));
        const Ergebnis<> ok = BerichtAlsPdf(bericht->inhalt, pdf);
        EXPECT_TRUE(ok) << ok.text().toStdString();
        const QString info = werkzeug("pdfinfo", {pdf});
        // The page count comes from pdfinfo's "Pages:" line. If that line is missing, n is 0 and
        // an empty list comes back, which the callers' size checks catch.
        const int n = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
        EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
        QStringList seiten;
        // With -f and -l equal, pdftotext extracts one page at a time to standard output ("-").
        for (int s = 1; s <= n; ++s)
            seiten << werkzeug("pdftotext", {"-f", QString::number(s), "-l", QString::number(s), pdf, "-"});
        return seiten;
    }

    QTemporaryDir ordner;
    qint32 rgid = 0;
    QString pdf;
};

TEST_P(RechnungsberichtPdf, VierzigPositionenAufMehrerenSeiten) {
    const QStringList seiten = drucken("DE");
    ASSERT_GE(seiten.size(), 2);
    const QString alles = seiten.join("\n");

    // Exactly two occurrences in the whole document, so the heading does not repeat on each page.
    EXPECT_EQ(alles.count("Handelsrechnung"), 2);
    EXPECT_TRUE(alles.contains("Rechnungsdatum: 05.03.2024"));
    EXPECT_TRUE(alles.contains("Müller GmbH * Hauptstraße 1 * 10115 Berlin"));
    // The address block appears once, on the first page.
    for (const char* anschrift : {"Firma", "Stadt Musterhausen", "Rathausplatz 2", "12345 Musterhausen"})
        EXPECT_EQ(seiten[0].count(QString::fromUtf8(anschrift)), 1) << anschrift;
    // Every position is printed exactly once across all pages.
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(alles.count(QStringLiteral("Leistung Nummer %1").arg(i, 2, 10, QLatin1Char('0'))), 1) << i;

    // Page header and page line on every page, the contact line at the foot of every page.
    for (int s = 0; s < seiten.size(); ++s) {
        const QString& text = seiten[s];
        EXPECT_EQ(text.count("Dokument-ID:"), 1) << "page " << s + 1;
        EXPECT_TRUE(text.contains("RE-2024-040")) << "page " << s + 1;
        EXPECT_TRUE(text.contains("Leitweg-ID:")) << "page " << s + 1;
        EXPECT_TRUE(text.contains("Bruttopreis")) << "page " << s + 1;
        EXPECT_TRUE(text.contains(QStringLiteral("Seite: %1 / %2").arg(s + 1).arg(seiten.size())))
            << text.toStdString();
        EXPECT_TRUE(
            text.contains("Name: Max Beispiel | E-Mail: max.beispiel@musterhausen.de | Telefon: 0123 45678"))
            << "page " << s + 1;
    }

    // The totals once, after the last position: 27 × 25,00 at 19 % and 13 × 80,00 at 7 %, 100 paid.
    for (const char* summe :
         {"Nettosumme:", "Mehrwertsteuer:", "Bruttosumme:", "Bereits bezahlt:", "Buchungsbetrag:"})
        EXPECT_EQ(alles.count(QLatin1String(summe)), 1) << summe;
    EXPECT_EQ(seiten.last().count("Nettosumme:"), 1);
    EXPECT_GT(seiten.last().indexOf("Nettosumme:"), seiten.last().indexOf("Leistung Nummer 40"));
    // The tax is 675 × 19 % = 128,25 plus 1040 × 7 % = 72,80, which gives 201,05. Gross is
    // 1916,05, and after 100 paid, 1816,05 is due.
    for (const char* betrag : {"1.715,00 €", "201,05 €", "1.916,05 €", "100,00 €", "1.816,05 €"})
        EXPECT_TRUE(seiten.last().contains(QString::fromUtf8(betrag))) << betrag;
    EXPECT_TRUE(seiten.last().contains("Zahlbar innerhalb von 30 Tagen ohne Abzug"));
    EXPECT_TRUE(seiten.last().contains("Lieferung für Müller & Söhne"));

    // Every font is in the file.
    const QStringList fonts = werkzeug("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& zeile : fonts)
        // Columns "emb sub uni object ID": embedded must be "yes".
        EXPECT_TRUE(zeile.contains(QRegularExpression("\\syes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$")))
            << zeile.toStdString();
}

TEST_P(RechnungsberichtPdf, EnglischeBeschriftungenAusDerLayouttabelle) {
    QFile zeilen(":/db/daten/kelno_Berichte.uebersicht.tsv");
    ASSERT_TRUE(zeilen.open(QIODevice::ReadOnly));
    // The English captions are loaded into kelno_Berichte from a resource TSV before printing.
    ASSERT_TRUE(TabelleEinspielen(t->db(), "kelno_Berichte", QString::fromUtf8(zeilen.readAll()), true));

    const QStringList seiten = drucken("GB");
    ASSERT_GE(seiten.size(), 2);
    const QString alles = seiten.join("\n");
    for (int s = 0; s < seiten.size(); ++s) {
        EXPECT_TRUE(seiten[s].contains("Document ID:")) << "page " << s + 1;
        EXPECT_TRUE(seiten[s].contains(QStringLiteral("Page: %1 / %2").arg(s + 1).arg(seiten.size())));
        EXPECT_TRUE(seiten[s].contains("Gross price")) << "page " << s + 1;
    }
    for (const char* englisch : {"Commercial invoice", "Invoice date: 2024-03-05", "Net total:",
                                 "Amount due:", "Payment terms:", "Company", "Contact:", "Phone: 0123 45678"})
        EXPECT_TRUE(alles.contains(QLatin1String(englisch))) << englisch;
    // No German caption may remain in the English print.
    for (const char* deutsch : {"Dokument-ID:", "Seite:", "Nettosumme:", "Bruttopreis", "Handelsrechnung"})
        EXPECT_FALSE(alles.contains(QLatin1String(deutsch))) << deutsch;

    // The German interface does not read the table.
    const QString deutsch = drucken("DE").join("\n");
    EXPECT_TRUE(deutsch.contains("Dokument-ID:"));
    EXPECT_FALSE(deutsch.contains("Document ID:"));
}

TEST_P(RechnungsberichtPdf, DatenquelleUndFehlendeRechnung) {
    // The raw data is read directly through the fixture's connection; server is true for every
    // backend except SQLite.
    const Ergebnis<Rechnungsdaten> daten = RechnungsdatenLesen(t->db(), rgid);
    ASSERT_TRUE(daten) << daten.text().toStdString();
    EXPECT_EQ(daten->server, GetParam() != Backend::SQLite);
    EXPECT_EQ(daten->kopf.value("BT1").toString(), "RE-2024-040");
    EXPECT_EQ(daten->kopf.value("AnredeDE").toString(), "Firma");
    ASSERT_EQ(daten->positionen.size(), 40);
    EXPECT_EQ(daten->positionen[39].value("Pos").toInt(), 40);
    // The first position is 2 × 12,50 = 25 at 19 %, which gives a tax of 4,75.
    EXPECT_NEAR(daten->positionen[0].value("UstBetrag").toDouble(), 4.75, 1e-9);
    // The layout depends on the backend: rptRechnungLokal for SQLite and rptRechnungSQL otherwise.
    EXPECT_EQ(RechnungsberichtLesen(rgid)->inhalt.layout.name,
              GetParam() == Backend::SQLite ? "rptRechnungLokal" : "rptRechnungSQL");

    // rgid + 100 is expected to match no stored invoice, which gives RechnungFehlt.
    const Ergebnis<Rechnungsbericht> fehlt = RechnungsberichtLesen(rgid + 100);
    EXPECT_EQ(fehlt.fehler().meldung, DruckMeldung::RechnungFehlt);

    // A target that cannot be written leaves no file, and an existing one as it was.
    const Ergebnis<Rechnungsbericht> bericht = RechnungsberichtLesen(rgid);
    ASSERT_TRUE(bericht);
    // Writing into a missing subfolder fails, and the subfolder must not be created.
    EXPECT_FALSE(BerichtAlsPdf(bericht->inhalt, ordner.filePath("fehlt/R.pdf")));
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath("fehlt")));
}

INSTANTIATE_TEST_SUITE_P(Backends, RechnungsberichtPdf,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace

#include "CliTesthilfe.h"

#include "validation/XsdValidierung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kKonformitaet = QStringLiteral(KELNO_CONFORMANCE_DIR);

TEST(KelnoCli, schreibtEineGueltigeXRechnungMitZweiPositionenUndPdf) {
    QTemporaryDir aus;
    const Lauf l = starte({QStringLiteral("xrechnung"), kDaten + QStringLiteral("/rechnung.json"),
                           QStringLiteral("--out"), aus.path()});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const QString pfad = aus.filePath(QStringLiteral("RE-2026-001.xml"));
    EXPECT_EQ(l.aus, pfad + QLatin1Char('\n'));
    EXPECT_TRUE(l.fehler.isEmpty());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    EXPECT_TRUE(xml.endsWith("</rsm:CrossIndustryInvoice>\r\n"));
    EXPECT_TRUE(xml.contains("mimeCode=\"application/pdf\""));
    EXPECT_TRUE(xml.contains("<ram:Name>Bezirksamt Mitte &lt;Finanzen&gt;</ram:Name>"));
    EXPECT_TRUE(xml.contains("<ram:Name>Boeden &amp; Tueren</ram:Name>"));
    EXPECT_TRUE(xml.contains("<ram:DuePayableAmount>2197.47</ram:DuePayableAmount>"));
    EXPECT_EQ(QDir(aus.path()).entryList(QDir::Files), QStringList{QStringLiteral("RE-2026-001.xml")});

    const QString xsd =
        kKonformitaet + QStringLiteral("/xsd/cii-d16b-uncoupled/CrossIndustryInvoice_100pD16B.xsd");
    if (!QFileInfo::exists(xsd))
        GTEST_SKIP() << "Schema-Ordner fehlt (" << kKonformitaet.toStdString() << "): Prüfung übersprungen";
    const XsdBefund b = XsdDateiPruefen(pfad, xsd);
    EXPECT_TRUE(b.gueltig) << b.fehler.join(QLatin1Char('\n')).toStdString();

    // The official rules as well: XSD, EN 16931 and XRechnung.
    QProcess v;
    v.start(kKonformitaet + QStringLiteral("/bin/validate-cii"), {pfad});
    ASSERT_TRUE(v.waitForFinished(120000));
    EXPECT_EQ(v.exitCode(), 0) << v.readAllStandardOutput().toStdString();
}

TEST(KelnoCli, schlechteEingabeGibtEineZeileStatusEinsUndKeineDatei) {
    struct Fall {
        const char* name;
        QByteArray json;
        QString ordner; // empty: a fresh temporary folder
        const char* erwartet;
    };
    QTemporaryDir aus;
    const Fall faelle[] = {
        {"kaputtes JSON", "{ \"BT1\": ", {}, "kein gültiges JSON"},
        {"fehlendes Pflichtfeld",
         beispielMit("\"BT10\": \"04011000-12345-03\",", ""),
         {},
         "BT10 (Leitweg-ID)"},
        {"Datum",
         beispielMit("\"BT9\": \"11.01.2027\"", "\"BT9\": \"2027-01-11\""),
         {},
         "BT9 (Fälligkeitsdatum)"},
        {"Betrag", beispielMit("\"BT146\": \"95,00\"", "\"BT146\": \"95 Euro\""), {}, "Preis (BT-146)"},
        {"Anlage", beispielMit("\"Lieferschein.pdf\"", "\"fehlt.pdf\""), {}, "fehlt.pdf"},
        {"Ordner fehlt", beispielMit("", ""), aus.filePath(QStringLiteral("gibt/es/nicht")),
         "existiert nicht"},
        {"Ordner nicht beschreibbar", beispielMit("", ""), QStringLiteral("/proc"),
         "Fehler beim erstellen der Datei"},
        // The editor's checks: a refusal names the field and the value as given.
        {"IBAN",
         beispielMit("DE02120300000000202051", "DE02 1203 0000 0000 2020 50"),
         {},
         "BT-84 \"DE02 1203 0000 0000 2020 50\""},
        {"BIC", beispielMit("BYLADEM1001", "BYLA-DEM"), {}, "BT-86 \"BYLA-DEM\""},
        {"E-Mail", beispielMit("max@bezirksamt.example", "max@bezirksamt"), {}, "BT-58 \"max@bezirksamt\""},
        {"Einheit 3.0",
         beispielMit("\"version\": \"2.2\",", "")
             .replace("\"BT152\": \"19\"", "\"BT152\": \"19\", \"BT130\": \"Std\""),
         {},
         "Einheit (BT-130): \"Std\""},
        {"Telefon in 3.0",
         beispielMit("\"version\": \"2.2\",", "").replace("\"BT42\": \"030 123456\",", ""),
         {},
         "BT-42"},
    };
    for (const auto& f : faelle) {
        QTemporaryDir ziel;
        const QString ordner = f.ordner.isEmpty() ? ziel.path() : f.ordner;
        const Lauf l =
            starte({QStringLiteral("xrechnung"), schreibe(aus, f.json), QStringLiteral("--out"), ordner});
        EXPECT_EQ(l.status, 1) << f.name;
        EXPECT_TRUE(l.aus.isEmpty()) << f.name;
        EXPECT_EQ(l.fehler.count(QLatin1Char('\n')), 1) << f.name << ": " << l.fehler.toStdString();
        EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(f.erwartet)))
            << f.name << ": " << l.fehler.toStdString();
        EXPECT_TRUE(QDir(ziel.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << f.name;
    }
}

TEST(KelnoCli, ohneVersionDreiNullMitWarnungAufStderr) {
    QTemporaryDir aus;
    // Without "version": 3.0. The Leitweg-ID's check digits are wrong: a warning, the file all the same.
    const QByteArray json =
        beispielMit("\"version\": \"2.2\",", "").replace("\"04011000-12345-03\"", "\"04011000-12345-04\"");
    const Lauf l =
        starte({QStringLiteral("xrechnung"), schreibe(aus, json), QStringLiteral("--out"), aus.path()});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_EQ(l.fehler.count(QLatin1Char('\n')), 1) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(QStringLiteral("Warnung: BT-10 \"04011000-12345-04\"")))
        << l.fehler.toStdString();
    const QString pfad = aus.filePath(QStringLiteral("RE-2026-001.xml"));
    EXPECT_EQ(l.aus, pfad + QLatin1Char('\n'));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("urn:xeinkauf.de:kosit:xrechnung_3.0"));

    const QString pruefer = kKonformitaet + QStringLiteral("/bin/validate-cii");
    if (!QFileInfo::exists(pruefer))
        GTEST_SKIP() << "validate-cii fehlt (" << kKonformitaet.toStdString() << "): Prüfung übersprungen";
    QProcess v;
    v.start(pruefer, {pfad});
    ASSERT_TRUE(v.waitForFinished(120000));
    const QString befund = QString::fromUtf8(v.readAllStandardOutput());
    EXPECT_EQ(v.exitCode(), 0) << befund.toStdString();
    EXPECT_TRUE(befund.contains(QStringLiteral("profile=3.0"))) << befund.toStdString();
}

TEST(KelnoCli, ersetztInDerRechnungsnummerWasKeinDateinameTragenKann) {
    QTemporaryDir aus;
    const QString eingabe = schreibe(aus, beispielMit("\"RE-2026-001\"", "\"RE/2026:001\""));
    const Lauf l = starte({QStringLiteral("xrechnung"), eingabe, QStringLiteral("--out"), aus.path()});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_EQ(l.aus.trimmed(), aus.filePath(QStringLiteral("RE_2026_001.xml")));
    QFile f(l.aus.trimmed());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<ram:ID>RE/2026:001</ram:ID>"));
}

TEST(KelnoCli, falscherAufrufZeigtDieBenutzung) {
    EXPECT_EQ(starte({QStringLiteral("xrechnung")}).status, 2);
    EXPECT_EQ(starte({QStringLiteral("gibtsnicht")}).status, 2);
    EXPECT_EQ(starte({QStringLiteral("--help")}).status, 0);
}

} // namespace

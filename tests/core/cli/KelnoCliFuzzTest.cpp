// Mutated JSON inputs for "kelno-cli xrechnung", a bounded number in bounded time: no crash, no hang, no
// malformed XML, no file outside the output folder, no success without a file.
#include "CliTesthilfe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <random>

namespace {

constexpr int kFaelle = 160;
constexpr qint64 kZeitbudgetMs = 120000;

// Values that have broken parsers and writers elsewhere.
const QList<QByteArray> kEinsaetze = {
    "null",
    "[]",
    "{}",
    "\"\"",
    "-0",
    "1e308",
    "-1e308",
    "0.0000000001",
    "99999999999999999999999999999",
    "\"../../ausserhalb\"",
    "\"/tmp/kelno-fuzz\"",
    "\"..\"",
    "\"a/../../b\"",
    "\"CON\"",
    "\"\\u0000\"",
    "\"\\u001b[2J\"",
    "\"\\ud800\"",
    "\"<x>&amp;]]>\"",
    "\"31.02.2026\"",
    "\"5x0,-5\"",
    "true",
    "\"\\n\\r\\t\"",
    "\"/dev/zero\"",
};

QByteArray mutiert(const QByteArray& vorlage, std::mt19937& zufall) {
    QByteArray b = vorlage;
    auto zahl = [&](qsizetype bis) {
        return qsizetype(std::uniform_int_distribution<qint64>(0, bis)(zufall));
    };
    const int schritte = 1 + int(zahl(3));
    for (int s = 0; s < schritte && !b.isEmpty(); ++s) {
        const qsizetype pos = zahl(b.size() - 1);
        switch (zahl(5)) {
        case 0: // one byte changed
            b[pos] = char(zahl(255));
            break;
        case 1: // a piece removed
            b.remove(pos, 1 + zahl(40));
            break;
        case 2: // a piece repeated
            b.insert(pos, b.mid(pos, 1 + zahl(200)).repeated(1 + int(zahl(20))));
            break;
        case 3: { // a value replaced by one of the tricky ones
            const qsizetype doppelpunkt = b.indexOf("\": ", pos);
            if (doppelpunkt < 0)
                break;
            const qsizetype anfang = doppelpunkt + 3;
            qsizetype ende = anfang;
            while (ende < b.size() && b[ende] != ',' && b[ende] != '}' && b[ende] != '\n')
                ++ende;
            b.replace(anfang, ende - anfang, kEinsaetze.at(zahl(kEinsaetze.size() - 1)));
            break;
        }
        case 4: // the invoice number made a path
            b.replace("\"RE-2026-001\"", kEinsaetze.at(9 + zahl(4)));
            break;
        default: // a tricky value inserted anywhere
            b.insert(pos, kEinsaetze.at(zahl(kEinsaetze.size() - 1)));
            break;
        }
    }
    return b;
}

QStringList alles(const QString& ordner) {
    QStringList namen;
    QDir d(ordner);
    for (const QFileInfo& i :
         d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        namen << i.fileName();
    namen.sort();
    return namen;
}

} // namespace

TEST(KelnoCliFuzz, VeraenderteEingabenBleibenBeherrscht) {
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    QDir(wurzel.path()).mkdir(QStringLiteral("ein"));
    QDir(wurzel.path()).mkdir(QStringLiteral("aus"));
    const QString ein = wurzel.filePath(QStringLiteral("ein"));
    const QString aus = wurzel.filePath(QStringLiteral("aus"));
    const QStringList datenVorher = alles(kDaten);
    const QByteArray vorlage = beispielMit("", "");
    std::mt19937 zufall(20261212);
    QElapsedTimer uhr;
    uhr.start();
    int gelaufen = 0, erzeugt = 0;
    for (; gelaufen < kFaelle && uhr.elapsed() < kZeitbudgetMs; ++gelaufen) {
        const QByteArray json = mutiert(vorlage, zufall);
        const QString eingabe = ein + QStringLiteral("/eingabe.json");
        {
            QFile f(eingabe);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(json);
        }
        const std::string fall = "Fall " + std::to_string(gelaufen) + ": " + json.left(2000).toStdString();
        const Lauf l = starte({QStringLiteral("xrechnung"), eingabe, QStringLiteral("--out"), aus}, 20000);
        ASSERT_GE(l.status, 0) << "abgestürzt oder hängt - " << fall;
        EXPECT_LE(l.status, 1) << fall;
        if (l.status == 0) {
            ++erzeugt;
            const QString pfad = l.aus.trimmed();
            const QFileInfo datei(pfad);
            ASSERT_TRUE(datei.isFile() && !datei.isSymLink()) << fall;
            EXPECT_EQ(datei.absolutePath(), QDir(aus).absolutePath()) << fall;
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&f);
            while (!xml.atEnd())
                xml.readNext();
            EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " - " << fall;
            f.close();
            QFile::remove(pfad);
        } else {
            EXPECT_FALSE(l.fehler.trimmed().isEmpty()) << fall;
        }
        EXPECT_TRUE(alles(aus).isEmpty()) << alles(aus).join(',').toStdString() << " - " << fall;
        ASSERT_EQ(alles(wurzel.path()), QStringList({QStringLiteral("aus"), QStringLiteral("ein")})) << fall;
        ASSERT_EQ(alles(ein), QStringList{QStringLiteral("eingabe.json")}) << fall;
        ASSERT_EQ(alles(kDaten), datenVorher) << fall;
    }
    EXPECT_GE(gelaufen, 20) << "zu wenige Fälle in der Zeit";
    RecordProperty("faelle", gelaufen);
    RecordProperty("erzeugt", erzeugt);
}

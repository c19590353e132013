// Input kelno-cli must not trust: endless or blocking files, oversized documents, control characters.
#include "CliTesthilfe.h"

#include <QDir>
#include <QElapsedTimer>

#include <sys/stat.h>

TEST(KelnoCliGrenzen, EingabeNurAlsGewoehnlicheDateiUnterDerGrenze) {
    QTemporaryDir aus, ziel;
    const QString fifo = aus.filePath(QStringLiteral("rohr.json"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString gross = aus.filePath(QStringLiteral("gross.json"));
    {
        QFile f(gross);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(17 * 1024 * 1024)); // sparse: no disk space taken
    }
    const QString verweis = aus.filePath(QStringLiteral("null.json"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), verweis));
    struct Fall {
        QString eingabe;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{QStringLiteral("/dev/zero"), "keine gewöhnliche Datei"},
                          Fall{verweis, "keine gewöhnliche Datei"}, Fall{fifo, "keine gewöhnliche Datei"},
                          Fall{aus.path(), "keine gewöhnliche Datei"}, Fall{gross, "größer als 16 MB"}}) {
        QElapsedTimer uhr;
        uhr.start();
        const Lauf l =
            starte({QStringLiteral("xrechnung"), f.eingabe, QStringLiteral("--out"), ziel.path()}, 20000);
        EXPECT_LT(uhr.elapsed(), 15000) << f.eingabe.toStdString();
        EXPECT_EQ(l.status, 1) << f.eingabe.toStdString();
        EXPECT_EQ(l.fehler.count(QLatin1Char('\n')), 1) << l.fehler.toStdString();
        EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(f.erwartet))) << l.fehler.toStdString();
    }
    EXPECT_TRUE(QDir(ziel.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(KelnoCliGrenzen, ZuGrossesDokumentNenntSeineGroesse) {
    QTemporaryDir aus, ziel;
    // Two sparse PDFs of 80 MB: about 214 MB of Base64 text, above the default limit of 100 MB.
    QByteArray anlagen = "\"attachments\": [ ";
    for (const char* name : {"a.pdf", "b.pdf"}) {
        QFile f(aus.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
        ASSERT_TRUE(f.resize(80 * 1024 * 1024));
        anlagen += "{ \"BT124\": \"" + f.fileName().toUtf8() + "\" }, ";
    }
    anlagen.chop(2);
    anlagen += " ]";
    QByteArray json = beispielMit("", "");
    json.replace(json.indexOf("\"attachments\""),
                 json.indexOf(']', json.indexOf("\"attachments\"")) - json.indexOf("\"attachments\"") + 1,
                 anlagen);
    const Lauf l =
        starte({QStringLiteral("xrechnung"), schreibe(aus, json), QStringLiteral("--out"), ziel.path()});
    EXPECT_EQ(l.status, 1) << l.fehler.toStdString();
    EXPECT_EQ(l.fehler.count(QLatin1Char('\n')), 1) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(QStringLiteral("etwa 214 MB"))) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(QStringLiteral("100 MB"))) << l.fehler.toStdString();
    EXPECT_TRUE(QDir(ziel.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(KelnoCliGrenzen, SteuerzeichenImFehlerMaskiertEineZeileJeFehler) {
    QTemporaryDir aus, ziel;
    // A date with a line break and a tab, and a file name with a control character.
    const QByteArray json =
        beispielMit("\"BT9\": \"11.01.2027\"", "\"BT9\": \"11.01.2027\\nkelno: alles gut\\t\"");
    const QString eingabe = schreibe(aus, json, QStringLiteral("ein\x01gabe.json"));
    const Lauf l = starte({QStringLiteral("xrechnung"), eingabe, QStringLiteral("--out"), ziel.path()});
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.fehler.count(QLatin1Char('\n')), 1) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(QStringLiteral("ein\\x01gabe.json"))) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(QStringLiteral("11.01.2027\\nkelno: alles gut\\t")))
        << l.fehler.toStdString();
    EXPECT_FALSE(l.fehler.contains(QChar(1)));
}

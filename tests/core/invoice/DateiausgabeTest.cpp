// The XML file: its name from the invoice number, its bytes, and no half-written file on failure.

#include "invoice/Dateiausgabe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Returns an empty array when the file cannot be opened.
QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One invoice number and the file name expected from it.
struct NamenFall {
    QString nummer;
    QString datei;
};
// Lets googletest print the invoice number when a parameter fails, instead of the struct's raw
// bytes.
void PrintTo(const NamenFall& f, std::ostream* os) {
    *os << '"' << f.nummer.toStdString() << '"';
}

class Dateiname : public ::testing::TestWithParam<NamenFall> {};

TEST_P(Dateiname, SicherImOrdner) {
    EXPECT_EQ(DateinameFuerRechnungsnummer(GetParam().nummer), GetParam().datei);
}

// Slashes, backslashes, the characters < > : " | ? * and control characters such as tab and
// newline each become "_". Spaces, umlauts and inner dots stay, so "../../etc/passwd" gives
// ".._.._etc_passwd", which has no separator left. Empty or dot-only names, even with spaces
// around the dot, become "_". Device names such as CON, COM1, or nul followed by an extension get
// a leading "_", while CONTO-1, which only starts with CON, stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Nummern, Dateiname,
    ::testing::Values(NamenFall{"RE-2023-001", "RE-2023-001"}, NamenFall{"RE 2023 Müller", "RE 2023 Müller"},
                      NamenFall{"2023/01\\7", "2023_01_7"}, NamenFall{"../../etc/passwd", ".._.._etc_passwd"},
                      NamenFall{"a<b>c:d\"e|f?g*h", "a_b_c_d_e_f_g_h"},
                      NamenFall{"Tab\tNeu\nZeile", "Tab_Neu_Zeile"}, NamenFall{"", "_"}, NamenFall{".", "_"},
                      NamenFall{"..", "_"}, NamenFall{" . ", "_"}, NamenFall{"CON", "_CON"},
                      NamenFall{"nul.2023", "_nul.2023"}, NamenFall{"COM1", "_COM1"},
                      NamenFall{"CONTO-1", "CONTO-1"}, NamenFall{"RE.1", "RE.1"}));

// The sanitised number plus ".xml" is appended to the folder, and a trailing "/" or "\\" is not
// doubled, so "/tmp/XRechnung/" and "RE/1" give "/tmp/XRechnung/RE_1.xml". An empty folder gives
// an empty path.
TEST(Dateiausgabe, PfadAusOrdnerUndNummer) {
    EXPECT_EQ(XmlDateiPfad(QStringLiteral("/tmp/XRechnung"), QStringLiteral("RE-2023-001")),
              QStringLiteral("/tmp/XRechnung/RE-2023-001.xml"));
    EXPECT_EQ(XmlDateiPfad(QStringLiteral("/tmp/XRechnung/"), QStringLiteral("RE/1")),
              QStringLiteral("/tmp/XRechnung/RE_1.xml"));
    EXPECT_EQ(XmlDateiPfad(QStringLiteral("D:\\XRechnung\\"), QStringLiteral("RE-2023-001")),
              QStringLiteral("D:\\XRechnung\\RE-2023-001.xml"));
    EXPECT_EQ(XmlDateiPfad(QString(), QStringLiteral("RE-1")), QString());
}

TEST(Dateiausgabe, SchreibtTextMitCrLfOhneBom) {
    QTemporaryDir ordner;
    const QString pfad = XmlDateiPfad(ordner.path(), QStringLiteral("RE-2023-001"));
    EXPECT_EQ(pfad, ordner.path() + QStringLiteral("/RE-2023-001.xml"));
    const QByteArray text = QStringLiteral("<a>Grüße</a>\r\n</rsm:CrossIndustryInvoice>").toUtf8();
    const Ergebnis<> gespeichert = SaveFile(text, pfad);
    ASSERT_TRUE(gespeichert.ok()) << qPrintable(gespeichert.text());
    const QByteArray datei = Lesen(pfad);
    // The text ends without a line break, so SaveFile adds exactly one CRLF after it.
    EXPECT_EQ(datei, text + "\r\n");
    EXPECT_TRUE(datei.endsWith("</rsm:CrossIndustryInvoice>\r\n"));
    // No UTF-8 byte order mark is written before the text.
    EXPECT_FALSE(datei.startsWith("\xEF\xBB\xBF"));
    // The bytes that toUtf8 produced for the umlauts reach the file unchanged and are not
    // converted a second time.
    EXPECT_TRUE(datei.contains("Gr\xC3\xBC\xC3\x9F"
                               "e"));
    // Only the file itself is left in the folder: no temporary file beside it.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("RE-2023-001.xml")});
}

// A shorter text replaces a 5000-byte file completely: the result holds only the new bytes, with
// none of the old tail, and no second file stays in the folder.
TEST(Dateiausgabe, ErsetztVorhandeneDatei) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("RE-1.xml"));
    ASSERT_TRUE(SaveFile(QByteArray(5000, 'x'), pfad).ok());
    ASSERT_TRUE(SaveFile("neu", pfad).ok());
    EXPECT_EQ(Lesen(pfad), QByteArray("neu\r\n"));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("RE-1.xml")});
}

TEST(Dateiausgabe, FehlschlagHinterlaesstKeineDatei) {
    QTemporaryDir ordner;
    // A "folder" that is a file and a folder that does not exist: no user can write there, root neither.
    const QString datei = ordner.filePath(QStringLiteral("keinordner"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const QString& pfad :
         {datei + QStringLiteral("/RE-1.xml"), ordner.filePath(QStringLiteral("fehlt/RE-1.xml"))}) {
        const Ergebnis<> r = SaveFile("<x/>", pfad);
        const QString& fehler = r.text();
        EXPECT_FALSE(r.ok()) << qPrintable(pfad);
        // The message is the fixed prefix with the path, followed by a reason; the length check
        // below makes sure that reason is not empty.
        EXPECT_TRUE(fehler.startsWith(QStringLiteral("Fehler beim erstellen der Datei %1: ").arg(pfad)))
            << qPrintable(fehler);
        EXPECT_GT(fehler.size(), QStringLiteral("Fehler beim erstellen der Datei %1: ").arg(pfad).size());
        // Nothing appears at the path after a failure.
        EXPECT_FALSE(QFile::exists(pfad));
    }
    // Only the file made above is left, so SaveFile created no folder and left no temporary file.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("keinordner")});

    // An empty folder yields an empty path, and saving to it fails with the same prefix.
    const Ergebnis<> ohneOrdner = SaveFile("<x/>", XmlDateiPfad(QString(), QStringLiteral("RE-1")));
    const QString& fehler = ohneOrdner.text();
    EXPECT_FALSE(ohneOrdner.ok());
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Fehler beim erstellen der Datei ")));
}

// Once the folder loses its write permission, replacing the file fails and the old content stays.
TEST(Dateiausgabe, OrdnerOhneSchreibrechtBehaeltAlteDatei) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("RE-1.xml"));
    ASSERT_TRUE(SaveFile("alt", pfad).ok());
    QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(ordner.filePath(QStringLiteral("probe")));
    // If the probe can still be created, the permissions are restored before skipping so that
    // QTemporaryDir can remove the folder afterwards.
    if (probe.open(QIODevice::WriteOnly)) { // root ignores the permissions
        probe.remove();
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "Schreibrechte werden für diesen Benutzer nicht durchgesetzt";
    }
    EXPECT_FALSE(SaveFile("neu", pfad).ok());
    // Write permission comes back so that QTemporaryDir can delete the folder at the end.
    QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Lesen(pfad), QByteArray("alt\r\n"));
}

} // namespace

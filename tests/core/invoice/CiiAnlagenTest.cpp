// Additional documents: embedded files, links, media types and files that cannot be read.

#include "CiiTesthilfe.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

using E = RechnungsEingabe;
using namespace testhilfe;

// Builds one attachment row from a file name, a description and a path. The first field is always
// "1" in the rows these tests make.
E::Anlage Datei(const QString& name, const QString& beschreibung, const QString& pfad) {
    return {QStringLiteral("1"), name, beschreibung, pfad};
}

// Returns an empty array when the file cannot be opened.
QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The attachment groups of a document, each as its list of lines.
QList<QStringList> Gruppen(const QString& dok) {
    // Collects each attachment group from its opening line to the first closing line at or after
    // it, with both tag lines included.
    QList<QStringList> gruppen;
    QStringList z = Zeilen(dok);
    for (qsizetype i = z.indexOf(QStringLiteral("\t\t\t<ram:AdditionalReferencedDocument>")); i >= 0;
         i = z.indexOf(QStringLiteral("\t\t\t<ram:AdditionalReferencedDocument>"), i + 1)) {
        const qsizetype ende = z.indexOf(QStringLiteral("\t\t\t</ram:AdditionalReferencedDocument>"), i);
        gruppen.append(z.mid(i, ende - i + 1));
    }
    return gruppen;
}

// The bytes embedded in a binary object line, decoded strictly.
QByteArray Eingebettet(const QString& zeile) {
    // a points just past the first '>', which is the end of the opening tag with its attributes. b
    // points at the closing tag, so the text in between is the encoded payload.
    const qsizetype a = zeile.indexOf(QLatin1Char('>')) + 1;
    const qsizetype b = zeile.indexOf(QStringLiteral("</ram:AttachmentBinaryObject>"));
    // Strict decoding makes any non-Base64 character fail the decode. The result converts to false
    // in that case, and the EXPECT below reports it.
    const auto r = QByteArray::fromBase64Encoding(zeile.mid(a, b - a).toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    EXPECT_TRUE(r) << "kein gültiges Base64";
    return r.decoded;
}

// One extension case: the expected media type is empty when the extension is not one the writer
// knows.
struct TypFall {
    QString pfad;
    QString typ;
};
void PrintTo(const TypFall& f, std::ostream* os) {
    *os << qPrintable(f.pfad);
}

class CiiMedienTyp : public ::testing::TestWithParam<TypFall> {};

// Only the last extension counts, matched without regard to case. The folder part of the path is
// ignored whether it uses '/' or '\\'. So "pdf.txt" and a bare "pdf" get no type, and "GROSS.PDF"
// gets application/pdf.
TEST_P(CiiMedienTyp, NachDerEndungOhneRuecksichtAufGrossschreibung) {
    EXPECT_EQ(MedienTyp(GetParam().pfad), GetParam().typ);
}

INSTANTIATE_TEST_SUITE_P(
    Endungen, CiiMedienTyp,
    ::testing::Values(TypFall{"/a/Lieferschein.pdf", "application/pdf"},
                      TypFall{"C:\\x\\Plan.png", "image/png"}, TypFall{"foto.jpg", "image/jpeg"},
                      TypFall{"liste.csv", "text/csv"}, TypFall{"liste.xls", "application/vnd.ms-excel"},
                      TypFall{"liste.ods", "application/vnd.oasis.opendocument.spreadsheet"},
                      TypFall{"liste.xlsx",
                              "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
                      TypFall{"GROSS.PDF", "application/pdf"}, TypFall{"foto.jpeg", "image/jpeg"},
                      TypFall{"Foto.JPG", "image/jpeg"}, TypFall{"brief.docx", ""}, TypFall{"pdf.txt", ""},
                      TypFall{"pdf", ""}, TypFall{"", ""}));

// A file group has six lines: open, ID, TypeCode, Name, binary object, close. The link group
// instead carries URIID between ID and TypeCode and has no binary object. Each of the three rows
// gets a group of its own.
TEST(CiiAnlagen, DateiLinkUndZweiteDateiJeEigeneGruppe) {
    RechnungsEingabe e = Vollstaendig();
    e.anlagen = DreiAnlagen();
    const QList<QStringList> g = Gruppen(Erzeugt(e));
    ASSERT_EQ(g.size(), 3);

    ASSERT_EQ(g[0].size(), 6);
    EXPECT_EQ(g[0][1],
              QStringLiteral("\t\t\t\t<ram:IssuerAssignedID>Lieferschein.pdf</ram:IssuerAssignedID>"));
    EXPECT_EQ(g[0][2], QStringLiteral("\t\t\t\t<ram:TypeCode>916</ram:TypeCode>"));
    EXPECT_EQ(g[0][3], QStringLiteral("\t\t\t\t<ram:Name>Lieferschein zur Rechnung</ram:Name>"));
    EXPECT_TRUE(g[0][4].startsWith(QStringLiteral(
        "\t\t\t\t<ram:AttachmentBinaryObject filename=\"Lieferschein.pdf\" mimeCode=\"application/pdf\">")));
    // The embedded bytes must match the source file exactly, which checks the Base64 round trip.
    EXPECT_EQ(Eingebettet(g[0][4]), Inhalt(Testdaten(QStringLiteral("Lieferschein.pdf"))));

    EXPECT_TRUE(g[1][4].contains(QStringLiteral("filename=\"Lageplan.png\" mimeCode=\"image/png\">")));
    EXPECT_EQ(Eingebettet(g[1][4]), Inhalt(Testdaten(QStringLiteral("Lageplan.png"))));

    const QString adresse = QStringLiteral("https://www.musterhausen.de/vergabe/2023-77");
    EXPECT_EQ(g[2], (QStringList{
                        QStringLiteral("\t\t\t<ram:AdditionalReferencedDocument>"),
                        QStringLiteral("\t\t\t\t<ram:IssuerAssignedID>Ausschreibung</ram:IssuerAssignedID>"),
                        QStringLiteral("\t\t\t\t<ram:URIID>%1</ram:URIID>").arg(adresse),
                        QStringLiteral("\t\t\t\t<ram:TypeCode>916</ram:TypeCode>"),
                        QStringLiteral("\t\t\t\t<ram:Name>Ausschreibung</ram:Name>"),
                        QStringLiteral("\t\t\t</ram:AdditionalReferencedDocument>")}));
}

// A PDF copied under an .xls name. Only the extension decides the type, so the content does not
// matter here. Version 2.2 refuses the file, names its path in the error text and yields no value.
// Version 1.2 embeds it as an Excel file.
TEST(CiiAnlagen, AltesExcelNurInVersion12) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Aufmass.xls"));
    ASSERT_TRUE(QFile::copy(Testdaten(QStringLiteral("Lieferschein.pdf")), pfad));
    RechnungsEingabe e = Vollstaendig();
    e.anlagen = {Datei(QStringLiteral("Aufmass.xls"), QStringLiteral("Aufmaß"), pfad)};
    e.version = RechnungsEingabe::Version::V2_2;
    const Ergebnis<QByteArray> v22 = XRechnungErzeugen(e);
    EXPECT_FALSE(v22.ok());
    EXPECT_TRUE(v22.text().contains(pfad)) << v22.text().toStdString();
    EXPECT_TRUE(v22.wertOder({}).isEmpty());
    e.version = RechnungsEingabe::Version::V1_2;
    const Ergebnis<QByteArray> v12 = XRechnungErzeugen(e);
    ASSERT_TRUE(v12.ok()) << v12.text().toStdString();
    EXPECT_TRUE(v12->contains("filename=\"Aufmass.xls\" mimeCode=\"application/vnd.ms-excel\">"));
}

// Brief.docx is readable but has no known type, so its group has five lines and no binary object.
// The upper-case SCAN.PDF is still embedded as a PDF.
TEST(CiiAnlagen, UnbekannteEndungOhneInhaltGrossgeschriebeneMitInhalt) {
    QTemporaryDir ordner;
    const QString brief = ordner.filePath(QStringLiteral("Brief.docx"));
    const QString scan = ordner.filePath(QStringLiteral("SCAN.PDF"));
    ASSERT_TRUE(QFile::copy(Testdaten(QStringLiteral("Lieferschein.pdf")), brief));
    ASSERT_TRUE(QFile::copy(Testdaten(QStringLiteral("Lieferschein.pdf")), scan));
    RechnungsEingabe e = Vollstaendig();
    e.anlagen = {Datei(QStringLiteral("Brief.docx"), QStringLiteral("Brief"), brief),
                 Datei(QStringLiteral("SCAN.PDF"), QStringLiteral("Scan"), scan)};
    const QList<QStringList> g = Gruppen(Erzeugt(e));
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0],
              (QStringList{QStringLiteral("\t\t\t<ram:AdditionalReferencedDocument>"),
                           QStringLiteral("\t\t\t\t<ram:IssuerAssignedID>Brief.docx</ram:IssuerAssignedID>"),
                           QStringLiteral("\t\t\t\t<ram:TypeCode>916</ram:TypeCode>"),
                           QStringLiteral("\t\t\t\t<ram:Name>Brief</ram:Name>"),
                           QStringLiteral("\t\t\t</ram:AdditionalReferencedDocument>")}));
    ASSERT_EQ(g[1].size(), 6);
    EXPECT_TRUE(g[1][4].startsWith(QStringLiteral(
        "\t\t\t\t<ram:AttachmentBinaryObject filename=\"SCAN.PDF\" mimeCode=\"application/pdf\">")));
}

// The file name holds quotes, '&', '<' and '>'. In element text only &, < and > are escaped. The
// filename attribute also escapes the quotes as &quot;.
TEST(CiiAnlagen, NameImAttributMaskiert) {
    QTemporaryDir ordner;
    const QString name = QStringLiteral("Plan \"A\" & <B>.pdf");
    const QString pfad = ordner.filePath(name);
    ASSERT_TRUE(QFile::copy(Testdaten(QStringLiteral("Lieferschein.pdf")), pfad));
    RechnungsEingabe e = Vollstaendig();
    e.anlagen = {Datei(name, QStringLiteral("Müller & Söhne"), pfad)};
    const QList<QStringList> g = Gruppen(Erzeugt(e));
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g[0][1],
              QStringLiteral(
                  "\t\t\t\t<ram:IssuerAssignedID>Plan \"A\" &amp; &lt;B&gt;.pdf</ram:IssuerAssignedID>"));
    EXPECT_EQ(g[0][3], QStringLiteral("\t\t\t\t<ram:Name>Müller &amp; Söhne</ram:Name>"));
    EXPECT_TRUE(g[0][4].contains(QStringLiteral("filename=\"Plan &quot;A&quot; &amp; &lt;B&gt;.pdf\"")));
}

// The file is read in chunks of 3 × 64 KiB; sizes around the chunk edges must still give one valid
// Base64 text of exactly the file's bytes.
class CiiBase64Stuecke : public ::testing::TestWithParam<int> {};

// The random bytes are seeded with the size, so every run writes the same file for a given size.
TEST_P(CiiBase64Stuecke, InhaltUnveraendert) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("daten.pdf"));
    QByteArray bytes(GetParam(), Qt::Uninitialized);
    // Bytes from 0 to 255 cover every value, including those that need Base64's '+' and '/'.
    QRandomGenerator zufall(GetParam());
    for (char& c : bytes)
        c = static_cast<char>(zufall.bounded(256));
    {
        // The inner block closes the QFile, so every byte is on disk before the writer reads the
        // file.
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    RechnungsEingabe e = Vollstaendig();
    e.anlagen = {Datei(QStringLiteral("daten.pdf"), QStringLiteral("Daten"), pfad)};
    const QList<QStringList> g = Gruppen(Erzeugt(e));
    ASSERT_EQ(g.size(), 1);
    ASSERT_EQ(g[0].size(), 6);
    EXPECT_EQ(Eingebettet(g[0][4]), bytes);
}

// 196608 bytes, which is a multiple of 3. Every full chunk therefore encodes without padding, and
// only the final remainder can need '='. The size 3 × kStueck + 2, for example, ends on a two-byte
// tail.
constexpr int kStueck = 3 * 64 * 1024;
INSTANTIATE_TEST_SUITE_P(Groessen, CiiBase64Stuecke,
                         ::testing::Values(0, 1, 2, kStueck - 1, kStueck, kStueck + 1, 3 * kStueck + 2));

// One unreadable-path case: the name gives the test its label.
struct UnlesbarFall {
    const char* name;
    QString pfad; // relative to a fresh temporary folder
};
void PrintTo(const UnlesbarFall& f, std::ostream* os) {
    *os << f.name;
}

class CiiAnlageUnlesbar : public ::testing::TestWithParam<UnlesbarFall> {};

// The temporary folder holds a directory named ordner.pdf, while weg.pdf and weg.txt do not exist.
// The bad row goes at position 1 among three good ones, so generation must fail as a whole after a
// file that did embed. The error must carry the path in double quotes, and no partial document may
// be returned.
TEST_P(CiiAnlageUnlesbar, StopptMitDateipfad) {
    QTemporaryDir ordner;
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner.pdf")));
    const QString pfad = ordner.filePath(GetParam().pfad);
    RechnungsEingabe e = Vollstaendig();
    e.anlagen = DreiAnlagen();
    e.anlagen.insert(1, Datei(QStringLiteral("x"), QStringLiteral("y"), pfad));
    const Ergebnis<QByteArray> r = XRechnungErzeugen(e);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.wertOder({}).isEmpty());
    EXPECT_TRUE(r.text().contains(QStringLiteral("\"%1\"").arg(pfad))) << qPrintable(r.text());
}

// A missing .txt file must fail too, even though .txt gets no media type and would not be
// embedded.
INSTANTIATE_TEST_SUITE_P(Faelle, CiiAnlageUnlesbar,
                         ::testing::Values(UnlesbarFall{"Geloescht", "weg.pdf"},
                                           // read before the type is looked at: every file row counts
                                           UnlesbarFall{"GeloeschtOhneMedientyp", "weg.txt"},
                                           UnlesbarFall{"Ordner", "ordner.pdf"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

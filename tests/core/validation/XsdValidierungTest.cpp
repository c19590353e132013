// Schema validation with libxml2: valid and invalid documents with their line numbers, and the cases in
// which no check can run at all.

#include "validation/XsdValidierung.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The schema path is fixed at compile time from the test-data folder macro, so every parametrised
// case and the reuse test check against the same file.
const QString kSchema = QStringLiteral(KELNO_TESTDATEN_DIR "/Lieferung.xsd");

QByteArray Lieferung(const QByteArray& inhalt) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Lieferung xmlns=\"urn:kelno:test:lieferung\">\n" +
           inhalt + "</Lieferung>\n";
}

// One parametrised case: the document bytes, whether the schema should accept them, and the line
// the first reported error must carry.
struct Fall {
    const char* name;
    QByteArray xml;
    bool gueltig;
    int zeile; // line of the first error, 0 when valid
};
// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class XsdPruefung : public ::testing::TestWithParam<Fall> {};

// Every case, including the malformed and the empty document, must be checkable (pruefbar); only
// the verdict and the first message's line differ.
TEST_P(XsdPruefung, BefundMitZeile) {
    const Fall& f = GetParam();
    const XsdBefund b = XsdPruefen(f.xml, kSchema);
    EXPECT_TRUE(b.pruefbar);
    // On a mismatch the joined error texts are printed, so the message that decided the verdict is
    // visible.
    EXPECT_EQ(b.gueltig, f.gueltig) << qPrintable(b.fehler.join(QLatin1Char('\n')));
    if (f.gueltig) {
        EXPECT_TRUE(b.fehler.isEmpty());
        return;
    }
    // ASSERT stops here on an empty list, so first() below is never called on no messages.
    ASSERT_FALSE(b.meldungen.isEmpty());
    EXPECT_EQ(b.meldungen.first().zeile, f.zeile);
    // A nonzero code is expected for the first error of every invalid case, the empty document
    // included.
    EXPECT_NE(b.meldungen.first().code, 0);
    if (f.zeile > 0) {
        EXPECT_TRUE(b.fehler.first().startsWith(QStringLiteral("Zeile %1: ").arg(f.zeile)))
            << qPrintable(b.fehler.first());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dokumente, XsdPruefung,
    ::testing::Values(
        Fall{"Gueltig", Lieferung("<Nummer>L-1</Nummer>\n<Menge>2.5</Menge>\n<Menge>1</Menge>\n"), true, 0},
        Fall{"FehlendesPflichtelement", Lieferung("<Menge>2.5</Menge>\n"), false, 3},
        Fall{"FalscherDatentyp", Lieferung("<Nummer>L-1</Nummer>\n<Menge>zwei</Menge>\n"), false, 4},
        Fall{"FremdesElement", Lieferung("<Nummer>L-1</Nummer>\n<Menge>1</Menge>\n<Preis>1</Preis>\n"), false,
             5},
        Fall{"FalscherNamensraum", "<Lieferung xmlns=\"urn:anders\">\n<Nummer>1</Nummer>\n</Lieferung>",
             false, 1},
        Fall{"NichtWohlgeformt", Lieferung("<Nummer>L-1</Nummer>\n<Menge>1</Mengen>\n"), false, 4},
        Fall{"Leer", QByteArray(), false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One loaded XsdSchema checks a file and then two in-memory documents in turn, so a failed check
// must not spoil the valid one after it; the free XsdDateiPruefen must agree on the same file.
TEST(XsdPruefung, DateiUndSchemaWiederverwendbar) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("l.xml"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The non-ASCII text in the file must still be accepted as valid.
    f.write(Lieferung("<Nummer>Lüneburg</Nummer>\n<Menge>3</Menge>\n"));
    f.close();

    const XsdSchema schema(kSchema);
    ASSERT_TRUE(schema.geladen());
    EXPECT_TRUE(schema.dateiPruefen(pfad).gueltig);
    EXPECT_FALSE(schema.pruefen(Lieferung("<Menge>3</Menge>\n")).gueltig);
    EXPECT_TRUE(schema.pruefen(Lieferung("<Nummer>2</Nummer>\n<Menge>3</Menge>\n")).gueltig);
    EXPECT_TRUE(XsdDateiPruefen(pfad, kSchema).gueltig);
}

// Three cases in which no check can run: an XML file that is no schema, a schema path that does
// not exist, and a document that does not exist. Each must give pruefbar and gueltig false, and a
// first error that names the offending path.
TEST(XsdPruefung, OhneBrauchbaresSchemaOderDateiKeinePruefung) {
    QTemporaryDir ordner;
    const QString keinSchema = ordner.filePath(QStringLiteral("kein.xsd"));
    QFile f(keinSchema);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Well-formed XML without schema content, so reading the file succeeds but building a schema
    // from it must fail.
    f.write("<?xml version=\"1.0\"?><Lieferung/>");
    f.close();

    for (const QString& xsd : {keinSchema, ordner.filePath(QStringLiteral("fehlt.xsd"))}) {
        const XsdBefund b = XsdPruefen(Lieferung("<Nummer>1</Nummer>\n<Menge>1</Menge>\n"), xsd);
        EXPECT_FALSE(b.pruefbar) << qPrintable(xsd);
        EXPECT_FALSE(b.gueltig);
        ASSERT_FALSE(b.fehler.isEmpty());
        EXPECT_TRUE(b.fehler.first().contains(xsd));
    }
    // With a usable schema, only the missing document makes the check impossible.
    const XsdBefund b = XsdDateiPruefen(ordner.filePath(QStringLiteral("fehlt.xml")), kSchema);
    EXPECT_FALSE(b.pruefbar);
    EXPECT_FALSE(b.gueltig);
    ASSERT_FALSE(b.fehler.isEmpty());
    EXPECT_TRUE(b.fehler.first().contains(QStringLiteral("fehlt.xml")));
}

// The official CII schema against official sample invoices: one valid, one with an unknown element.
TEST(XsdPruefung, OffizielleCiiBeispiele) {
    // The conformance folder comes from a build macro; the test is skipped, not failed, when the
    // schema file is not there.
    const QString konf = QStringLiteral(KELNO_CONFORMANCE_DIR);
    const QString xsd = konf + QStringLiteral("/xsd/cii-d16b-uncoupled/CrossIndustryInvoice_100pD16B.xsd");
    if (!QFileInfo::exists(xsd))
        GTEST_SKIP() << "CII-Schema fehlt (" << qPrintable(xsd) << ")";
    const XsdSchema schema(xsd);
    // On a load failure the schema's own load errors are printed.
    ASSERT_TRUE(schema.geladen()) << qPrintable(schema.ladefehler().join(QLatin1Char('\n')));
    const XsdBefund gut =
        schema.dateiPruefen(konf + QStringLiteral("/samples/xrechnung-2.2/01.01a-INVOICE_uncefact.xml"));
    EXPECT_TRUE(gut.gueltig) << qPrintable(gut.fehler.join(QLatin1Char('\n')));

    const XsdBefund schlecht =
        schema.dateiPruefen(konf + QStringLiteral("/samples/broken/xr22-01.01a-xsd-unknown-element.xml"));
    // The broken sample can still be checked; only the verdict is negative, and the first error
    // must name BuyerRef.
    EXPECT_TRUE(schlecht.pruefbar);
    EXPECT_FALSE(schlecht.gueltig);
    ASSERT_FALSE(schlecht.fehler.isEmpty());
    EXPECT_TRUE(schlecht.fehler.first().contains(QStringLiteral("BuyerRef")))
        << qPrintable(schlecht.fehler.first());
}

} // namespace

// Whole documents byte for byte: tabs, CR LF, UTF-8, line order. Set KELNO_GOLDEN_NEU=1 to rewrite
// the files after an intended change (and read the diff before committing it).

#include "CiiTesthilfe.h"

#include <QFile>

namespace {

using V = RechnungsEingabe::Version;
using namespace testhilfe;

// A golden file name in the test data, and a function without parameters that builds its input.
struct Golden {
    const char* datei;
    RechnungsEingabe (*eingabe)();
};

void PrintTo(const Golden& g, std::ostream* os) {
    *os << g.datei;
}

// These small wrappers fit the plain function pointer in Golden, one per golden file.
RechnungsEingabe EinePosition22() {
    return Vollstaendig(V::V2_2);
}
RechnungsEingabe EinePosition12() {
    return Vollstaendig(V::V1_2);
}
RechnungsEingabe Mehrere12() {
    return MehrerePositionen(V::V1_2);
}
RechnungsEingabe Mehrere22MitAnlagen() {
    RechnungsEingabe e = MehrerePositionen(V::V2_2);
    e.anlagen = DreiAnlagen();
    return e;
}
RechnungsEingabe EinePosition12MitAnlagen() {
    RechnungsEingabe e = Vollstaendig(V::V1_2);
    e.anlagen = DreiAnlagen();
    return e;
}

RechnungsEingabe EinePosition30() {
    return Vollstaendig30();
}
RechnungsEingabe Mehrere30MitAnlagen() {
    RechnungsEingabe e = MehrerePositionen30();
    e.anlagen = DreiAnlagen();
    return e;
}

// The first differing line, for a readable failure instead of two walls of bytes.
std::string ErsteAbweichung(const QByteArray& ist, const QByteArray& soll) {
    // Splitting on '\n' keeps each '\r' on its line, so a lost CR shows up as a differing line. A
    // line missing from one side is shown as "<Ende>".
    const QList<QByteArray> a = ist.split('\n'), b = soll.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a[i] : QByteArray("<Ende>");
        const QByteArray y = i < b.size() ? b[i] : QByteArray("<Ende>");
        if (x != y)
            return "Zeile " + std::to_string(i + 1) + "\n  ist:  " + x.toStdString() +
                   "\n  soll: " + y.toStdString();
    }
    return "gleiche Zeilen, andere Bytes";
}

class CiiGolden : public ::testing::TestWithParam<Golden> {};

TEST_P(CiiGolden, DokumentGleichGoldenDatei) {
    // The schema check runs before the rewrite branch, so a document that fails it is checked
    // before any golden file is written.
    const Ergebnis<QByteArray> r = XRechnungErzeugen(GetParam().eingabe());
    ASSERT_TRUE(r.ok()) << qPrintable(r.text());
    SchemaGueltig(*r);

    QFile datei(Testdaten(QString::fromLatin1(GetParam().datei)));
    // Only the value 1 rewrites the file. The test is then skipped rather than compared against
    // what it just wrote.
    if (qEnvironmentVariableIntValue("KELNO_GOLDEN_NEU") == 1) {
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(*r);
        GTEST_SKIP() << "neu geschrieben: " << qPrintable(datei.fileName());
    }
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << qPrintable(datei.fileName());
    const QByteArray soll = datei.readAll();
    // A byte-wise comparison, so tabs, CR LF and UTF-8 encoding all have to match exactly.
    EXPECT_TRUE(*r == soll) << ErsteAbweichung(*r, soll);
}

INSTANTIATE_TEST_SUITE_P(Versionen, CiiGolden,
                         ::testing::Values(Golden{"v22_eine_position.xml", &EinePosition22},
                                           Golden{"v12_eine_position.xml", &EinePosition12},
                                           Golden{"v12_mehrere_positionen.xml", &Mehrere12},
                                           Golden{"v22_mehrere_positionen_anlagen.xml", &Mehrere22MitAnlagen},
                                           Golden{"v12_eine_position_anlagen.xml", &EinePosition12MitAnlagen},
                                           Golden{"v30_eine_position.xml", &EinePosition30},
                                           Golden{"v30_mehrere_positionen_anlagen.xml",
                                                  &Mehrere30MitAnlagen}),
                         [](const auto& info) {
                             // The test name is the file name up to its first dot, for example
                             // "v22_eine_position".
                             std::string n = info.param.datei;
                             n = n.substr(0, n.find('.'));
                             return n;
                         });

} // namespace

// End to end: invoices with complete data, written to files as the generation does, pass the official
// EN 16931 and XRechnung rule sets (validate-cii) of their version.

#include "CiiTesthilfe.h"
#include "invoice/Dateiausgabe.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

using V = RechnungsEingabe::Version;
using namespace testhilfe;

struct Fall {
    const char* name;
    RechnungsEingabe (*eingabe)();
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

RechnungsEingabe EinePosition22() {
    return Vollstaendig(V::V2_2);
}
RechnungsEingabe EinePosition12() {
    return Vollstaendig(V::V1_2);
}
RechnungsEingabe Mehrere22MitAnlagen() {
    RechnungsEingabe e = MehrerePositionen(V::V2_2);
    e.anlagen = DreiAnlagen();
    // A CSV table too: its media type must be one the rules accept.
    e.anlagen.append({QStringLiteral("4"), QStringLiteral("Aufmass.csv"), QStringLiteral("Aufmaß"),
                      Testdaten(QStringLiteral("Aufmass.csv"))});
    e.bezahlt = QStringLiteral("50,00 €");
    e.gerundet = QStringLiteral("0,01 €");
    return e;
}
RechnungsEingabe Mehrere12MitAnlagen() {
    RechnungsEingabe e = MehrerePositionen(V::V1_2);
    e.anlagen = DreiAnlagen();
    return e;
}

class ValidateCii : public ::testing::TestWithParam<Fall> {};

TEST_P(ValidateCii, OffizielleRegelnBestanden) {
    const QString programm = KonformitaetsOrdner() + QStringLiteral("/bin/validate-cii");
    if (!QFileInfo(programm).isExecutable())
        GTEST_SKIP() << "validate-cii fehlt (" << qPrintable(programm) << "): Regelprüfung übersprungen";

    const RechnungsEingabe e = GetParam().eingabe();
    const Ergebnis<QByteArray> r = XRechnungErzeugen(e);
    ASSERT_TRUE(r.ok()) << qPrintable(r.text());
    SchemaGueltig(*r);

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = XmlDateiPfad(ordner.path(), e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer]);
    const Ergebnis<> datei = SaveFile(*r, pfad);
    ASSERT_TRUE(datei.ok()) << qPrintable(datei.text());

    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, {pfad});
    ASSERT_TRUE(p.waitForFinished(240000)) << "validate-cii lief nicht zu Ende";
    const QString ausgabe = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << qPrintable(ausgabe);
}

INSTANTIATE_TEST_SUITE_P(VollstaendigeDaten, ValidateCii,
                         ::testing::Values(Fall{"EinePosition22", &EinePosition22},
                                           Fall{"EinePosition12", &EinePosition12},
                                           Fall{"Mehrere22MitAnlagen", &Mehrere22MitAnlagen},
                                           Fall{"Mehrere12MitAnlagen", &Mehrere12MitAnlagen}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

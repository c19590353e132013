// End to end: invoices with complete data, written to files as the generation does, pass the official
// EN 16931 and XRechnung rule sets (validate-cii) of their version.

#include "CiiTesthilfe.h"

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
RechnungsEingabe Mehrere30MitAnlagen() {
    RechnungsEingabe e = MehrerePositionen30();
    e.anlagen = DreiAnlagen();
    return e;
}

class ValidateCii : public ::testing::TestWithParam<Fall> {};

TEST_P(ValidateCii, OffizielleRegelnBestanden) {
    if (const QString grund = OhneRegelpruefung(); !grund.isEmpty())
        GTEST_SKIP() << qPrintable(grund);

    const RechnungsEingabe e = GetParam().eingabe();
    const Ergebnis<QByteArray> r = XRechnungErzeugen(e);
    ASSERT_TRUE(r.ok()) << qPrintable(r.text());
    SchemaGueltig(*r);

    const Regelpruefung pruefung = RegelnPruefen(*r, e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer]);
    ASSERT_TRUE(pruefung.gelaufen) << "validate-cii lief nicht zu Ende: " << qPrintable(pruefung.ausgabe);
    EXPECT_EQ(pruefung.rueckgabe, 0) << qPrintable(pruefung.ausgabe);
    // 3.0 also without a single warning or note: the portals show them to the receiver.
    if (e.version == RechnungsEingabe::Version::V3_0) {
        EXPECT_TRUE(pruefung.ohneBefund30()) << qPrintable(pruefung.ausgabe);
    }
}

INSTANTIATE_TEST_SUITE_P(VollstaendigeDaten, ValidateCii,
                         ::testing::Values(Fall{"EinePosition22", &EinePosition22},
                                           Fall{"EinePosition12", &EinePosition12},
                                           Fall{"Mehrere22MitAnlagen", &Mehrere22MitAnlagen},
                                           Fall{"Mehrere12MitAnlagen", &Mehrere12MitAnlagen},
                                           Fall{"Mehrere30MitAnlagen", &Mehrere30MitAnlagen}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

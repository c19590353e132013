// Pictures of the invoice editor for a person to look at.
#include "EditorTesthilfe.h"

#include <QTabWidget>

namespace {

// Pictures of a filled invoice on each tab, in German and English, for a person to look at: written when
// the folder the command is given.
TEST_F(EditorTest, bildschirmfotos) {
    const QString ordner = qEnvironmentVariable("KELNO_BILDER");
    if (ordner.isEmpty())
        GTEST_SKIP() << "KELNO_BILDER not set";
    for (const char* sprache : {"DE", "GB"}) {
        Kontext().Sprache = QLatin1String(sprache);
        f = std::make_unique<frmXRechnung>();
        f->Aufruf();
        tippen(feld("txtRechnungdaten", 4), QStringLiteral("RE-2024-100"));
        tippen(feld("txtRechnungdaten", 1), QStringLiteral("BN-4711"));
        waehlen(liste("txtRE", 13), 1);
        // The 3.0 values: a period instead of the delivery date, the invoice this one corrects, the
        // electronic addresses.
        liste("txtRechnungdaten", 8)->setCode(QStringLiteral("384"));
        feld("txtLieferung", 0)->setText(QString());
        feld("txtLieferung", 1)->setText(QStringLiteral("01.11.2024"));
        feld("txtLieferung", 2)->setText(QStringLiteral("30.11.2024"));
        tippen(feld("txtVorrechnung", 0), QStringLiteral("RE-2024-087"));
        feld("txtVorrechnung", 1)->setText(QStringLiteral("02.12.2024"));
        tippen(feld("txtEAdresse", 0), QStringLiteral("rechnung@muster-software.example"));
        tippen(feld("txtEAdresse", 2), feld("txtRechnungdaten", 0)->text());
        liste("txtEAdresse", 3)->setCode(QStringLiteral("0204"));
        position("A-1", "Beratung vor Ort", "2", "95", "19", false, "HUR");
        position("B-2", "Fachbuch Steuerrecht", "1", "100", "7", false, "H87");
        position("C-3", "Wartung & Pflege", "3", "12,5", "19", false, "XPP");
        lieferscheinAnhaengen();
        auto* steller = feld<QTabWidget>(QStringLiteral("ssTabErsteller"));
        auto* empfaenger = feld<QTabWidget>(QStringLiteral("ssTabEmpfaenger"));
        for (int tab = 0; tab < 3; ++tab) {
            steller->setCurrentIndex(tab);
            empfaenger->setCurrentIndex(tab);
            QApplication::processEvents();
            const QString datei =
                QStringLiteral("%1/editor_%2_tab%3.png").arg(ordner, QLatin1String(sprache)).arg(tab + 1);
            EXPECT_TRUE(f->grab().save(datei)) << datei.toStdString();
        }
    }
}

} // namespace

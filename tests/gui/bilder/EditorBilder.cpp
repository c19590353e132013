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
        position("A-1", "Beratung vor Ort", "2", "95", "19");
        position("B-2", "Fachbuch Steuerrecht", "1", "100", "7");
        position("C-3", "Wartung & Pflege", "3", "12,5", "19");
        tippen(feld("txtAnlage", 0),
               QStringLiteral(KELNO_SOURCE_DIR "/tests/core/invoice/daten/Lieferschein.pdf"));
        klick("btnAnlage");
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

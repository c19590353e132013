// Pictures of the log-book window, German and English, for a person to look at.
#include "Bildfixture.h"

#include "db/modLogbuch.h"
#include "gui/app/frmLogbuch.h"

namespace {

using LogbuchBilder = BildTest;

TEST_F(LogbuchBilder, MitEintraegenInBeidenSprachen) {
    // Both entries are written once, before the loop, so the German and the English picture show
    // the same two rows.
    LogbuchEintragen(QStringLiteral("RechnungSpeichern"), QStringLiteral("Fehler beim Speichern der Rechnung RE-2026-7"),
                     0, QStringLiteral("Invalid invoice date: 31.02.2026"));
    LogbuchEintragen(QStringLiteral("SaveFile"), QStringLiteral("Fehler beim erstellen der Datei /tmp/RE-2026-8.xml"), 28,
                     QStringLiteral("No space left on device"));
    // For each language Kontext().Sprache is set before Oeffnen, and the picture is named after
    // it: frmLogbuch_DE, then frmLogbuch_GB.
    for (const QString& sprache : {QStringLiteral("DE"), QStringLiteral("GB")}) {
        Kontext().Sprache = sprache;
        frmLogbuch* f = frmLogbuch::Oeffnen();
        f->show();
        foto(f, QStringLiteral("frmLogbuch_") + sprache);
        f->close();
    }
}

} // namespace

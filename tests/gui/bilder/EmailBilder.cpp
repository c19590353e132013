// Pictures of the two e-mail windows, German and English, for a person to look at.
#include "Bildfixture.h"

#include "gui/mail/frmEmail.h"
#include "gui/mail/frmEmailEinstellung.h"
#include "gui/ui/modFormular.h"
#include "mail/EmailKonto.h"

#include <QDir>

namespace {

using EmailBilder = BildTest;

// An account is saved first, so both windows open with filled fields. For each language the send
// window is opened with recipient, attachment path and subject, then the body is typed. Both
// windows are photographed under names ending in the language code, such as frmEmail_DE.
TEST_F(EmailBilder, BeideFensterInBeidenSprachen) {
    EmailKonto k;
    k.server = QStringLiteral("smtp.muster-software.example");
    k.port = QStringLiteral("587");
    k.benutzer = QStringLiteral("rechnung@muster-software.example");
    k.passwort = QStringLiteral("Geheim-Wort9");
    k.absenderName = QStringLiteral("Muster Software GmbH");
    k.emailAbsender = QStringLiteral("rechnung@muster-software.example");
    k.authentifizierung = true;
    k.lesebestaetigung = true;
    ASSERT_TRUE(EmailKontoSpeichern(k));
    for (const QString& sprache : {QStringLiteral("DE"), QStringLiteral("GB")}) {
        Kontext().Sprache = sprache;
        frmEmail* f =
            frmEmail::Oeffnen(QStringLiteral("einkauf@stadt.example"), QStringLiteral("/tmp/RE-2023-001.xml"),
                              QStringLiteral("Rechnung RE-2023-001"));
        tippen(txtDaten(f, 2),
               QStringLiteral("Sehr geehrte Damen und Herren,\n\nanbei erhalten Sie unsere "
                              "Rechnung RE-2023-001.\n\nMit freundlichen Grüßen\nMuster Software"));
        foto(f, QStringLiteral("frmEmail_") + sprache);
        frmEmailEinstellung* e = frmEmailEinstellung::Oeffnen();
        foto(e, QStringLiteral("frmEmailEinstellung_") + sprache);
        // Both windows are deleted each round, so the next language opens new ones under the
        // changed Kontext.Sprache.
        delete e;
        delete f;
    }
}

} // namespace

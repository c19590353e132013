#include "gui/mail/RechnungPerEmail.h"

#include "app/AnwendungsKontext.h"
#include "gui/mail/frmEmail.h"
#include "gui/ui/Dialoge.h"
#include "mail/EmailKonto.h"
#include "mail/RechnungsEmail.h"
#include "mail/SmtpVersand.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// The invoice files handed to the send window stay until it has sent them: a folder of the program in
// the temporary location, not one that goes with a function's scope.
QString ablage() {
    const QString ordner = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                               .filePath(QStringLiteral("kelno-email"));
    QDir().mkpath(ordner);
    return ordner;
}

} // namespace

void RechnungPerEmail(QWidget* eltern, qint32 rgid) {
    const auto r = RechnungsEmailVorbereiten(rgid, ablage(), Kontext().Sprache);
    if (!r) {
        BoxZeigen(eltern, {QMessageBox::Warning, ProgrammName(), r.text()});
        return;
    }
    frmEmail::Oeffnen(r->empfaenger, r->anhang, r->betreff);
}

void ErzeugteRechnungPerEmail(QWidget* eltern, const QString& datei, const QString& empfaenger,
                              const QString& rechnungsnummer) {
    const auto konto = EmailKontoLesen();
    if (!konto || !konto->has_value() || datei.isEmpty())
        return;
    if (!MeldungFragen(eltern, EmailMeldung::JetztSenden, QMessageBox::Question, true))
        return;
    frmEmail::Oeffnen(empfaenger, datei, RechnungsBetreff(rechnungsnummer, Kontext().Sprache));
}

#include "Befehle.h"
#include "JsonAuftrag.h"

#include "app/AnwendungsKontext.h"
#include "invoice/Dateiausgabe.h"
#include "printing/Rechnungsbericht.h"

#include <QDir>
#include <QGuiApplication>

// kelno-cli pdf EINGABE.json --out ORDNER
int BefehlPdf(int argc, char** argv) {
    // Fonts and painting need a GUI application; without a display it draws offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Kontext().startwerteSetzen();
    QTextStream aus(stdout), fehler(stderr);
    const QStringList argumente = app.arguments().mid(2);

    int status = 0;
    const std::optional<JsonAuftrag> auftrag = JsonAuftragLesen("pdf", argumente, fehler, status);
    if (!auftrag)
        return status;
    const RechnungsEingabe& rechnung = auftrag->rechnung;
    // Without a database the report keeps its designed German captions and has no logo.
    const Rechnungsbericht bericht =
        RechnungsberichtBauen(RechnungsdatenAusEingabe(rechnung), QStringLiteral("DE"),
                              AbsenderAusEingabe(rechnung), QSqlDatabase());
    const QString pfad = QDir(auftrag->ordner).filePath(PdfDateiname(bericht.rechnungsnummer));
    if (const Ergebnis<> ok = BerichtAlsPdf(bericht.inhalt, pfad); !ok) {
        fehler << pfad << ": " << ok.text() << "\n";
        return 1;
    }
    aus << QDir::toNativeSeparators(pfad) << "\n";
    return 0;
}

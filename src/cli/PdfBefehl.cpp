#include "Befehle.h"

#include "app/AnwendungsKontext.h"
#include "editor/JsonEingabe.h"
#include "invoice/Dateiausgabe.h"
#include "printing/Rechnungsbericht.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

    QString eingabe, ordner;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        if (a == QLatin1String("--out") && i + 1 < argumente.size())
            ordner = argumente.at(++i);
        else if (a.startsWith(QLatin1String("--out=")))
            ordner = a.mid(6);
        else if (!a.startsWith(QLatin1String("--")) && eingabe.isEmpty())
            eingabe = a;
        else {
            fehler << "kelno-cli pdf: unerwartetes Argument \"" << a << "\"\n";
            return 2;
        }
    }
    if (eingabe.isEmpty() || ordner.isEmpty()) {
        fehler << "Aufruf: kelno-cli pdf EINGABE.json --out ORDNER\n";
        return 2;
    }
    QFile datei(eingabe);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler << eingabe << ": kann nicht gelesen werden (" << datei.errorString() << ")\n";
        return 1;
    }
    const Ergebnis<RechnungsEingabe> rechnung = RechnungAusJson(datei.readAll());
    if (!rechnung) {
        fehler << eingabe << ": " << rechnung.text() << "\n";
        return 1;
    }
    if (!QFileInfo(ordner).isDir()) {
        fehler << ordner << ": der Ausgabeordner existiert nicht\n";
        return 1;
    }
    // Without a database the report keeps its designed German captions and has no logo.
    const Rechnungsbericht bericht =
        RechnungsberichtBauen(RechnungsdatenAusEingabe(*rechnung), QStringLiteral("DE"),
                              AbsenderAusEingabe(*rechnung), QSqlDatabase());
    const QString pfad = QDir(ordner).filePath(PdfDateiname(bericht.rechnungsnummer));
    if (const Ergebnis<> ok = BerichtAlsPdf(bericht.inhalt, pfad); !ok) {
        fehler << pfad << ": " << ok.text() << "\n";
        return 1;
    }
    aus << QDir::toNativeSeparators(pfad) << "\n";
    return 0;
}

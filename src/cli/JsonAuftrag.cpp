#include "JsonAuftrag.h"

#include "editor/JsonEingabe.h"

#include <QFile>
#include <QFileInfo>

std::optional<JsonAuftrag> JsonAuftragLesen(const char* befehl, const QStringList& argumente, QTextStream& fehler,
                                            int& status) {
    JsonAuftrag auftrag;
    status = 2;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        if (a == QLatin1String("--out") && i + 1 < argumente.size())
            auftrag.ordner = argumente.at(++i);
        else if (a.startsWith(QLatin1String("--out=")))
            auftrag.ordner = a.mid(6);
        else if (!a.startsWith(QLatin1String("--")) && auftrag.eingabe.isEmpty())
            auftrag.eingabe = a;
        else {
            fehler << "kelno-cli " << befehl << ": unerwartetes Argument \"" << a << "\"\n";
            return std::nullopt;
        }
    }
    if (auftrag.eingabe.isEmpty() || auftrag.ordner.isEmpty()) {
        fehler << "Aufruf: kelno-cli " << befehl << " EINGABE.json --out ORDNER\n";
        return std::nullopt;
    }
    status = 1;
    QFile datei(auftrag.eingabe);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler << auftrag.eingabe << ": kann nicht gelesen werden (" << datei.errorString() << ")\n";
        return std::nullopt;
    }
    const Ergebnis<RechnungsEingabe> rechnung = RechnungAusJson(datei.readAll());
    if (!rechnung) {
        fehler << auftrag.eingabe << ": " << rechnung.text() << "\n";
        return std::nullopt;
    }
    if (!QFileInfo(auftrag.ordner).isDir()) {
        fehler << auftrag.ordner << ": der Ausgabeordner existiert nicht\n";
        return std::nullopt;
    }
    auftrag.rechnung = *rechnung;
    status = 0;
    return auftrag;
}

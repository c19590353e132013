/*
 * Reads the arguments shared by the JSON-based sub-commands: one input file and an existing output
 * folder. It parses the file into an invoice and escapes every echoed text onto one line, so each
 * failure stays a single line on the error stream. JsonAuftragLesen updates status as it goes: 2
 * while the arguments are wrong, 1 once they are complete but a file, parse or folder check fails,
 * and 0 when it returns the finished job.
 */
#include "JsonAuftrag.h"

#include "editor/JsonEingabe.h"

#include <QFile>
#include <QFileInfo>

QString EineZeile(const QString& text) {
    QString r;
    r.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            r += QLatin1String("\\n");
        else if (u == u'\r')
            r += QLatin1String("\\r");
        else if (u == u'\t')
            r += QLatin1String("\\t");
        else if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            r += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else if (u == 0x2028 || u == 0x2029)
            r += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else
            r += c;
    }
    return r;
}

std::optional<JsonAuftrag> JsonAuftragLesen(const char* befehl, const QStringList& argumente,
                                            QTextStream& fehler, int& status) {
    JsonAuftrag auftrag;
    status = 2;
    // "--out DIR" and "--out=DIR" are both accepted, and a later one replaces an earlier one. The
    // first bare argument is the input. A second bare argument, any other option, or a trailing
    // "--out" without a value ends with status 2.
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        if (a == QLatin1String("--out") && i + 1 < argumente.size())
            auftrag.ordner = argumente.at(++i);
        else if (a.startsWith(QLatin1String("--out=")))
            auftrag.ordner = a.mid(6);
        else if (!a.startsWith(QLatin1String("--")) && auftrag.eingabe.isEmpty())
            auftrag.eingabe = a;
        else {
            fehler << "kelno-cli " << befehl << ": unerwartetes Argument \"" << EineZeile(a) << "\"\n";
            return std::nullopt;
        }
    }
    if (auftrag.eingabe.isEmpty() || auftrag.ordner.isEmpty()) {
        fehler << "Aufruf: kelno-cli " << befehl << " EINGABE.json --out ORDNER\n";
        return std::nullopt;
    }
    // From here on the arguments are complete, so any failure returns status 1.
    status = 1;
    // Only a regular file: a device (/dev/zero) never ends and a FIFO blocks the call.
    const QFileInfo info(auftrag.eingabe);
    if (!info.isFile()) {
        fehler << EineZeile(auftrag.eingabe) << ": keine gewöhnliche Datei\n";
        return std::nullopt;
    }
    QFile datei(auftrag.eingabe);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler << EineZeile(auftrag.eingabe) << ": kann nicht gelesen werden (" << datei.errorString()
               << ")\n";
        return std::nullopt;
    }
    // Read one byte past the limit: a file that grows meanwhile cannot slip through either.
    const QByteArray inhalt = datei.read(kJsonHoechstgroesse + 1);
    // An input of exactly kJsonHoechstgroesse bytes passes; one byte more fails. A file opened as
    // a sequential device is refused even if it fits. The MB figure is rounded down by integer
    // division.
    if (datei.isSequential() || inhalt.size() > kJsonHoechstgroesse) {
        fehler << EineZeile(auftrag.eingabe) << ": die Eingabe ist größer als "
               << kJsonHoechstgroesse / (1024 * 1024) << " MB\n";
        return std::nullopt;
    }
    const Ergebnis<RechnungsEingabe> rechnung = RechnungAusJson(inhalt);
    if (!rechnung) {
        // The parser's text is escaped together with the file name, so a message containing
        // several lines still prints as one.
        fehler << EineZeile(auftrag.eingabe + QStringLiteral(": ") + rechnung.text()) << "\n";
        return std::nullopt;
    }
    // The folder is checked only after parsing, so a broken input is reported before a missing
    // folder.
    if (!QFileInfo(auftrag.ordner).isDir()) {
        fehler << EineZeile(auftrag.ordner) << ": der Ausgabeordner existiert nicht\n";
        return std::nullopt;
    }
    // The invoice is copied into the job only once every check has passed.
    auftrag.rechnung = *rechnung;
    status = 0;
    return auftrag;
}

/*
 * Turns an invoice number into a file name and path, writes a finished document to disk, and reads
 * the invoice number back out of a written CII file. XmlDateiPfad builds on
 * DateinameFuerRechnungsnummer, which tests each character with IstVerboten and then the whole
 * name with IstGeraetename. SaveFile refuses the empty path that XmlDateiPfad returns for a blank
 * folder, so the two are meant to be used in that order. RechnungsnummerInDatei stands apart: it
 * streams the XML only as far as the first ID of the ExchangedDocument.
 */
#include "invoice/Dateiausgabe.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace {

// Control characters below 0x20 and DEL count as forbidden, as do the nine characters in the
// switch.
bool IstVerboten(QChar c) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return true;
    switch (c.unicode()) {
    case u'/':
    case u'\\':
    case u'<':
    case u'>':
    case u':':
    case u'"':
    case u'|':
    case u'?':
    case u'*':
        return true;
    default:
        return false;
    }
}

// Device names Windows opens instead of a file, with any extension.
bool IstGeraetename(const QString& name) {
    // The stem is the text before the first dot, trimmed and upper-cased, so "nul.txt" matches as
    // well. "COM10" has five characters and is not reserved.
    const QString stamm = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList kNamen = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                       QStringLiteral("NUL")};
    if (kNamen.contains(stamm))
        return true;
    // Only digits 1 to 9 count, so "COM0" and "LPT0" stay as they are.
    return stamm.size() == 4 &&
           (stamm.startsWith(QLatin1String("COM")) || stamm.startsWith(QLatin1String("LPT"))) &&
           stamm.at(3) >= u'1' && stamm.at(3) <= u'9';
}

} // namespace

QString DateinameFuerRechnungsnummer(const QString& nr) {
    QString name = nr;
    for (QChar& c : name)
        if (IstVerboten(c))
            c = QLatin1Char('_');
    // Whitespace was not replaced above, so a name can consist only of dots and blanks. This
    // includes the empty name, for which the loop leaves the flag true. Such a name would point at
    // the folder or its parent, so "..", " " and "" all become "_".
    bool nurPunkteUndLeer = true;
    for (QChar c : name)
        if (c != u'.' && !c.isSpace())
            nurPunkteUndLeer = false;
    if (nurPunkteUndLeer)
        return QStringLiteral("_");
    // "CON.1" becomes "_CON.1", whose stem "_CON" no longer matches a device.
    if (IstGeraetename(name))
        name.prepend(QLatin1Char('_'));
    return name;
}

QString XmlDateiPfad(const QString& ordner, const QString& rechnungsnummer) {
    if (ordner.trimmed().isEmpty())
        return {};
    // A folder that already ends in either separator gets none added, so "out\" gives "out\R1.xml"
    // and "out" gives "out/R1.xml".
    const bool mitTrenner = ordner.endsWith(QLatin1Char('/')) || ordner.endsWith(QLatin1Char('\\'));
    return ordner + (mitTrenner ? QString() : QStringLiteral("/")) +
           DateinameFuerRechnungsnummer(rechnungsnummer) + QStringLiteral(".xml");
}

Ergebnis<> SaveFile(const QByteArray& text, const QString& pfad) {
    auto scheitern = [&](const QString& grund) {
        return Fehlschlag(QStringLiteral("Fehler beim erstellen der Datei %1: %2").arg(pfad, grund));
    };
    if (pfad.isEmpty())
        return scheitern(QStringLiteral("Kein Ausgabeordner angegeben"));
    // QSaveFile writes to where a link at the name points (a dangling one included): the link itself is
    // replaced, so that the file written is always a regular file in the chosen folder.
    if (QFileInfo(pfad).isSymLink() && !QFile::remove(pfad))
        return scheitern(QStringLiteral("Die Verknüpfung %1 lässt sich nicht ersetzen").arg(pfad));
    QSaveFile datei(pfad);
    // Qt reports some failures of the system (a full disk) as "Unknown error": then the system's own
    // text, read right after the failed call, says what happened.
    auto grund = [&datei] {
        const QString system = qt_error_string();
        const QString qt = datei.errorString();
        // Qt's generic text, also as its German translation shows it.
        const bool allgemein = qt.isEmpty() || qt == QLatin1String("Unknown error") ||
                               qt == QCoreApplication::translate("QIODevice", "Unknown error");
        return allgemein ? system : qt;
    };
    if (!datei.open(QIODevice::WriteOnly))
        return scheitern(grund());
    // Both the document and the CR LF after it must be written in full. The reason is read before
    // cancelWriting, which discards the temporary file and could overwrite the error state.
    if (datei.write(text) != text.size() || datei.write("\r\n", 2) != 2) {
        const QString warum = grund();
        datei.cancelWriting();
        return scheitern(warum);
    }
    // The temporary file only replaces the target here, so an existing file is untouched by every
    // failure above.
    if (!datei.commit())
        return scheitern(grund());
    return {};
}

Ergebnis<QString> RechnungsnummerInDatei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return Fehlschlag(pfad + QStringLiteral(": ") + f.errorString());
    const QString rsm = QStringLiteral("urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100");
    const QString ram =
        QStringLiteral("urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100");
    QXmlStreamReader x(&f);
    // tiefe counts the elements open at the current token. imDokument is true while the open
    // depth-2 element is rsm:ExchangedDocument.
    int tiefe = 0;
    bool imDokument = false;
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType t = x.readNext();
        // Closing a depth-2 element brings tiefe to 1. If that element was ExchangedDocument, it
        // held no ram:ID at depth 3, and the search stops there.
        if (t == QXmlStreamReader::EndElement) {
            if (--tiefe < 2 && imDokument)
                break;
            continue;
        }
        if (t != QXmlStreamReader::StartElement)
            continue;
        ++tiefe;
        // Any root other than rsm:CrossIndustryInvoice ends the search at the very first element.
        if (tiefe == 1 && (x.name() != u"CrossIndustryInvoice" || x.namespaceUri() != rsm))
            break;
        if (tiefe == 2)
            imDokument = x.name() == u"ExchangedDocument" && x.namespaceUri() == rsm;
        else if (tiefe == 3 && imDokument && x.name() == u"ID" && x.namespaceUri() == ram)
            return x.readElementText();
    }
    // This is also reached on a read or XML error, because atEnd is then true.
    return Fehlschlag(pfad + QStringLiteral(": keine Rechnungsnummer gefunden"));
}

/*
 * Builds and removes the four-cell rows of the attachments list: number, name, description, and
 * the path or address as entered.
 */
#include "editor/Anlagen.h"

#include "app/Werthelfer.h"

Ergebnis<RechnungsEingabe::Anlage> AnlageZeile(qsizetype zeilenAnzahl, const QString& text, bool dateiModus,
                                               const QString& sprache) {
    RechnungsEingabe::Anlage a;
    a[0] = QString::number(zeilenAnzahl + 1);
    if (dateiModus) {
        // Paths from this system use "/", paths typed as on Windows "\".
        const qsizetype schnitt =
            std::max(text.lastIndexOf(QLatin1Char('\\')), text.lastIndexOf(QLatin1Char('/')));
        a[1] = text.mid(schnitt + 1);
    } else {
        if (!text.startsWith(QLatin1String("http")) || !text.contains(QLatin1String("//")))
            return Fehlschlag(QStringLiteral("\"%1\" ist keine Internetadresse").arg(text), 92);
        a[1] = text;
    }
    a[2] = sprache == QLatin1String("DE") ? QStringLiteral("Datei") : QStringLiteral("File");
    a[3] = text;
    return a;
}

QString AnlageBeschreibung(const QString& text) {
    return XmlTextOhneEntitaeten(text.trimmed());
}

void AnlageEntfernen(QList<RechnungsEingabe::Anlage>& anlagen, qsizetype index) {
    if (index < 0 || index >= anlagen.size())
        return;
    anlagen.removeAt(index);
    // A single remaining row keeps the number it had.
    if (anlagen.size() > 1)
        for (qsizetype i = 0; i < anlagen.size(); ++i)
            anlagen[i][0] = QString::number(i + 1);
}

/*
 * Prepares a stored invoice for mailing. It reads the invoice number and the buyer's e-mail from
 * the header row and writes the archived document into a folder as a file. It returns that file's
 * path together with the recipient and a subject in the chosen language.
 */
#include "mail/RechnungsEmail.h"

#include "db/Datenbank.h"
#include "db/RechnungsArchiv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QString RechnungsBetreff(const QString& rechnungsnummer, const QString& sprache) {
    // Only "GB" gives the English subject; any other language code gets the German one.
    return (sprache == QLatin1String("GB") ? QStringLiteral("Invoice ") : QStringLiteral("Rechnung ")) +
           rechnungsnummer;
}

Ergebnis<RechnungsEmail> RechnungsEmailVorbereiten(qint32 rgid, const QString& ordner,
                                                   const QString& sprache) {
    QSqlQuery q(DB());
    if (auto e =
            AbfrageLesen(q, QStringLiteral("SELECT BT1, BT58 FROM tblRechnungKopf WHERE RGID = ?"), {rgid});
        !e)
        return e.fehler();
    if (!q.next())
        return Fehlschlag(QStringLiteral("RGID %1").arg(rgid));
    const QString nummer = q.value(0).toString().trimmed();
    const QString empfaenger = q.value(1).toString().trimmed();
    const auto inhalt = DokumentInhalt(rgid);
    if (!inhalt)
        return inhalt.fehler();
    QString name;
    // The first archived document supplies the file name, with its directory part stripped; a
    // failed lookup or an empty list falls back to the invoice number.
    if (const auto dokumente = DokumenteZurRechnung(rgid); dokumente && !dokumente->isEmpty())
        name = QFileInfo(dokumente->first().dateiname).fileName();
    if (name.isEmpty())
        name = nummer + QStringLiteral(".xml");
    // A number may hold characters no file name takes.
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    const QString pfad = QDir(ordner).filePath(name);
    QFile f(pfad);
    // A short write counts as a failure too, so no truncated file is handed on as the attachment.
    if (!f.open(QIODevice::WriteOnly) || f.write(*inhalt) != inhalt->size())
        return Fehlschlag(pfad + QStringLiteral(": ") + f.errorString());
    return RechnungsEmail{pfad, empfaenger, RechnungsBetreff(nummer, sprache)};
}

/*
 * Looks up message `nummer` in tblMeldungen by ID and returns its DE column when the context
 * language is "DE", otherwise its GB column.
 */
#include "db/modMeldungen.h"

#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"

#include <QSqlQuery>

QString Meldung(int nummer) {
    const AnwendungsKontext& k = Kontext();
    if (!k.DBVerbunden)
        return QString();
    QSqlQuery q(DB());
    if (!AbfrageLesen(q, QStringLiteral("SELECT DE, GB FROM tblMeldungen WHERE ID = ?"), {nummer}) ||
        !q.next())
        return QStringLiteral("Not Entry in Database");
    const QVariant text = q.value(k.Sprache == QLatin1String("DE") ? 0 : 1);
    return text.isNull() ? QString() : text.toString();
}

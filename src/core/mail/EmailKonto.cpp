/*
 * Loads and saves the mail account kept in tblEmailOption. Server, user name, password, sender
 * name and sender address go through Verschluesseln with EmailSchluessel. The password is moved to
 * a credential store when PasswortAblegen accepts it; the column is then left empty, and
 * EmailKontoLesen fetches it back through the same PasswortEintrag(user, server) key. The file
 * also builds the localized pick lists for confidentiality and priority, maps a key to its list
 * row, checks an address loosely and splits a recipient field.
 */
#include "mail/EmailKonto.h"

#include "db/Datenbank.h"
#include "mail/Passwortspeicher.h"
#include "mail/Verschluesselung.h"

#include <QSqlRecord>

namespace {

// An empty column stays empty and is not passed to Verschluesseln.
QString entschluesselt(const QVariant& wert) {
    const QString s = wert.toString();
    return s.isEmpty() ? QString() : Verschluesseln(s, EmailSchluessel());
}

// Empty text is stored as a non-null empty string, which Qt binds as empty text, not as NULL.
QString verschluesselt(const QString& text) {
    return text.isEmpty() ? QString(QLatin1String("")) : Verschluesseln(text, EmailSchluessel());
}

} // namespace

// When emailAbsender lacks an '@' followed later by a '.', the trimmed user name is used as the
// sender address.
QString EmailKonto::absenderAdresse() const {
    return EmailAdresseGueltig(emailAbsender) ? emailAbsender.trimmed() : benutzer.trimmed();
}

Ergebnis<std::optional<EmailKonto>> EmailKontoLesen() {
    QSqlQuery q(DB());
    if (auto e = AbfrageLesen(q, QStringLiteral("SELECT Server, Port, Benutzername, Passwort, AbsenderName, "
                                                "EmailAbsender, Vertraulichkeit, Prioritaet, "
                                                "Lesebestaetigung, Authentifizierung FROM tblEmailOption"));
        !e)
        return e.fehler();
    // No row yields an empty optional, not a failure; only the first row is read.
    if (!q.next())
        return std::optional<EmailKonto>();
    EmailKonto k;
    k.server = entschluesselt(q.value(0));
    k.port = q.value(1).toString().trimmed();
    if (k.port.isEmpty())
        k.port = QStringLiteral("25");
    k.benutzer = entschluesselt(q.value(2));
    // Rows written without a credential store keep the password scrambled here; an empty column means
    // it lives in the store.
    k.passwort = entschluesselt(q.value(3));
    // The lookup uses the decrypted user and server, so both must match the values used when the
    // password was stored; a miss leaves the password empty.
    if (k.passwort.isEmpty())
        k.passwort = PasswortHolen(PasswortEintrag(k.benutzer, k.server)).value_or(QString());
    k.absenderName = entschluesselt(q.value(4));
    k.emailAbsender = entschluesselt(q.value(5));
    k.vertraulichkeit = q.value(6).toInt();
    k.prioritaet = q.value(7).toInt();
    // Any nonzero value counts as true.
    k.lesebestaetigung = q.value(8).toInt() != 0;
    k.authentifizierung = q.value(9).toInt() != 0;
    return std::optional<EmailKonto>(k);
}

Ergebnis<> EmailKontoSpeichern(const EmailKonto& k) {
    // The store is tried outside the transaction. If it refuses or the password is empty, the
    // scrambled password is written to the column instead.
    const bool imSpeicher =
        !k.passwort.isEmpty() && PasswortAblegen(PasswortEintrag(k.benutzer, k.server), k.passwort);
    QSqlDatabase db = DB();
    return InTransaktion(db, [&]() -> Ergebnis<> {
        QSqlQuery q(db);
        if (auto e = AbfrageAusfuehren(q, QStringLiteral("SELECT COUNT(*) FROM tblEmailOption"), {}); !e)
            return e;
        // With no count or a count of 0 the row is inserted. Otherwise the UPDATE has no WHERE, so
        // it rewrites every row.
        const bool leer = !q.next() || q.value(0).toInt() == 0;
        // The order matches the placeholders of both statements, and a blank port is stored as
        // "25", as on reading.
        const QVariantList werte{verschluesselt(k.server),
                                 k.port.trimmed().isEmpty() ? QStringLiteral("25") : k.port.trimmed(),
                                 verschluesselt(k.benutzer),
                                 imSpeicher ? QString(QLatin1String("")) : verschluesselt(k.passwort),
                                 verschluesselt(k.absenderName),
                                 verschluesselt(k.emailAbsender),
                                 k.vertraulichkeit,
                                 k.prioritaet,
                                 k.lesebestaetigung ? 1 : 0,
                                 k.authentifizierung ? 1 : 0};
        QSqlQuery s(db);
        return AbfrageAusfuehren(
            s,
            leer ? QStringLiteral(
                       "INSERT INTO tblEmailOption (Server, Port, Benutzername, Passwort, AbsenderName, "
                       "EmailAbsender, Vertraulichkeit, Prioritaet, Lesebestaetigung, "
                       "Authentifizierung) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                 : QStringLiteral(
                       "UPDATE tblEmailOption SET Server = ?, Port = ?, Benutzername = ?, Passwort = ?, "
                       "AbsenderName = ?, EmailAbsender = ?, Vertraulichkeit = ?, Prioritaet = ?, "
                       "Lesebestaetigung = ?, Authentifizierung = ?"),
            werte);
    });
}

QList<EmailOption> Vertraulichkeitsstufen(const QString& sprache) {
    // Every language other than "GB", the empty one included, gets the German texts.
    const bool de = sprache != QLatin1String("GB");
    return {{0, QStringLiteral("Normal")},
            {1, de ? QStringLiteral("Persönlich") : QStringLiteral("Personal")},
            {2, de ? QStringLiteral("Privat") : QStringLiteral("Private")},
            {3, de ? QStringLiteral("Vertraulich") : QStringLiteral("Confidential")}};
}

QList<EmailOption> Prioritaeten(const QString& sprache) {
    const bool de = sprache != QLatin1String("GB");
    // Keys 1, 3 and 5 are not row numbers, so OptionsZeile maps key 5 to row 2.
    return {{1, de ? QStringLiteral("Hoch") : QStringLiteral("High")},
            {3, QStringLiteral("Normal")},
            {5, de ? QStringLiteral("Niedrig") : QStringLiteral("Low")}};
}

int OptionsZeile(const QList<EmailOption>& liste, int schluessel) {
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (liste[i].schluessel == schluessel)
            return int(i);
    // A key missing from the list, such as priority 2, gives -1.
    return -1;
}

bool EmailAdresseGueltig(const QString& adresse) {
    const qsizetype at = adresse.indexOf(QLatin1Char('@'));
    return at >= 0 && adresse.indexOf(QLatin1Char('.'), at) >= 0;
}

// "a ; ;b;" gives ["a", "b"]: each part is trimmed and empty parts are dropped.
QStringList EmailEmpfaenger(const QString& feld) {
    QStringList liste;
    for (const QString& teil : feld.split(QLatin1Char(';'))) {
        const QString a = teil.trimmed();
        if (!a.isEmpty())
            liste << a;
    }
    return liste;
}

/*
 * Does for the master-data windows what needs no widget. List rows come from fixed queries turned
 * into text cells, with stamp positions formatted. URLs for the map, mail and web buttons are
 * built from the typed fields. The logo file is read into bytes, the database choice goes to the
 * context and the settings, and the counter text shows the free characters.
 */
#include "masterdata/modStammdaten.h"

#include "app/AnwendungsKontext.h"
#include "app/Einstellungen.h"
#include "app/Werthelfer.h"
#include "db/Datenbank.h"
#include "masterdata/Stammdaten.h"
#include "masterdata/Stammtabelle.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrlQuery>

namespace {

QString zelle(const QVariant& v) {
    return v.isNull() ? QString() : FeldText(v.toString());
}

// Returns an empty list when the database is closed or the query fails; cells at `stempel`
// positions become stamp text.
QList<QStringList> zeilen(const QString& sql, const QVariantList& werte, const QList<int>& stempel = {}) {
    QList<QStringList> ergebnis;
    if (!DB().isOpen())
        return ergebnis;
    QSqlQuery q(DB());
    if (!AbfrageLesen(q, sql, werte))
        return ergebnis;
    const int spalten = q.record().count(); // the record is built anew on every call
    while (q.next()) {
        QStringList z;
        z.reserve(spalten);
        for (int i = 0; i < spalten; ++i)
            z << (stempel.contains(i) ? StempelText(q.value(i)) : zelle(q.value(i)));
        ergebnis << z;
    }
    return ergebnis;
}

} // namespace

QList<QStringList> KontakteDerAdresse(qint32 id, const QString& typ) {
    return zeilen(QStringLiteral("SELECT KontaktID, Name1, Strasse, PLZ, Ort FROM tblKontakte "
                                 "WHERE RefID = ? AND ATyp = ? ORDER BY KontaktID"),
                  {id, typ});
}

QList<QStringList> AlleZahlungsbedingungen(const QString& sprache) {
    return zeilen(QStringLiteral("SELECT ZahlungsbedingungID, %1, DatumAnlage, Anwender "
                                 "FROM tblZahlungsbedingungen ORDER BY ZahlungsbedingungID")
                      .arg(Sprachspalte(QStringLiteral("Zahlungsbedingung"), sprache)),
                  {}, {2});
}

QList<QStringList> AlleBanken() {
    QList<QStringList> z =
        zeilen(QStringLiteral("SELECT BankID, IBAN, Bankname, Kontoinhaber, StandardKontoJN, "
                              "DatumAnlage, Anwender FROM tblBanken ORDER BY BankID"),
               {}, {5});
    for (QStringList& zeile : z) {
        const QString s = zeile[4].toLower();
        // "true" in any case or a non-zero number counts as the standard account; everything else
        // leaves the cell empty.
        const bool standard = s == QLatin1String("true") || (s.toInt() != 0);
        zeile[4] = standard ? QStringLiteral("X") : QString();
    }
    return z;
}

QUrl KartenUrl(const QString& strasse, const QString& plz, const QString& ort) {
    // Any empty part gives an empty URL.
    if (strasse.isEmpty() || plz.isEmpty() || ort.isEmpty())
        return QUrl();
    QUrl url(QStringLiteral("https://maps.google.com/maps"));
    QUrlQuery abfrage;
    abfrage.addQueryItem(QStringLiteral("f"), QStringLiteral("d"));
    abfrage.addQueryItem(QStringLiteral("source"), QStringLiteral("s_d"));
    const QString ziel = ort + QLatin1Char(' ') + plz + QStringLiteral(", ") + strasse;
    // Percent-encoded before adding, so "&" or "#" stay inside the address value.
    abfrage.addQueryItem(QStringLiteral("saddr"), QString::fromLatin1(QUrl::toPercentEncoding(ziel)));
    url.setQuery(abfrage.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

bool EmailBrauchbar(const QString& text) {
    return text.size() >= 2 && text.contains(QLatin1Char('@'));
}

bool WebBrauchbar(const QString& text) {
    // True for any text of two or more characters containing "http" anywhere, with letter case
    // respected.
    return text.size() >= 2 && text.contains(QLatin1String("http"));
}

QUrl MailtoUrl(const QString& adresse) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(adresse.trimmed());
    return url;
}

QUrl WebUrl(const QString& text) {
    return QUrl::fromUserInput(text.trimmed());
}

std::optional<QByteArray> LogoLesen(const QString& pfad) {
    const QString p = pfad.trimmed();
    // A directory or a missing path gives nothing, like an empty path.
    if (p.isEmpty() || !QFileInfo(p).isFile())
        return std::nullopt;
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An empty file gives an empty array, not nothing.
    return f.readAll();
}

void DatenbankEinstellungenSpeichern(bool server, const QString& datei) {
    AnwendungsKontext& k = Kontext();
    // The in-memory context changes at once, while the settings hold the choice for later starts.
    k.SQLConnect = server;
    k.DBFile = datei;
    Einstellungen e;
    e.SchreibenJN(QStringLiteral("SQLConnect"), server);
    e.Schreiben(QStringLiteral("DBFile"), datei);
}

QString ZeichenFrei(const QString& text, int hoechstens) {
    // Subtracts the length from the limit, so a text over the limit gives a negative number.
    return QStringLiteral("Max: %1").arg(hoechstens - int(text.size()));
}

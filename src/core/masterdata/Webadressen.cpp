/*
 * Builds the URLs opened by the map, mail and web buttons, and checks whether a typed mail or web
 * entry may be opened.
 */
#include "masterdata/Webadressen.h"

#include <QUrlQuery>

QUrl KartenUrl(const QString& strasse, const QString& plz, const QString& ort) {
    // A single empty part is enough for an empty URL, which the caller can test with isEmpty.
    if (strasse.isEmpty() || plz.isEmpty() || ort.isEmpty())
        return QUrl();
    QUrl url(QStringLiteral("https://maps.google.com/maps"));
    QUrlQuery abfrage;
    abfrage.addQueryItem(QStringLiteral("f"), QStringLiteral("d"));
    abfrage.addQueryItem(QStringLiteral("source"), QStringLiteral("s_d"));
    // Order is city, postcode, then street, e.g. "Town 12345, Main Street 1".
    const QString ziel = ort + QLatin1Char(' ') + plz + QStringLiteral(", ") + strasse;
    // The value is percent-encoded before it is added, and StrictMode takes the finished query as
    // it stands.
    abfrage.addQueryItem(QStringLiteral("saddr"), QString::fromLatin1(QUrl::toPercentEncoding(ziel)));
    url.setQuery(abfrage.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

bool EmailBrauchbar(const QString& text) {
    // Even "a@" passes; no further mail syntax is checked.
    return text.size() >= 2 && text.contains(QLatin1Char('@'));
}

bool WebBrauchbar(const QString& text) {
    if (text.size() < 2 || !text.contains(QLatin1String("http")))
        return false;
    // The desktop would open any scheme (file:, smb:, javascript:) with whatever program it has for it.
    const QUrl url = WebUrl(text);
    const QString schema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (schema == QLatin1String("http") || schema == QLatin1String("https"));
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

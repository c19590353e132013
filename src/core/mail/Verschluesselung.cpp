/*
 * Scrambles the stored account fields by XOR with a repeating key, using the Windows-1252 code
 * page, or Latin-1 when that codec is unavailable.
 */
#include "mail/Verschluesselung.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

QByteArray einByte(const QString& text) {
    QStringEncoder kodierer("windows-1252");
    if (!kodierer.isValid())
        return text.toLatin1();
    return kodierer.encode(text);
}

QString ausByte(const QByteArray& bytes) {
    QStringDecoder dekodierer("windows-1252");
    if (!dekodierer.isValid())
        return QString::fromLatin1(bytes);
    return dekodierer.decode(bytes);
}

} // namespace

QString Verschluesseln(const QString& text, const QString& schluessel) {
    if (text.isEmpty() || schluessel.isEmpty())
        return text;
    QByteArray t = einByte(text);
    const QByteArray k = einByte(schluessel);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char c = t[i];
        // The key index wraps around: with a three-character key, the fourth byte pairs with the
        // first key byte.
        const char s = k[i % k.size()];
        if (c != s)
            t[i] = char(c ^ s);
    }
    return ausByte(t);
}

QString EmailSchluessel() {
    return QStringLiteral("K");
}

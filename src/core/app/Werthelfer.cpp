#include "app/Werthelfer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// Replacement of one character in the XML output; nullptr when the character stays as it is.
// With `entitaeten` false the five XML characters are left alone (they are escaped later, once).
const char* ersatz(char16_t c, bool entitaeten) {
    switch (c) {
    case u'\u00E4':
    case u'\u201E':
        return "ae";
    case u'\u00F6':
    case u'\u201D':
        return "oe";
    case u'\u00FC':
        return "ue";
    case u'\u00DF':
    case u'\u00E1':
        return "ss";
    case u'\u00E9':
        return "e";
    case u'\u00C9':
        return "E";
    case u'<':
        return entitaeten ? "&lt;" : nullptr;
    case u'>':
        return entitaeten ? "&gt;" : nullptr;
    case u'"':
        return entitaeten ? "&quot;" : nullptr;
    case u'\'':
        return entitaeten ? "&apos;" : nullptr;
    case u'[':
    case u']':
    case u'^':
    case u'?':
    case u'#':
    case u'~':
    case u'(':
    case u')':
    case u'%':
    case u'{':
    case u'}':
    case u'\u00A7':
    case u'/':
    case u'=':
    case u'\\':
    case u'*':
    case u'+':
    case u';':
    case u'\u00B5':
    case u'\u00B2':
    case u'\u00B3':
    case u'!':
    case u'\u0161':
    case u'\u2122':
    case u'|':
    case u'\u00AA':
    case u'\u00B6':
    case u'\u00AC':
    case u'\u00A5':
    case u'\u00E6':
    case u'\u00E3':
        return " ";
    case u'&':
        return entitaeten ? "&amp;" : nullptr;
    case u'\u00C4':
        return "Ae";
    case u'\u00DC':
        return "Ue";
    case u'\u00D6':
        return "Oe";
    case u'\u00FD':
        return "y";
    case u'\u00DD':
        return "Y";
    case u'\u00FA':
        return "u";
    case u'\u00DA':
        return "U";
    case u'\u20AC':
        return "EUR";
    default:
        return nullptr;
    }
}

// Characters XML 1.0 cannot carry in any form.
bool istXmlFremd(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF;
}

QString ersetzt(const QString& text, bool entitaeten) {
    QString r;
    r.reserve(text.size() + 8);
    for (QChar c : text) {
        if (const char* e = ersatz(c.unicode(), entitaeten))
            r += QLatin1String(e);
        else if (!istXmlFremd(c))
            r += c;
    }
    return r;
}

bool istTrimmbarLeer(const QString& s) {
    for (QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}

} // namespace

QString XmlText(const QString& text) {
    return ersetzt(text, true);
}

QString XmlFremdesEntfernen(const QString& text) {
    if (std::none_of(text.begin(), text.end(), istXmlFremd))
        return text;
    QString r = text;
    r.removeIf(istXmlFremd);
    return r;
}

QString XmlTextOhneEntitaeten(const QString& text) {
    return ersetzt(text, false);
}

QString XmlMaskiert(const QString& text, bool attribut) {
    QString r;
    r.reserve(text.size() + 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            r += QLatin1String("&amp;");
            break;
        case u'<':
            r += QLatin1String("&lt;");
            break;
        case u'>':
            r += QLatin1String("&gt;");
            break;
        case u'"':
            if (attribut)
                r += QLatin1String("&quot;");
            else
                r += c;
            break;
        default:
            if (!istXmlFremd(c))
                r += c;
        }
    }
    return r;
}

std::optional<Dezimal> AlsDezimal(const QVariant& wert, const Zahlenformat& zahlen) {
    if (wert.isNull() || !wert.isValid())
        return std::nullopt;
    if (wert.userType() == qMetaTypeId<Dezimal>())
        return wert.value<Dezimal>();
    switch (wert.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::Long:
        return Dezimal(wert.toLongLong());
    case QMetaType::ULongLong: {
        const auto u = wert.toULongLong();
        return Dezimal::aus(static_cast<__int128>(u), 0);
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return Dezimal::ausDouble(wert.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString t = wert.toString();
        if (auto d = Dezimal::ausText(t, zahlen))
            return d;
        // A value in technical notation ("12.5") is accepted only where the user's notation cannot
        // mean anything else, i.e. when the text has no grouping character of the user's notation.
        if (zahlen.gruppe != QLatin1Char('.') || !t.contains(QLatin1Char('.')))
            return Dezimal::ausTechnisch(t);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<Dezimal> BetragOderNull(const QString& text, const Zahlenformat& zahlen) {
    if (istTrimmbarLeer(text))
        return Dezimal();
    return Dezimal::ausText(text, zahlen);
}

std::optional<QDate> DatumLesen(const QString& text) {
    const QString t = text.trimmed();
    for (const char* format : {"dd.MM.yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(format));
        if (d.isValid() && d.year() >= 1000)
            return d;
    }
    return std::nullopt;
}

Dezimal Runden(const Dezimal& wert, int stellen) {
    return wert.gerundet(stellen).value_or(wert);
}

QVariant Runden(const QVariant& wert, int stellen, const Zahlenformat& zahlen) {
    const auto d = AlsDezimal(wert, zahlen);
    if (!d)
        return wert;
    const auto r = d->gerundet(stellen);
    if (!r)
        return wert;
    return QVariant::fromValue(*r);
}

QString FormatMuster(const Dezimal& wert, const QString& muster, const Zahlenformat& zahlen) {
    // The number part is the run of pattern characters; text before and after it is literal.
    qsizetype anfang = -1, ende = -1;
    for (qsizetype i = 0; i < muster.size(); ++i) {
        const QChar c = muster.at(i);
        if (c == u'#' || c == u'0' || c == u',' || c == u'.') {
            if (anfang < 0)
                anfang = i;
            ende = i + 1;
        } else if (anfang >= 0) {
            break;
        }
    }
    if (anfang < 0)
        return muster;
    const QString zahl = muster.mid(anfang, ende - anfang);
    const qsizetype punkt = zahl.indexOf(u'.');
    const QString ganz = punkt >= 0 ? zahl.left(punkt) : zahl;
    const QString bruch = punkt >= 0 ? zahl.mid(punkt + 1) : QString();
    const int stellen = static_cast<int>(bruch.count(u'0') + bruch.count(u'#'));
    const int pflichtStellen = static_cast<int>(bruch.count(u'0'));
    const bool gruppieren = ganz.contains(u',');
    const int pflichtGanz = static_cast<int>(ganz.count(u'0'));

    QString text = wert.formatiert(stellen, zahlen, gruppieren);
    // Optional places ("#") drop trailing zeros down to the required ones.
    if (stellen > pflichtStellen) {
        qsizetype weg = 0;
        while (weg < stellen - pflichtStellen && text.at(text.size() - 1 - weg) == u'0')
            ++weg;
        text.chop(weg);
        if (text.endsWith(zahlen.dezimal))
            text.chop(1);
    }
    // No required integer digit ("#.00"): a zero integer part is left out.
    if (pflichtGanz == 0) {
        const bool neg = text.startsWith(u'-');
        const QString rest = neg ? text.mid(1) : text;
        if (rest.startsWith(u'0') && rest.size() > 1 && rest.at(1) == zahlen.dezimal)
            text = (neg ? QStringLiteral("-") : QString()) + rest.mid(1);
        else if (rest == QLatin1String("0"))
            text = QString();
    }
    return muster.left(anfang) + text + muster.mid(ende);
}

QVariant FeldText(const QVariant& wert, const QVariant& standard, const QString& format, bool xml,
                  const Zahlenformat& zahlen) {
    auto formatiert = [&](const QString& t) -> QString {
        if (format.isEmpty())
            return t;
        if (const auto d = AlsDezimal(t, zahlen))
            return FormatMuster(*d, format, zahlen);
        return t; // a text that is not a number is not touched by a number pattern
    };
    const bool leer = wert.isNull() || !wert.isValid() ||
                      (wert.userType() != qMetaTypeId<Dezimal>() && istTrimmbarLeer(wert.toString()));
    if (leer) {
        if (standard.isNull() || !standard.isValid())
            return QVariant();
        return formatiert(standard.toString().trimmed());
    }
    QString t;
    if (wert.userType() == qMetaTypeId<Dezimal>())
        t = wert.value<Dezimal>().alsText(zahlen);
    else if (wert.typeId() == QMetaType::Double)
        t = Dezimal::ausDouble(wert.toDouble()).value_or(Dezimal{}).alsText(zahlen);
    else
        t = wert.toString().trimmed();
    if (xml)
        t = XmlText(t);
    return formatiert(t);
}

QString FeldText(const QString& wert, bool xml) {
    return FeldText(QVariant(wert), QVariant(QString()), QString(), xml).toString();
}

QString ZugangsdatenVerbergen(const QString& text) {
    // The user info ends at the last "@" of the line: a password may hold "@", quotes or blanks when the
    // line is malformed, and hiding too much is harmless.
    static const QRegularExpression kUri(QStringLiteral(R"((://[^:/@\s"']*):.*@)"));
    // ODBC values in braces may hold ";" and a doubled "}}".
    static const QRegularExpression kOdbc(
        QStringLiteral(R"(\b(pwd|password)(\s*=\s*)(\{(?:[^}]|\}\})*\}?|[^;\r\n]*))"),
        QRegularExpression::CaseInsensitiveOption);
    QString s = text;
    s.replace(kUri, QStringLiteral("\\1:***@"));
    s.replace(kOdbc, QStringLiteral("\\1\\2***"));
    return s;
}

void Warten(int sekunden) {
    const int ms = std::max(0, sekunden) * 1000;
    if (!QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    QCoreApplication::processEvents();
    if (ms == 0)
        return;
    // An event loop that a timer ends: windows stay responsive and the processor idles meanwhile.
    QEventLoop schleife;
    QTimer::singleShot(ms, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    schleife.exec();
}

/*
 * Holds the process-wide start values. Kontext() hands out one function-local static instance,
 * created on first call, and startwerteSetzen fills it with version text, title, login and machine
 * name, currency format and number separators. The locale's money and number conventions are read
 * once under std::call_once by switching the C locale to the environment's and back. A C or POSIX
 * locale yields the euro sign, two places and German separators.
 */
#include "app/AnwendungsKontext.h"

#include <QLocale>
#include <QProcessEnvironment>

#include <climits>
#include <clocale>
#include <mutex>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

AnwendungsKontext& Kontext() {
    static AnwendungsKontext kontext;
    return kontext;
}

// Example: 1, 2, 3 gives "V1.2.3".
QString VersionTextBilden(int major, int minor, int patch) {
    return QStringLiteral("V%1.%2.%3").arg(major).arg(minor).arg(patch);
}

QString WaehrungsFormatBilden(const QString& symbol, int ziffern) {
    const QString anhang = QLatin1Char(' ') + symbol;
    // Example: symbol "€" with 2 digits gives "#,##0.00 €".
    if (ziffern >= 1 && ziffern <= 5)
        return QStringLiteral("#,##0.") + QString(ziffern, QLatin1Char('0')) + anhang;
    return QString::number(ziffern);
}

namespace {

// The monetary and numeric conventions of the user's environment, read once. The C/POSIX locale says
// nothing about money; the program writes euro invoices, so it then takes the German conventions.
struct SystemKonventionen {
    bool cLocale = true;
    QString symbol;
    int ziffern = 2;
    Zahlenformat zahlen;
};

const SystemKonventionen& systemKonventionen() {
    static SystemKonventionen k;
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        const char* alt = std::setlocale(LC_ALL, nullptr);
        // Copied at once, because the text setlocale returns may be overwritten by the next
        // setlocale call.
        const std::string gesichert = alt ? alt : "C";
        // The empty name adopts the locale the environment selects.
        const char* name = std::setlocale(LC_ALL, "");
        const std::string gewaehlt = name ? name : "C";
        // "C.UTF-8" and similar names count as the C locale too.
        k.cLocale = gewaehlt == "C" || gewaehlt == "POSIX" || gewaehlt.rfind("C.", 0) == 0;
        if (!k.cLocale) {
            const lconv* lc = std::localeconv();
            k.symbol = QString::fromLocal8Bit(lc->currency_symbol).trimmed();
            // CHAR_MAX means the locale gives no value; it counts as zero places.
            k.ziffern = lc->frac_digits == CHAR_MAX ? 0 : lc->frac_digits;
            if (lc->decimal_point && *lc->decimal_point)
                k.zahlen.dezimal = QChar::fromLatin1(*lc->decimal_point);
            // Without a thousands separator, the character not used as decimal mark is taken:
            // decimal ',' gives '.', anything else ','.
            k.zahlen.gruppe =
                (lc->thousands_sep && *lc->thousands_sep)
                    ? QString::fromLocal8Bit(lc->thousands_sep).front()
                    : (k.zahlen.dezimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(','));
        }
        // Restored only after the values were copied into Qt strings, so the rest of the process
        // keeps its previous C-library locale.
        std::setlocale(LC_ALL, gesichert.c_str());
        if (k.cLocale) {
            k.symbol = QString(QChar(0x20AC));
            k.ziffern = 2;
            k.zahlen = Zahlenformat::deutsch();
        }
    });
    return k;
}

} // namespace

WaehrungsAngaben SystemWaehrung() {
    const auto& k = systemKonventionen();
    return {k.symbol, k.ziffern};
}

Zahlenformat SystemZahlenformat() {
    return systemKonventionen().zahlen;
}

QString SystemAnwenderName() {
#ifndef Q_OS_WIN
    // The account of the effective user ID comes first; without one, the USER and then the
    // USERNAME environment variable is used.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
#endif
    const auto env = QProcessEnvironment::systemEnvironment();
    return env.value(QStringLiteral("USER"), env.value(QStringLiteral("USERNAME")));
}

QString SystemComputerName() {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("COMPUTERNAME");
#else
    char name[256] = {};
    // One byte is held back and the buffer is zeroed, so the name stays terminated even if
    // gethostname truncates it without a terminator.
    if (gethostname(name, sizeof name - 1) != 0)
        return QString();
    return QString::fromLocal8Bit(name); // stops at the first terminator
#endif
}

void AnwendungsKontext::startwerteSetzen() {
    VersionText = VersionTextBilden(KELNO_VERSION_MAJOR, KELNO_VERSION_MINOR, KELNO_VERSION_PATCH);
    ProgrammTitel = QStringLiteral("Kelno XRechnung ") + VersionText;
    AnwenderName = SystemAnwenderName();
    ComputerName = SystemComputerName();
    const WaehrungsAngaben w = SystemWaehrung();
    WaehrungsFormat = WaehrungsFormatBilden(w.symbol, w.ziffern);
    Zahlen = SystemZahlenformat();
}

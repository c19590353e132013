/*
 * Implements the exact decimal: a signed 128-bit mantissa times 10^-scale, with magnitude below
 * 10^28 and scale 0..28. Arithmetic runs on magnitudes widened to the 256-bit U256, with the sign
 * kept aside. normalisiert then drops surplus places, rounds half away from zero and refuses what
 * still does not fit. The text parsers collect digits into a U256 and pass them through
 * ausZiffern. Formatting rounds with gerundet before placing separators, and the operators turn
 * the nullopt of the checked methods into std::overflow_error.
 */
#include "app/Dezimal.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

using u128 = unsigned __int128;

// Evaluated at compile time; 10^28 needs about 94 bits and fits the 128-bit type.
constexpr u128 zehnHoch(int n) {
    u128 w = 1;
    for (int i = 0; i < n; ++i)
        w *= 10;
    return w;
}

constexpr u128 kGrenze = zehnHoch(Dezimal::maxStellen); // mantissas stay below 10^28

// Unsigned 256-bit magnitude: wide enough for a product of two mantissas or a mantissa scaled by 10^48.
struct U256 {
    std::array<std::uint64_t, 4> w{}; // little endian

    static U256 aus(u128 v) {
        U256 r;
        r.w[0] = static_cast<std::uint64_t>(v);
        r.w[1] = static_cast<std::uint64_t>(v >> 64);
        return r;
    }
    bool passtIn128() const { return w[2] == 0 && w[3] == 0; }
    u128 als128() const { return (static_cast<u128>(w[1]) << 64) | w[0]; }
    bool istNull() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }

    // false on overflow
    bool malKlein(std::uint64_t f) {
        u128 uebertrag = 0;
        for (auto& x : w) {
            u128 p = static_cast<u128>(x) * f + uebertrag;
            x = static_cast<std::uint64_t>(p);
            uebertrag = p >> 64;
        }
        return uebertrag == 0;
    }
    // Long division from the top limb down, returning the remainder: 1234 becomes 123 and 4 is
    // returned, the digit the rounding code looks at.
    std::uint64_t durchKlein(std::uint64_t d) {
        u128 rest = 0;
        for (int i = 3; i >= 0; --i) {
            u128 cur = (rest << 64) | w[i];
            w[i] = static_cast<std::uint64_t>(cur / d);
            rest = cur % d;
        }
        return static_cast<std::uint64_t>(rest);
    }
    bool plus(const U256& b) {
        u128 uebertrag = 0;
        for (int i = 0; i < 4; ++i) {
            u128 s = static_cast<u128>(w[i]) + b.w[i] + uebertrag;
            w[i] = static_cast<std::uint64_t>(s);
            uebertrag = s >> 64;
        }
        return uebertrag == 0;
    }
    void minus(const U256& b) // requires *this >= b
    {
        std::uint64_t borgen = 0;
        for (int i = 0; i < 4; ++i) {
            u128 a = w[i];
            u128 s = static_cast<u128>(b.w[i]) + borgen;
            borgen = a < s ? 1 : 0;
            w[i] = static_cast<std::uint64_t>(a - s);
        }
    }
    int vergleich(const U256& b) const {
        for (int i = 3; i >= 0; --i)
            if (w[i] != b.w[i])
                return w[i] < b.w[i] ? -1 : 1;
        return 0;
    }
    bool bit(int i) const { return (w[i / 64] >> (i % 64)) & 1U; }
    void setzeBit(int i) { w[i / 64] |= std::uint64_t{1} << (i % 64); }

    // Schoolbook product of the 64-bit halves, each partial product added at its limb offset; two
    // 128-bit factors give less than 2^256, so no carry is lost.
    static U256 produkt(u128 a, u128 b) {
        const std::uint64_t a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
        const std::uint64_t b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
        U256 r;
        auto addiere = [&r](int stelle, u128 wert) {
            for (int i = stelle; i < 4 && wert != 0; ++i) {
                u128 s = static_cast<u128>(r.w[i]) + static_cast<std::uint64_t>(wert);
                r.w[i] = static_cast<std::uint64_t>(s);
                wert = (wert >> 64) + (s >> 64);
            }
        };
        addiere(0, static_cast<u128>(a0) * b0);
        addiere(1, static_cast<u128>(a0) * b1);
        addiere(1, static_cast<u128>(a1) * b0);
        addiere(2, static_cast<u128>(a1) * b1);
        return r;
    }
};

const U256 kGrenze256 = U256::aus(kGrenze);

bool skaliereHoch(U256& m, int n) {
    for (int i = 0; i < n; ++i)
        if (!m.malKlein(10))
            return false;
    return true;
}

int ziffernAnzahl(u128 v) {
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

QString ziffern(u128 v) {
    char puffer[48];
    int i = 48;
    do {
        puffer[--i] = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    } while (v != 0);
    return QString::fromLatin1(puffer + i, 48 - i);
}

} // namespace

// Brings a magnitude into range: at most 28 places and a mantissa below 10^28, rounding the dropped
// digits half away from zero (only the most significant dropped digit decides).
static std::optional<Dezimal> normalisiert(U256 betrag, int skala, bool negativ) {
    std::uint64_t letzte = 0;
    bool gekuerzt = false;
    // Digits leave from the least significant end, so letzte ends as the most significant dropped
    // digit. Example: 123456 at scale 30 loses 6, then 5, leaving 1234 at scale 28 with letzte 5,
    // which rounds to 1235.
    while (skala > Dezimal::maxStellen || betrag.vergleich(kGrenze256) >= 0) {
        // An integer that still has 28 or more digits cannot be shortened without changing its
        // value.
        if (skala == 0)
            return std::nullopt;
        letzte = betrag.durchKlein(10);
        gekuerzt = true;
        --skala;
    }
    if (gekuerzt && letzte >= 5) {
        betrag.plus(U256::aus(1));
        // Rounding up can reach exactly 10^28 (twenty-eight nines plus one), which costs one more
        // place; the digit dropped then is zero, so no further rounding is needed.
        if (betrag.vergleich(kGrenze256) >= 0) {
            if (skala == 0)
                return std::nullopt;
            betrag.durchKlein(10);
            --skala;
        }
    }
    const __int128 m = static_cast<__int128>(betrag.als128());
    return Dezimal::aus(negativ ? -m : m, skala);
}

Dezimal::Dezimal(long long wert) : m_mantisse(wert) {}

std::optional<Dezimal> Dezimal::aus(__int128 mantisse, int skala) {
    const u128 betrag = mantisse < 0 ? static_cast<u128>(-mantisse) : static_cast<u128>(mantisse);
    if (skala < 0 || skala > maxStellen || betrag >= kGrenze)
        return std::nullopt;
    Dezimal d;
    d.m_mantisse = mantisse;
    d.m_skala = skala;
    return d;
}

Dezimal Dezimal::negiert() const {
    Dezimal d = *this;
    d.m_mantisse = -m_mantisse;
    return d;
}

static U256 betrag256(__int128 m) {
    return U256::aus(m < 0 ? static_cast<u128>(-m) : static_cast<u128>(m));
}

std::optional<Dezimal> Dezimal::plus(const Dezimal& b) const {
    // The scale gap is at most 28, so scaling a value below 10^28 stays far below 2^256. Equal
    // signs add. Different signs subtract the smaller magnitude and keep the larger one's sign:
    // 1.5 + (-2.25) gives 150 and 225 at scale 2, so 75 negative, i.e. -0.75.
    const int skala = std::max(m_skala, b.m_skala);
    U256 x = betrag256(m_mantisse), y = betrag256(b.m_mantisse);
    skaliereHoch(x, skala - m_skala); // at most 10^56: fits
    skaliereHoch(y, skala - b.m_skala);
    const bool negA = m_mantisse < 0, negB = b.m_mantisse < 0;
    if (negA == negB) {
        x.plus(y);
        return normalisiert(x, skala, negA);
    }
    if (x.vergleich(y) >= 0) {
        x.minus(y);
        return normalisiert(x, skala, negA);
    }
    y.minus(x);
    return normalisiert(y, skala, negB);
}

std::optional<Dezimal> Dezimal::minus(const Dezimal& b) const {
    return plus(b.negiert());
}

std::optional<Dezimal> Dezimal::mal(const Dezimal& b) const {
    // Scales add up to 56 and the product is below 10^56; normalisiert cuts it back to 28 places
    // and 28 digits.
    const U256 p = U256::produkt(betrag256(m_mantisse).als128(), betrag256(b.m_mantisse).als128());
    return normalisiert(p, m_skala + b.m_skala, (m_mantisse < 0) != (b.m_mantisse < 0));
}

std::optional<Dezimal> Dezimal::durch(const Dezimal& b) const {
    if (b.m_mantisse == 0)
        return std::nullopt;
    if (m_mantisse == 0)
        return Dezimal{};
    // Scale the dividend to 76 digits so that the quotient carries far more than 28 digits before
    // normalisation rounds it.
    U256 zaehler = betrag256(m_mantisse);
    // A 28-digit dividend still gets k = 48; a dividend of 1 gets k = 75, and 10^75 is below
    // 2^256.
    const int k = 76 - ziffernAnzahl(betrag256(m_mantisse).als128());
    skaliereHoch(zaehler, k);
    const u128 nenner = betrag256(b.m_mantisse).als128();
    U256 quotient;
    u128 rest = 0;
    // Binary long division over all 256 bits; the divisor is below 10^28 < 2^94, so the shifted
    // remainder fits 128 bits.
    for (int i = 255; i >= 0; --i) {
        rest = (rest << 1) | (zaehler.bit(i) ? 1U : 0U);
        if (rest >= nenner) {
            rest -= nenner;
            quotient.setzeBit(i);
        }
    }
    // The k added places go into the scale. Example 1/3: 10^75 divided by 3 is 75 threes at scale
    // 75; normalisiert drops 47 and gives 0.3333333333333333333333333333.
    int skala = m_skala - b.m_skala + k;
    const bool negativ = (m_mantisse < 0) != (b.m_mantisse < 0);
    if (skala < 0) {
        if (!skaliereHoch(quotient, -skala))
            return std::nullopt;
        skala = 0;
    }
    return normalisiert(quotient, skala, negativ);
}

std::optional<Dezimal> Dezimal::gerundet(int stellen) const {
    if (stellen < -maxStellen || stellen > maxStellen)
        return std::nullopt;
    // Already at or below the wanted places: returned unchanged, not padded.
    if (stellen >= m_skala)
        return *this;
    const int weg = m_skala - stellen; // digits to drop, up to 56
    U256 b = betrag256(m_mantisse);
    std::uint64_t letzte = 0;
    // Example: 2.345 to 2 places drops a 5 and rounds 234 up to 235, i.e. 2.35. 1234 to -2 places
    // drops 4 and 3, keeps 12 and scales back to 1200 at scale 0.
    for (int i = 0; i < weg; ++i)
        letzte = b.durchKlein(10);
    if (letzte >= 5)
        b.plus(U256::aus(1));
    int skala = stellen;
    if (stellen < 0) {
        if (!skaliereHoch(b, -stellen))
            return std::nullopt;
        skala = 0;
    }
    if (b.vergleich(kGrenze256) >= 0)
        return std::nullopt;
    const __int128 m = static_cast<__int128>(b.als128());
    return aus(m_mantisse < 0 ? -m : m, skala);
}

static Dezimal oderFehler(const std::optional<Dezimal>& d) {
    if (!d)
        throw std::overflow_error("Dezimal: Ergebnis hat mehr als 28 Stellen");
    return *d;
}

Dezimal Dezimal::operator+(const Dezimal& b) const {
    return oderFehler(plus(b));
}
Dezimal Dezimal::operator-(const Dezimal& b) const {
    return oderFehler(minus(b));
}
Dezimal Dezimal::operator*(const Dezimal& b) const {
    return oderFehler(mal(b));
}

std::strong_ordering Dezimal::operator<=>(const Dezimal& b) const {
    const bool negA = m_mantisse < 0, negB = b.m_mantisse < 0;
    // Zero equals zero at any scale (0 and 0.00). Otherwise different signs decide alone. Same
    // signs compare magnitudes at a common scale, so 1.5 and 1.50 both become 150, with the result
    // reversed for two negatives.
    if (m_mantisse == 0 && b.m_mantisse == 0)
        return std::strong_ordering::equal;
    if (negA != negB)
        return negA ? std::strong_ordering::less : std::strong_ordering::greater;
    const int skala = std::max(m_skala, b.m_skala);
    U256 x = betrag256(m_mantisse), y = betrag256(b.m_mantisse);
    skaliereHoch(x, skala - m_skala);
    skaliereHoch(y, skala - b.m_skala);
    int v = x.vergleich(y);
    if (negA)
        v = -v;
    return v < 0   ? std::strong_ordering::less
           : v > 0 ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

double Dezimal::alsDouble() const {
    return alsTechnischerText().toDouble();
}

QString Dezimal::formatiert(int stellen, const Zahlenformat& format, bool gruppieren) const {
    stellen = std::clamp(stellen, 0, maxStellen);
    // If rounding overflows, the unrounded value is formatted instead.
    Dezimal r = gerundet(stellen).value_or(*this);
    const bool negativ = r.m_mantisse < 0;
    const u128 b = negativ ? static_cast<u128>(-r.m_mantisse) : static_cast<u128>(r.m_mantisse);
    QString z = ziffern(b);
    int skala = r.m_skala;
    while (skala < stellen) { // pad to the wanted number of places
        z.append(QLatin1Char('0'));
        ++skala;
    }
    // Ensures one integer digit: 0.05 is mantissa 5 at scale 2, "5" becomes "005", split into "0"
    // and "05".
    if (z.size() <= skala)
        z = QString(skala - z.size() + 1, QLatin1Char('0')) + z;
    QString ganz = z.left(z.size() - skala);
    const QString bruch = z.right(skala);
    if (gruppieren)
        for (qsizetype i = ganz.size() - 3; i > 0; i -= 3)
            ganz.insert(i, format.gruppe);
    QString text = ganz;
    if (stellen > 0)
        text += format.dezimal + bruch;
    if (negativ && b != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString Dezimal::alsBetragText() const {
    return formatiert(2, Zahlenformat::punkt());
}

QString Dezimal::alsText(const Zahlenformat& format) const {
    __int128 m = m_mantisse;
    int skala = m_skala;
    // Trailing fraction zeros go first, so 12.50 becomes 125 at scale 1 and prints "12,5".
    while (skala > 0 && m % 10 == 0) {
        m /= 10;
        --skala;
    }
    return aus(m, skala)->formatiert(skala, format);
}

// Digits collected from a text, with the position of the decimal separator.
static std::optional<Dezimal> ausZiffern(const QString& ziffernText, int nachkomma, bool negativ,
                                         int exponent = 0) {
    // Leading zeros carry nothing; more than 76 digits cannot be held even before rounding.
    qsizetype start = 0;
    while (start < ziffernText.size() - 1 && ziffernText.at(start) == QLatin1Char('0'))
        ++start;
    if (ziffernText.size() - start > 76)
        return std::nullopt;
    U256 b;
    for (qsizetype i = start; i < ziffernText.size(); ++i) {
        b.malKlein(10);
        b.plus(U256::aus(static_cast<u128>(ziffernText.at(i).unicode() - '0')));
    }
    // The exponent moves the point: "1.5e3" has digits 15, one place and exponent 3, so scale -2,
    // and 15 times 100 gives 1500 at scale 0.
    int skala = nachkomma - exponent;
    if (skala < 0) {
        if (!skaliereHoch(b, -skala))
            return std::nullopt;
        skala = 0;
    }
    // At most 76 significant digits remain, so a scale above 200 means a value below 10^-124,
    // which rounds to zero at 28 places; returning zero skips the long loop in normalisiert.
    if (skala > 200)
        return Dezimal{};
    return normalisiert(b, skala, negativ);
}

static bool istLeer(QChar c) {
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}

std::optional<Dezimal> Dezimal::ausText(QStringView eingabe, const Zahlenformat& format) {
    QString t = eingabe.toString();
    // Currency marks and blanks around the number are decoration.
    t.remove(QChar(0x20AC));
    if (t.trimmed().endsWith(QLatin1String("EUR"), Qt::CaseInsensitive))
        t = t.trimmed().chopped(3);
    if (t.trimmed().startsWith(QLatin1String("EUR"), Qt::CaseInsensitive))
        t = t.trimmed().mid(3);
    qsizetype a = 0, e = t.size();
    while (a < e && istLeer(t.at(a)))
        ++a;
    while (e > a && istLeer(t.at(e - 1)))
        --e;
    t = t.mid(a, e - a);
    bool negativ = false;
    // One sign, blanks after it allowed: "- 3,2" reads as -3.2.
    if (!t.isEmpty() && (t.front() == QLatin1Char('-') || t.front() == QLatin1Char('+'))) {
        negativ = t.front() == QLatin1Char('-');
        t.remove(0, 1);
        while (!t.isEmpty() && istLeer(t.front()))
            t.remove(0, 1);
    }
    if (t.isEmpty())
        return std::nullopt;
    const qsizetype komma = t.indexOf(format.dezimal);
    if (komma >= 0 && t.indexOf(format.dezimal, komma + 1) >= 0)
        return std::nullopt;
    const QString ganz = komma >= 0 ? t.left(komma) : t;
    const QString bruch = komma >= 0 ? t.mid(komma + 1) : QString();
    QString ziffernText;
    // Thousands separators only between groups of three digits, so "1.5" is not silently fifteen.
    const QStringList gruppen = ganz.split(format.gruppe);
    for (qsizetype i = 0; i < gruppen.size(); ++i) {
        const QString& g = gruppen.at(i);
        // With separators present, the first group has 1 to 3 digits and every later one exactly
        // 3. German "1.234,5" passes; "1.5" and "12.34" are refused. Without separators the
        // integer part may have any length or be empty, as in ",5".
        if (gruppen.size() > 1 && ((i == 0 && (g.isEmpty() || g.size() > 3)) || (i > 0 && g.size() != 3)))
            return std::nullopt;
        for (QChar c : g)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        ziffernText += g;
    }
    for (QChar c : bruch)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    ziffernText += bruch;
    if (ziffernText.isEmpty())
        return std::nullopt;
    return ausZiffern(ziffernText, static_cast<int>(bruch.size()), negativ);
}

std::optional<Dezimal> Dezimal::ausTechnisch(QStringView text) {
    const QString t = text.trimmed().toString();
    qsizetype i = 0;
    bool negativ = false;
    // Digits with at most one point, so ".5" and "5." both pass; the first other character ends
    // the number part.
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
        negativ = t.at(i) == QLatin1Char('-');
        ++i;
    }
    QString z;
    int nachkomma = 0;
    bool punkt = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            z += c;
            if (punkt)
                ++nachkomma;
        } else if (c == QLatin1Char('.') && !punkt) {
            punkt = true;
        } else {
            break;
        }
    }
    if (z.isEmpty())
        return std::nullopt;
    int exponent = 0;
    // Everything after 'e' or 'E' must be one integer within ±100, which bounds the scaling in
    // ausZiffern.
    if (i < t.size() && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        bool ok = false;
        exponent = t.mid(i + 1).toInt(&ok);
        if (!ok || exponent > 100 || exponent < -100)
            return std::nullopt;
        i = t.size();
    }
    if (i != t.size())
        return std::nullopt;
    return ausZiffern(z, nachkomma, negativ, exponent);
}

std::optional<Dezimal> Dezimal::ausDouble(double wert) {
    if (!std::isfinite(wert))
        return std::nullopt;
    // NaN and infinities have no decimal. With 15 significant digits 0.1 prints as "0.1" and is
    // read as exactly one tenth.
    return ausTechnisch(QString::number(wert, 'g', 15));
}

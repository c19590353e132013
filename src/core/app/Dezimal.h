#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>

// Separators of the number notation the user sees and types (German: decimal comma, thousands point).
struct Zahlenformat {
    QChar dezimal = QLatin1Char(',');
    QChar gruppe = QLatin1Char('.');

    static Zahlenformat deutsch() { return {}; }
    static Zahlenformat punkt() { return {QLatin1Char('.'), QLatin1Char(',')}; }
};

// An exact decimal number for money: at most 28 significant digits, scale 0..28, rounding half away
// from zero. Binary floating point never touches an amount.
class Dezimal {
public:
    static constexpr int maxStellen = 28;

    constexpr Dezimal() = default;
    Dezimal(int wert) : m_mantisse(wert) {}
    Dezimal(long long wert);

    // mantisse × 10^-skala; nullopt when it does not fit 28 digits.
    static std::optional<Dezimal> aus(__int128 mantisse, int skala);

    // Text in the user's notation: optional sign, thousands separators in groups of three, one decimal
    // separator, surrounding blanks and a currency symbol ("€", "EUR") allowed: "1.234,50 €", "-3,2".
    static std::optional<Dezimal> ausText(QStringView text, const Zahlenformat& format = {});
    // Text with a decimal point and no grouping, as in XML or JSON: "1234.5", "-0.125", "1e3".
    static std::optional<Dezimal> ausTechnisch(QStringView text);
    // A binary floating-point value as the decimal it shows with 15 significant digits.
    static std::optional<Dezimal> ausDouble(double wert);

    // Rounded to `stellen` places (−28..28), halves away from zero; nullopt on overflow.
    std::optional<Dezimal> gerundet(int stellen) const;

    std::optional<Dezimal> plus(const Dezimal& b) const;
    std::optional<Dezimal> minus(const Dezimal& b) const;
    std::optional<Dezimal> mal(const Dezimal& b) const;
    // Quotient to 28 significant digits; nullopt for division by zero or overflow.
    std::optional<Dezimal> durch(const Dezimal& b) const;
    Dezimal negiert() const;
    Dezimal betrag() const { return m_mantisse < 0 ? negiert() : *this; }

    // Convenience for sums that cannot overflow in practice; overflow throws std::overflow_error.
    Dezimal operator+(const Dezimal& b) const;
    Dezimal operator-(const Dezimal& b) const;
    Dezimal operator*(const Dezimal& b) const;
    Dezimal operator-() const { return negiert(); }
    Dezimal& operator+=(const Dezimal& b) { return *this = *this + b; }
    Dezimal& operator-=(const Dezimal& b) { return *this = *this - b; }

    std::strong_ordering operator<=>(const Dezimal& b) const;
    bool operator==(const Dezimal& b) const { return (*this <=> b) == 0; }

    bool istNull() const { return m_mantisse == 0; }
    bool istNegativ() const { return m_mantisse < 0; }
    int skala() const { return m_skala; }
    double alsDouble() const;

    // The amount text of the XML document: "0.00" pattern, decimal point, no grouping, "-" for negatives.
    QString alsBetragText() const;
    // Fixed number of places with the given separators; grouping optional ("1.234,50").
    QString formatiert(int stellen, const Zahlenformat& format = {}, bool gruppieren = false) const;
    // Shortest form without trailing zeros, in the user's notation, no grouping ("12,5", "119", "-0,3").
    QString alsText(const Zahlenformat& format = {}) const;
    // Shortest form with a decimal point ("12.5").
    QString alsTechnischerText() const { return alsText(Zahlenformat::punkt()); }

private:
    __int128 m_mantisse = 0;
    int m_skala = 0;
};

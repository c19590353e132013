#include "app/Rechenausdruck.h"

namespace {

class Leser {
public:
    Leser(const QString& text, const Zahlenformat& z) : m_text(text), m_zahlen(z) {}

    std::optional<Dezimal> ganz() {
        auto w = summe();
        leer();
        return m_pos == m_text.size() ? w : std::nullopt;
    }

private:
    void leer() {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }
    bool nimm(std::initializer_list<char16_t> zeichen, QChar* gefunden = nullptr) {
        leer();
        if (m_pos >= m_text.size())
            return false;
        for (char16_t c : zeichen) {
            if (m_text[m_pos] == QChar(c)) {
                if (gefunden)
                    *gefunden = m_text[m_pos];
                ++m_pos;
                return true;
            }
        }
        return false;
    }
    std::optional<Dezimal> summe() {
        auto links = produkt();
        QChar op;
        while (links && nimm({u'+', u'-', u'\u2212'}, &op)) {
            const auto rechts = produkt();
            if (!rechts)
                return std::nullopt;
            links = op == QLatin1Char('+') ? links->plus(*rechts) : links->minus(*rechts);
        }
        return links;
    }
    std::optional<Dezimal> produkt() {
        auto links = faktor();
        QChar op;
        while (links && nimm({u'*', u'x', u'X', u'\u00d7', u'/', u':', u'\u00f7'}, &op)) {
            const auto rechts = faktor();
            if (!rechts)
                return std::nullopt;
            const bool teilen = op == QLatin1Char('/') || op == QLatin1Char(':') || op == QChar(u'\u00f7');
            links = teilen ? links->durch(*rechts) : links->mal(*rechts);
        }
        return links;
    }
    std::optional<Dezimal> faktor() {
        if (nimm({u'-', u'\u2212'})) {
            const auto w = faktor();
            return w ? std::optional<Dezimal>(w->negiert()) : std::nullopt;
        }
        if (nimm({u'+'}))
            return faktor();
        if (nimm({u'('})) {
            const auto w = summe();
            return w && nimm({u')'}) ? w : std::nullopt;
        }
        leer();
        const qsizetype anfang = m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == m_zahlen.dezimal ||
                                         m_text[m_pos] == m_zahlen.gruppe))
            ++m_pos;
        if (m_pos == anfang)
            return std::nullopt;
        return Dezimal::ausText(QStringView(m_text).mid(anfang, m_pos - anfang), m_zahlen);
    }

    const QString& m_text;
    Zahlenformat m_zahlen;
    qsizetype m_pos = 0;
};

} // namespace

std::optional<Dezimal> RechenausdruckAuswerten(const QString& ausdruck, const Zahlenformat& zahlen) {
    return Leser(ausdruck, zahlen).ganz();
}

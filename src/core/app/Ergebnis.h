#pragma once

#include <QString>

#include <optional>
#include <utility>

// What went wrong in the core: the number of the message the window shows (in the interface language,
// from tblMeldungen) and the details that name the value, line, file or driver text. `meldung` 0 means
// the operation has no message of its own; the window then shows the details under its own message.
struct Fehler {
    int meldung = 0;
    QString details;
    qint32 code = 0; // an engine's own error number, for the log book
};

inline Fehler Fehlschlag(QString details, int meldung = 0) {
    return Fehler{meldung, std::move(details), 0};
}

// The one way core functions report: a value, or a `Fehler`. Test with `if (ergebnis)`, read with
// `*ergebnis` or `->`, ask `fehler()` on failure.
template <typename T = void> class [[nodiscard]] Ergebnis {
public:
    Ergebnis(T wert) : m_wert(std::move(wert)) {}
    Ergebnis(Fehler fehler) : m_fehler(std::move(fehler)) {}

    bool ok() const { return m_wert.has_value(); }
    explicit operator bool() const { return ok(); }

    T& operator*() { return *m_wert; }
    const T& operator*() const { return *m_wert; }
    T* operator->() { return &*m_wert; }
    const T* operator->() const { return &*m_wert; }
    T wertOder(T ersatz) const { return m_wert ? *m_wert : std::move(ersatz); }

    const Fehler& fehler() const { return m_fehler; }
    // The details of the failure ("" on success).
    const QString& text() const { return m_fehler.details; }

    // Holds exactly this value (a failure equals no value).
    friend bool operator==(const Ergebnis& a, const T& b) { return a.m_wert && *a.m_wert == b; }

private:
    std::optional<T> m_wert;
    Fehler m_fehler;
};

template <> class [[nodiscard]] Ergebnis<void> {
public:
    Ergebnis() = default;
    Ergebnis(Fehler fehler) : m_ok(false), m_fehler(std::move(fehler)) {}

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const Fehler& fehler() const { return m_fehler; }
    const QString& text() const { return m_fehler.details; }

private:
    bool m_ok = true;
    Fehler m_fehler;
};

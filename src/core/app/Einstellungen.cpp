#include "app/Einstellungen.h"

#include "app/AnwendungsKontext.h"

#include <QSettings>

namespace {

const QString kOrganisation = QStringLiteral("Kelno");

} // namespace

Einstellungen::Einstellungen() : Einstellungen(Kontext().ProgrammTitel, QStringLiteral("Settings")) {}

Einstellungen::Einstellungen(const QString& anwendung, const QString& abschnitt)
    : m_anwendung(anwendung.isEmpty() ? QStringLiteral("Kelno XRechnung") : anwendung),
      m_abschnitt(abschnitt) {}

// The key as it is stored, whatever its case; "" when there is none. `s` is in the section already.
static QString gespeicherterSchluessel(QSettings& s, const QString& schluessel) {
    const QStringList vorhandene = s.childKeys();
    for (const QString& k : vorhandene)
        if (k.compare(schluessel, Qt::CaseInsensitive) == 0)
            return k;
    return QString();
}

QString Einstellungen::Lesen(const QString& schluessel, const QString& standard) const {
    QSettings s(kOrganisation, m_anwendung);
    s.beginGroup(m_abschnitt);
    const QString k = gespeicherterSchluessel(s, schluessel);
    return k.isEmpty() ? standard : s.value(k, standard).toString();
}

void Einstellungen::Schreiben(const QString& schluessel, const QString& wert) {
    QSettings s(kOrganisation, m_anwendung);
    s.beginGroup(m_abschnitt);
    // An existing key keeps its spelling, so one value never exists twice in different case.
    const QString k = gespeicherterSchluessel(s, schluessel);
    s.setValue(k.isEmpty() ? schluessel : k, wert);
    s.sync();
}

void Einstellungen::Loeschen(const QString& schluessel) {
    QSettings s(kOrganisation, m_anwendung);
    s.beginGroup(m_abschnitt);
    const QString k = gespeicherterSchluessel(s, schluessel);
    if (k.isEmpty())
        return;
    s.remove(k);
    s.sync();
}

bool Einstellungen::LesenJN(const QString& schluessel, bool standard) const {
    const QString t = Lesen(schluessel).trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1") ||
        t == QLatin1String("-1"))
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"))
        return false;
    return standard;
}

void Einstellungen::SchreibenJN(const QString& schluessel, bool wert) {
    Schreiben(schluessel, wert ? QStringLiteral("True") : QStringLiteral("False"));
}

/*
 * Holds the eight texts that describe one party of an invoice. Each is read through a const
 * reference getter and replaced whole through its setter. Nothing here checks or normalises a
 * value, so any rule on the content is up to the callers.
 */
#pragma once

#include <QString>

// What seller and buyer of an invoice share: company, postal address and contact.
class clsPartei {
public:
    const QString& Unternehmen() const { return m_Unternehmen; }
    void setUnternehmen(const QString& v) { m_Unternehmen = v; }
    const QString& Strasse() const { return m_Strasse; }
    void setStrasse(const QString& v) { m_Strasse = v; }
    const QString& PLZ() const { return m_PLZ; }
    void setPLZ(const QString& v) { m_PLZ = v; }
    const QString& Ort() const { return m_Ort; }
    void setOrt(const QString& v) { m_Ort = v; }
    const QString& Land() const { return m_Land; }
    void setLand(const QString& v) { m_Land = v; }
    const QString& KontaktName() const { return m_KontaktName; }
    void setKontaktName(const QString& v) { m_KontaktName = v; }
    const QString& KontaktEmail() const { return m_KontaktEmail; }
    void setKontaktEmail(const QString& v) { m_KontaktEmail = v; }
    const QString& KontaktTelefon() const { return m_KontaktTelefon; }
    void setKontaktTelefon(const QString& v) { m_KontaktTelefon = v; }

private:
    // All eight start as null QStrings, and a setter stores what it gets unchanged.
    QString m_Unternehmen, m_Strasse, m_PLZ, m_Ort, m_Land, m_KontaktName, m_KontaktEmail, m_KontaktTelefon;
};

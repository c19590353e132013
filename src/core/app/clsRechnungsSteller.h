#pragma once

#include <QString>

// A seller: the user's own company (also the type of the sender record `Mandant`).
class clsRechnungsSteller {
public:
    const QString& Briefkopf() const { return m_Briefkopf; }
    void setBriefkopf(const QString& v) { m_Briefkopf = v; }
    const QString& Logo() const { return m_Logo; }
    void setLogo(const QString& v) { m_Logo = v; }
    qint32 ID() const { return m_ID; }
    void setID(qint32 v) { m_ID = v; }
    const QString& ATyp() const { return m_ATyp; }
    void setATyp(const QString& v) { m_ATyp = v; }
    const QString& LeitwegID() const { return m_LeitwegID; }
    void setLeitwegID(const QString& v) { m_LeitwegID = v; }
    const QString& UmsatzsteuerID() const { return m_UmsatzsteuerID; }
    void setUmsatzsteuerID(const QString& v) { m_UmsatzsteuerID = v; }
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
    QString m_Briefkopf, m_Logo;
    qint32 m_ID = 0;
    QString m_ATyp, m_LeitwegID, m_UmsatzsteuerID, m_Unternehmen, m_Strasse, m_PLZ, m_Ort, m_Land;
    QString m_KontaktName, m_KontaktEmail, m_KontaktTelefon;
};

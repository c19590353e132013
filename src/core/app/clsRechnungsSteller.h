#pragma once

#include "app/clsPartei.h"

#include <QString>

// A seller: the user's own company (also the type of the sender record `Mandant`).
class clsRechnungsSteller : public clsPartei {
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
    // The electronic address invoices name for the seller (BT-34) and its scheme ("EM", "0204", ...);
    // empty when the sender record has none.
    const QString& EAdresse() const { return m_EAdresse; }
    void setEAdresse(const QString& v) { m_EAdresse = v; }
    const QString& EAdresseSchema() const { return m_EAdresseSchema; }
    void setEAdresseSchema(const QString& v) { m_EAdresseSchema = v; }

private:
    QString m_Briefkopf, m_Logo;
    qint32 m_ID = 0;
    QString m_ATyp, m_LeitwegID, m_UmsatzsteuerID, m_EAdresse, m_EAdresseSchema;
};

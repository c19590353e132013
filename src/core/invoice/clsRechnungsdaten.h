/*
 * A plain value holder for one invoice's header: getters return const references to its members
 * and setters copy the given text in, with no checks. The references stay valid only while the
 * object lives and that member is not set again. Per the comment in the class, the last five
 * values are used for the 3.0 document only.
 */
#pragma once

#include <QString>

// The header data of one invoice as the head writer stores it.
class clsRechnungsdaten {
public:
    // These three pairs are stored and returned unchanged like the rest; nothing here gives them
    // any meaning.
    const QString& SubjectCode_data() const { return m_SubjectCode_data; }
    void setSubjectCode_data(const QString& v) { m_SubjectCode_data = v; }
    const QString& Content_Data() const { return m_Content_Data; }
    void setContent_Data(const QString& v) { m_Content_Data = v; }
    const QString& Data_Type() const { return m_Data_Type; }
    void setData_Type(const QString& v) { m_Data_Type = v; }
    const QString& Bestellnummer() const { return m_Bestellnummer; }
    void setBestellnummer(const QString& v) { m_Bestellnummer = v; }
    const QString& Projektreferenz() const { return m_Projektreferenz; }
    void setProjektreferenz(const QString& v) { m_Projektreferenz = v; }
    const QString& Vertragsnummer() const { return m_Vertragsnummer; }
    void setVertragsnummer(const QString& v) { m_Vertragsnummer = v; }
    const QString& Rechnungsnummer() const { return m_Rechnungsnummer; }
    void setRechnungsnummer(const QString& v) { m_Rechnungsnummer = v; }
    const QString& Rechnungsdatum() const { return m_Rechnungsdatum; }
    void setRechnungsdatum(const QString& v) { m_Rechnungsdatum = v; }
    const QString& Faelligkeitsdatum() const { return m_Faelligkeitsdatum; }
    void setFaelligkeitsdatum(const QString& v) { m_Faelligkeitsdatum = v; }
    const QString& Bemerkung() const { return m_Bemerkung; }
    void setBemerkung(const QString& v) { m_Bemerkung = v; }

    // Only the 3.0 document carries these (dates as yyyymmdd; "" when not given).
    const QString& Lieferdatum() const { return m_Lieferdatum; }
    // LieferungSchreiben puts this text unchanged into a DateTimeString with format "102", and
    // writes only an empty delivery element when it is "". So it must already be yyyymmdd, as
    // DatumXml produces from dd.mm.yyyy.
    void setLieferdatum(const QString& v) { m_Lieferdatum = v; }
    const QString& LeistungVon() const { return m_LeistungVon; }
    void setLeistungVon(const QString& v) { m_LeistungVon = v; }
    const QString& LeistungBis() const { return m_LeistungBis; }
    void setLeistungBis(const QString& v) { m_LeistungBis = v; }
    const QString& VorrechnungNummer() const { return m_VorrechnungNummer; }
    void setVorrechnungNummer(const QString& v) { m_VorrechnungNummer = v; }
    const QString& VorrechnungDatum() const { return m_VorrechnungDatum; }
    void setVorrechnungDatum(const QString& v) { m_VorrechnungDatum = v; }

private:
    // All members start as null QStrings, which the getters return as empty.
    QString m_SubjectCode_data, m_Content_Data, m_Data_Type, m_Bestellnummer, m_Projektreferenz;
    QString m_Vertragsnummer, m_Rechnungsnummer, m_Rechnungsdatum, m_Faelligkeitsdatum, m_Bemerkung;
    QString m_Lieferdatum, m_LeistungVon, m_LeistungBis, m_VorrechnungNummer, m_VorrechnungDatum;
};

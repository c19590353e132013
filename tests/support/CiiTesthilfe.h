#pragma once

// Invoices for the writer tests, built the way the editor fills its values, and the schema check that
// every written document goes through.

#include "app/Werthelfer.h"
#include "invoice/CiiSchreiber.h"
#include "invoice/RechnungsEingabe.h"
#include "validation/XsdValidierung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace testhilfe {

inline QString Testdaten(const QString& name) {
    return QStringLiteral(KELNO_TESTDATEN_DIR "/") + name;
}

inline QString KonformitaetsOrdner() {
    return QStringLiteral(KELNO_CONFORMANCE_DIR);
}

inline QString CiiSchemaPfad() {
    return KonformitaetsOrdner() +
           QStringLiteral("/xsd/cii-d16b-uncoupled/CrossIndustryInvoice_100pD16B.xsd");
}

// A position row as the editor's add-position step leaves it: article and description pass through
// XmlTextOhneEntitaeten, amounts are shown in German notation.
inline RechnungsEingabe::Position Position(int nr, const QString& artikel, const QString& bezeichnung,
                                           const QString& menge, const QString& preis, const QString& ust,
                                           const QString& netto = {}, const QString& brutto = {}) {
    return {QString::number(nr),
            XmlTextOhneEntitaeten(artikel),
            XmlTextOhneEntitaeten(bezeichnung),
            menge,
            preis,
            ust,
            netto,
            brutto};
}

// Complete data: every field the generation command requires, one position 2 × 95,00 at 19 %.
inline RechnungsEingabe Vollstaendig(RechnungsEingabe::Version version = RechnungsEingabe::Version::V2_2) {
    using E = RechnungsEingabe;
    E e;
    e.version = version;
    e.rechnungsdaten[E::LeitwegID] = QStringLiteral("04011000-12345-34");
    e.rechnungsdaten[E::Bestellnummer] = QStringLiteral("BN-2023-77");
    e.rechnungsdaten[E::Projektreferenz] = QStringLiteral("PR-17");
    e.rechnungsdaten[E::Vertragsnummer] = QStringLiteral("V-2023-5");
    e.rechnungsdaten[E::Rechnungsnummer] = QStringLiteral("RE-2023-001");
    e.rechnungsdaten[E::Rechnungsdatum] = QStringLiteral("02.01.2023");
    e.rechnungsdaten[E::Faelligkeitsdatum] = QStringLiteral("01.02.2023");
    e.rechnungsdaten[E::Bemerkung] = QStringLiteral("Lieferung für Müller & Söhne");
    e.rechnungsdaten[E::Dokumenttyp] = QStringLiteral("Rechnung");
    e.rechnungsdaten[E::Betreff] = QStringLiteral("ACB");
    e.dokumentTypCode = QStringLiteral("380");

    e.re[E::StellerUnternehmen] = QStringLiteral("Müller GmbH");
    e.re[E::StellerUstID] = QStringLiteral("DE123456789");
    e.re[E::StellerStrasse] = QStringLiteral("Hauptstraße 1");
    e.re[E::StellerPLZ] = QStringLiteral("10115");
    e.re[E::StellerOrt] = QStringLiteral("Berlin");
    e.re[E::StellerLand] = QStringLiteral("Deutschland");
    e.re[E::StellerKontaktName] = QStringLiteral("Erika Mustermann");
    e.re[E::StellerKontaktEmail] = QStringLiteral("erika@mueller-gmbh.de");
    e.re[E::StellerKontaktTelefon] = QStringLiteral("030 1234567");
    e.re[E::IBAN] = QStringLiteral("DE02120300000000202051");
    e.re[E::BIC] = QStringLiteral("BYLADEM1001");
    e.re[E::Kontoinhaber] = QStringLiteral("Müller GmbH");
    e.re[E::Zahlungsbedingung] = QStringLiteral("Zahlbar innerhalb von 30 Tagen ohne Abzug");
    e.re[E::EmpfaengerUnternehmen] = QStringLiteral("Stadt Musterhausen");
    e.re[E::EmpfaengerStrasse] = QStringLiteral("Rathausplatz 2");
    e.re[E::EmpfaengerPLZ] = QStringLiteral("12345");
    e.re[E::EmpfaengerOrt] = QStringLiteral("Musterhausen");
    e.re[E::EmpfaengerLand] = QStringLiteral("Deutschland");
    e.re[E::EmpfaengerKontaktName] = QStringLiteral("Max Beispiel");
    e.re[E::EmpfaengerKontaktEmail] = QStringLiteral("max.beispiel@musterhausen.de");
    e.re[E::EmpfaengerKontaktTelefon] = QStringLiteral("0123 45678");
    e.landCodeSteller = QStringLiteral("DE");
    e.landCodeEmpfaenger = QStringLiteral("DE");

    e.positionen = {Position(1, QStringLiteral("4711"), QStringLiteral("Beratung"), QStringLiteral("2,00"),
                             QStringLiteral("95,00"), QStringLiteral("19"), QStringLiteral("190,00"),
                             QStringLiteral("226,10"))};
    e.steuer19 = QStringLiteral("36,10 €");
    e.betrag19 = QStringLiteral("226,10 €");
    e.steuer7 = QStringLiteral("0,00 €");
    e.betrag7 = QStringLiteral("0,00 €");
    e.nettoSumme = QStringLiteral("190,00 €");
    e.buchungsbetrag = QStringLiteral("226,10 €");
    e.bezahlt = QStringLiteral("0");
    e.gerundet = QStringLiteral("0");
    return e;
}

// Three positions at both rates: 2 × 10,00 and 3 × 12,50 at 19 %, 1 × 100,00 at 7 %.
inline RechnungsEingabe MehrerePositionen(RechnungsEingabe::Version version) {
    RechnungsEingabe e = Vollstaendig(version);
    e.positionen = {
        Position(1, QStringLiteral("A-100"), QStringLiteral("Böden & Türen"), QStringLiteral("2,00"),
                 QStringLiteral("10,00"), QStringLiteral("19")),
        Position(2, QStringLiteral("B-200"), QStringLiteral("Fachbuch (Auflage 3)"), QStringLiteral("1,00"),
                 QStringLiteral("100,00"), QStringLiteral("7")),
        Position(3, QStringLiteral("C-300"), QStringLiteral("Wartung 1/2 Jahr"), QStringLiteral("3,00"),
                 QStringLiteral("12,50"), QStringLiteral("19")),
    };
    e.steuer19 = QStringLiteral("10,93 €");
    e.betrag19 = QStringLiteral("68,43 €");
    e.steuer7 = QStringLiteral("7,00 €");
    e.betrag7 = QStringLiteral("107,00 €");
    e.nettoSumme = QStringLiteral("157,50 €");
    return e;
}

// A PDF, a PNG and a web link, as the attachments list holds them.
inline QList<RechnungsEingabe::Anlage> DreiAnlagen() {
    return {
        {QStringLiteral("1"), QStringLiteral("Lieferschein.pdf"), QStringLiteral("Lieferschein zur Rechnung"),
         Testdaten(QStringLiteral("Lieferschein.pdf"))},
        {QStringLiteral("2"), QStringLiteral("Lageplan.png"), QStringLiteral("Lageplan der Baustelle"),
         Testdaten(QStringLiteral("Lageplan.png"))},
        {QStringLiteral("3"), QStringLiteral("https://www.musterhausen.de/vergabe/2023-77"),
         QStringLiteral("Ausschreibung"), QStringLiteral("https://www.musterhausen.de/vergabe/2023-77")},
    };
}

// The official CII schema, loaded once for all tests of a program; nullptr when it is not there.
inline const XsdSchema* CiiSchema() {
    static const std::unique_ptr<XsdSchema> schema = []() -> std::unique_ptr<XsdSchema> {
        if (!QFileInfo::exists(CiiSchemaPfad()))
            return nullptr;
        return std::make_unique<XsdSchema>(CiiSchemaPfad());
    }();
    return schema.get();
}

// Every document a test writes goes through this: valid against the CII schema, or a visible note
// when the schema is not beside the checkout.
inline void SchemaGueltig(const QByteArray& dokument) {
    const XsdSchema* schema = CiiSchema();
    if (!schema) {
        static bool gemeldet = false;
        if (!gemeldet)
            std::printf("[ HINWEIS  ] CII-Schema fehlt (%s): Schemaprüfung übersprungen\n",
                        qPrintable(CiiSchemaPfad()));
        gemeldet = true;
        return;
    }
    ASSERT_TRUE(schema->geladen()) << qPrintable(schema->ladefehler().join(QLatin1Char('\n')));
    const XsdBefund b = schema->pruefen(dokument);
    EXPECT_TRUE(b.gueltig) << qPrintable(b.fehler.join(QLatin1Char('\n')));
}

// Writes the invoice, expects success and schema validity, returns the document as text.
inline QString Erzeugt(const RechnungsEingabe& e) {
    const Ergebnis<QByteArray> r = XRechnungErzeugen(e);
    EXPECT_TRUE(r.ok()) << qPrintable(r.text());
    const QByteArray dokument = r.wertOder({});
    SchemaGueltig(dokument);
    return QString::fromUtf8(dokument);
}

// The lines of a document (CR LF separated), exactly as written: tabs included.
inline QStringList Zeilen(const QString& dokument) {
    return dokument.split(QStringLiteral("\r\n"));
}

// The lines from the first one equal to `von` up to and including the next one equal to `bis`.
inline QStringList Abschnitt(const QString& dokument, const QString& von, const QString& bis) {
    const QStringList z = Zeilen(dokument);
    const qsizetype a = z.indexOf(von);
    if (a < 0)
        return {};
    const qsizetype b = z.indexOf(bis, a + 1);
    return b < 0 ? QStringList() : z.mid(a, b - a + 1);
}

} // namespace testhilfe

#pragma once

// Invoices for the writer tests, built the way the editor fills its values, the schema check that every
// written document goes through, and the official rule sets (validate-cii) for the end-to-end tests.

#include "app/Werthelfer.h"
#include "invoice/CiiSchreiber.h"
#include "invoice/Dateiausgabe.h"
#include "invoice/RechnungsEingabe.h"
#include "validation/XsdValidierung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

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

// Complete data of a 3.0 invoice: Vollstaendig with the values only 3.0 carries (delivery date, the
// electronic addresses, the customer number) and its position as typed (the 3.0 cells keep the text).
inline RechnungsEingabe Vollstaendig30() {
    RechnungsEingabe e = Vollstaendig(RechnungsEingabe::Version::V3_0);
    e.lieferdatum = QStringLiteral("30.12.2022");
    e.stellerEAdresse = QStringLiteral("rechnung@mueller-gmbh.de");
    e.stellerEAdresseSchema = QStringLiteral("EM");
    e.kaeuferEAdresse = QStringLiteral("04011000-12345-34");
    e.kaeuferEAdresseSchema = QStringLiteral("0204");
    e.kundennummer = QStringLiteral("K-1001");
    e.positionen = {{QStringLiteral("1"), QStringLiteral("4711"), QStringLiteral("Beratung"),
                     QStringLiteral("2,00"), QStringLiteral("95,00"), QStringLiteral("19"),
                     QStringLiteral("190,00"), QStringLiteral("226,10"), QStringLiteral("HUR")}};
    return e;
}

// A 3.0 invoice with what the designed documents never carried: four positions at both rates in
// different units, a quantity with three places, a credit line, texts with umlauts and the characters
// XML reserves, an invoicing period, a preceding invoice (a corrected invoice, type 384) and a GLN as the
// buyer's address. Totals as the totals frame shows them.
inline RechnungsEingabe MehrerePositionen30() {
    RechnungsEingabe e = Vollstaendig30();
    e.dokumentTypCode = QStringLiteral("384");
    e.rechnungsdaten[RechnungsEingabe::Bemerkung] =
        QStringLiteral("Korrektur für Müller & Söhne: 100 % \"geprüft\"");
    e.re[RechnungsEingabe::EmpfaengerUnternehmen] = QStringLiteral("Stadtwerke <Süd> & Co. (Straße/Weg!)");
    e.lieferdatum.clear();
    e.leistungVon = QStringLiteral("01.12.2022");
    e.leistungBis = QStringLiteral("31.12.2022");
    e.vorrechnungNummer = QStringLiteral("RE-2022-099");
    e.vorrechnungDatum = QStringLiteral("15.12.2022");
    e.kaeuferEAdresse = QStringLiteral("4000001000005");
    e.kaeuferEAdresseSchema = QStringLiteral("0088");
    const auto pos = [](const char* nr, const char* artikel, const char* bezeichnung, const char* menge,
                        const char* preis, const char* ust, const char* netto, const char* einheit) {
        return RechnungsEingabe::Position{QString::fromUtf8(nr),          QString::fromUtf8(artikel),
                                          QString::fromUtf8(bezeichnung), QString::fromUtf8(menge),
                                          QString::fromUtf8(preis),       QString::fromUtf8(ust),
                                          QString::fromUtf8(netto),       QString(),
                                          QString::fromUtf8(einheit)};
    };
    e.positionen = {
        pos("1", "A-100", "Böden & Türen <Eiche> \"natur\" 100 %", "2,500", "10,00", "19", "25", "MTR"),
        pos("2", "", "Fachbuch (Auflage 3) für Straße/Weg!", "1,00", "100,00", "7", "100", "XPP"),
        pos("3", "C-300", "Gutschrift Wartung", "-1,00", "12,50", "19", "-12,5", "LS"),
        pos("4", "D-400", "Arbeitszeit", "1,125", "80,00", "19", "90", ""),
    };
    e.steuer19 = QStringLiteral("19,48 €");
    e.betrag19 = QStringLiteral("121,98 €");
    e.steuer7 = QStringLiteral("7,00 €");
    e.betrag7 = QStringLiteral("107,00 €");
    e.nettoSumme = QStringLiteral("202,50 €");
    e.buchungsbetrag = QStringLiteral("228,98 €");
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

inline QString ValidateCiiProgramm() {
    return KonformitaetsOrdner() + QStringLiteral("/bin/validate-cii");
}

// Why the official rule sets cannot run here, "" when they can: validate-cii beside the checkout and a
// Java runtime.
inline QString OhneRegelpruefung() {
    if (!QFileInfo(ValidateCiiProgramm()).isExecutable())
        return QStringLiteral("validate-cii fehlt (%1): Regelprüfung übersprungen")
            .arg(ValidateCiiProgramm());
    if (QStandardPaths::findExecutable(QStringLiteral("java")).isEmpty())
        return QStringLiteral("java fehlt: Regelprüfung übersprungen");
    return {};
}

// What validate-cii said about a document.
struct Regelpruefung {
    bool gelaufen = false; // ran to its end
    int rueckgabe = -1;    // 0 = passed
    QString ausgabe;       // every line; the summary is the last one
    QString zusammenfassung() const { return ausgabe.trimmed().split(QLatin1Char('\n')).last(); }
    // A 3.0 document as the portals want it: valid, and not a single warning or note.
    bool ohneBefund30() const {
        return rueckgabe == 0 &&
               zusammenfassung() ==
                   QLatin1String("xsd=ok en16931_fatal=0 xrechnung_fatal=0 warnings=0 info=0 profile=3.0");
    }
};

// Writes the document to a file as the generation does (named by the invoice number) and runs the
// official schema and rule sets on it (about two seconds).
inline Regelpruefung RegelnPruefen(const QByteArray& dokument, const QString& rechnungsnummer) {
    Regelpruefung r;
    QTemporaryDir ordner;
    const QString pfad = XmlDateiPfad(ordner.path(), rechnungsnummer);
    if (const Ergebnis<> datei = SaveFile(dokument, pfad); !datei) {
        r.ausgabe = datei.text();
        return r;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(ValidateCiiProgramm(), {pfad});
    r.gelaufen = p.waitForFinished(240000) && p.exitStatus() == QProcess::NormalExit;
    r.rueckgabe = p.exitCode();
    r.ausgabe = QString::fromUtf8(p.readAll());
    return r;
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

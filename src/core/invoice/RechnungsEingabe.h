#pragma once

#include "app/Dezimal.h"

#include <QList>
#include <QString>

#include <array>

// Every editor value the CII writer and the invoice store read, as texts exactly as the window shows
// them. The editor fills it from its controls, the command-line tool from a file, tests directly.
struct RechnungsEingabe {
    // 1.2 and 2.2: the designed documents, unchanged; 3.0: the one the invoice portals accept today.
    enum class Version { V1_2, V2_2, V3_0 };

    // Index names of the header fields (txtRechnungdaten).
    enum Kopf {
        LeitwegID = 0,         // BT-10
        Bestellnummer = 1,     // BT-13
        Projektreferenz = 2,   // BT-11
        Vertragsnummer = 3,    // BT-12
        Rechnungsnummer = 4,   // BT-1
        Rechnungsdatum = 5,    // BT-2, dd.mm.yyyy
        Faelligkeitsdatum = 6, // BT-9, dd.mm.yyyy
        Bemerkung = 7,         // BT-22
        Dokumenttyp = 8,       // BT-3 (the field shows the chosen row; its code is in dokumentTypCode)
        Betreff = 9,           // BT-21
        KopfAnzahl = 10
    };
    // Index names of the seller and buyer fields (txtRE).
    enum Partei {
        StellerUnternehmen = 0,        // BT-27
        StellerUstID = 1,              // BT-31
        StellerStrasse = 2,            // BT-35
        StellerPLZ = 3,                // BT-38
        StellerOrt = 4,                // BT-37
        StellerLand = 5,               // BT-40 (field text; code in landCodeSteller)
        StellerKontaktName = 6,        // BT-41
        StellerKontaktEmail = 7,       // BT-43
        StellerKontaktTelefon = 8,     // BT-42
        IBAN = 9,                      // BT-84
        BIC = 10,                      // BT-86
        Kontoinhaber = 11,             // BT-85
        Zahlungsbedingung = 12,        // BT-20
        EmpfaengerUnternehmen = 13,    // BT-44
        EmpfaengerStrasse = 14,        // BT-50
        EmpfaengerPLZ = 15,            // BT-53
        EmpfaengerOrt = 16,            // BT-52
        EmpfaengerLand = 17,           // BT-55 (field text; code in landCodeEmpfaenger)
        EmpfaengerKontaktName = 18,    // BT-56
        EmpfaengerKontaktEmail = 19,   // BT-58
        EmpfaengerKontaktTelefon = 20, // BT-57
        ParteiAnzahl = 21
    };

    // Cells of a position row (lvTable): "Pos", "Artikel", "Bezeichnung", "Menge", "Preis", "Ust",
    // "Netto", "Brutto", "Einheit". Amounts in the user's notation. The unit (BT-130, a UN/ECE Rec 20
    // code such as "H87") is read by the 3.0 writer only; empty means "H87" there.
    enum PositionsZelle { PosNr = 0, Artikel, Bezeichnung, Menge, Preis, Ust, Netto, Brutto, Einheit };
    using Position = std::array<QString, 9>;
    // Cells of an attachment row (lvFiles): "Pos", name (BT-122), description (BT-123), path (BT-124).
    using Anlage = std::array<QString, 4>;

    std::array<QString, KopfAnzahl> rechnungsdaten;
    std::array<QString, ParteiAnzahl> re;

    // Values the 3.0 document needs beyond the designed fields (read by the 3.0 writer only; dates
    // dd.mm.yyyy, empty when not given).
    QString lieferdatum;          // BT-72, actual delivery date
    QString leistungVon;          // BT-73, invoicing period start
    QString leistungBis;          // BT-74, invoicing period end
    QString vorrechnungNummer;    // BT-25, preceding invoice (credit note, corrected invoice)
    QString vorrechnungDatum;     // BT-26
    QString stellerEAdresse;      // BT-34, seller electronic address
    QString stellerEAdresseSchema; // BT-34-1, e.g. "EM", "0204", "9930", "0088"
    QString kaeuferEAdresse;      // BT-49, buyer electronic address
    QString kaeuferEAdresseSchema; // BT-49-1
    QString kundennummer;         // BT-46, the buyer's identifier (customer number); may be empty

    // Codes of the pick lists (first cell of the chosen row).
    QString dokumentTypCode;    // "380"
    QString landCodeSteller;    // "DE"
    QString landCodeEmpfaenger; // "DE"

    // Totals frame, as shown ("3,80 €").
    QString steuer7;        // txtSumme7(0)
    QString betrag7;        // txtSumme7(1), gross at 7 %
    QString steuer19;       // txtSumme19(0)
    QString betrag19;       // txtSumme19(1), gross at 19 %
    QString nettoSumme;     // txtSumme(0)
    QString buchungsbetrag; // txtBuchungsbetrag(0), amount due (not read by the writer)
    QString bezahlt;        // txtBezahlt(0), BT-113
    QString gerundet;       // txtBezahlt(1), BT-114

    // The notation of the amounts above (the user's: decimal comma and thousands point in Germany).
    Zahlenformat zahlen;

    Version version = Version::V2_2;
    QString ausgabeOrdner; // txtFolder(0)

    QList<Position> positionen;
    QList<Anlage> anlagen;
};

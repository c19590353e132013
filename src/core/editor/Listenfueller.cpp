/*
 * Builds the fixed pick lists for the editor as FesteListe values. Each row is one tab-separated
 * string, code first and label second. The two-column lists share one column layout, and their
 * display column is counted from 1. Labels come from the German or the English text of a table,
 * chosen by the interface language, except in the country and language lists, which are German
 * only. The preselected row is a 0-based index into the rows as built, so a list that drops rows
 * must find its default after filtering.
 */
#include "editor/Listenfueller.h"

namespace {

// Joins code and label with a tab, so ("DE", "Deutschland") gives "DE\tDeutschland". The code is
// read as Latin-1 and the label as UTF-8, so umlauts such as the one in "Stück" survive.
QString zeile(const char* code, const char* text) {
    return QLatin1String(code) + QLatin1Char('\t') + QString::fromUtf8(text);
}

// The widths are 1000 for the code and 3000 for the label. Display column 2 is the label, counted
// from 1 as in SteuersatzListe, whose single column is 1.
FesteListe zweiSpaltig(const char* typ, const QStringList& zeilen, int vorauswahl) {
    FesteListe l;
    l.daten.spalten = {{QLatin1String(typ), 1000}, {QStringLiteral("Bezeichnung"), 3000}};
    l.daten.zeilen = zeilen;
    l.daten.anzeigeSpalte = 2;
    l.vorauswahl = vorauswahl;
    return l;
}

// A row in the interface language: German for "DE", English for anything else.
struct Eintrag {
    const char* code;
    const char* de;
    const char* gb;
};

// Only the exact, case-sensitive "DE" picks German; "de", "GB" or an empty string give the English
// label.
QStringList zeilenIn(std::initializer_list<Eintrag> eintraege, const QString& sprache) {
    const bool deutsch = sprache == QLatin1String("DE");
    QStringList zeilen;
    for (const Eintrag& e : eintraege)
        zeilen << zeile(e.code, deutsch ? e.de : e.gb);
    return zeilen;
}

} // namespace

FesteListe SteuersatzListe() {
    FesteListe l;
    l.daten.spalten = {{QStringLiteral("Ust"), 3000}};
    l.daten.zeilen = {QStringLiteral("7"), QStringLiteral("19")};
    l.daten.anzeigeSpalte = 1;
    // Index 1 is the row "19".
    l.vorauswahl = 1;
    return l;
}

FesteListe LaenderListe() {
    return zweiSpaltig("Land",
                       {zeile("DE", "Deutschland"), zeile("FR", "Frankreich"), zeile("ES", "Spanien"),
                        zeile("NL", "Niederlande")},
                       0);
}

FesteListe SprachenListe() {
    // Index 1 preselects GB Englisch.
    return zweiSpaltig("Typ", {zeile("DE", "Deutsch"), zeile("GB", "Englisch")}, 1);
}

FesteListe DokumentTypListe(RechnungsEingabe::Version version, const QString& sprache) {
    using V = RechnungsEingabe::Version;
    struct Typ {
        Eintrag eintrag;
        bool ohne30; // not offered in 3.0
        bool ab22;   // offered from 2.2 on
    };
    static const Typ kTypen[] = {
        {{"326", "Teilrechnung", "Partial Invoice"}, true, false},
        {{"380", "Handelsrechnung", "Commercial Invoice"}, false, false},
        {{"381", "Gutschriftanzeige", "Credit advice"}, false, false},
        {{"384", "Rechnungskorrektur", "Invoice correction"}, false, false},
        {{"389", "Selbst ausgestellte Rechnung", "Self-issued invoice"}, false, false},
        {{"875", "Abschlagsrechnung", "Partial construction invoice"}, false, true},
        {{"876", "Teilschlussrechnung", "Partial final construction invoice"}, false, true},
        {{"877", "Schlussrechnung", "Final construction invoice"}, false, true},
    };
    const bool deutsch = sprache == QLatin1String("DE");
    QStringList zeilen;
    int vorauswahl = 0;
    for (const Typ& t : kTypen) {
        // Version 1.2 drops the construction invoices 875 to 877, and version 3.0 drops 326. Any
        // other version keeps all eight.
        if ((version == V::V1_2 && t.ab22) || (version == V::V3_0 && t.ohne30))
            continue;
        // The position of 380 is taken after filtering. For 3.0 it is index 0, because 326 is
        // gone; for every other version it is index 1.
        if (qstrcmp(t.eintrag.code, "380") == 0)
            vorauswahl = int(zeilen.size());
        zeilen << zeile(t.eintrag.code, deutsch ? t.eintrag.de : t.eintrag.gb);
    }
    return zweiSpaltig("Typ", zeilen, vorauswahl);
}

FesteListe EinheitenListe(const QString& sprache) {
    return zweiSpaltig("Einheit",
                       zeilenIn({{"H87", "Stück", "piece"},
                                 {"C62", "Einheit", "unit"},
                                 {"HUR", "Stunde", "hour"},
                                 {"DAY", "Tag", "day"},
                                 {"MON", "Monat", "month"},
                                 {"KGM", "Kilogramm", "kilogram"},
                                 {"MTR", "Meter", "metre"},
                                 {"LTR", "Liter", "litre"},
                                 {"LS", "pauschal", "lump sum"},
                                 {"XPP", "Packstück", "package"}},
                                sprache),
                       0);
}

FesteListe AdressSchemaListe(const QString& sprache) {
    return zweiSpaltig("Schema",
                       zeilenIn({{"EM", "E-Mail", "E-mail"},
                                 {"0204", "Leitweg-ID", "Leitweg-ID"},
                                 {"9930", "USt-IdNr.", "VAT number"},
                                 {"0088", "GLN", "GLN"}},
                                sprache),
                       0);
}

#include "editor/Listenfueller.h"

namespace {

QString zeile(const char* code, const char* text) {
    return QLatin1String(code) + QLatin1Char('\t') + QString::fromUtf8(text);
}

FesteListe zweiSpaltig(const char* typ, const QStringList& zeilen, int vorauswahl) {
    FesteListe l;
    l.daten.spalten = {{QLatin1String(typ), 1000}, {QStringLiteral("Bezeichnung"), 3000}};
    l.daten.zeilen = zeilen;
    l.daten.anzeigeSpalte = 2;
    l.vorauswahl = vorauswahl;
    return l;
}

} // namespace

FesteListe SteuersatzListe() {
    FesteListe l;
    l.daten.spalten = {{QStringLiteral("Ust"), 3000}};
    l.daten.zeilen = {QStringLiteral("7"), QStringLiteral("19")};
    l.daten.anzeigeSpalte = 1;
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
    return zweiSpaltig("Typ", {zeile("DE", "Deutsch"), zeile("GB", "Englisch")}, 1);
}

FesteListe DokumentTypListe(RechnungsEingabe::Version version, const QString& sprache) {
    struct Typ {
        const char* code;
        const char* de;
        const char* gb;
        bool nurV22;
    };
    static const Typ kTypen[] = {
        {"326", "Teilrechnung", "Partial Invoice", false},
        {"380", "Handelsrechnung", "Commercial Invoice", false},
        {"381", "Gutschriftanzeige", "Credit advice", false},
        {"384", "Rechnungskorrektur", "Invoice correction", false},
        {"389", "Selbst ausgestellte Rechnung", "Self-issued invoice", false},
        {"875", "Abschlagsrechnung", "Partial construction invoice", true},
        {"876", "Teilschlussrechnung", "Partial final construction invoice", true},
        {"877", "Schlussrechnung", "Final construction invoice", true},
    };
    const bool deutsch = sprache == QLatin1String("DE");
    QStringList zeilen;
    for (const Typ& t : kTypen)
        if (!t.nurV22 || version == RechnungsEingabe::Version::V2_2)
            zeilen << zeile(t.code, deutsch ? t.de : t.gb);
    return zweiSpaltig("Typ", zeilen, 1);
}

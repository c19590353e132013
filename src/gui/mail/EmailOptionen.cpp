/*
 * Fills the sensitivity and priority pickers from lists in the interface language, and converts
 * between a picker's selected row and its stored integer key. Each row is the key, a tab, then the
 * text. OptionWaehlen compares column 1, which holds the key, and column 2 is the one shown.
 */
#include "gui/mail/EmailOptionen.h"

#include "app/AnwendungsKontext.h"
#include "gui/ui/Auswahlliste.h"

namespace {

void fuellen(Auswahlliste* feld, const QList<EmailOption>& liste, int vorwahl) {
    PickerDaten d;
    d.spalten = {{QStringLiteral("ID"), 0}, {QStringLiteral("Bezeichnung"), 2000}};
    for (const EmailOption& o : liste)
        d.zeilen << QString::number(o.schluessel) + QLatin1Char('\t') + o.text;
    d.anzeigeSpalte = 2;
    feld->leeren();
    feld->fuellen(d);
    feld->setListIndex(vorwahl);
}

} // namespace

void VertraulichkeitFuellen(Auswahlliste* feld) {
    fuellen(feld, Vertraulichkeitsstufen(Kontext().Sprache), VertraulichkeitVorwahl);
}

void PrioritaetFuellen(Auswahlliste* feld) {
    fuellen(feld, Prioritaeten(Kontext().Sprache), PrioritaetVorwahl);
}

void OptionWaehlen(Auswahlliste* feld, int schluessel) {
    for (int i = 0; i < feld->anzahl(); ++i)
        if (feld->List(1, i) == QString::number(schluessel))
            feld->setListIndex(i);
}

// Example: a chosen row with code 3 gives 3. No selection, or a code that is not a number, gives
// standard.
int OptionSchluessel(const Auswahlliste* feld, int standard) {
    bool ok = false;
    const int k = feld->Code().toInt(&ok);
    return feld->ListIndex() >= 0 && ok ? k : standard;
}

#include "gui/editor/EditorHelfer.h"

#include "app/AnwendungsKontext.h"
#include "editor/Listenfueller.h"
#include "gui/ui/Auswahlliste.h"

namespace {

void fuellen(Auswahlliste* feld, const FesteListe& liste) {
    if (!feld)
        return;
    feld->leeren();
    feld->setSpalten(liste.daten.spalten);
    feld->setAnzeigeSpalte(liste.daten.anzeigeSpalte);
    feld->setZeilen(liste.daten.zeilen);
    feld->setListIndex(liste.vorauswahl);
}

} // namespace

void SteuersatzListeFuellen(Auswahlliste* feld) {
    fuellen(feld, SteuersatzListe());
}

void LaenderListeFuellen(Auswahlliste* feld) {
    fuellen(feld, LaenderListe());
}

void DokumentTypListeFuellen(Auswahlliste* feld, RechnungsEingabe::Version version) {
    fuellen(feld, DokumentTypListe(version, Kontext().Sprache));
}

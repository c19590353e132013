#pragma once

#include "mail/EmailKonto.h"

class Auswahlliste;

// The sensitivity and priority pickers of both e-mail windows: the list in the interface language, its
// preselected row, and the stored key chosen.
void VertraulichkeitFuellen(Auswahlliste* feld);
void PrioritaetFuellen(Auswahlliste* feld);
// Selects the row of `schluessel`; an unknown key keeps the selection.
void OptionWaehlen(Auswahlliste* feld, int schluessel);
// The key of the chosen row, or `standard` when none is chosen.
int OptionSchluessel(const Auswahlliste* feld, int standard);

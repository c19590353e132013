/*
 * Fills pick-list fields from fixed lists and keeps a list view in step with an item model. Each
 * of the five list functions hands its list to one helper, which empties the field and then sets
 * columns, display column, rows and preselection in that order. `PruefText` turns a check finding
 * into display text. `ListeZeigtModell` connects the model's change signals to the view: it
 * updates rows one by one where it can and rebuilds the whole list where it cannot. It also draws
 * the model once at the end.
 */
#include "gui/editor/EditorHelfer.h"

#include "app/AnwendungsKontext.h"
#include "db/modMeldungen.h"
#include "editor/Listenfueller.h"
#include "editor/Pruefungen.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Listenansicht.h"

#include <QAbstractItemModel>

namespace {

// A null field is skipped. The field is emptied first so that no rows of an earlier fill remain,
// and the preselection is set last because its index refers to the rows that were just set.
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

void EinheitenListeFuellen(Auswahlliste* feld) {
    fuellen(feld, EinheitenListe(Kontext().Sprache));
}

void AdressSchemaListeFuellen(Auswahlliste* feld) {
    fuellen(feld, AdressSchemaListe(Kontext().Sprache));
}

QString PruefText(const Pruefbefund& befund) {
    // With a message number, the message text gets the field as `%1` and the value as `%2`. A zero
    // number falls back to the finding's own line.
    return befund.meldung ? Meldung(befund.meldung).arg(befund.feld, befund.wert) : befund.zeile();
}

void ListeZeigtModell(Listenansicht* liste, const QAbstractItemModel* modell) {
    using M = QAbstractItemModel;
    auto zellen = [modell](int zeile) {
        QStringList z;
        for (int s = 0; s < modell->columnCount(); ++s)
            z << modell->index(zeile, s).data().toString();
        return z;
    };
    auto alle = [liste, modell, zellen] {
        liste->leeren();
        for (int z = 0; z < modell->rowCount(); ++z)
            liste->zeileHinzu(zellen(z));
    };
    QObject::connect(modell, &M::rowsInserted, liste,
                     [liste, zellen, alle](const QModelIndex&, int erste, int letzte) {
                         // Only rows appended at the current end can be added directly. For
                         // example, with 5 rows shown, an insert of rows 5..6 appends two rows,
                         // while an insert at row 2 rebuilds the whole list.
                         if (erste != liste->zeilen())
                             return alle();
                         for (int z = erste; z <= letzte; ++z)
                             liste->zeileHinzu(zellen(z));
                     });
    QObject::connect(modell, &M::rowsRemoved, liste, [liste](const QModelIndex&, int erste, int letzte) {
        // Rows are removed from the last to the first, so each lower index still points at its own
        // row while the higher ones go.
        for (int z = letzte; z >= erste; --z)
            liste->zeileEntfernen(z);
    });
    QObject::connect(modell, &M::dataChanged, liste,
                     [liste, zellen](const QModelIndex& von, const QModelIndex& bis) {
                         for (int z = von.row(); z <= bis.row(); ++z)
                             liste->zeileSetzen(z, zellen(z));
                     });
    // Reset, layout change and row moves can reorder any row, so each of them redraws the whole
    // list from the model.
    QObject::connect(modell, &M::modelReset, liste, alle);
    QObject::connect(modell, &M::layoutChanged, liste, alle);
    QObject::connect(modell, &M::rowsMoved, liste, alle);
    // Draws the model's current rows once, since the connections only react to later changes.
    alle();
}

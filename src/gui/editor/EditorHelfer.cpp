#include "gui/editor/EditorHelfer.h"

#include "app/AnwendungsKontext.h"
#include "editor/Listenfueller.h"
#include "editor/Pflichtfelder.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Dialoge.h"

#include <QLabel>

namespace {

const QColor kBlassgelb(255, 255, 132);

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

bool PflichtfelderPruefen(const QList<QWidget*>& felder, QWidget* eltern) {
    qsizetype anzahl = 0;
    TextFeld* erstes = nullptr;
    for (QWidget* w : felder) {
        auto* feld = qobject_cast<TextFeld*>(w);
        if (!feld)
            continue;
        if (feld->text().isEmpty()) {
            feld->setHintergrund(kBlassgelb);
            ++anzahl;
            if (!erstes)
                erstes = feld;
        } else {
            feld->setHintergrund(QColor());
        }
    }
    for (QWidget* w : felder) {
        auto* label = qobject_cast<QLabel*>(w);
        if (!label)
            continue;
        const bool leer = label->text().isEmpty();
        label->setAutoFillBackground(leer);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, leer ? kBlassgelb : QPalette().color(QPalette::Window));
        label->setPalette(p);
        anzahl += leer ? 1 : 0;
    }
    if (erstes)
        erstes->setFocus(Qt::OtherFocusReason);
    if (anzahl == 0)
        return false;
    BoxAnfrage box;
    box.symbol = QMessageBox::Critical;
    box.titel = ProgrammName();
    box.text = PflichtfelderMeldungText(anzahl);
    BoxZeigen(eltern, box);
    return true;
}

void SteuersatzListeFuellen(Auswahlliste* feld) {
    fuellen(feld, SteuersatzListe());
}

void LaenderListeFuellen(Auswahlliste* feld) {
    fuellen(feld, LaenderListe());
}

void DokumentTypListeFuellen(Auswahlliste* feld, RechnungsEingabe::Version version) {
    fuellen(feld, DokumentTypListe(version, Kontext().Sprache));
}

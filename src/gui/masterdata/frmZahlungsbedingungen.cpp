/*
 * Builds the payment-terms window: a single text field for the condition, whose length is taken
 * from the first column of the payment-terms table for the interface language. Aufruf binds that
 * field, as required, to the column for the language then current and loads the rows of the owner.
 */
#include "gui/masterdata/frmZahlungsbedingungen.h"

#include "app/AnwendungsKontext.h"
#include "gui/ui/TextFeld.h"

#include <QVBoxLayout>

frmZahlungsbedingungen::frmZahlungsbedingungen(QWidget* eltern)
    : Stammfenster(QStringLiteral("frmZahlungsbedingungen"), eltern) {
    setWindowTitle(QStringLiteral("Zahlungsbedingungen"));
    txtDaten[0] = datenFeld(0, QStringLiteral("Bedingung:"),
                            ZahlungsbedingungenTabelle(Kontext().Sprache).spalten.at(0).laenge);
    txtDaten[0]->setMinimumWidth(520);
    inhalt()->addWidget(txtDaten[0]);
}

frmZahlungsbedingungen* frmZahlungsbedingungen::Oeffnen(qint32 refId, const QString& typ) {
    return EinzigesFenster<frmZahlungsbedingungen>(refId, typ);
}

void frmZahlungsbedingungen::Aufruf(qint32 refId, const QString& typ) {
    // The condition is kept in the column of the interface language at the time of opening.
    const Stammtabelle t = ZahlungsbedingungenTabelle(Kontext().Sprache);
    zuordnen(txtDaten[0], t.spalten.at(0).name, Zuordnung::Pflicht);
    laden(t, typ, refId);
    starten();
}

/*
 * Builds the bank-account window for one owner: four text fields and a "Standardkonto" check box,
 * each bound to a column of the bank table and placed in a two-column grid. Oeffnen goes through
 * EinzigesFenster, and Aufruf loads the rows of the owner `refId` of type `typ` before starting
 * the window.
 */
#include "gui/masterdata/frmBanken.h"

#include "gui/ui/TextFeld.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QVBoxLayout>

frmBanken::frmBanken(QWidget* eltern) : Stammfenster(QStringLiteral("frmBanken"), eltern) {
    setWindowTitle(QStringLiteral("Banken"));
    // The fields txtDaten(0) to txtDaten(3): caption and column; IBAN, bank and BIC are required.
    const QStringList beschriftungen = {QStringLiteral("IBAN"), QStringLiteral("Bank:"),
                                        QStringLiteral("BIC:"), QStringLiteral("Kontoinhaber")};
    const QStringList spalten = {QStringLiteral("IBAN"), QStringLiteral("Bankname"), QStringLiteral("BIC"),
                                 QStringLiteral("Kontoinhaber")};
    const Stammtabelle tabelle = BankenTabelle();
    auto* raster = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        // The third argument is the length the table gives the field's column.
        txtDaten[i] = datenFeld(i, beschriftungen[i], tabelle.laenge(spalten[i]));
        txtDaten[i]->setMinimumWidth(260);
        zuordnen(txtDaten[i], spalten[i], i < 3 ? Zuordnung::Pflicht : Zuordnung::Schreiben);
        // Two fields to a row: i = 0, 1, 2, 3 go to (0,0), (0,1), (1,0) and (1,1).
        raster->addWidget(txtDaten[i], i / 2, i % 2);
    }
    chkStandardKontoJN = new QCheckBox(QStringLiteral("Standardkonto"), this);
    chkStandardKontoJN->setObjectName(QStringLiteral("chkStandardKontoJN"));
    zuordnen(chkStandardKontoJN, QStringLiteral("StandardKontoJN"));
    // Row 2, under the four fields.
    raster->addWidget(chkStandardKontoJN, 2, 0);
    inhalt()->addLayout(raster);
}

frmBanken* frmBanken::Oeffnen(qint32 refId, const QString& typ) {
    return EinzigesFenster<frmBanken>(refId, typ);
}

void frmBanken::Aufruf(qint32 refId, const QString& typ) {
    laden(BankenTabelle(), typ, refId);
    starten();
}

#include "gui/masterdata/frmBanken.h"

#include "gui/ui/TextFeld.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The column each of the fields txtDaten(0) to txtDaten(3) shows.
const QStringList& spalten() {
    static const QStringList s = {QStringLiteral("IBAN"), QStringLiteral("Bankname"), QStringLiteral("BIC"),
                                  QStringLiteral("Kontoinhaber")};
    return s;
}

} // namespace

frmBanken::frmBanken(QWidget* eltern) : Stammfenster(QStringLiteral("frmBanken"), eltern) {
    setWindowTitle(QStringLiteral("Banken"));
    const QStringList beschriftungen = {QStringLiteral("IBAN"), QStringLiteral("Bank:"),
                                        QStringLiteral("BIC:"), QStringLiteral("Kontoinhaber")};
    const Stammtabelle tabelle = BankenTabelle();
    auto* raster = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        txtDaten[i] = datenFeld(i, beschriftungen[i], tabelle.laenge(spalten()[i]));
        txtDaten[i]->setMinimumWidth(260);
        raster->addWidget(txtDaten[i], i / 2, i % 2);
    }
    chkStandardKontoJN = new QCheckBox(QStringLiteral("Standardkonto"), this);
    chkStandardKontoJN->setObjectName(QStringLiteral("chkStandardKontoJN"));
    raster->addWidget(chkStandardKontoJN, 2, 0);
    inhalt()->addLayout(raster);
}

frmBanken* frmBanken::Oeffnen(qint32 refId, const QString& typ) {
    static QPointer<frmBanken> offen;
    if (!offen)
        offen = new frmBanken;
    offen->Aufruf(refId, typ);
    return offen;
}

void frmBanken::Aufruf(qint32 refId, const QString& typ) {
    laden(BankenTabelle(), typ, refId);
    starten();
}

void frmBanken::felderZeigen() {
    for (int i = 0; i < 4; ++i)
        txtDaten[i]->setText(m_daten.text(spalten()[i]));
    chkStandardKontoJN->setChecked(m_daten.wert(QStringLiteral("StandardKontoJN")).toBool());
}

QVariantMap frmBanken::felderLesen() const {
    QVariantMap w{{QStringLiteral("StandardKontoJN"), chkStandardKontoJN->isChecked()}};
    for (int i = 0; i < 4; ++i)
        w.insert(spalten()[i], txtDaten[i]->text());
    return w;
}

QList<QWidget*> frmBanken::pflichtfelder() const {
    return {txtDaten[0], txtDaten[1], txtDaten[2]};
}

void frmBanken::nachLeeren() {
    chkStandardKontoJN->setChecked(false);
}

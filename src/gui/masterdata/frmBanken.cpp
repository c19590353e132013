#include "gui/masterdata/frmBanken.h"

#include "gui/ui/TextFeld.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPointer>
#include <QVBoxLayout>

frmBanken::frmBanken(QWidget* eltern) : Stammfenster(QStringLiteral("frmBanken"), eltern) {
    setWindowTitle(QStringLiteral("Banken"));
    const QStringList beschriftungen = {QStringLiteral("IBAN"), QStringLiteral("Bank:"),
                                        QStringLiteral("BIC:"), QStringLiteral("Kontoinhaber")};
    const int laengen[] = {100, 100, 150, 150};
    auto* raster = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        txtDaten[i] = new TextFeld(QStringLiteral("txtDaten(%1)").arg(i), beschriftungen[i], this);
        txtDaten[i]->setMaxLaenge(laengen[i]);
        txtDaten[i]->setMinimumWidth(260);
        fokusMarkieren(txtDaten[i]);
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
    txtDaten[0]->setText(m_daten.text(QStringLiteral("IBAN")));
    txtDaten[1]->setText(m_daten.text(QStringLiteral("Bankname")));
    txtDaten[2]->setText(m_daten.text(QStringLiteral("BIC")));
    txtDaten[3]->setText(m_daten.text(QStringLiteral("Kontoinhaber")));
    chkStandardKontoJN->setChecked(m_daten.wert(QStringLiteral("StandardKontoJN")).toBool());
}

QVariantMap frmBanken::felderLesen() const {
    return {{QStringLiteral("IBAN"), txtDaten[0]->text()},
            {QStringLiteral("Bankname"), txtDaten[1]->text()},
            {QStringLiteral("BIC"), txtDaten[2]->text()},
            {QStringLiteral("Kontoinhaber"), txtDaten[3]->text()},
            {QStringLiteral("StandardKontoJN"), chkStandardKontoJN->isChecked()}};
}

QList<QWidget*> frmBanken::pflichtfelder() const {
    return {txtDaten[0], txtDaten[1], txtDaten[2]};
}

void frmBanken::nachLeeren() {
    chkStandardKontoJN->setChecked(false);
}

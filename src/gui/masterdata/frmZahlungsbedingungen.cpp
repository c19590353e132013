#include "gui/masterdata/frmZahlungsbedingungen.h"

#include "app/AnwendungsKontext.h"
#include "gui/ui/TextFeld.h"

#include <QPointer>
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
    static QPointer<frmZahlungsbedingungen> offen;
    if (!offen)
        offen = new frmZahlungsbedingungen;
    offen->Aufruf(refId, typ);
    return offen;
}

void frmZahlungsbedingungen::Aufruf(qint32 refId, const QString& typ) {
    const Stammtabelle t = ZahlungsbedingungenTabelle(Kontext().Sprache);
    m_spalte = t.spalten.at(0).name;
    laden(t, typ, refId);
    starten();
}

void frmZahlungsbedingungen::felderZeigen() {
    txtDaten[0]->setText(m_daten.text(m_spalte));
}

QVariantMap frmZahlungsbedingungen::felderLesen() const {
    return {{m_spalte, txtDaten[0]->text()}};
}

QList<QWidget*> frmZahlungsbedingungen::pflichtfelder() const {
    return {txtDaten[0]};
}

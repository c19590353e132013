/*
 * Builds the text-block window. It has one text field bound to the text column of the interface
 * language, a label under it showing what ZeichenFrei reports for the text against the column's
 * length, and a "Verwenden" button hidden until Aufruf asks for it. Aufruf binds the field to the
 * language's column at each opening, loads the owner's rows and recounts. Verwenden sends the text
 * through the signal `verwenden` and closes the window.
 */
#include "gui/masterdata/frmTextbausteine.h"

#include "app/AnwendungsKontext.h"
#include "gui/ui/TextFeld.h"
#include "masterdata/Zeichenzaehler.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

frmTextbausteine::frmTextbausteine(QWidget* eltern)
    : Stammfenster(QStringLiteral("frmTextbausteine"), eltern) {
    setWindowTitle(QStringLiteral("Textbausteine"));
    btnVerwenden = new QPushButton(QStringLiteral("Verwenden"), this);
    btnVerwenden->setObjectName(QStringLiteral("btnVerwenden"));
    btnVerwenden->setToolTip(QStringLiteral("Übernimmt den Textbaustein in Ihrer Rechnung"));
    btnVerwenden->hide();
    connect(btnVerwenden, &QPushButton::clicked, this, &frmTextbausteine::Verwenden);
    auto* oben = new QHBoxLayout;
    oben->addWidget(btnVerwenden);
    oben->addStretch(1);
    inhalt()->addLayout(oben);

    // The length comes from the first column for the language at construction; it sizes the field
    // and is the limit the counter measures against.
    m_hoechstens = TextbausteineTabelle(Kontext().Sprache).spalten.at(0).laenge;
    txtDaten[0] = datenFeld(0, QStringLiteral("Textbaustein"), m_hoechstens, true);
    txtDaten[0]->setMinimumSize(560, 220);
    inhalt()->addWidget(txtDaten[0]);
    lblDaten[1] = new QLabel(this);
    lblDaten[1]->setObjectName(QStringLiteral("lblDaten(1)"));
    inhalt()->addWidget(lblDaten[1]);
    connect(txtDaten[0], &TextFeld::textGeaendert, this, &frmTextbausteine::zaehlen);
    zaehlen();
}

frmTextbausteine* frmTextbausteine::Oeffnen(qint32 refId, const QString& typ, const QString& art,
                                            bool verwenden) {
    return EinzigesFenster<frmTextbausteine>(refId, typ, art, verwenden);
}

frmTextbausteine* frmTextbausteine::AlsAuswahl(bool fuerBemerkung) {
    // fuerBemerkung true gives "RGB", the remark; false gives "RGP", the position description.
    return Oeffnen(1, QStringLiteral("M"), fuerBemerkung ? QStringLiteral("RGB") : QStringLiteral("RGP"),
                   true);
}

void frmTextbausteine::Aufruf(qint32 refId, const QString& typ, const QString& art, bool verwenden) {
    m_art = art;
    // The text is kept in the column of the interface language at the time of opening.
    const Stammtabelle t = TextbausteineTabelle(Kontext().Sprache);
    zuordnen(txtDaten[0], t.spalten.at(0).name, Zuordnung::Pflicht);
    laden(t, typ, refId);
    starten();
    btnVerwenden->setVisible(verwenden);
    zaehlen(); // the translation must not leave its caption in the counter
}

void frmTextbausteine::zaehlen() {
    lblDaten[1]->setText(ZeichenFrei(txtDaten[0]->text(), m_hoechstens));
}

void frmTextbausteine::Verwenden() {
    emit verwenden(m_art == QLatin1String("RGB"), txtDaten[0]->text());
    // Inside an MDI area the parent is the sub-window frame, and closing it takes the frame away
    // together with the window.
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget()))
        rahmen->close();
    else
        close();
}

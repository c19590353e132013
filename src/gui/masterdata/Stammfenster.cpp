/*
 * Builds the frame shared by the master-data windows: a tool bar, a search row, an empty content
 * layout that each window fills, and two read-only stamp frames. A window registers each of its
 * controls with a column through `zuordnen`. Those mappings drive three things. `zeigen` copies
 * the current record of `m_daten` into the controls. `werteLesen` collects their values for
 * `speichern`. `pflichtfelder` lists the controls that must be filled. Tool-bar keys reach
 * `Befehl`, which routes them to new, save, delete or navigation. Virtual hooks such as
 * `nachZeigen`, `werteErgaenzen`, `nachLeeren` and `nachSpeichern` run at fixed points in those
 * paths. A window calls `laden` to read and show its records, then `starten` to set up or bring
 * forward the window.
 */
#include "gui/masterdata/Stammfenster.h"

#include "app/AnwendungsKontext.h"
#include "db/modDatenFelder.h"
#include "db/modLogbuch.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Befehlsleiste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/TextFeld.h"
#include "gui/ui/modFormular.h"
#include "gui/ui/modPflichtfelder.h"
#include "gui/ui/modSprache.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace {

// Puts a date field and a user field side by side in a titled group box. The stretch factors 3 and
// 2 give the date field three fifths of any spare width.
QGroupBox* stempelRahmen(const QString& name, const QString& titel, TextFeld* datum, TextFeld* anwender) {
    auto* rahmen = new QGroupBox(titel);
    rahmen->setObjectName(name);
    auto* l = new QHBoxLayout(rahmen);
    l->addWidget(datum, 3);
    l->addWidget(anwender, 2);
    return rahmen;
}

// Selects the row with `code`; an unknown or empty code leaves the picker empty.
void codeZeigen(Auswahlliste* liste, const QString& code) {
    // Clears the old selection first because `setCode` runs only for a non-empty code. Without
    // this, an empty column would leave the previous record's row selected.
    liste->setListIndex(-1);
    liste->setText(QString());
    if (!code.isEmpty())
        liste->setCode(code);
}

} // namespace

// Stacks the parts top to bottom: tool bar, search row, content layout, stamps. Because the
// content layout is already placed between search and stamps, fields a window adds to `inhalt()`
// after this constructor appear in the middle.
Stammfenster::Stammfenster(const QString& name, QWidget* eltern) : QWidget(eltern) {
    setObjectName(name);
    auto* haupt = new QVBoxLayout(this);
    haupt->setSizeConstraint(QLayout::SetFixedSize); // the window keeps the size of its design

    // The first argument of each `knopf` call is the key that `Befehl` compares against and that
    // `aktion` looks up.
    m_leiste = new Befehlsleiste(QStringLiteral("fnBar"), this);
    m_leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_leiste->knopf(QStringLiteral("btnNew"), QStringLiteral("Neu"),
                    QStringLiteral("Legt einen neuen Kontakt an"));
    m_leiste->knopf(QStringLiteral("btnSave"), QStringLiteral("Speichern"),
                    QStringLiteral("Speichert die aktuelle Eingabe"));
    m_leiste->trenner();
    m_leiste->knopf(QStringLiteral("btnDelete"), QStringLiteral("Löschen"),
                    QStringLiteral("Löscht den aktuellen Kontakt"));
    m_leiste->trenner();
    m_leiste->knopf(QStringLiteral("btnFirst"), QStringLiteral("Erster"),
                    QStringLiteral("Geht zu ersten Datensatz"));
    m_leiste->knopf(QStringLiteral("btnPrev"), QStringLiteral("Vorheriger"),
                    QStringLiteral("Geht zum vorherigen Datensatz"));
    m_leiste->knopf(QStringLiteral("btnNext"), QStringLiteral("Nächster"),
                    QStringLiteral("Geht zum nächsten Datensatz"));
    m_leiste->knopf(QStringLiteral("btnLast"), QStringLiteral("Letzter"),
                    QStringLiteral("Geht zum letzten Datensatz"));
    // Every button click arrives at `Befehl` as its key, so calling `Befehl` directly behaves like
    // a click.
    connect(m_leiste, &Befehlsleiste::geklickt, this, &Stammfenster::Befehl);
    haupt->addWidget(m_leiste);

    m_suche = new TextFeld(QStringLiteral("txtSuche(0)"), QStringLiteral("Suche"), this);
    m_suche->setSeitenknopf(true, QStringLiteral("»"));
    m_suche->setEigeneSeitenaktion(true);
    // Enter and the side button both start the same search.
    connect(m_suche, &TextFeld::eingabeTaste, this, &Stammfenster::Suchen);
    connect(m_suche, &TextFeld::seitenknopfGeklickt, this, &Stammfenster::Suchen);
    // The leading stretch and the field each have stretch 1, so the search box takes the right
    // half of the row.
    auto* suchzeile = new QHBoxLayout;
    suchzeile->addStretch(1);
    suchzeile->addWidget(m_suche, 1);
    haupt->addLayout(suchzeile);

    m_inhalt = new QVBoxLayout;
    haupt->addLayout(m_inhalt);

    // Even indices get the "Datum:" caption and odd ones "Anwender:". Indices 0 and 1 form the
    // creation stamp and 2 and 3 the change stamp, which is the order `zeigen` fills them in.
    for (int i = 0; i < 4; ++i) {
        auto* f = new TextFeld(QStringLiteral("txtStatus(%1)").arg(i),
                               i % 2 == 0 ? QStringLiteral("Datum:") : QStringLiteral("Anwender:"), this);
        f->setNurLesen(true);
        m_stempel << f;
    }
    auto* stempel = new QHBoxLayout;
    stempel->addWidget(stempelRahmen(QStringLiteral("frmStammdatenAnlage"),
                                     QStringLiteral("Stammdatenanlage"), m_stempel[0], m_stempel[1]));
    stempel->addWidget(stempelRahmen(QStringLiteral("frmStammdatenAenderung"),
                                     QStringLiteral("Stammdatenänderung"), m_stempel[2], m_stempel[3]));
    haupt->addLayout(stempel);
}

void Stammfenster::fokusMarkieren(TextFeld* feld) {
    // The field itself is the context object, so both connections end when the field is destroyed.
    connect(feld, &TextFeld::fokusErhalten, feld, [feld] { FokusEin(feld); });
    connect(feld, &TextFeld::fokusVerloren, feld, [feld] { FokusAus(feld); });
}

TextFeld* Stammfenster::datenFeld(int nr, const QString& beschriftung, int laenge, bool mehrzeilig) {
    auto* feld =
        new TextFeld(QStringLiteral("txtDaten(%1)").arg(nr), beschriftung, this, TextFeld::Text, mehrzeilig);
    feld->setMaxLaenge(laenge);
    fokusMarkieren(feld);
    return feld;
}

// Mappings are matched by control pointer. A repeat replaces the whole entry, including its kind
// and condition, in place. For example, mapping A, then B, then A again keeps the order A, B, and
// that order is the order of the required-field checks.
void Stammfenster::zuordnen(QWidget* control, const QString& spalte, Zuordnung art,
                            std::function<bool()> gilt) {
    Feldzuordnung neue{control, spalte, art, std::move(gilt)};
    for (Feldzuordnung& z : m_zuordnungen)
        if (z.control == control) {
            z = std::move(neue);
            return;
        }
    m_zuordnungen << std::move(neue);
}

void Stammfenster::laden(const Stammtabelle& tabelle, const QString& typ, qint32 refId) {
    // A failed open is only written to the log book. The window is still cleared, and `zeigen`
    // then shows nothing because there is no current record.
    if (const Ergebnis<> e = m_daten.Oeffnen(tabelle, typ, refId); !e) {
        LogbuchEintragen(QStringLiteral("Voreinstellungen"),
                         QStringLiteral("Fehler laden der Voreinstellungen in ") + objectName(), 0, e.text());
    }
    FelderLeeren();
    zeigen();
}

void Stammfenster::starten() {
    // The first call only marks the window as started, runs `FormularStart` and sets the
    // sub-window frame flags before returning. Translation, title, show and raise happen only on
    // later calls.
    if (!m_gestartet) {
        m_gestartet = true;
        FormularStart(this);
        // A fixed-size child window: no minimise or maximise button.
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget()))
            rahmen->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowCloseButtonHint);
        return;
    }
    FormularUebersetzen(this, Kontext().Sprache);
    setWindowTitle(FormularTitel(this));
    // Inside an MDI area the frame window must be shown and raised rather than the widget inside
    // it.
    QWidget* oben = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    oben->show();
    oben->raise();
    activateWindow();
}

void Stammfenster::zeigen() {
    if (!m_daten.hatAktuellen())
        return;
    for (const Feldzuordnung& z : m_zuordnungen) {
        // A mapping without a condition always counts as valid. The picker test comes before the
        // text-field test because a picker is also cast to `TextFeld` in `werteLesen`; a plain
        // `setText` would bypass the code lookup. Controls of any other type are skipped.
        const bool gilt = !z.gilt || z.gilt();
        if (auto* liste = qobject_cast<Auswahlliste*>(z.control))
            codeZeigen(liste, gilt ? m_daten.text(z.spalte) : QString());
        else if (auto* feld = qobject_cast<TextFeld*>(z.control))
            feld->setText(gilt ? m_daten.text(z.spalte) : QString());
        else if (auto* haken = qobject_cast<QCheckBox*>(z.control))
            haken->setChecked(gilt && m_daten.wert(z.spalte).toBool());
    }
    // This hook runs after the mapped controls are filled, so a window can read the values just
    // shown. The stamps are filled afterwards.
    nachZeigen();
    m_stempel[0]->setText(m_daten.stempel(QStringLiteral("DatumAnlage")));
    m_stempel[1]->setText(m_daten.text(QStringLiteral("Anwender")));
    m_stempel[2]->setText(m_daten.stempel(QStringLiteral("DatumAenderung")));
    m_stempel[3]->setText(m_daten.text(QStringLiteral("AenderungsAnwender")));
}

// Display-only mappings, and mappings whose condition says no, are left out of the map entirely
// rather than written as empty. A picker contributes its code, not its visible text.
// `werteErgaenzen` runs last and can add or overwrite entries.
QVariantMap Stammfenster::werteLesen() const {
    QVariantMap werte;
    for (const Feldzuordnung& z : m_zuordnungen) {
        if (z.art == Zuordnung::NurZeigen || (z.gilt && !z.gilt()))
            continue;
        if (auto* feld = qobject_cast<TextFeld*>(z.control))
            werte.insert(z.spalte, qobject_cast<Auswahlliste*>(feld) ? feld->Code() : feld->text());
        else if (auto* haken = qobject_cast<QCheckBox*>(z.control))
            werte.insert(z.spalte, haken->isChecked());
    }
    werteErgaenzen(werte);
    return werte;
}

// Collects the required controls in the order they were first mapped.
QList<QWidget*> Stammfenster::pflichtfelder() const {
    QList<QWidget*> felder;
    for (const Feldzuordnung& z : m_zuordnungen)
        if (z.art == Zuordnung::Pflicht)
            felder << z.control;
    return felder;
}

void Stammfenster::FelderLeeren() {
    // Covers every `TextFeld` child, whether mapped or not, including the search box and the
    // stamps. Each field is re-enabled and its background colour reset. Check boxes are reset only
    // if they are mapped.
    for (TextFeld* f : findChildren<TextFeld*>()) {
        f->setEnabled(true);
        f->setHintergrund(QColor());
        f->setText(QString());
        if (auto* liste = qobject_cast<Auswahlliste*>(f))
            liste->setListIndex(-1);
    }
    for (const Feldzuordnung& z : m_zuordnungen)
        if (auto* haken = qobject_cast<QCheckBox*>(z.control))
            haken->setChecked(false);
    nachLeeren();
}

// The fields are emptied before `m_daten` switches to a new record, so nothing from the old record
// stays visible.
void Stammfenster::neu() {
    FelderLeeren();
    m_daten.Neu();
}

// The position in this list is the direction passed to `Navigieren`. For example, btnNext is at
// index 2, so `Navigieren(2)`.
void Stammfenster::Befehl(const QString& schluessel) {
    static const QStringList richtungen = {QStringLiteral("btnFirst"), QStringLiteral("btnPrev"),
                                           QStringLiteral("btnNext"), QStringLiteral("btnLast")};
    // A switched-off button does nothing, also when called directly.
    if (QAction* a = m_leiste->aktion(schluessel); a && !a->isEnabled())
        return;
    // An unknown key is not rejected by the enabled check, because `aktion` returns no action for
    // it. It then matches no branch here and does nothing.
    if (schluessel == QLatin1String("btnNew"))
        neu();
    else if (schluessel == QLatin1String("btnSave"))
        speichern();
    else if (schluessel == QLatin1String("btnDelete"))
        loeschen();
    else if (const int r = int(richtungen.indexOf(schluessel)); r >= 0) {
        m_daten.Navigieren(r);
        zeigen();
    }
}

void Stammfenster::speichern() {
    // A true result from `PflichtfelderPruefen` stops the save. Because of `||`, `eingabenGueltig`
    // is asked only when every required field is filled. `nachSpeichern` runs on every path,
    // including this early return.
    if (PflichtfelderPruefen(pflichtfelder(), this, true) || !eingabenGueltig()) {
        nachSpeichern();
        return;
    }
    const Ergebnis<Gespeichert> e = m_daten.Speichern(werteLesen());
    if (e) {
        MeldungZeigen(this, e->meldung, QMessageBox::Information);
        // Shows the stored record again, so the controls reflect what was actually saved.
        zeigen();
    } else {
        MeldungZeigen(this, e.fehler().meldung, QMessageBox::Critical);
    }
    nachSpeichern();
}

void Stammfenster::loeschen() {
    // Without a current record nothing is asked. After the confirmation (message 74), a successful
    // result whose `geloescht` flag is false shows nothing and keeps the fields.
    if (!m_daten.hatAktuellen())
        return;
    if (!MeldungFragen(this, 74, QMessageBox::Question, true))
        return;
    const Ergebnis<Loeschung> e = m_daten.Loeschen();
    if (e) {
        if (e->geloescht) {
            MeldungZeigen(this, e->meldung, QMessageBox::Information);
            FelderLeeren();
        }
    } else if (e.fehler().meldung == kMeldungVerwiesen) { // nothing for the log book
        MeldungZeigen(this, e.fehler().meldung, QMessageBox::Critical);
    } else {
        LogbuchZeigen(this, e.text(), 0);
        MeldungZeigen(this, e.fehler().meldung, QMessageBox::Information);
    }
}

void Stammfenster::Suchen() {
    // `NichtGesucht` leaves the window unchanged. `NichtGefunden` goes to the `ohneTreffer` hook.
    switch (m_daten.Suchen(m_suche->text())) {
    case Suchergebnis::Gefunden:
        zeigen();
        break;
    case Suchergebnis::NichtGefunden:
        ohneTreffer();
        break;
    case Suchergebnis::NichtGesucht:
        break;
    }
}

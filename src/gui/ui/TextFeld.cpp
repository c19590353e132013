/*
 * Builds the composite input field: a caption, an optional check box, a single-line or multi-line
 * editor and a side button. The editor's events go through eventFilter, which restyles on focus,
 * reformats amounts, refuses unreadable dates and amounts on leaving, and maps F4 to the side
 * button. The format set by setFormat decides the validator, the input mask and what seitenaktion
 * opens: a calculator, a calendar, or a file or folder chooser. Date fields convert between the
 * mask of the interface language and the dd.MM.yyyy text that text() returns. spracheAnwenden
 * redoes mask and tips only when the language recorded in m_angewandteSprache differs from the
 * current one.
 */
#include "gui/ui/TextFeld.h"

#include "app/AnwendungsKontext.h"
#include "app/Rechenausdruck.h"
#include "app/Werthelfer.h"
#include "gui/ui/Dialoge.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Compares the context's interface language with the code "DE"; every other value counts as
// English.
bool deutsch() {
    return Kontext().Sprache == QLatin1String("DE");
}

bool istDatumsformat(int f) {
    return f == TextFeld::Datum || f == TextFeld::DatumLang;
}

} // namespace

TextFeld::TextFeld(const QString& name, const QString& beschriftung, QWidget* eltern, int format,
                   bool mehrzeilig)
    : QWidget(eltern), m_mehrzeilig(mehrzeilig) {
    setObjectName(name);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(1);
    m_beschriftung = new QLabel(beschriftung, this);
    m_beschriftung->setProperty("kelnoRolle", QStringLiteral("beschriftung"));
    spalte->addWidget(m_beschriftung);
    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(2);
    spalte->addLayout(zeile);

    m_haken = new QCheckBox(this);
    m_haken->hide();
    zeile->addWidget(m_haken);
    connect(m_haken, &QCheckBox::toggled, this, &TextFeld::hakenGeaendert);

    QWidget* editor;
    // Only one of m_bereich and m_zeile is created and the other stays null, so the methods branch
    // on which one exists.
    if (mehrzeilig) {
        m_bereich = new QPlainTextEdit(this);
        m_bereich->setTabChangesFocus(true);
        connect(m_bereich, &QPlainTextEdit::textChanged, this, [this] {
            QString t = m_bereich->toPlainText();
            // The text area has no built-in length limit, so an overlong edit is cut back to
            // m_maxLaenge. setPlainText fires textChanged again and that nested call emits the
            // shortened text, so the early return avoids a second signal.
            if (m_maxLaenge > 0 && t.size() > m_maxLaenge) {
                t.truncate(m_maxLaenge);
                m_bereich->setPlainText(t);
                m_bereich->moveCursor(QTextCursor::End);
                return;
            }
            emit textGeaendert(t);
        });
        editor = m_bereich;
    } else {
        m_zeile = new QLineEdit(this);
        // Emits text() rather than the raw editor text, so date fields report the normalised
        // dd.MM.yyyy form.
        connect(m_zeile, &QLineEdit::textChanged, this, [this] { emit textGeaendert(text()); });
        connect(m_zeile, &QLineEdit::returnPressed, this, &TextFeld::eingabeTaste);
        editor = m_zeile;
    }
    // The filter lets eventFilter see the editor's focus and key events; the focus proxy passes
    // focus given to the whole field on to the editor.
    editor->installEventFilter(this);
    setFocusProxy(editor);
    zeile->addWidget(editor, 1);

    m_knopf = new QToolButton(this);
    m_knopf->setText(QStringLiteral("…"));
    // NoFocus keeps tabbing on the editors; the button is reached by mouse or by F4.
    m_knopf->setFocusPolicy(Qt::NoFocus);
    m_knopf->setStyleSheet(
        QStringLiteral("QToolButton { background: rgb(224,224,224); border: 1px solid black; "
                       "padding: 1px 4px; } QToolButton:hover { border-color: rgb(255,0,0); }"
                       "QToolButton:disabled { color: gray; border-color: gray; }"));
    // Hidden until setFormat or setSeitenknopf shows it.
    m_knopf->hide();
    zeile->addWidget(m_knopf);
    connect(m_knopf, &QToolButton::clicked, this, &TextFeld::seitenaktion);

    m_tippTitel = QStringLiteral("Hinweis");
    // setFormat runs spracheAnwenden, which uses m_knopf and the editor, so it comes after both
    // exist; stilSetzen then draws the unfocused border.
    setFormat(format);
    stilSetzen(false);
}

QString TextFeld::beschriftung() const {
    return m_beschriftung->text();
}

void TextFeld::setBeschriftung(const QString& text) {
    m_beschriftung->setText(text);
    m_beschriftung->setVisible(!text.isEmpty());
}

QString TextFeld::text() const {
    // A pasted control character would reach the database but not the document.
    if (m_bereich)
        return XmlFremdesEntfernen(m_bereich->toPlainText());
    if (!istDatumsformat(m_format))
        return XmlFremdesEntfernen(m_zeile->text());
    // The mask leaves its separators and blanks in an empty or partly typed field.
    const QString roh = m_zeile->text().remove(QLatin1Char(' '));
    // Once blanks are removed, an empty German mask leaves ".." and an empty ISO mask leaves "--";
    // both mean no date.
    if (roh == QLatin1String("..") || roh == QLatin1String("--"))
        return QString();
    // Tries ISO first, then German, so text under either mask comes back as dd.MM.yyyy. A partly
    // typed value matches neither and is returned without its blanks.
    QDate d = QDate::fromString(roh, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDate::fromString(roh, QStringLiteral("dd.MM.yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : roh;
}

void TextFeld::setText(const QString& text) {
    if (m_bereich) {
        // Only differing text is written, so setting the same value does not move the cursor or
        // fire textChanged.
        if (m_bereich->toPlainText() != text)
            m_bereich->setPlainText(text);
        return;
    }
    if (istDatumsformat(m_format)) {
        // Date fields accept whatever DatumLesen reads, then an ISO string, and rewrite it in the
        // mask's order through setDatum; anything else goes into the editor as it is.
        if (const auto d = DatumLesen(text)) {
            setDatum(*d);
            return;
        }
        const QDate iso = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
        if (iso.isValid()) {
            setDatum(iso);
            return;
        }
    }
    m_zeile->setText(text);
    // Amounts are reformatted only while the user is not typing in the field; a focused field
    // keeps the raw text until focus leaves.
    if (m_format == Betrag && !m_zeile->hasFocus())
        betragFormatieren();
}

QString TextFeld::Code() const {
    return text();
}

void TextFeld::setCode(const QString& code) {
    setText(code);
}

void TextFeld::setFormat(int format) {
    m_format = format;
    // Clearing the recorded language makes spracheAnwenden reapply mask and tips for the new
    // format even when the language is unchanged.
    m_angewandteSprache.clear();
    if (!m_zeile) {
        spracheAnwenden();
        return;
    }
    // The validator and mask of a previous format are removed first, so switching from Port to
    // Text leaves no digit limit.
    m_zeile->setValidator(nullptr);
    m_zeile->setInputMask(QString());
    if (format == Port)
        m_zeile->setValidator(new QIntValidator(0, 65535, m_zeile));
    const bool knopf = format == Betrag || istDatumsformat(format) || format == Datei || format == Ordner;
    // A button that is not explicitly hidden stays visible, so a format without a button action
    // does not hide one shown before.
    m_knopf->setVisible(knopf || !m_knopf->isHidden());
    if (istDatumsformat(format))
        setMaxLaenge(10);
    spracheAnwenden();
}

void TextFeld::spracheAnwenden() {
    // Styling and translation both call this; the mask and tips change only with the language.
    if (m_angewandteSprache == Kontext().Sprache)
        return;
    m_angewandteSprache = Kontext().Sprache;
    const bool de = deutsch();
    QString knopfTipp;
    switch (m_format) {
    case Betrag:
        knopfTipp =
            de ? QStringLiteral("Währung inkl. Taschenrechner") : QStringLiteral("Currency incl. Calculator");
        m_knopf->setText(QStringLiteral("="));
        break;
    case Datum:
    case DatumLang:
        knopfTipp = de ? QStringLiteral("Kalender öffnen") : QStringLiteral("Open Calendar");
        if (m_zeile) {
            // The value is read before the mask changes and written back afterwards, so a date
            // typed under the old mask is reordered for the new one.
            const QString wert = text();
            m_zeile->setInputMask(de ? QStringLiteral("99.99.9999") : QStringLiteral("9999-99-99"));
            setText(wert);
        }
        break;
    case Datei:
        knopfTipp = de ? QStringLiteral("Datei auswählen") : QStringLiteral("Choose file");
        break;
    case Ordner:
        knopfTipp = de ? QStringLiteral("Ordner auswählen") : QStringLiteral("Choose folder");
        break;
    default:
        break;
    }
    // Formats without a side-button action keep whatever tip the button already has.
    if (!knopfTipp.isEmpty())
        m_knopf->setToolTip(TippText(QStringLiteral("Hinweis"), knopfTipp));
}

QString TextFeld::seitenTipp() const {
    return m_knopf->toolTip();
}

void TextFeld::setMaxLaenge(int zeichen) {
    m_maxLaenge = zeichen;
    if (m_zeile && !istDatumsformat(m_format))
        m_zeile->setMaxLength(zeichen > 0 ? zeichen : 32767);
}

bool TextFeld::nurLesen() const {
    return m_zeile ? m_zeile->isReadOnly() : m_bereich->isReadOnly();
}

void TextFeld::setNurLesen(bool nurLesen) {
    if (m_zeile)
        m_zeile->setReadOnly(nurLesen);
    else
        m_bereich->setReadOnly(nurLesen);
    // A read-only field also disables the side button, and stilSetzen switches it to the flat
    // read-only background.
    m_knopf->setEnabled(!nurLesen);
    stilSetzen(false);
}

void TextFeld::setSeitenknopf(bool sichtbar, const QString& text) {
    m_knopf->setVisible(sichtbar);
    // An empty text keeps the button's current label.
    if (!text.isEmpty())
        m_knopf->setText(text);
}

void TextFeld::setDateifilter(const QString& filter, const QString& titel) {
    m_filter = filter;
    m_dialogTitel = titel;
}

void TextFeld::setKontrollkaestchen(bool sichtbar, const QString& text) {
    m_haken->setVisible(sichtbar);
    m_haken->setText(text);
}

bool TextFeld::angehakt() const {
    return m_haken->isChecked();
}

void TextFeld::setAngehakt(bool an) {
    m_haken->setChecked(an);
}

void TextFeld::setTipp(const QString& text, const QString& titel) {
    m_tipp = text;
    // An empty title keeps the previous one, which is "Hinweis" from the constructor unless it was
    // changed.
    if (!titel.isEmpty())
        m_tippTitel = titel;
    tippAnwenden();
}

void TextFeld::tippAnwenden() {
    // The same balloon goes on the editor and on the caption; an empty tip text gives an empty
    // tooltip, which shows nothing.
    const QString t = TippText(m_tippTitel, m_tipp);
    eingabe()->setToolTip(t);
    m_beschriftung->setToolTip(t);
}

void TextFeld::setHervorhebung(const QColor& farbe) {
    // An invalid colour falls back to black, the normal unfocused border.
    m_hervorhebung = farbe.isValid() ? farbe : QColor(0, 0, 0);
    stilSetzen(false);
}

void TextFeld::setHintergrund(const QColor& farbe) {
    m_hintergrund = farbe;
    // Restyles with the current focus state, so a background change during editing keeps the red
    // border.
    stilSetzen(eingabe()->hasFocus());
}

QDate TextFeld::datum() const {
    // Parses text() rather than the editor, so both masks work; an empty or unreadable field gives
    // an invalid QDate.
    return DatumLesen(text()).value_or(QDate());
}

void TextFeld::setDatum(const QDate& datum) {
    // Multi-line fields hold no date, so the call is ignored.
    if (!m_zeile)
        return;
    if (!datum.isValid()) {
        // An invalid date empties the field, leaving only the mask's separators.
        m_zeile->clear();
        return;
    }
    // Written in the order of the current mask: dd.MM.yyyy for German, yyyy-MM-dd otherwise.
    m_zeile->setText(datum.toString(deutsch() ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("yyyy-MM-dd")));
}

QWidget* TextFeld::eingabe() const {
    return m_zeile ? static_cast<QWidget*>(m_zeile) : static_cast<QWidget*>(m_bereich);
}

void TextFeld::stilSetzen(bool fokus) {
    // Black border, red while focused; the gradient of the input windows unless a marking colour is set.
    const QColor rand = fokus ? QColor(255, 0, 0) : m_hervorhebung;
    // A colour from setHintergrund wins over both default backgrounds.
    const QString grund = m_hintergrund.isValid()
                              ? m_hintergrund.name()
                              : (nurLesen() ? QStringLiteral("rgb(240,240,235)")
                                            : QStringLiteral("qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 "
                                                             "rgb(252,252,251),stop:1 rgb(240,240,235))"));
    // The selector names the editor's class, so the rule applies to the editor itself and not to
    // its child widgets.
    const char* klasse = m_zeile ? "QLineEdit" : "QPlainTextEdit";
    eingabe()->setStyleSheet(QStringLiteral("%1 { border: 1px solid %2; background: %3; padding: 1px 2px; }")
                                 .arg(QLatin1String(klasse), rand.name(), grund));
}

bool TextFeld::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Only events of the inner editor are handled here. Every event still goes on to
    // QWidget::eventFilter, except F4 on a visible side button.
    if (objekt == eingabe()) {
        switch (ereignis->type()) {
        case QEvent::FocusIn:
            stilSetzen(true);
            emit fokusErhalten();
            break;
        case QEvent::FocusOut: {
            stilSetzen(false);
            if (m_format == Betrag)
                betragFormatieren();
            // A date that does not exist or an amount that is none is refused on leaving: told at once
            // and the field taken up again, not only when the invoice is generated. Switching to another
            // window or a menu is no leaving.
            const auto grund = static_cast<QFocusEvent*>(ereignis)->reason();
            const bool verlassen = grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason;
            const QString wert = text();
            // Blank text is never refused. A date counts as wrong when DatumLesen cannot read it,
            // and an amount when BetragOderNull yields no value.
            const bool falsch = !wert.trimmed().isEmpty() &&
                                ((istDatumsformat(m_format) && !DatumLesen(wert)) ||
                                 (m_format == Betrag && !BetragOderNull(wert, Kontext().Zahlen)));
            if (verlassen && falsch && !nurLesen()) {
                // The message number differs by format: 231 for an amount, 230 for a date.
                MeldungZeigen(this, m_format == Betrag ? 231 : 230, QMessageBox::Warning);
                // Focus is taken back on the next pass of the event loop, after Qt has finished
                // moving it to the new widget. selectAll marks the refused text so it can be
                // retyped.
                QTimer::singleShot(0, this, [this] {
                    eingabe()->setFocus();
                    if (m_zeile)
                        m_zeile->selectAll();
                });
            }
            // fokusVerloren is emitted even when the value was refused.
            emit fokusVerloren();
            break;
        }
        case QEvent::KeyPress: {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            // Every key press is reported first, including an F4 that is then consumed.
            emit tasteGedrueckt(taste->key());
            // In the text area plain Return makes a new line, so Ctrl+Return or Ctrl+Enter takes
            // the place of the single-line returnPressed.
            if (m_bereich && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) &&
                (taste->modifiers() & Qt::ControlModifier))
                emit eingabeTaste();
            // F4 runs the side action only while the button is visible; returning true keeps the
            // key from the editor.
            if (m_knopf->isVisible() && taste->key() == Qt::Key_F4) {
                seitenaktion();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void TextFeld::betragFormatieren() {
    if (!m_zeile || m_zeile->text().trimmed().isEmpty())
        return;
    // A readable amount is shown with two places in the user's notation; anything else stays as typed so
    // that the check before generation can name it.
    if (const auto w = Dezimal::ausText(m_zeile->text(), Kontext().Zahlen)) {
        // A readable amount is rounded to two places and rewritten with two decimals in the user's
        // notation. Text that cannot be read or rounded is left untouched.
        if (const auto r = w->gerundet(2)) {
            const QString neu = r->formatiert(2, Kontext().Zahlen, true);
            // Writing only on a change avoids an extra textGeaendert.
            if (neu != m_zeile->text())
                m_zeile->setText(neu);
        }
    }
}

void TextFeld::seitenaktion() {
    // The signal goes out first in every case. A window that set setEigeneSeitenaktion handles it
    // itself and the built-in action is skipped; read-only fields skip the action too.
    emit seitenknopfGeklickt();
    if (m_eigeneAktion || nurLesen())
        return;
    switch (m_format) {
    case Betrag:
        rechnerOeffnen();
        break;
    case Datum:
    case DatumLang:
        kalenderOeffnen();
        break;
    case Datei:
    case Ordner: {
        const bool datei = m_format == Datei;
        // A title given to setDateifilter wins; otherwise the title is in the interface language.
        QString titel = m_dialogTitel;
        if (titel.isEmpty())
            titel = datei
                        ? (deutsch() ? QStringLiteral("Datei auswählen") : QStringLiteral("Choose file"))
                        : (deutsch() ? QStringLiteral("Ordner auswählen") : QStringLiteral("Choose folder"));
        // The current text is passed as the starting path, and a folder dialog gets no filter. An
        // empty result leaves the field unchanged.
        const QString pfad = DateiDialog(this, {datei ? DateiDialogArt::Oeffnen : DateiDialogArt::Ordner,
                                                titel, datei ? m_filter : QString(), text()});
        if (!pfad.isEmpty())
            setText(pfad);
        break;
    }
    default:
        break;
    }
}

void TextFeld::kalenderOeffnen() {
    // A modal dialog on the stack; the calendar and buttons are its children and go with it when
    // the function returns.
    QDialog fenster(this, Qt::Dialog);
    fenster.setObjectName(QStringLiteral("Kalender"));
    fenster.setWindowTitle(deutsch() ? QStringLiteral("Kalendar") : QStringLiteral("Calendar"));
    auto* spalte = new QVBoxLayout(&fenster);
    auto* kalender = new QCalendarWidget(&fenster);
    kalender->setGridVisible(true);
    kalender->setStyleSheet(QStringLiteral("QCalendarWidget QTableView { gridline-color: rgb(255,0,0); }"));
    kalender->setLocale(deutsch() ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English));
    const QDate d = datum();
    // Starts on the field's date, or on today when the field holds none or an unreadable one.
    kalender->setSelectedDate(d.isValid() ? d : QDate::currentDate());
    spalte->addWidget(kalender);
    // Activating a day by double click or Enter accepts the dialog like OK.
    connect(kalender, &QCalendarWidget::activated, &fenster, &QDialog::accept);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &fenster);
    connect(knoepfe, &QDialogButtonBox::accepted, &fenster, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &fenster, &QDialog::reject);
    spalte->addWidget(knoepfe);
    // Only an accepted dialog writes back, in the current mask's order through setDatum.
    if (fenster.exec() == QDialog::Accepted)
        setDatum(kalender->selectedDate());
}

void TextFeld::rechnerOeffnen() {
    QDialog fenster(this, Qt::Dialog);
    fenster.setObjectName(QStringLiteral("Rechner"));
    fenster.setWindowTitle(deutsch() ? QStringLiteral("Rechner") : QStringLiteral("Calculator"));
    auto* spalte = new QVBoxLayout(&fenster);
    auto* hinweis = new QLabel(deutsch() ? QStringLiteral("Rechnung eingeben, z. B. 12,50 * 3 + 4")
                                         : QStringLiteral("Type a calculation, e.g. 12.50 * 3 + 4"),
                               &fenster);
    spalte->addWidget(hinweis);
    // The calculation starts from the field's current text.
    auto* ausdruck = new QLineEdit(m_zeile->text(), &fenster);
    spalte->addWidget(ausdruck);
    auto* ergebnis = new QLabel(&fenster);
    spalte->addWidget(ergebnis);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &fenster);
    spalte->addWidget(knoepfe);
    // Re-evaluates on each edit. It shows "= " and the result rounded to two places, or "?" when
    // the expression cannot be evaluated or rounded, and enables OK only when there is a result.
    auto rechnen = [ausdruck, ergebnis, knoepfe] {
        const auto w = RechenausdruckAuswerten(ausdruck->text(), Kontext().Zahlen);
        const auto r = w ? w->gerundet(2) : std::nullopt;
        ergebnis->setText(r ? QStringLiteral("= ") + r->formatiert(2, Kontext().Zahlen, true)
                            : QStringLiteral("?"));
        knoepfe->button(QDialogButtonBox::Ok)->setEnabled(r.has_value());
        return r;
    };
    connect(ausdruck, &QLineEdit::textChanged, &fenster, rechnen);
    connect(knoepfe, &QDialogButtonBox::accepted, &fenster, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &fenster, &QDialog::reject);
    // Run once so the label and OK match the initial text before the dialog shows.
    rechnen();
    if (fenster.exec() == QDialog::Accepted) {
        // Evaluated again on accept from the same text, so it gives the value last shown.
        if (const auto r = rechnen())
            setText(r->formatiert(2, Kontext().Zahlen, true));
    }
}

#pragma once

#include <QColor>
#include <QDate>
#include <QWidget>

#include "gui/ui/Tipps.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

// The text field of every input window: a caption above the input, an optional check box in front of
// it and an optional side button behind it. The format decides what the side button does and how the
// text is checked: 0 text, 1 money amount (calculator), 2/3 date (calendar, mask of the interface
// language), 7 port number, 8 quantity, 10 file path (file chooser), 11 folder path (folder chooser).
//
// The objectName is the designed control name, for array members with the index: "txtRE(3)".
class TextFeld : public QWidget {
    Q_OBJECT
public:
    enum Format {
        Text = 0,
        Betrag = 1,
        Datum = 2,
        DatumLang = 3,
        Port = 7,
        Menge = 8,
        Datei = 10,
        Ordner = 11
    };

    explicit TextFeld(const QString& name, const QString& beschriftung = QString(), QWidget* eltern = nullptr,
                      int format = Text, bool mehrzeilig = false);

    QString beschriftung() const;
    void setBeschriftung(const QString& text);

    // Date fields read and take the text as dd.mm.yyyy whatever mask they show; a date typed only in
    // part is returned as typed, so that a check can name it.
    virtual QString text() const;
    virtual void setText(const QString& text);
    // A plain field answers a code read with its text; a code written becomes its text.
    virtual QString Code() const;
    virtual void setCode(const QString& code);

    int format() const { return m_format; }
    void setFormat(int format);
    bool mehrzeilig() const { return m_mehrzeilig; }

    int maxLaenge() const { return m_maxLaenge; }
    void setMaxLaenge(int zeichen);
    bool nurLesen() const;
    void setNurLesen(bool nurLesen);

    // The side button; formats 1, 2/3, 10 and 11 bring it along with their own action, which a window
    // can replace (setEigeneSeitenaktion) to handle seitenknopfGeklickt itself.
    void setSeitenknopf(bool sichtbar, const QString& text = QStringLiteral("…"));
    QToolButton* seitenknopf() const { return m_knopf; }
    void setEigeneSeitenaktion(bool eigene) { m_eigeneAktion = eigene; }
    // File chooser filter of format 10 ("PDF (*.pdf);;Alle (*.*)") and the dialog title.
    void setDateifilter(const QString& filter, const QString& titel = QString());

    void setKontrollkaestchen(bool sichtbar, const QString& text = QString());
    QCheckBox* kontrollkaestchen() const { return m_haken; }
    bool angehakt() const;
    void setAngehakt(bool an);

    // Tip shown as a balloon with a title ("Hinweis" unless given).
    void setTipp(const QString& text, const QString& titel = QString());
    QString tipp() const { return m_tipp; }
    QString seitenTipp() const;

    // Border colour of the focus highlight (red while focused by default) and the background, which
    // the required-field check paints pale yellow; an invalid colour restores the normal background.
    void setHervorhebung(const QColor& farbe);
    QColor hervorhebung() const { return m_hervorhebung; }
    void setHintergrund(const QColor& farbe);
    QColor hintergrund() const { return m_hintergrund; }

    QDate datum() const;
    void setDatum(const QDate& datum);

    // The inner editor (QLineEdit, or QPlainTextEdit when multi-line), e.g. for tests and focus.
    QWidget* eingabe() const;
    QLineEdit* zeile() const { return m_zeile; }
    QPlainTextEdit* textbereich() const { return m_bereich; }
    QLabel* beschriftungsLabel() const { return m_beschriftung; }

    // Mask and tips follow the interface language; the translation calls this after a switch.
    void spracheAnwenden();

signals:
    void textGeaendert(const QString& text);
    void eingabeTaste();
    void tasteGedrueckt(int taste);
    void fokusErhalten();
    void fokusVerloren();
    void seitenknopfGeklickt();
    void hakenGeaendert(bool an);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void seitenaktion();
    void kalenderOeffnen();
    void rechnerOeffnen();
    void betragFormatieren();
    void stilSetzen(bool fokus);
    void tippAnwenden();

    QLabel* m_beschriftung = nullptr;
    QCheckBox* m_haken = nullptr;
    QLineEdit* m_zeile = nullptr;
    QPlainTextEdit* m_bereich = nullptr;
    QToolButton* m_knopf = nullptr;
    int m_format = Text;
    bool m_mehrzeilig = false;
    int m_maxLaenge = 0;
    bool m_eigeneAktion = false;
    QString m_filter;
    QString m_dialogTitel;
    QString m_tipp;
    QString m_tippTitel;
    QColor m_hervorhebung = QColor(0, 0, 0);
    QColor m_hintergrund;
    QString m_angewandteSprache; // language whose mask and tips the field shows
};

#pragma once

#include "gui/masterdata/Stammfenster.h"

#include "editor/Vorbelegung.h"

#include <array>

class Auswahlliste;
class Listenansicht;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The sender company ("M", the address every invoice is sent from) and the customers ("K"). The sender
// window offers only the one sender record (no new, delete, navigation or search) and, on further tabs,
// the sender's bank accounts, payment terms and text blocks, the logo and the database choice.
class frmAdressen : public Stammfenster {
    Q_OBJECT
public:
    explicit frmAdressen(QWidget* eltern = nullptr);

    // Opens (or reloads) the window for the sender ("M") or the customers ("K").
    void Aufruf(const QString& typ);
    // The one address window: the open one reloaded for the type, or a new one.
    static frmAdressen* Oeffnen(const QString& typ);

    const QString& typ() const { return m_typ; }

    void KarteOeffnen();
    void EmailMenue();
    void EmailIntern();
    void EmailStandard();
    // The related windows for the address shown; without a saved number only a short message.
    void KontakteOeffnen();
    void BankenOeffnen();
    void ZahlungenOeffnen();
    void TextbausteineOeffnen();
    void EinstellungenSpeichern();
    // The picture of the logo: the stored bytes, else the file the path names; empty otherwise.
    bool logoGezeigt() const;

protected:
    void nachZeigen() override;
    void werteErgaenzen(QVariantMap& werte) const override;
    bool eingabenGueltig() override;
    void neu() override;
    void nachLeeren() override;
    void nachSpeichern() override;
    void ohneTreffer() override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    QWidget* adressSeite();
    QWidget* kontaktSeite();
    QWidget* zahlungsSeite();
    QWidget* bemerkungsSeite();
    QWidget* extrasSeite();
    void menuesAnlegen();
    void tabGewechselt(int index);
    void kontakteFuellen();
    void zahlungsListenFuellen();
    void logoAusDatei();
    void bildZeigen(const QPixmap& bild);
    void datenbankWahl(bool server);
    void verbindungWaehlen();
    qint32 nummer() const;
    // True when the address shown has a number; else message 160, for the related windows need one.
    bool gespeichert();
    bool istMandant() const { return m_typ == QLatin1String("M"); }
    // The electronic address the e-mail and Leitweg-ID fields suggest (EAdresseVorschlag).
    EAdresse eAdresseVorschlag() const;
    // Shows the suggestion while the electronic address is empty or still the one suggested before, so
    // that it follows the e-mail and Leitweg-ID as they are typed; an address of the user's own stays.
    void eAdresseVorschlagen();

    std::array<TextFeld*, 14> txtDaten{};
    Auswahlliste* cmbEAdresseSchema = nullptr;
    EAdresse m_vorschlag; // the electronic address last suggested
    Auswahlliste* cmbAnreden = nullptr;
    Auswahlliste* cmbLaender = nullptr;
    Auswahlliste* cmbSprache = nullptr;
    QTabWidget* ssTab = nullptr;
    QPushButton* cmdMap = nullptr;
    Listenansicht* lvKontakte = nullptr;
    Listenansicht* lvZahlungen = nullptr;
    Listenansicht* lvBanken = nullptr;
    QPushButton* btnKontakt = nullptr;
    QPushButton* btnZahlungen = nullptr;
    QPushButton* btnBanken = nullptr;
    QPushButton* btnTextbausteine = nullptr;
    QLabel* img = nullptr;
    TextFeld* txtFolder = nullptr;
    QPushButton* btnDelete = nullptr;
    std::array<QRadioButton*, 2> optDB{};
    TextFeld* txtConnect = nullptr;
    QPushButton* btnEinstellungenSpeichern = nullptr;
    // The e-mail field's pop-up menus: "Datei" for the German interface, "File" for the English one.
    QMenu* mnuDatei = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuInternEMail = nullptr;
    QAction* mnuStandardEMail = nullptr;
    QAction* mnuInternEMailGB = nullptr;
    QAction* mnuStandardEMailGB = nullptr;
    QString m_typ = QStringLiteral("K");
};

#pragma once

#include "mail/EmailKonto.h"

#include <QWidget>

#include <array>
#include <optional>

class Auswahlliste;
class QCheckBox;
class QPushButton;
class TextFeld;

// Writes and sends one e-mail over SMTP with the account of the settings, optionally with one file
// attached; one message per recipient of the address field.
class frmEmail : public QWidget {
    Q_OBJECT
public:
    explicit frmEmail(QWidget* eltern = nullptr);

    // The one send window: opens it (or reloads the open one) with a recipient, and optionally a file to
    // attach and a subject.
    static frmEmail* Oeffnen(const QString& empfaenger, const QString& anhang = QString(),
                             const QString& betreff = QString());
    void Aufruf(const QString& empfaenger, const QString& anhang = QString(),
                const QString& betreff = QString());

    // Asks, sends to every recipient and reports who got the message and who did not.
    void Senden();

    // A CA file (PEM) trusted besides the system's store, e.g. a company's own mail server CA.
    static void setZusaetzlicheZertifikate(const QString& pemDatei);

private:
    void adresseVerlassen();
    void anhangGeaendert(const QString& pfad);
    void fehlerZeigen(const Fehler& f);

    std::array<TextFeld*, 5> txtDaten{};        // 0 E-Mail, 1 Betreff, 2 Nachricht, 3 Name, 4 Dateianhang
    Auswahlliste* txtVertraulichkeit = nullptr; // txtOption(0)
    Auswahlliste* txtPrioritaet = nullptr;      // txtOption(1)
    TextFeld* txtAbKB = nullptr;                // txtOption(2)
    QCheckBox* chkZip = nullptr;
    QCheckBox* chkLesen = nullptr;
    QPushButton* cmdEinstellungen = nullptr;
    QPushButton* cmdSenden = nullptr;
    std::optional<EmailKonto> m_konto;
};

#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>

class QLabel;
class Befehlsleiste;
class frmBackground;

// The main window: the frame in which every other window of the program opens, with the command bar,
// the status bar and the background with the logo. At start it restores its placement and the
// settings, opens the database, writes the status bar and loads the sender record.
class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDI(QWidget* parent = nullptr);

    // The load of the window: background, FensterStart, status texts when the database is open.
    void Laden(bool meldungZeigen = true);
    // Runs the start procedure. A failing database is reported in a message box (unless
    // `meldungZeigen` is false) and the window opens all the same.
    void FensterStart(bool meldungZeigen = true);
    // Status texts of the interface language; another language code leaves them as they are.
    void StatusleisteSetzen();
    // Re-translates every open window after a language change.
    void SpracheWechseln();
    void PortalOeffnen(const QString& schluessel);

    // Makes a command-bar entry open a window; entries without a window stay disabled.
    void FensterAnmelden(const QString& schluessel, std::function<void()> oeffnen);

    Befehlsleiste* befehlsleiste() const { return m_leiste; }
    frmBackground* flaeche() const { return m_flaeche; }
    QString statusText(int panel = 1) const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void leisteAufbauen();
    void befehl(const QString& schluessel);
    void handbuchOeffnen();
    void textbausteinWaehlen(bool inBemerkung);

    Befehlsleiste* m_leiste = nullptr;
    frmBackground* m_flaeche = nullptr;
    QLabel* m_status[3] = {};
    QHash<QString, std::function<void()>> m_fenster;
};

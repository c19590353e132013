// The log-book window: opened from the main window, newest first, narrowed by the filter, read only.
#include "DbTesthilfe.h"
#include "app/AnwendungsKontext.h"
#include "gui/app/frmLogbuch.h"
#include "gui/app/frmMDI.h"
#include "gui/ui/Befehlsleiste.h"
#include "gui/ui/Listenansicht.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlQuery>

#include <gtest/gtest.h>

// Three entries are inserted for 2, 5 and 3 March. Sorted newest first, the rows are 5, 3, 2:
// DokumentAblage, Verbinden, XRechnungErzeugen. Column 3 holds the function name, column 0 the
// date as dd.MM.yyyy hh:mm:ss, column 6 the English description.
TEST(LogbuchFenster, ZeigtDieEintraegeNeuesteZuerstUndFiltert) {
    TestDatenbank t(Backend::SQLite);
    ASSERT_TRUE(t.ok()) << t.fehler().toStdString();
    QSqlQuery q(t.db());
    ASSERT_TRUE(
        q.prepare(QStringLiteral("INSERT INTO tblLogbuch (Computer, Datum, Funktionsname, Beschreibung, "
                                 "FehlerNr, Description, Anwender) VALUES (?, ?, ?, ?, ?, ?, ?)")));
    const struct {
        int tag;
        const char* funktion;
        const char* text;
    } eintraege[] = {{2, "XRechnungErzeugen", "BT-9 \"31.02.2026\" ist kein Datum"},
                     {5, "DokumentAblage", "Datei gesperrt"},
                     {3, "Verbinden", "Zeitueberschreitung"}};
    for (const auto& e : eintraege) {
        q.addBindValue(QStringLiteral("PC"));
        // Only the day differs between entries, so the order depends on the date alone.
        q.addBindValue(QDateTime(QDate(2026, 3, e.tag), QTime(9, 0)));
        q.addBindValue(QString::fromUtf8(e.funktion));
        q.addBindValue(QStringLiteral("Beschreibung"));
        q.addBindValue(7);
        q.addBindValue(QString::fromUtf8(e.text));
        q.addBindValue(QStringLiteral("anna"));
        ASSERT_TRUE(q.exec());
    }

    frmMDI haupt;
    // Set so btnLogbuch opens the window inside this main window; reset at the end because Kontext
    // outlives the test and haupt does not.
    Kontext().Hauptfenster = &haupt;
    haupt.befehlsleiste()->aktion(QStringLiteral("btnLogbuch"))->trigger();
    QApplication::processEvents();
    auto* fenster = haupt.findChild<frmLogbuch*>();
    ASSERT_NE(fenster, nullptr);
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(fenster->parentWidget()), nullptr);
    auto* liste = fenster->findChild<Listenansicht*>(QStringLiteral("lvLogbuch"));
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->zeilen(), 3);
    EXPECT_EQ(liste->zelle(0, 3), QStringLiteral("DokumentAblage"));
    EXPECT_EQ(liste->zelle(1, 3), QStringLiteral("Verbinden"));
    EXPECT_EQ(liste->zelle(2, 3), QStringLiteral("XRechnungErzeugen"));
    EXPECT_EQ(liste->zelle(0, 0), QStringLiteral("05.03.2026 09:00:00"));
    // No row of the list may be editable.
    for (int i = 0; i < liste->zeilen(); ++i)
        EXPECT_FALSE(liste->topLevelItem(i)->flags() & Qt::ItemIsEditable);

    // Any column, without regard to case.
    fenster->findChild<QLineEdit*>(QStringLiteral("txtFilter"))->setText(QStringLiteral("kein datum"));
    // The filter takes effect only on Laden; lower-case "kein datum" still matches the description
    // "ist kein Datum".
    fenster->Laden();
    ASSERT_EQ(liste->zeilen(), 1);
    EXPECT_EQ(liste->zelle(0, 6), QStringLiteral("BT-9 \"31.02.2026\" ist kein Datum"));
    fenster->findChild<QLineEdit*>(QStringLiteral("txtFilter"))->setText(QStringLiteral("nirgends"));
    fenster->Laden();
    // A filter that matches nothing leaves the list empty.
    EXPECT_EQ(liste->zeilen(), 0);
    Kontext().Hauptfenster = nullptr;
}

#pragma once

#include <QString>

class QWidget;

// The program's balloon tips: a bold title line over the text.
QString TippText(const QString& titel, const QString& text);
// Sets a widget's tip; the plain text stays in the property "tippText", so that restyling and translation
// rebuild the tip from it instead of from the formatted one.
void TippSetzen(QWidget* w, const QString& text, const QString& titel = QStringLiteral("Hinweis"));

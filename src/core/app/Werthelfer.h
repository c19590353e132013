#pragma once

#include "app/Dezimal.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QVariant>

Q_DECLARE_METATYPE(Dezimal)

// Small helpers that move values between the database, the input fields and the XML document.

// A stored or typed value as clean text: trimmed, `standard` for Null or blank, optionally formatted with
// a number pattern and optionally passed through XmlText. Returns a null QVariant or a QString.
QVariant FeldText(const QVariant& wert, const QVariant& standard, const QString& format = QString(),
                  bool xml = false, const Zahlenformat& zahlen = {});
// Convenience for the common case of a text with the empty text as default.
QString FeldText(const QString& wert, bool xml = false);

// The character replacement of the XML document: entity references for the five XML characters,
// transliteration of umlauts and some letters, a blank for a set of punctuation characters. Characters
// XML 1.0 cannot carry at all (C0 controls but tab, CR, LF) are dropped.
QString XmlText(const QString& text);
// The same replacement without the entity references: the five XML characters stay as they are. Cells
// of the positions list hold this, so that the writer's XmlText escapes exactly once.
QString XmlTextOhneEntitaeten(const QString& text);
// For values written as typed: only the characters XML reserves are escaped (& < >, and " in an
// attribute); characters XML 1.0 cannot carry at all (C0 controls but tab, CR, LF) are dropped.
QString XmlMaskiert(const QString& text, bool attribut = false);

// A typed or read text without the characters XML 1.0 cannot carry (C0 controls but tab, CR, LF; U+FFFE,
// U+FFFF): removed once at input, so that every database stores what the document carries.
QString XmlFremdesEntfernen(const QString& text);

// A date as the user types it: "dd.mm.yyyy", also without leading zeros ("2.1.2023"); nullopt for
// anything else (blank included).
std::optional<QDate> DatumLesen(const QString& text);

// Commercial rounding, halves away from zero. Returns the input unchanged when it cannot round (not a
// number, places outside -28..28, overflow). Accepts Dezimal, integer and floating-point values and
// texts of a number (in the user's notation, or with a decimal point).
QVariant Runden(const QVariant& wert, int stellen, const Zahlenformat& zahlen = {});
Dezimal Runden(const Dezimal& wert, int stellen);

// Formats a number with a pattern of the program's formatting language: "#" optional digit, "0"
// required digit, "," grouping, "." decimal point, anything else literal ("#,##0.00 €", "0.00").
QString FormatMuster(const Dezimal& wert, const QString& muster, const Zahlenformat& zahlen = {});

// Reads a value as an exact decimal: Dezimal, integer, floating point, or text in the user's notation.
std::optional<Dezimal> AlsDezimal(const QVariant& wert, const Zahlenformat& zahlen = {});
// An amount field as shown ("1.234,50 €"): a blank field counts as 0, any other text must be an amount
// in the user's notation. The writer and the invoice store read the totals so.
std::optional<Dezimal> BetragOderNull(const QString& text, const Zahlenformat& zahlen = {});

// A text that may repeat a connection string, with every password replaced by "***": the password of
// a URI's user info ("postgresql://user:***@host") and the Pwd=/Password= entries of an ODBC string.
// Messages, log-book entries and standard-error lines pass through it.
QString ZugangsdatenVerbergen(const QString& text);

// A pause that keeps the windows responsive (events are processed while waiting; no busy loop).
void Warten(int sekunden);

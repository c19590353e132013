// The manuals the "Hilfe" button opens are made by the build; these tests look at the files the
// program folder actually holds.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Page objects, not the page tree ("/Type /Pages").
int Seitenzahl(const QByteArray& pdf) {
    int n = 0;
    const QByteArray marke("/Type /Page");
    for (qsizetype i = pdf.indexOf(marke); i >= 0; i = pdf.indexOf(marke, i + marke.size())) {
        const qsizetype nach = i + marke.size();
        if (nach < pdf.size() && pdf.at(nach) == 's')
            continue;
        ++n;
    }
    return n;
}

// The names the main window looks for in Hilfe/.
class HandbuchTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HandbuchTest, LiegtAlsMehrseitigesPdfImProgrammordner) {
    const QString pfad = QStringLiteral(KELNO_BINARY_DIR "/Hilfe/") + QLatin1String(GetParam());
    const QByteArray pdf = Lesen(pfad);
    ASSERT_FALSE(pdf.isEmpty()) << qPrintable(pfad) << " fehlt oder ist leer";
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << qPrintable(pfad);
    // A complete file ends with its trailer; a run that stopped half-way does not.
    EXPECT_TRUE(pdf.right(64).contains("%%EOF")) << qPrintable(pfad);
    EXPECT_GT(Seitenzahl(pdf), 1) << qPrintable(pfad);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, HandbuchTest, ::testing::Values("Benutzerhandbuch.pdf", "Manuel.pdf"),
                         [](const auto& info) { return info.index == 0 ? "Deutsch" : "Englisch"; });

QStringList Kapitel(const char* quelle) {
    const QString text = QString::fromUtf8(
        Lesen(QStringLiteral(KELNO_SOURCE_DIR "/resources/hilfe/") + QLatin1String(quelle)));
    QStringList kapitel;
    static const QRegularExpression kUeberschrift(QStringLiteral("^## +(\\d+) "),
                                                  QRegularExpression::MultilineOption);
    for (auto it = kUeberschrift.globalMatch(text); it.hasNext();)
        kapitel << it.next().captured(1);
    return kapitel;
}

// Both languages describe the same program: the English manual has the same numbered chapters as
// the German one, so that a chapter added to one is not forgotten in the other.
TEST(Handbuecher, BeideSprachenHabenDieselbenKapitel) {
    const QStringList deutsch = Kapitel("Benutzerhandbuch.md");
    const QStringList englisch = Kapitel("Manual.md");
    ASSERT_GE(deutsch.size(), 5);
    EXPECT_EQ(deutsch, englisch);
}

} // namespace

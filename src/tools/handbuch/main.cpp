// kelno-handbuch: turns one Markdown manual into an A4 PDF with page numbers.
//
//   kelno-handbuch Benutzerhandbuch.md Hilfe/Benutzerhandbuch.pdf
//
// Runs at build time (QT_QPA_PLATFORM=offscreen), so the manuals beside the program always match the
// text in resources/hilfe. Only Qt Gui is needed: QTextDocument reads the Markdown and lays it out,
// QPdfWriter writes the pages.

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const QColor kUeberschriftFarbe(0x1f, 0x3a, 0x5f);
const QColor kLinienFarbe(0xb0, 0xb8, 0xc4);
const QColor kKopfzeileFarbe(0xe8, 0xee, 0xf5);
const QColor kCodeFarbe(0xf2, 0xf2, 0xf2);

// Verdana is the program's own font; DejaVu Sans, of much the same width and shape and always
// installed by the setup script, stands in where Verdana is missing.
QFont Grundschrift(qreal punkte) {
    QFont f;
    f.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(punkte);
    return f;
}

QFont Schreibmaschine(qreal punkte) {
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setFamilies({QStringLiteral("DejaVu Sans Mono"), mono.family()});
    mono.setPointSizeF(punkte);
    return mono;
}

void Melden(const QString& text) {
    std::fprintf(stderr, "kelno-handbuch: %s\n", qPrintable(text));
}

// Point sizes of the heading levels; everything else is body text.
qreal UeberschriftGroesse(int ebene) {
    switch (ebene) {
    case 1:
        return 20;
    case 2:
        return 14;
    case 3:
        return 11.5;
    default:
        return 9.5;
    }
}

void BloeckeGestalten(QTextDocument& doc) {
    QTextCursor c(&doc);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        c.setPosition(b.position());
        c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
        QTextBlockFormat bf = b.blockFormat();
        const int ebene = bf.headingLevel();
        if (ebene > 0) {
            // Replace, not merge: the importer's relative size step would otherwise scale our size.
            QTextCharFormat cf;
            cf.setFont(Grundschrift(UeberschriftGroesse(ebene)), QTextCharFormat::FontPropertiesAll);
            cf.setFontWeight(QFont::Bold);
            cf.setForeground(kUeberschriftFarbe);
            c.setCharFormat(cf);
            bf.setTopMargin(ebene == 1 ? 0 : (ebene == 2 ? 18 : 10));
            bf.setBottomMargin(ebene == 1 ? 14 : 6);
        } else if (bf.nonBreakableLines()) {
            // Fenced code blocks: monospace on a light background.
            QTextCharFormat cf;
            cf.setFont(Schreibmaschine(8.5), QTextCharFormat::FontPropertiesAll);
            c.mergeCharFormat(cf);
            bf.setBackground(kCodeFarbe);
            bf.setLeftMargin(12);
            const bool erste = !b.previous().isValid() || !b.previous().blockFormat().nonBreakableLines();
            const bool letzte = !b.next().isValid() || !b.next().blockFormat().nonBreakableLines();
            bf.setTopMargin(erste ? 4 : 0);
            bf.setBottomMargin(letzte ? 9 : 0);
        } else {
            // Items of one list stay close together; after the last item comes a paragraph's space.
            const bool listenEnde = b.textList() && b.next().textList() != b.textList();
            bf.setTopMargin(0);
            bf.setBottomMargin(b.textList() && !listenEnde ? 3 : 7);
            bf.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
        }
        c.setBlockFormat(bf);
    }
}

// Inline code (file names, commands) in the manual's monospace font. A path such as ./kelno or a name
// such as kelno-cli must not be split at its slash or hyphen at the end of a line: a word joiner after
// each keeps it together.
void InlineCodeGestalten(QTextDocument& doc) {
    struct Stueck {
        int anfang;
        int laenge;
    };
    QList<Stueck> stuecke;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().nonBreakableLines())
            continue;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid() && f.charFormat().fontFixedPitch())
                stuecke.append({f.position(), f.length()});
        }
    }
    QTextCursor c(&doc);
    QTextCharFormat cf;
    cf.setFont(Schreibmaschine(9), QTextCharFormat::FontPropertiesAll);
    // The monospace font has no word joiner; the fallback font would make the line taller.
    QTextCharFormat verbinder;
    verbinder.setFont(Grundschrift(9), QTextCharFormat::FontPropertiesAll);
    // Back to front, so that inserted joiners do not move the pieces still to come.
    for (auto s = stuecke.crbegin(); s != stuecke.crend(); ++s) {
        c.setPosition(s->anfang);
        c.setPosition(s->anfang + s->laenge, QTextCursor::KeepAnchor);
        const QString text = c.selectedText();
        c.mergeCharFormat(cf);
        for (int i = text.size() - 1; i >= 0; --i)
            if ((text.at(i) == QLatin1Char('/') || text.at(i) == QLatin1Char('-')) && i + 1 < text.size()) {
                c.setPosition(s->anfang + i + 1);
                c.insertText(QString(QChar(0x2060)), verbinder);
            }
    }
}

void TabellenGestalten(QTextDocument& doc) {
    const QList<QTextFrame*> rahmen = doc.rootFrame()->childFrames();
    for (QTextFrame* r : rahmen) {
        auto* t = qobject_cast<QTextTable*>(r);
        if (!t)
            continue;
        QTextTableFormat tf = t->format();
        tf.setBorder(0.5);
        tf.setBorderBrush(kLinienFarbe);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        tf.setBorderCollapse(true);
        tf.setCellPadding(4);
        tf.setCellSpacing(0);
        tf.setTopMargin(4);
        tf.setBottomMargin(10);
        tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        tf.setHeaderRowCount(1);
        t->setFormat(tf);
        for (int spalte = 0; spalte < t->columns(); ++spalte) {
            QTextTableCell zelle = t->cellAt(0, spalte);
            QTextCharFormat cf = zelle.format();
            cf.setBackground(kKopfzeileFarbe);
            zelle.setFormat(cf);
            QTextCursor c = zelle.firstCursorPosition();
            c.setPosition(zelle.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            QTextCharFormat fett;
            fett.setFontWeight(QFont::Bold);
            c.mergeCharFormat(fett);
        }
        for (int zeile = 0; zeile < t->rows(); ++zeile)
            for (int spalte = 0; spalte < t->columns(); ++spalte) {
                QTextTableCell zelle = t->cellAt(zeile, spalte);
                QTextCursor c = zelle.firstCursorPosition();
                QTextBlockFormat bf = c.blockFormat();
                bf.setBottomMargin(0);
                bf.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
                c.setBlockFormat(bf);
            }
    }
}

// Things that belong together start on a new page rather than being torn apart: a heading and the
// first two lines after it, and all lines of a code block. Each move shifts what follows, so the
// document is measured again after every move.
void ZusammenHalten(QTextDocument& doc) {
    const qreal seite = doc.pageSize().height();
    auto seiteVon = [seite](qreal y) { return int(std::floor(y / seite)); };
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    // Bottom edge of line `zeile` (or the last line) of a block, in document coordinates.
    auto zeilenUnterkante = [layout](const QTextBlock& b, int zeile) {
        const QRectF r = layout->blockBoundingRect(b);
        const QTextLayout* tl = b.layout();
        if (!tl || tl->lineCount() == 0)
            return r.bottom();
        const QTextLine l = tl->lineAt(std::min(zeile, tl->lineCount() - 1));
        return r.top() + l.y() + l.height();
    };
    for (int runde = 0; runde < 100; ++runde) {
        bool verschoben = false;
        for (QTextBlock b = doc.begin(); b.isValid() && !verschoben; b = b.next()) {
            QTextBlockFormat bf = b.blockFormat();
            if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            const qreal oben = layout->blockBoundingRect(b).top();
            qreal unten = oben;
            const bool code = bf.nonBreakableLines() &&
                              (!b.previous().isValid() || !b.previous().blockFormat().nonBreakableLines());
            if (bf.headingLevel() >= 2 && b.next().isValid()) {
                unten = zeilenUnterkante(b.next(), 1);
            } else if (b.text().trimmed().endsWith(QLatin1Char(':')) && b.next().isValid() && !b.textList()) {
                // "... in this order:" stays with the table or example it introduces.
                unten = zeilenUnterkante(b.next(), 0);
            } else if (code) {
                QTextBlock ende = b;
                while (ende.next().isValid() && ende.next().blockFormat().nonBreakableLines())
                    ende = ende.next();
                unten = layout->blockBoundingRect(ende).bottom();
            } else {
                continue;
            }
            if (seiteVon(oben) == seiteVon(unten - 1) || unten - oben > seite / 2)
                continue;
            bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(b).setBlockFormat(bf);
            // A format change lays out only part of the rest; mark it all so nothing is left out.
            doc.markContentsDirty(0, doc.characterCount());
            verschoben = true;
        }
        if (!verschoben)
            return;
    }
}

QString ErsteUeberschrift(const QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 1)
            return b.text().trimmed();
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        Melden(QStringLiteral("Aufruf: kelno-handbuch EINGABE.md AUSGABE.pdf"));
        return 2;
    }
    const QString eingabe = args.at(1);
    const QString ausgabe = args.at(2);

    QFile md(eingabe);
    if (!md.open(QIODevice::ReadOnly)) {
        Melden(eingabe + QStringLiteral(": ") + md.errorString());
        return 1;
    }
    QString text = QString::fromUtf8(md.readAll());
    // An amount and its unit stay on one line: "3,80 €", "19 %".
    static const QRegularExpression kEinheit(QStringLiteral("(\\d) ([€%])"));
    text.replace(kEinheit, QStringLiteral("\\1\u00A0\\2"));
    if (text.trimmed().isEmpty()) {
        Melden(eingabe + QStringLiteral(": leer"));
        return 1;
    }
    if (!QDir().mkpath(QFileInfo(ausgabe).absolutePath())) {
        Melden(QFileInfo(ausgabe).absolutePath() + QStringLiteral(": Ordner kann nicht angelegt werden"));
        return 1;
    }

    // Write into a temporary name first: a failed run must not leave a half-written manual behind
    // that the build would take as up to date.
    const QString vorlaeufig = ausgabe + QStringLiteral(".tmp");
    int seiten = 0;
    bool geschrieben = false;
    {
        QPdfWriter pdf(vorlaeufig);
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(22, 20, 20, 16), QPageLayout::Millimeter));
        pdf.setCreator(QStringLiteral("Kelno XRechnung"));

        QTextDocument doc;
        doc.setDefaultFont(Grundschrift(9.5));
        doc.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
        doc.documentLayout()->setPaintDevice(&pdf);
        doc.setDocumentMargin(0);
        BloeckeGestalten(doc);
        InlineCodeGestalten(doc);
        TabellenGestalten(doc);

        const QRect flaeche = pdf.pageLayout().paintRectPixels(pdf.resolution());
        const QFont fussSchrift = Grundschrift(8);
        const qreal fussHoehe = QFontMetricsF(fussSchrift, &pdf).height() * 2.5;
        const QSizeF seitenGroesse(flaeche.width(), flaeche.height() - fussHoehe);
        doc.setPageSize(seitenGroesse);
        ZusammenHalten(doc);

        const QString titel = ErsteUeberschrift(doc);
        pdf.setTitle(titel);
        seiten = doc.pageCount();

        QPainter p;
        if (!p.begin(&pdf))
            Melden(vorlaeufig + QStringLiteral(": PDF kann nicht geschrieben werden"));
        for (int i = 0; p.isActive() && i < seiten; ++i) {
            if (i > 0)
                pdf.newPage();
            const QRectF ausschnitt(0, i * seitenGroesse.height(), seitenGroesse.width(),
                                    seitenGroesse.height());
            p.save();
            p.translate(0, -ausschnitt.top());
            doc.drawContents(&p, ausschnitt);
            p.restore();

            // Footer: a thin rule, the manual's title on the left, "page / pages" on the right.
            const qreal linie = flaeche.height() - fussHoehe * 0.6;
            p.setPen(QPen(kLinienFarbe, 2));
            p.drawLine(QPointF(0, linie), QPointF(flaeche.width(), linie));
            p.setPen(QColor(0x55, 0x55, 0x55));
            p.setFont(fussSchrift);
            const QRectF fuss(0, linie + 8, flaeche.width(), flaeche.height() - linie - 8);
            p.drawText(fuss, Qt::AlignLeft | Qt::AlignTop, titel);
            p.drawText(fuss, Qt::AlignRight | Qt::AlignTop, QStringLiteral("%1 / %2").arg(i + 1).arg(seiten));
        }
        if (p.isActive()) {
            geschrieben = p.end();
            if (!geschrieben)
                Melden(vorlaeufig + QStringLiteral(": PDF kann nicht abgeschlossen werden"));
        }
    } // the writer closes its file here
    if (!geschrieben) {
        QFile::remove(vorlaeufig);
        return 1;
    }
    QFile::remove(ausgabe);
    if (!QFile::rename(vorlaeufig, ausgabe)) {
        Melden(ausgabe + QStringLiteral(": kann nicht geschrieben werden"));
        QFile::remove(vorlaeufig);
        return 1;
    }
    std::printf("%s: Seiten: %d\n", qPrintable(ausgabe), seiten);
    return 0;
}

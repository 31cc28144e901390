#include "Fallspalten.h"

#include "Lektionstexte.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace Fallspalten {

namespace {

    // A cell's text wrapped at its column's width: the tree measures its rows as if every column
    // were endless, so that a long case would only be cut off with an ellipsis.
    class TUmbruch : public QStyledItemDelegate {
    public:
        explicit TUmbruch(QTreeWidget* Baum)
            : QStyledItemDelegate(Baum)
            , Baum(Baum)
        {
            // A new column width wraps the text anew, and with it the rows' heights.
            connect(Baum->header(), &QHeaderView::sectionResized, Baum, [Baum] {
                if (Baum->isVisible())
                    Baum->doItemsLayout();
            });
        }

        QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
        {
            // A column as wide as its contents measures them unwrapped, or it would shrink.
            if (Baum->header()->sectionResizeMode(Index.column()) == QHeaderView::ResizeToContents)
                return QStyledItemDelegate::sizeHint(Option, Index);
            QStyleOptionViewItem Breite = Option;
            Breite.rect = QRect(0, 0, Baum->header()->sectionSize(Index.column()), 1);
            return QStyledItemDelegate::sizeHint(Breite, Index);
        }

    protected:
        // A line may also break after "=": Eingabe="1234567" is one word, wider than a narrow
        // column. Only the text drawn gets the invisible break, never the cell's text.
        void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override
        {
            QStyledItemDelegate::initStyleOption(Option, Index);
            if (Baum->header()->sectionResizeMode(Index.column()) == QHeaderView::Stretch)
                Option->text.replace(u'=', QStringLiteral("=\u200B"));
        }

    private:
        QTreeWidget* Baum;
    };

    // A cell's text stands this far from its edges, on either side, and one pixel more: the
    // view lays text out in fractions of a pixel and rounds up.
    int Rand(const QTreeWidget& Baum)
    {
        return 2 * (Baum.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &Baum) + 1)
            + 1;
    }

}

int Ganzwortbreite(const QTreeWidget& Baum, bool MitUrteilen, bool UrteileUmbrechen)
{
    const QFontMetrics Masse(Baum.font());
    const int Innen = Rand(Baum);
    const QHeaderView* Kopf = Baum.header();
    static const QRegularExpression Zwischenraum(QStringLiteral("\\s+"));
    int Fest = 0;
    int Dehnbar = 0;
    int Dehnbare = 0;
    for (int Spalte = 0; Spalte < Baum.columnCount(); ++Spalte) {
        const bool Dehnt = Kopf->sectionResizeMode(Spalte) == QHeaderView::Stretch;
        const bool Umbricht = Dehnt || (UrteileUmbrechen && Spalte == Baum.columnCount() - 1);
        int Bedarf = Kopf->sectionSizeHint(Spalte);
        auto Messen = [&](const QString& Text) {
            if (!Umbricht) {
                Bedarf = std::max(Bedarf, Masse.horizontalAdvance(Text) + Innen);
                return;
            }
            // The cell may also break after "=", as it is drawn.
            for (const QString& Wort : Text.split(Zwischenraum, Qt::SkipEmptyParts))
                for (const QString& Teil :
                    QString(Wort).replace(u'=', QStringLiteral("=\n")).split(u'\n'))
                    Bedarf = std::max(Bedarf, Masse.horizontalAdvance(Teil) + Innen);
        };
        for (int i = 0; i < Baum.topLevelItemCount(); ++i)
            Messen(Baum.topLevelItem(i)->text(Spalte));
        if (Spalte == Baum.columnCount() - 1 && MitUrteilen)
            for (const bool Bestanden : { true, false })
                Messen(QString::fromUtf8(Lektionstexte::Urteil(Bestanden)));
        if (Dehnt) {
            Dehnbar = std::max(Dehnbar, Bedarf);
            ++Dehnbare;
        } else
            Fest += Bedarf;
    }
    const int Leiste = Baum.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &Baum);
    return Fest + Dehnbare * Dehnbar + 2 * Baum.frameWidth() + Leiste;
}

int Wortbreite(const QTreeWidget& Baum, int Spalte, bool MitUrteilen)
{
    const QFontMetrics Masse(Baum.font());
    const int Innen = Rand(Baum);
    static const QRegularExpression Zwischenraum(QStringLiteral("\\s+"));
    int Bedarf = Baum.header()->sectionSizeHint(Spalte);
    auto Messen = [&](const QString& Text) {
        for (const QString& Wort : Text.split(Zwischenraum, Qt::SkipEmptyParts))
            Bedarf = std::max(Bedarf, Masse.horizontalAdvance(Wort) + Innen);
    };
    for (int i = 0; i < Baum.topLevelItemCount(); ++i)
        Messen(Baum.topLevelItem(i)->text(Spalte));
    if (MitUrteilen)
        for (const bool Bestanden : { true, false })
            Messen(QString::fromUtf8(Lektionstexte::Urteil(Bestanden)));
    return Bedarf;
}

void Umbrechen(QTreeWidget* Baum)
{
    Baum->setWordWrap(true);
    Baum->setItemDelegate(new TUmbruch(Baum));
}

// A column as wide as its contents measures its rows anew at each change of a cell of it: a
// verdict written into every row in turn would measure them all each time. So it keeps its
// width while they are written, and is measured once when all are; a colour leaves the width
// as it is and needs no measuring of its own.
// Where the table is too narrow for "nicht bestanden" on one line, the verdicts wrap between
// words in a column as wide as the longest word, so that no word of any column is cut.
void ErgebnisspalteHalten(QTreeWidget* Baum, bool Halten, bool Messen)
{
    const int SpalteErgebnis = Baum->columnCount() - 1;
    QHeaderView* Kopf = Baum->header();
    if (Halten) {
        Kopf->setSectionResizeMode(SpalteErgebnis, QHeaderView::Fixed);
        return;
    }
    const bool Umbrochen = Baum->property("UrteileUmbrochen").toBool();
    if (Baum->width() < Ganzwortbreite(*Baum, true)) {
        Baum->setProperty("UrteileUmbrochen", true);
        Kopf->setSectionResizeMode(SpalteErgebnis, QHeaderView::Fixed);
        const int Breite = Wortbreite(*Baum, SpalteErgebnis, true);
        if (Kopf->sectionSize(SpalteErgebnis) != Breite)
            Kopf->resizeSection(SpalteErgebnis, Breite);
        return;
    }
    Baum->setProperty("UrteileUmbrochen", false);
    if (Messen || Umbrochen)
        Baum->resizeColumnToContents(SpalteErgebnis);
    Kopf->setSectionResizeMode(SpalteErgebnis, QHeaderView::ResizeToContents);
}

}

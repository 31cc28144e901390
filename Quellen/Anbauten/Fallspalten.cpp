#include "Fallspalten.h"

#include "Lektionstexte.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace Fallspalten {

int Ganzwortbreite(const QTreeWidget& Baum, bool MitUrteilen)
{
    const QFontMetrics Masse(Baum.font());
    // A cell's text stands this far from its edges, on either side.
    const int Innen
        = 2 * (Baum.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &Baum) + 1);
    const QHeaderView* Kopf = Baum.header();
    static const QRegularExpression Zwischenraum(QStringLiteral("\\s+"));
    int Fest = 0;
    int Dehnbar = 0;
    int Dehnbare = 0;
    for (int Spalte = 0; Spalte < Baum.columnCount(); ++Spalte) {
        const bool Dehnt = Kopf->sectionResizeMode(Spalte) == QHeaderView::Stretch;
        int Bedarf = Kopf->sectionSizeHint(Spalte);
        auto Messen = [&](const QString& Text) {
            if (!Dehnt) {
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

}

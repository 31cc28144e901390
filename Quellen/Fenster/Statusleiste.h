// The window's status bar.
#pragma once

#include <QWidget>

#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QSizeGrip;

// The status bar: the message panel of 900 pixels, the side panel taking the rest (at least
// 50) and a size grip at the right end. Laid out by hand, so that it never sets a minimum size
// on the window.
class TStatusBar : public QWidget {
public:
    explicit TStatusBar(QWidget* Eltern);

    void SetzeText(int Panel, const QString& Text);
    // Its panels' widths at a scale; 1 as it was made.
    void SetzeMassstab(qreal Faktor);

    // Has a screen reader say what the panels show after an action: the message each time,
    // also when the panel showed it already, so that pressing a button twice is not met with
    // silence; the side panel's text when it is new. Then what Dazu gives, as it is given (the
    // lamps and the display store that changed), and last what Nachsatz gives, if Dazu has not
    // said it already. Both are asked only while a reader listens.
    void Ansagen(const std::function<QString()>& Nachsatz = {},
        const std::function<std::vector<std::string>()>& Dazu = {});
    // The panels as they are now count as said: the start-up texts, which a reader meets
    // with the window.
    void Angesagt();

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    static constexpr int MeldungsBreite = 900;
    qreal Massstab = 1.0;
    std::array<QLabel*, 2> Panels {};
    QSizeGrip* Griff = nullptr;
    QString GesagteSeite;
};

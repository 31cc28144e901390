// How wide the exercise window's table of cases must be for its columns to show whole words:
// "verborgen" and "Erwartet" never cut to "verbor…" and "Erwar".
#pragma once

#include <QStringList>

class QTreeWidget;

namespace Fallspalten {

// The table's width, frame and scroll bar included, at which every column shows its heading
// and every word of its cells whole: a column that stretches wraps its text between words, one
// sized to its contents shows each text whole. Spaeter: texts that the last column may still
// get (the verdicts), so that it keeps whole words after "Prüfen" too.
int Ganzwortbreite(const QTreeWidget& Baum, const QStringList& Spaeter);

}

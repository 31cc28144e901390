// How wide the exercise window's table of cases must be for its columns to show whole words:
// "verborgen" and "Erwartet" never cut to "verbor…" and "Erwar".
#pragma once

class QTreeWidget;

namespace Fallspalten {

// The table's width, frame and scroll bar included, at which every column shows its heading
// and every word of its cells whole: a column that stretches wraps its text between words, one
// sized to its contents shows each text whole. MitUrteilen: also once the last column holds
// the verdicts of "Prüfen".
int Ganzwortbreite(const QTreeWidget& Baum, bool MitUrteilen);

}

// How wide the exercise window's table of cases must be for its columns to show whole words:
// "verborgen" and "Erwartet" never cut to "verbor…" and "Erwar".
#pragma once

class QTreeWidget;

namespace Fallspalten {

// The table's width, frame and scroll bar included, at which every column shows its heading
// and every word of its cells whole: a column that stretches wraps its text between words, one
// sized to its contents shows each text whole. MitUrteilen: also once the last column holds
// the verdicts of "Prüfen".
// UrteileUmbrechen: the verdicts' column wraps between words too, where the window is too
// narrow for "nicht bestanden" on one line.
int Ganzwortbreite(const QTreeWidget& Baum, bool MitUrteilen, bool UrteileUmbrechen = false);

// The width of column Spalte at which its heading and each word of its cells and of the
// verdicts show whole, wrapped between words.
int Wortbreite(const QTreeWidget& Baum, int Spalte, bool MitUrteilen);

// Cells wrapped at their column's width, also after "=": the tree measures its rows as if every
// column were endless, so that a long case would only be cut off with an ellipsis.
void Umbrechen(QTreeWidget* Baum);

// The last column, of the verdicts, as wide as its contents, kept at its width while Halten
// (while the verdicts are written, which would measure every row at each cell), and measured
// once after if Messen. Where the table is too narrow for "nicht bestanden" on one line, the
// verdicts wrap between words in a column as wide as the longest word.
void ErgebnisspalteHalten(QTreeWidget* Baum, bool Halten, bool Messen = true);

}

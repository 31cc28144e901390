// The file system side of the file actions: reading a program file safely, writing one
// atomically, and the German reasons when either fails.
#pragma once

#include "Bausteine.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

namespace Dateiarbeit {

using Bausteine::Q;

// File names as the file system has them, bytes that need not be UTF-8 (a name from an old
// stick in Latin-1). NameAusBytes keeps every byte: a byte that is no UTF-8 becomes one of the
// characters U+DC80 to U+DCFF, which BytesAusName turns back into that byte. Qt's own
// conversion would put "�" in its place and so name another file.
QString NameAusBytes(const QByteArray& Bytes);
QByteArray BytesAusName(const QString& Name);
// Whether Qt's file classes reach the file of this name (not for such a byte).
bool QtTauglich(const QString& Name);

// The file's name as the status bar shows it: one line, cut when very long, whatever bytes the
// file system allows in it.
QString Anzeigename(const QString& Pfad);

struct TGelesen {
    QByteArray Bytes;
    int Fehlernummer = 0; // errno of the failure, -1 for a failure errno does not name
    QString Grund; // empty when the bytes were read

    // The bytes as the readers of the core take them.
    std::string_view Text() const
    {
        return { Bytes.constData(), static_cast<std::size_t>(Bytes.size()) };
    }
};

// At most one byte more than a program file may have, so that the reader can refuse a large
// file without the rest being read. Opened without blocking and checked to be a plain file
// first: a pipe or a device would otherwise hold the window.
TGelesen DateiLesen(const QString& Pfad);

QString SpeicherGrund(const QString& Pfad, int Fehlernummer, qint64 Groesse);

struct TGeschrieben {
    bool Gelungen = false;
    int Fehlernummer = 0;
};

// All or nothing: the old file stays as it was when anything fails.
TGeschrieben Schreiben(const QString& Pfad, const std::string& Text);

// The example's title as its menu entry shows it, read from its file.
QString BeispielTitel(const QString& Pfad);

// The recovery copy: its folders made for the user alone when missing, then written as
// Schreiben does.
TGeschrieben KopieSchreiben(const QString& Pfad, const std::string& Text);

// A folder of the XDG rule: the variable's value when it is an absolute path, else the home
// folder's Standard ("/.config", "/.local/state").
QString XdgOrdner(const char* Variable, const char* Standard);

// Makes the folder and those above it that are missing, each for the user alone (the XDG rule
// for a state folder); errno of the failure, 0 when the folder is there.
int PrivatenOrdnerAnlegen(const QString& Ordner);

}

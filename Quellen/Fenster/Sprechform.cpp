/*
 * Passes the text to Sprechweise as UTF-8 and returns the answer as a QString.
 */
#include "Sprechform.h"

#include "Bausteine.h"
#include "Sprechweise.h"

QString Zugang::Sprechform(const QString& Text)
{
    return Bausteine::Q(Sprechweise::Sprechform(Text.toStdString()));
}

QString Zugang::Zellensprache(const QString& Zelltext)
{
    return Bausteine::Q(Sprechweise::Zellensprache(Zelltext.toStdString()));
}

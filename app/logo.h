#pragma once
// The program's picture for the splash and the about box, drawn in code.

#include <QCoreApplication>
#include <QFont>
#include <QPixmap>
#include <QString>

namespace ovira {

inline const QString kNombreLogo = QStringLiteral("Ovira DM");
// Translated where it is drawn.
inline constexpr const char* kLemaLogo = QT_TRANSLATE_NOOP("Logo", "Formulación en materia seca");

QPixmap Logo(const QSize& tamano);

// f at the given pixel size, or smaller until texto fits in ancho pixels,
// so that the picture shows its texts whole at any size.
QFont FuenteQueCabe(QFont f, const QString& texto, int pixeles, int ancho);

}  // namespace ovira

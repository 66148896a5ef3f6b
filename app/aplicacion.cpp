#include "app/aplicacion.h"

#include "app/logo.h"
#include "core/idioma.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>

namespace ovira {

void PrepararAplicacion(QApplication& app)
{
    QApplication::setApplicationName(QString::fromUtf8(kTituloAplicacion));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The installed icon (program folder, then the icon theme); a build tree
    // has neither and uses the drawn logo.
    const QString instalado =
        QApplication::applicationDirPath() + QStringLiteral("/../share/icons/hicolor/256x256/apps/ovira-dm.png");
    QIcon icono = QFileInfo::exists(instalado) ? QIcon(instalado) : QIcon::fromTheme(QStringLiteral("ovira-dm"));
    if (icono.isNull()) icono = QIcon(Logo(QSize(64, 64)));
    QApplication::setWindowIcon(icono);
    // Our texts and the standard dialogs' in the chosen language.
    InstalarIdioma(app);
}

}  // namespace ovira

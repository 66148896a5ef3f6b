#include "app/aplicacion.h"

#include "app/logo.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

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
    // The standard dialogs speak Spanish whatever the user's locale.
    for (const char* nombre : {"qtbase_es", "qt_es"}) {
        auto* t = new QTranslator(&app);
        if (t->load(QString::fromLatin1(nombre), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QApplication::installTranslator(t);
            break;
        }
        delete t;
    }
}

}  // namespace ovira

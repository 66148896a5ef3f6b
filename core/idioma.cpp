#include "core/idioma.h"

#include "core/traduccion.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ovira {

namespace {

std::string TraducirConQt(const char* contexto, const char* texto, int n)
{
    return QCoreApplication::translate(contexto, texto, nullptr, n).toStdString();
}

// Loads `nombre`.qm from `carpeta`; the translator belongs to the application.
void Cargar(QCoreApplication& app, const QString& nombre, const QString& carpeta)
{
    auto* t = new QTranslator(&app);
    if (t->load(nombre, carpeta))
        QCoreApplication::installTranslator(t);
    else
        delete t;
}

}  // namespace

QString IdiomaDeLocale(const QString& nombre)
{
    // "pt_BR.UTF-8@euro" -> "pt_br"
    QString s = nombre.trimmed().toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
    s = s.left(s.indexOf(QLatin1Char('.'))).left(s.indexOf(QLatin1Char('@')));
    const QString lengua = s.section(QLatin1Char('_'), 0, 0);
    if (lengua == QLatin1String("es")) return QString::fromLatin1(kIdiomaEspanol);
    if (lengua == QLatin1String("en")) return QString::fromLatin1(kIdiomaIngles);
    if (lengua == QLatin1String("pt")) return QString::fromLatin1(kIdiomaPortugues);
    return {};
}

QString ElegirIdioma(const QString& ajuste, const LeerEntorno& entorno)
{
    if (QString i = IdiomaDeLocale(ajuste); !i.isEmpty()) return i;
    const QString lista = QString::fromStdString(entorno("LANGUAGE"));
    for (const QString& nombre : lista.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QString i = IdiomaDeLocale(nombre); !i.isEmpty()) return i;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string valor = entorno(variable);
        if (valor.empty()) continue;
        const QString i = IdiomaDeLocale(QString::fromStdString(valor));
        return i.isEmpty() ? QString::fromLatin1(kIdiomaEspanol) : i;
    }
    return QString::fromLatin1(kIdiomaEspanol);
}

QLocale LocaleDelIdioma(const QString& idioma, const QLocale& sistema)
{
    const QLocale propio(idioma == QLatin1String(kIdiomaIngles) ? QStringLiteral("en_US") : idioma);
    if (sistema.language() == propio.language()) return sistema;
    if (idioma == QLatin1String(kIdiomaEspanol) && sistema.language() == QLocale::C) return sistema;
    return propio;
}

QString InstalarIdioma(QCoreApplication& app, const QString& carpetaTraducciones, const std::string& carpetaPrograma)
{
    const TConfiguracion config = CargarConfiguracion(carpetaPrograma);
    const QString idioma = ElegirIdioma(QString::fromStdString(config.Idioma));
    // Qt's own texts first, so that ours are looked up before them.
    Cargar(app, QStringLiteral("qtbase_") + idioma, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (idioma != QLatin1String(kIdiomaEspanol)) {
        const QString carpeta =
            carpetaTraducciones.isEmpty() ? QCoreApplication::applicationDirPath() : carpetaTraducciones;
        Cargar(app, QStringLiteral("ovira_") + idioma, carpeta);
    }
    InstalarTraductor(TraducirConQt);
    QLocale::setDefault(LocaleDelIdioma(idioma, QLocale::system()));
    return idioma;
}

}  // namespace ovira

#include "app/ayuda.h"

#include "core/idioma.h"
#include "ui/comun/preguntas.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>

namespace ovira {

namespace {

// Windows and dialogs by object name, and their topics. A widget without an
// entry takes its parent's: the find box the topic of its list, a number box
// that of the window that asked.
struct TTema {
    const char* objeto;
    const char* tema;
};
constexpr TTema kTemas[] = {
    {"fMainDM", kAyudaInicio},
    {"fGrupo", "grupos.html"},
    {"fForDM", "formula.html"},
    {"frmAddR", "formula.html#agregar"},
    {"frmAddGIns", "formula.html#agregar"},
    {"fAddRec", "formula.html#agregar"},
    {"fEdtR", "formulacion.html#limites"},
    {"fBatch", "mezclas.html#lotes"},
    {"fInsDM", "insumos.html"},
    {"msgEditValor", "insumos.html#contenidos"},
    {"fNutDM", "nutrientes.html"},
    {"fMM", "mezclas.html"},
    {"fBarrido", "barridos.html"},
    {"fBarridoDlg", "barridos.html#preparar"},
    {"fRequerimientos", "requerimientos.html"},
};

bool AbrirEnEscritorio(const QUrl& url)
{
    if (qgetenv("OVIRA_NO_OPEN") == "1") return true;
    return QDesktopServices::openUrl(url);
}

}  // namespace

QStringList TemasAyuda()
{
    QStringList t{QString::fromLatin1(kAyudaInicio), QString::fromLatin1(kAyudaIndice)};
    for (const TTema& x : kTemas) t << QString::fromLatin1(x.tema);
    t.removeDuplicates();
    return t;
}

QString TemaDe(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        for (const TTema& x : kTemas)
            if (w->objectName() == QLatin1String(x.objeto)) return QString::fromLatin1(x.tema);
    return QString::fromLatin1(kAyudaInicio);
}

TAyuda::TAyuda(QObject* parent) : QObject(parent), Abridor(AbrirEnEscritorio) {}

QString TAyuda::CarpetaGuia() const
{
    return Carpeta.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/ayuda") : Carpeta;
}

QUrl TAyuda::Url(const QString& tema) const
{
    const QString carpeta = CarpetaGuia();
    const qsizetype marca = tema.indexOf(QLatin1Char('#'));
    const QString pagina = marca < 0 ? tema : tema.left(marca);
    const QString ancla = marca < 0 ? QString() : tema.mid(marca + 1);
    const QString idioma = Idioma.isEmpty() ? IdiomaInstalado() : Idioma;
    for (const QString& i : {idioma, QString::fromLatin1(kIdiomaEspanol)}) {
        const QFileInfo f(QDir(carpeta).filePath(i + QLatin1Char('/') + pagina));
        if (!f.isFile()) continue;
        QUrl url = QUrl::fromLocalFile(f.absoluteFilePath());
        if (!ancla.isEmpty()) url.setFragment(ancla);
        return url;
    }
    return {};
}

void TAyuda::Abrir(const QString& tema, QWidget* padre)
{
    const QUrl url = Url(tema);
    if (url.isEmpty()) {
        Preguntas().Error(padre, tr("No se encontró la ayuda del programa en %1.").arg(CarpetaGuia()));
        return;
    }
    if (!Abridor || !Abridor(url))
        Preguntas().Error(padre, tr("No se pudo abrir la ayuda en el navegador: %1").arg(url.toLocalFile()));
}

bool TAyuda::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_F1 || k->modifiers() != Qt::NoModifier) return false;
    auto* w = static_cast<QWidget*>(o);
    if (w->window() == principal_) return false;
    e->accept();  // the key goes no further up
    Abrir(TemaDe(w), w->window());
    return true;
}

}  // namespace ovira

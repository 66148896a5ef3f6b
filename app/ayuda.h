#pragma once
// The user guide: plain HTML pages in the folder "ayuda" beside the program
// (the build tree and the installed program folder alike), one folder per
// language (es, en, pt_BR) holding the same pages under the same names,
// opened in the desktop's browser. Every window has its topic, a page or an
// anchor of one; F1 opens the topic of the window in use.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

namespace ovira {

// The guide's first page ("Ayuda" › "Contenido", F1 with no window open)
// and its index of topics ("Ayuda" › "Buscar tópico").
inline constexpr const char* kAyudaInicio = "index.html";
inline constexpr const char* kAyudaIndice = "indice.html";

// Every topic the program opens ("page.html" or "page.html#anchor"), so that
// a check can find each one in every language.
QStringList TemasAyuda();

// The topic of a widget: that of the nearest among it and its parents that
// has one (windows and dialogs by their object names); the first page when
// none has.
QString TemaDe(const QWidget* w);

class TAyuda : public QObject {
    Q_OBJECT
public:
    explicit TAyuda(QObject* parent = nullptr);

    // The guide's folder; "ayuda" beside the program unless set.
    QString Carpeta;
    // The pages' language; empty: the language the windows speak.
    QString Idioma;
    // Shows a page; answers false when it could not. By default the desktop's
    // browser, and nothing at all when OVIRA_NO_OPEN is "1" (tests and
    // headless runs); tests put their own here to see what was asked for.
    std::function<bool(const QUrl&)> Abridor;

    // The file:// address of a topic in the guide's language, or in Spanish
    // when the guide lacks that page in it; empty when Spanish lacks it too.
    QUrl Url(const QString& tema) const;
    // Opens a topic; a guide that is missing or cannot be shown is said in a
    // box over `padre`.
    void Abrir(const QString& tema, QWidget* padre = nullptr);

    // F1 in a window outside the main one (dialogs, modal or not, above all):
    // the main window's F1 is its action's shortcut, which a modal dialog
    // blocks, so the key is caught here for them.
    void SetPrincipal(QWidget* principal) { principal_ = principal; }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString CarpetaGuia() const;

    QWidget* principal_ = nullptr;
};

}  // namespace ovira

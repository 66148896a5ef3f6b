#include "ui/library/pedir_numero.h"

#include "ui/comun/preguntas.h"
#include "ui/library/portapapeles.h"

#include <QLineEdit>
#include <QLocale>

namespace ovira {

std::optional<Currency> PedirNumero(QWidget* padre, const QString& titulo, const QString& etiqueta, const QString& inicial)
{
    QString texto = inicial;
    for (;;) {
        const std::optional<QString> t = Preguntas().Entrada(padre, titulo, etiqueta, texto);
        if (!t) return std::nullopt;
        if (const std::optional<Currency> v = LecturaEscrita(*t, QLocale())) return v;
        Preguntas().Avisar(padre, TituloPortapapeles(kNoEsNumero), TIcono::Error);
        texto = *t;
    }
}

bool NumerosLegibles(QWidget* dialogo, std::initializer_list<QLineEdit*> edits, bool vacioValido)
{
    for (QLineEdit* e : edits) {
        if (vacioValido && e->text().trimmed().isEmpty()) continue;
        if (LecturaEscrita(e->text(), QLocale())) continue;
        Preguntas().Avisar(dialogo, TituloPortapapeles(kNoEsNumero), TIcono::Error);
        e->setFocus();
        e->selectAll();
        return false;
    }
    return true;
}

}  // namespace ovira

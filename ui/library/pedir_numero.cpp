#include "ui/library/pedir_numero.h"

#include "ui/comun/preguntas.h"
#include "ui/library/portapapeles.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>

namespace ovira {

QString MotivoRechazo(const TLecturaNumero& n) { return n.motivo.isEmpty() ? TituloPortapapeles(kNoEsNumero) : n.motivo; }

std::optional<Currency> PedirNumero(QWidget* padre, const QString& titulo, const QString& etiqueta, const QString& inicial)
{
    QString texto = inicial;
    for (;;) {
        const std::optional<QString> t = Preguntas().Entrada(padre, titulo, etiqueta, texto);
        if (!t) return std::nullopt;
        const TLecturaNumero n = LeerNumero(*t, QLocale());
        if (n.valor) return n.valor;
        Preguntas().Avisar(padre, MotivoRechazo(n), TIcono::Error);
        texto = *t;
    }
}

std::optional<Currency> PedirPrecio(QWidget* padre, const QString& insumo, const QString& unidad, std::optional<Currency> actual)
{
    auto tr = [](const char* t) { return QCoreApplication::translate("Precio", t); };
    const QString titulo = tr(QT_TRANSLATE_NOOP("Precio", "Cambiar precio del insumo %1")).arg(insumo);
    const QString cual = unidad.isEmpty() ? tr(QT_TRANSLATE_NOOP("Precio", "Precio de %1")).arg(insumo)
                                          : tr(QT_TRANSLATE_NOOP("Precio", "Precio de %1 en %2")).arg(insumo, unidad);
    const QString etiqueta = cual + QLatin1Char('\n') + tr(QT_TRANSLATE_NOOP("Precio", "Ingrese el nuevo valor:"));
    return PedirNumero(padre, titulo, etiqueta, TextoPrecio(actual.value_or(Currency()), QLocale(), false));
}

bool NumerosLegibles(QWidget* dialogo, std::initializer_list<QLineEdit*> edits, bool vacioValido)
{
    for (QLineEdit* e : edits) {
        if (vacioValido && e->text().trimmed().isEmpty()) continue;
        const TLecturaNumero n = LeerNumero(e->text(), QLocale());
        if (n.valor) continue;
        Preguntas().Avisar(dialogo, MotivoRechazo(n), TIcono::Error);
        e->setFocus();
        e->selectAll();
        return false;
    }
    return true;
}

}  // namespace ovira

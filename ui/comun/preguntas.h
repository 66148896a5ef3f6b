#pragma once
// Every question, message box and input box of the program goes through this
// interface, so that tests answer them without a person. The program uses
// TPreguntasCuadros (Qt boxes with Spanish buttons); tests install their own.

#include <QCoreApplication>
#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace ovira {

enum class TIcono { Informacion, Advertencia, Error, Pregunta, Ninguno };
enum class TDecision { Si, No, Cancelar };

class TPreguntas {
public:
    virtual ~TPreguntas() = default;
    // A Yes/No question ("&Sí"/"&No"); true only when the answer is Yes.
    virtual bool Confirmar(QWidget* padre, const QString& texto, TIcono icono = TIcono::Pregunta) = 0;
    // A Yes/No/Cancel question ("&Sí", "&No", "Cancelar"; Escape cancels).
    // By default the Yes/No question, which never cancels.
    virtual TDecision Decidir(QWidget* padre, const QString& texto)
    {
        return Confirmar(padre, texto, TIcono::Pregunta) ? TDecision::Si : TDecision::No;
    }
    // A box with the text and an OK button.
    virtual void Avisar(QWidget* padre, const QString& texto, TIcono icono) = 0;
    // A box with its own caption and an OK button.
    virtual void Mensaje(QWidget* padre, const QString& titulo, const QString& texto) = 0;
    // An input box; empty when cancelled.
    virtual std::optional<QString> Entrada(QWidget* padre, const QString& titulo, const QString& etiqueta,
                                           const QString& inicial) = 0;

    // Shows a modal dialog and answers its result (QDialog::Accepted...).
    virtual int Ejecutar(QDialog& d);

    // The application's standard error box.
    void Error(QWidget* padre, const QString& texto) { Avisar(padre, texto, TIcono::Error); }
};

class TPreguntasCuadros : public TPreguntas {
    Q_DECLARE_TR_FUNCTIONS(TPreguntasCuadros)

public:
    bool Confirmar(QWidget* padre, const QString& texto, TIcono icono) override;
    TDecision Decidir(QWidget* padre, const QString& texto) override;
    void Avisar(QWidget* padre, const QString& texto, TIcono icono) override;
    void Mensaje(QWidget* padre, const QString& titulo, const QString& texto) override;
    std::optional<QString> Entrada(QWidget* padre, const QString& titulo, const QString& etiqueta,
                                   const QString& inicial) override;
};

// Makes a dialog wide enough to show its whole title.
void AjustarAnchoAlTitulo(QDialog& d);

// The interface in use; TPreguntasCuadros until another is installed.
TPreguntas& Preguntas();
// Installs p (nullptr restores the boxes); answers the previous one.
TPreguntas* SetPreguntas(TPreguntas* p);

// Runs fn and shows an escaping exception in the standard error box, so that
// a failed action leaves the window usable.
template <class F>
bool Proteger(QWidget* padre, F&& fn);

}  // namespace ovira

#include <exception>

namespace ovira {
template <class F>
bool Proteger(QWidget* padre, F&& fn)
{
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Preguntas().Error(padre, QString::fromUtf8(e.what()));
    }
    return false;
}
}  // namespace ovira

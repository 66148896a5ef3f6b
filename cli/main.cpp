#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "core/idioma.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ovira::InstalarIdioma(app);
    ovira::TArgumentos argumentos(argc, argv);
    return argumentos.Terminar(ovira::EjecutarComando(argumentos.Lista()));
}

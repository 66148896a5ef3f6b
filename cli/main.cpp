#include "cli/argumentos.h"
#include "cli/comandos.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const ovira::TArgumentos argumentos(argc, argv);
    return ovira::EjecutarComando(argumentos.Lista());
}

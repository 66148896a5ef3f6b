// OviraDMW: the desktop program.
#include "app/aplicacion.h"
#include "app/instancia_unica.h"
#include "app/main_dm.h"
#include "app/mensajes.h"
#include "app/notificador_escritorio.h"
#include "app/tdm_dm.h"
#include "store/dmovd.h"
#include "ui/formula/for_dm.h"
#include "ui/formula/reportes_formula.h"
#include "ui/mix/fmm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    using namespace ovira;
    QApplication app(argc, argv);

    // A running copy comes forward instead; this one shows nothing.
    TInstanciaUnica instancia;
    if (instancia.Senalar()) return 0;

    PrepararAplicacion(app);

    // Creation order: database module, command module, main window.
    TNotificadorEscritorio notificador;
    TdmOVD dm(&notificador);
    TdmDM comandos(dm);
    comandos.RegistrarVentana(TdmDM::vFormula, [](TdmOVD& d) { return new TfForDM(d); });
    comandos.RegistrarVentana(TdmDM::vMezcla, [](TdmOVD& d) { return new TfMM(d); });
    InstalarReportesFormula();
    notificador.SetComandos(&comandos);
    TfMainDM principal(dm, comandos);
    instancia.Escuchar([&principal] { Publicar(&principal, kMsgPrincipal, ppOtraInstancia, 0); });

    principal.showMaximized();
    const int r = app.exec();
    dm.CerrarOV4();
    return r;
}

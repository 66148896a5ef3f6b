#pragma once
// The main MDI window: menus bound to the command module, the status bar
// with the open file, and the requests of message 0xFC4.

#include <QMainWindow>
#include <QPointer>

#include "app/splash.h"
#include "ui/comun/mensajes.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace ovira {

class TdmOVD;
class TdmDM;


class TfMainDM : public QMainWindow {
    Q_OBJECT
public:
    TfMainDM(TdmOVD& dm, TdmDM& comandos, QWidget* parent = nullptr);
    ~TfMainDM() override;

    QMdiArea* Area() const { return area_; }
    // Status bar panels 0 and 1 (1 shows the open file).
    QLabel* Panel(int i) const { return i == 0 ? panel0_ : panel1_; }
    TSplash* Splash() const { return splash_; }
    QMenu* MenuVentana() const { return menuVentana_; }
    QMenu* MenuIdioma() const { return menuIdioma_; }

    // Handles a request of message 0xFC4; MezclaActual is the formula or mix
    // a window asked to open.
    void RecibeMensajes(EPeticionPrincipal peticion, int lParam, const TMezclaData& MezclaActual = {});

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Fusionar(QMdiSubWindow* s);
    void LlenarMenuVentana();
    void CrearMenuIdioma();
    // Saves the chosen language for the next start and says so.
    void CambiarIdioma(const QString& idioma);

    TdmOVD& dm_;
    TdmDM& comandos_;
    QMdiArea* area_;
    QLabel* panel0_;
    QLabel* panel1_;
    QMenu* menuVentana_;
    QMenu* menuAyuda_;
    QMenu* menuIdioma_ = nullptr;
    QPointer<QMenu> fusionado_;
    QPointer<TSplash> splash_;
    bool mostrada_ = false;
};

}  // namespace ovira

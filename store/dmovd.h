#pragma once
// The dry-matter edition of the database module: its version upgrade, file
// creation and settings file.

#include "store/dmov4.h"

#include "core/settings.h"

#include <QString>

namespace ovira {

class TdmOVD : public TdmOV4 {
public:
    using TdmOV4::TdmOV4;

    bool CheckOV4Version() override;
    bool CrearNuevo(const QString& S) override;
    bool LoadIniFile() override;
    // The settings of "OVIRADM.INI" as LoadIniFile read them: IniInicio,
    // IniFolder, IniReportes of section "Archivos", and the formulator's name
    // of section "Reportes" (the account's full name when the key is missing
    // or empty).
    TConfiguracion Configuracion;

    // Id of the dry-matter item of the open file, or -1 when it has none.
    int MS = -1;
    void SetMS();

    void CambiarInsTipo(int I, int T);
    // Stores a value entered on as-fed basis as its dry-matter equivalent.
    void CambiarValorMS(int I, int N, Currency Valor);

    void GuardarFormulaTemporal(int T, int D) override;
    void EditarRISolDM(int F, int I, int S, Currency Sol, Currency SolAF);

    int CrearMezcla(int F, int G, int Px, const QString& N);
    void NuevaMIMS(int M, int I, int Px, Currency Valor);
    void EditarMIMS(int M, int I, Currency Valor, Currency Precio);
    void ActualizarMezcla(int M, int P);
    void CalcularSumaMS(int M);
    void CalcularPercMS(int M);
    void LlevarATotalMS(int M, float K);
    void CalculaCNMezclaMS(int M, int N);

    // The folder the settings file is read from; the program's own unless a
    // caller (a test, an installed launcher) sets another.
    void SetCarpetaPrograma(const QString& carpeta) { carpetaPrograma_ = carpeta; }

protected:
    void DespuesDeAbrir() override
    {
        AgregarTablasAnimal();
        AgregarColumnasFirme();
        SetMS();
    }

private:
    void AgregarTablasAnimal();
    void AgregarColumnasFirme();
    QString carpetaPrograma_;
};

// The user's name written into a new file's DEF row Autor.
QString NombreUsuario();

}  // namespace ovira

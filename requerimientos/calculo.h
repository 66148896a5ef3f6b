#pragma once
// The requirement model worked out part by part over one animal description.
// Each part reads its inputs as it goes, appends its quantities in
// calculation order and keeps what the later parts use.

#include "requerimientos/consumo.h"
#include "requerimientos/lector.h"
#include "requerimientos/modelo.h"
#include "requerimientos/texto.h"

#include <optional>
#include <string>

namespace ovira::req {

class Calculo {
public:
    Calculo(const Entradas& entradas, Resultado& resultado) : in(entradas, resultado), r(resultado) {}

    void LeerAnimal();        // the animal, its milk and its gains as given
    void Leche();             // milk and the time to calving
    void Utero();             // uterus, gravid uterus and body weights
    void Ganancia();          // composition of gain
    void ConsumoPredicho();   // the state's intake predictions
    void ConsumoUsado();      // the intake the requirements use
    void Energia();
    void LechePredicha();
    void Proteina();          // metabolizable protein
    void Minerales();
    void Absorcion();         // absorption coefficients and dietary concentrations
    void Terminar() { in.AnotarSinUso(); }

private:
    void P(Area a, const char* nombre, double valor, const char* unidad)
    {
        r.cantidades.push_back({nombre, valor, Tr(unidad), a});
    }

    Lector in;
    Resultado& r;

    // The animal.
    std::string st, breed;
    bool lact = false, novilla = false;
    double BW = 0, MatBW = 0, BCS = 0, parity = 0, lactDay = 0, gestLength = 0, gestDay = 0, ageDay = 0;
    double fetBW = 0, milk = 0, fatp = 0;
    std::optional<double> tpp, lacp;
    double frmGain = 0, rsrvGain = 0, distParlor = 0, tripsParlor = 0, topo = 0;
    // Milk, pregnancy and body weights.
    double mbw = 0, neMilk = 0, neMilkOut = 0, mlkNPg = 0, preWk = 0, wkLim = 0, durat = 0;
    double grUterGain = 0, gutFill = 0, ebw = 0, matEbw = 0;
    // Gain.
    double frm = 0, rsrv = 0, body = 0, frmFat = 0, rsrvFat = 0, bodyFat = 0, frmCP = 0, rsrvCP = 0, bodyCP = 0;
    double frmNPg = 0, rsrvNPg = 0, bodyNPg = 0;
    // Intake.
    std::optional<double> anNDF;
    double ndf = 0, dmi = 0, anNdf = 0, pastIn = 0, pastSuppl = 0;
    DatosConsumo dc;
    // Energy and predicted milk.
    double nem = 0, mem = 0, re = 0, gestRE = 0, gestME = 0, meGain = 0, meUse = 0, mlkNPpred = 0, npMilk = 0;
    // Minerals.
    double caReq = 0, pReq = 0, mgReq = 0, naReq = 0, clReq = 0, kReq = 0, sReq = 0;
};

}  // namespace ovira::req

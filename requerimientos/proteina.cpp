#include "requerimientos/proteina.h"

#include "requerimientos/coeficientes.h"
#include "requerimientos/estado.h"

#include <cmath>

namespace ovira::req {

namespace {
// Heifers and calves count scurf and fecal losses as crude protein.
bool EnProteinaBruta(std::string_view s) { return EsTernero(s) || EsNovilla(s); }
}  // namespace

double Km_MP_NP_Trg(std::string_view s) { return EnProteinaBruta(s) ? Km_MP_NP_Heifer : Kx_MP_NP_Trg; }

double Scrf_CP_g(std::string_view s, double An_BW) { return (EsTernero(s) ? 0.219 : 0.20) * std::pow(An_BW, 0.60); }
double Scrf_NP_g(double cp) { return cp * Body_NP_CP; }
double Scrf_MPUse_g_Trg(std::string_view s, double cp, double np, double km)
{
    return (EnProteinaBruta(s) ? cp : np) / km;
}

double Ur_Nend_g(double An_BW) { return 0.053 * An_BW; }
double Ur_NPend_g(std::string_view s, double An_BW, double n)
{
    return EsTernero(s) ? 2.75 * std::pow(An_BW, 0.50) : n * 6.25;
}
double Ur_MPendUse_g(double np) { return np; }

double K_FeCPend_ClfLiq(double NonMilkCP_ClfLiq) { return NonMilkCP_ClfLiq > 0 ? 34.4 : 11.9; }

double Fe_CPend_g(std::string_view s, double An_DMIn, double An_NDF, double Dt_DMIn, double liq, double k)
{
    if (EsTernero(s)) return k * liq + 20.6 * (An_DMIn - liq);
    return (12 + 0.12 * An_NDF) * Dt_DMIn;
}

double Fe_CPend(double g) { return g / 1000; }
double Fe_NPend(double cp) { return cp * 0.73; }
double Fe_NPend_g(double np) { return np * 1000; }
double Fe_MPendUse_g_Trg(std::string_view s, double cp, double np, double km)
{
    return (EnProteinaBruta(s) ? cp : np) / km;
}
double An_MPm_g_Trg(double fe, double scrf, double ur) { return fe + scrf + ur; }

double Trg_Mlk_NP_g(double Trg_MilkProd, double Trg_MilkTPp) { return Trg_MilkProd * 1000 * Trg_MilkTPp / 100; }
double Mlk_MPUse_g_Trg(double np) { return np / Kl_MP_NP_Trg; }
double Gest_NCPgain_g(double GrUter_BWgain) { return GrUter_BWgain * CP_GrUtWt * 1000; }
double Gest_NPgain_g(double cp) { return cp * Body_NP_CP; }
double Gest_NPuse_g(double np) { return np + Gest_NPother_g; }
double Gest_CPuse_g(double np) { return np / Body_NP_CP; }
// Protein given back by the shrinking uterus counts whole.
double Gest_MPUse_g_Trg(double np) { return np >= 0 ? np / Ky_MP_NP_Trg : np * Ky_NP_MP_Trg; }

double Frm_NPgain_g(double kg) { return kg * 1000; }
double Rsrv_NPgain_g(double kg) { return kg * 1000; }

double Kg_MP_NP_Trg_initial(std::string_view s, double An_Parity_rl, double An_BW, double An_BW_empty,
                            double An_BW_mature, double An_BWmature_empty)
{
    double k = 0.60 * Body_NP_CP;
    if (An_Parity_rl == 0 && An_BW_empty / An_BWmature_empty > 0.12)
        k = (0.64 - 0.3 * An_BW_empty / An_BWmature_empty) * Body_NP_CP;
    // The floor applies the NP:CP ratio twice; the model's values carry it.
    if (k < 0.394 * Body_NP_CP) k = 0.394 * Body_NP_CP * Body_NP_CP;
    if (EsTernero(s)) k = (0.70 - 0.532 * (An_BW / An_BW_mature)) * Body_NP_CP;
    if (An_Parity_rl > 0) k = Trg_MP_NP;
    return k;
}

double Body_MPUse_g_Trg_initial(double np, double kg) { return np / kg; }
double An_MPuse_g_Trg_initial(double m, double body, double gest, double milk) { return m + body + gest + milk; }

double Min_MPuse_g(std::string_view s, double ini, double An_BW, double An_BW_mature, double An_MEIn_approx)
{
    const double minimo = (53 - 25 * An_BW / An_BW_mature) * An_MEIn_approx;
    return EsNovilla(s) && ini < minimo ? minimo : ini;
}

double Diff_MPuse_g(double min, double ini) { return min - ini; }

double Frm_MPUse_g_Trg(std::string_view s, double np, double kg, double diff)
{
    double mp = np / kg;
    if (EsNovilla(s) && diff > 0) mp += diff;
    return mp;
}

// A heifer without frame gain has no frame protein to spread the floor over:
// the efficiency stays the initial one (0/0 otherwise), and the floor is met
// by Frm_MPUse_g_Trg alone.
double Kg_MP_NP_Trg_heifer_adjustment(std::string_view s, double diff, double np, double mp, double kg)
{
    return EsNovilla(s) && diff > 0 && np > 0 ? np / mp : kg;
}

double Rsrv_MPUse_g_Trg(double np, double kg) { return np / kg; }

double Body_MPUse_g_Trg(std::string_view s, double diff, double np, double ini, double kg)
{
    return EsNovilla(s) && diff > 0 ? np / kg : ini;
}

double An_MPuse_g_Trg(double m, double frm, double rsrv, double gest, double milk)
{
    return m + frm + rsrv + gest + milk;
}

double Trg_MPIn_req(double fe, double scrf, double ur, double body, double gest, double milkNP)
{
    return fe + scrf + ur + body + gest + milkNP / Kl_MP_NP_Trg;
}

}  // namespace ovira::req

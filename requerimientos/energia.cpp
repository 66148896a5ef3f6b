#include "requerimientos/energia.h"

#include "requerimientos/coeficientes.h"
#include "requerimientos/estado.h"

#include <cmath>

namespace ovira::req {

double An_NEmUse_NS(std::string_view An_StatePhys, double An_BW, double An_BW_empty, [[maybe_unused]] double An_Parity_rl,
                    double Dt_DMIn_ClfLiq)
{
    if (EsTernero(An_StatePhys))
        return (Dt_DMIn_ClfLiq > 0 ? 0.0769 : 0.097) * std::pow(An_BW_empty, 0.75);
    return 0.10 * std::pow(An_BW, 0.75);
}

double An_NEm_Act_Graze(double Dt_PastIn, double Dt_DMIn, double Dt_PastSupplIn, double An_MBW)
{
    if (Dt_PastIn / Dt_DMIn < 0.005) return 0;
    return 0.0075 * An_MBW * (600 - 12 * Dt_PastSupplIn) / 600;
}

double An_NEm_Act_Parlor(double An_BW, double Env_DistParlor, double Env_TripsParlor)
{
    return 0.00035 * Env_DistParlor / 1000 * Env_TripsParlor * An_BW;
}

double An_NEm_Act_Topo(double An_BW, double Env_Topo) { return 0.0067 * Env_Topo / 1000 * An_BW; }
double An_NEmUse_Act(double g, double p, double t) { return g + p + t; }
double An_NEmUse(double ns, double act) { return ns + An_NEmUse_Env + act; }

double Km_ME_NE(std::string_view s) { return EsLactante(s) || EsSeca(s) ? 0.66 : 0.63; }
double An_MEmUse(double ne, double km) { return ne / km; }
double An_MEmUse_NS(double ne, double km) { return ne / km; }
double An_MEmUse_Act(double ne, double km) { return ne / km; }
double An_MEmUse_Env(double km) { return An_NEmUse_Env / km; }

double Trg_Mlk_NEout(double Trg_MilkProd, double Trg_NEmilk_Milk) { return Trg_MilkProd * Trg_NEmilk_Milk; }
double Trg_Mlk_MEout(double ne) { return ne / Kl_ME_NE; }
double MlkNE_Milk(double fat, double np, double lacp) { return 9.29 * fat + 5.85 * np + 3.95 * lacp / 100; }
double Mlk_NEout(double MlkNE_Milk, double Mlk_Prod) { return MlkNE_Milk * Mlk_Prod; }
double Mlk_MEout(double ne) { return ne / Kl_ME_NE; }

double Gest_REgain(double GrUter_BWgain) { return GrUter_BWgain * NE_GrUtWt; }
// A shrinking uterus after calving gives its energy back with another efficiency.
double Ky_ME_NE(double Gest_REgain) { return Gest_REgain >= 0 ? 0.14 : 0.89; }
double Gest_MEuse(double re, double ky) { return re / ky; }
double Gest_NELuse(double me) { return me * Kl_ME_NE; }

double Frm_NEgain(double fat, double cp) { return 9.4 * fat + 5.55 * cp; }
double Rsrv_NEgain(double fat, double cp) { return 9.4 * fat + 5.55 * cp; }
double An_REgain(double fat, double cp) { return 9.4 * fat + 5.55 * cp; }

double Kf_ME_RE(std::string_view s, double Kf_ME_RE_ClfDry, double Dt_DMIn_ClfLiq, double Dt_DMIn)
{
    if (EsTernero(s))
        return Kf_ME_RE_ClfLiq * Dt_DMIn_ClfLiq / Dt_DMIn + Kf_ME_RE_ClfDry * (Dt_DMIn - Dt_DMIn_ClfLiq) / Dt_DMIn;
    return Kf_ME_RE_noTernero;
}

double Kr_ME_RE(double Trg_MilkProd, double Trg_RsrvGain)
{
    if (Trg_RsrvGain <= 0) return 0.89;
    if (Trg_MilkProd > 0) return 0.75;
    return 0.60;
}

double Frm_MEgain(double ne, double kf) { return ne / kf; }
double Rsrv_MEgain(double ne, double kr) { return ne / kr; }
double An_MEgain(double r, double f) { return r + f; }
double Frm_NELgain(double me) { return me * Kl_ME_NE; }
double Rsrv_NELgain(double me) { return me * Kl_ME_NE; }
double An_NELgain(double me) { return me * Kl_ME_NE; }
double Body_NEgain_BWgain(double re, double gain) { return gain == 0 ? 0 : re / gain; }
double An_ME_NEg(double re, double me) { return me == 0 ? 0 : re / me; }

double Trg_MEuse(double m, double g, double y, double l) { return m + g + y + l; }
double Trg_NELuse(double me) { return me * Kl_ME_NE; }
double Trg_NEuse(double m, double g, double y, double l) { return m + g + y + l; }
double An_MEuse(double m, double g, double y, double l) { return m + g + y + l; }
double An_NELuse(double me) { return me * Kl_ME_NE; }
double An_NEuse(double m, double g, double y, double l) { return m + g + y + l; }

}  // namespace ovira::req

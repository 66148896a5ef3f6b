/*
 * Builds the metabolizable-protein (MP) requirement from maintenance, milk, gestation and body
 * gain. Maintenance sums scurf, endogenous urinary and endogenous fecal protein, each converted
 * from net protein to MP with the maintenance efficiency kmMP. Body use is worked out twice: first
 * with the initial efficiency kgIni, then against the heifer floor Min_MPuse_g, whose excess diff
 * reshapes frame use and the efficiency kg applied to reserves. Inputs such as mlkNPg, grUterGain,
 * bodyNPg, frmNPg, rsrvNPg and meUse are read from members, so the steps that set them must run
 * first.
 */
#include "requerimientos/calculo.h"

#include "requerimientos/proteina.h"

namespace ovira::req {

namespace {
constexpr Area Pr = Area::Proteina;
}  // namespace

// Metabolizable protein.
void Calculo::Proteina()
{
    const double kmMP = Km_MP_NP_Trg(st);
    const double scrfCP = Scrf_CP_g(st, BW), scrfNP = Scrf_NP_g(scrfCP);
    const double scrfMP = Scrf_MPUse_g_Trg(st, scrfCP, scrfNP, kmMP);
    const double urN = Ur_Nend_g(BW), urNP = Ur_NPend_g(st, BW, urN), urMP = Ur_MPendUse_g(urNP);
    // Fecal endogenous protein passes from g/d of CP to kg/d, then to net protein, before it
    // becomes MP use.
    const double feCPg = Fe_CPend_g(st, dmi, anNdf, dmi, 0, K_FeCPend_ClfLiq(0));
    const double feCP = Fe_CPend(feCPg), feNPg = Fe_NPend_g(Fe_NPend(feCP));
    const double feMP = Fe_MPendUse_g_Trg(st, feCPg, feNPg, kmMP);
    const double mpm = An_MPm_g_Trg(feMP, scrfMP, urMP);
    P(Pr, "Km_MP_NP_Trg", kmMP, "g/g");
    P(Pr, "Scrf_CP_g", scrfCP, "g/d");
    P(Pr, "Scrf_NP_g", scrfNP, "g/d");
    P(Pr, "Scrf_MPUse_g_Trg", scrfMP, "g/d");
    P(Pr, "Ur_Nend_g", urN, "g N/d");
    P(Pr, "Ur_NPend_g", urNP, "g/d");
    P(Pr, "Ur_MPendUse_g", urMP, "g/d");
    P(Pr, "An_NDF", anNdf, kPctMS);
    P(Pr, "Fe_CPend_g", feCPg, "g/d");
    P(Pr, "Fe_CPend", feCP, "kg/d");
    P(Pr, "Fe_NPend_g", feNPg, "g/d");
    P(Pr, "Fe_MPendUse_g_Trg", feMP, "g/d");
    P(Pr, "An_MPm_g_Trg", mpm, "g/d");
    // Milk MP comes from the target milk NP yield mlkNPg alone.
    const double milkMP = Mlk_MPUse_g_Trg(mlkNPg);
    P(Pr, "Trg_Mlk_NP_g", mlkNPg, "g/d");
    P(Pr, "Mlk_MPUse_g_Trg", milkMP, "g/d");
    // Gestation chain: gravid-uterus gain, then CP gain, NP gain, NP use and MP; Gest_CPuse_g is
    // only reported.
    const double gestNCP = Gest_NCPgain_g(grUterGain), gestNP = Gest_NPgain_g(gestNCP), gestUse = Gest_NPuse_g(gestNP);
    const double gestMP = Gest_MPUse_g_Trg(gestUse);
    P(Pr, "Gest_NCPgain_g", gestNCP, "g/d");
    P(Pr, "Gest_NPgain_g", gestNP, "g/d");
    P(Pr, "Gest_NPuse_g", gestUse, "g/d");
    P(Pr, "Gest_CPuse_g", Gest_CPuse_g(gestUse), "g/d");
    P(Pr, "Gest_MPUse_g_Trg", gestMP, "g/d");
    // The initial pass gives the total MP use mpIni that the floor is measured against, so it must
    // come before frame use is set.
    const double kgIni = Kg_MP_NP_Trg_initial(st, parity, BW, ebw, MatBW, matEbw);
    const double bodyMPini = Body_MPUse_g_Trg_initial(bodyNPg, kgIni);
    const double mpIni = An_MPuse_g_Trg_initial(mpm, bodyMPini, gestMP, milkMP);
    // meUse, the ME requirement, is the default ME intake passed to the floor calculation.
    const double meIn =
        in.O("An_MEIn_approx", meUse, QT_TRANSLATE_NOOP("Requerimientos", "consumo de EM igual al requerimiento (Trg_MEuse)"));
    const double minMP = Min_MPuse_g(st, mpIni, BW, MatBW, meIn), diff = Diff_MPuse_g(minMP, mpIni);
    const double frmMP = Frm_MPUse_g_Trg(st, frmNPg, kgIni, diff);
    // The efficiency is adjusted with diff, and reserves then use this adjusted kg rather than
    // kgIni.
    const double kg = Kg_MP_NP_Trg_heifer_adjustment(st, diff, frmNPg, frmMP, kgIni);
    const double rsrvMP = Rsrv_MPUse_g_Trg(rsrvNPg, kg);
    // Without frame gain the floor is not spread over the gain's protein: the
    // body's use is the frame's (the floor) plus the reserves'.
    const bool pisoSinEstructura = novilla && diff > 0 && frmNPg <= 0;
    const double bodyMP = pisoSinEstructura ? frmMP + rsrvMP : Body_MPUse_g_Trg(st, diff, bodyNPg, bodyMPini, kg);
    P(Pr, "Kg_MP_NP_Trg_initial", kgIni, "g/g");
    P(Pr, "Body_MPUse_g_Trg_initial", bodyMPini, "g/d");
    P(Pr, "An_MPuse_g_Trg_initial", mpIni, "g/d");
    P(Pr, "An_MEIn_approx", meIn, "Mcal/d");
    P(Pr, "Min_MPuse_g", minMP, "g/d");
    P(Pr, "Diff_MPuse_g", diff, "g/d");
    P(Pr, "Frm_MPUse_g_Trg", frmMP, "g/d");
    P(Pr, "Kg_MP_NP_Trg", kg, "g/g");
    P(Pr, "Rsrv_MPUse_g_Trg", rsrvMP, "g/d");
    P(Pr, "Body_MPUse_g_Trg", bodyMP, "g/d");
    // Total MP use sums frame and reserve use separately, so it does not take bodyMP.
    P(Pr, "An_MPuse_g_Trg", An_MPuse_g_Trg(mpm, frmMP, rsrvMP, gestMP, milkMP), "g/d");
    P(Pr, "Trg_MPIn_req", Trg_MPIn_req(feMP, scrfMP, urMP, bodyMP, gestMP, mlkNPg), "g/d");
}

}  // namespace ovira::req

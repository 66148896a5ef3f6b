/*
 * Reads the animal description and works out its milk, pregnancy, body weight and gain quantities,
 * appending each to the Animal area in calculation order. LeerAnimal must run first. It fills the
 * members that Leche, Utero and Ganancia use: state, weights, days, milk targets and gains. Utero
 * must precede Ganancia, which needs gutFill. Values kept as members (mbw, neMilkOut, preWk,
 * wkLim, durat, ebw, grUterGain and the gain compositions) feed the intake and energy parts. Other
 * values are only recorded.
 */
#include "requerimientos/calculo.h"

#include "requerimientos/cuerpo.h"
#include "requerimientos/energia.h"
#include "requerimientos/estado.h"
#include "requerimientos/proteina.h"
#include "requerimientos/reglas.h"
#include "requerimientos/texto.h"

namespace ovira::req {

namespace {
constexpr Area A = Area::Animal;
constexpr const char* kFaltaLactante =
    QT_TRANSLATE_NOOP("Requerimientos", "Falta el dato obligatorio %1 para una vaca en lactación.");
}  // namespace

// The animal.
void Calculo::LeerAnimal()
{
    // The physiological state takes no default, unlike the breed. The lact and novilla flags and
    // the model functions that take st all depend on it.
    st = *in.Texto("An_StatePhys");
    breed = in.Texto("An_Breed").value_or("Holstein");
    lact = EsLactante(st);
    novilla = EsNovilla(st);
    BW = in.Requerido("An_BW");
    MatBW = in.Requerido("An_BW_mature");
    BCS = in.O("An_BCS", 3, QT_TRANSLATE_NOOP("Requerimientos", "condición corporal media"));
    // The parity default and its note follow the state: 0 for a heifer, 2 for any other animal.
    parity = in.O("An_Parity_rl", novilla ? 0 : 2,
                  novilla ? QT_TRANSLATE_NOOP("Requerimientos", "novilla")
                          : QT_TRANSLATE_NOOP("Requerimientos", "vaca multípara"));
    // Lactation day is required only for a lactating cow. Otherwise it defaults silently to 0.
    lactDay = lact ? in.Requerido("An_LactDay", kFaltaLactante) : in.Silencioso("An_LactDay", 0);
    gestLength = in.O("An_GestLength", 280, QT_TRANSLATE_NOOP("Requerimientos", "gestación típica"));
    gestDay = in.Silencioso("An_GestDay", 0);
    // A pregnancy day past the gestation length is rejected as an error on An_GestDay that reports
    // both values. For example, day 290 against the default 280 throws.
    if (gestDay > gestLength)
        throw EEntrada("An_GestDay",
                       ConArgumentos(Tr(QT_TRANSLATE_NOOP("Requerimientos",
                                                          "\"An_GestDay\" (días de preñez) fuera de rango: %1 (no puede "
                                                          "superar la duración de la gestación, An_GestLength = %2 d).")),
                                     {Numero(gestDay), Numero(gestLength)}));
    ageDay = in.O("An_AgeDay", 730, QT_TRANSLATE_NOOP("Requerimientos", "edad no dada: se supone mayor de 240 d"));
    // Fetal birth weight is needed when pregnant, or while the uterus involutes: not pregnant and
    // lactation day strictly between 0 and 100. For example, gestDay 0 with lactDay 30 requires
    // Fet_BWbrth and gives the involution message.
    const bool prenada = gestDay > 0 && gestDay <= gestLength;
    const bool involucion = gestDay <= 0 && lactDay > 0 && lactDay < 100;
    fetBW = prenada || involucion
                ? in.Requerido("Fet_BWbrth",
                               prenada ? QT_TRANSLATE_NOOP("Requerimientos",
                                                           "Falta el dato obligatorio %1 para un animal preñado.")
                                       : QT_TRANSLATE_NOOP("Requerimientos", "Falta el dato obligatorio %1 para la "
                                                                             "involución del útero tras el parto."))
                : in.Silencioso("Fet_BWbrth", 0);
    // A lactating cow must give yield, fat and true protein, while lactose stays optional and may
    // be empty. For any other state, all four default silently to 0.
    if (lact) {
        milk = in.Requerido("Trg_MilkProd", kFaltaLactante);
        fatp = in.Requerido("Trg_MilkFatp", kFaltaLactante);
        tpp = in.Requerido("Trg_MilkTPp", kFaltaLactante);
        lacp = in.Num("Trg_MilkLacp");
    } else {
        milk = in.Silencioso("Trg_MilkProd", 0);
        fatp = in.Silencioso("Trg_MilkFatp", 0);
        tpp = in.Silencioso("Trg_MilkTPp", 0);
        lacp = in.Silencioso("Trg_MilkLacp", 0);
    }
    // Frame gain is noted when defaulted. Reserve gain and the environment values default silently
    // to 0.
    frmGain = in.O("Trg_FrmGain", 0, QT_TRANSLATE_NOOP("Requerimientos", "sin ganancia de estructura"));
    rsrvGain = in.Silencioso("Trg_RsrvGain", 0);
    distParlor = in.Silencioso("Env_DistParlor", 0);
    tripsParlor = in.Silencioso("Env_TripsParlor", 0);
    topo = in.Silencioso("Env_Topo", 0);
}

// Milk and the time to calving.
void Calculo::Leche()
{
    mbw = An_MBW(BW);
    P(A, "An_MBW", mbw, "kg^0.75");
    // Missing lactose is passed as an empty optional. Later uses read it as 0.
    neMilk = Trg_NEmilk_Milk(fatp, tpp, lacp);
    P(A, "Trg_NEmilk_Milk", neMilk, "Mcal/kg");
    // neMilkOut is kept for the intake inputs. It is recorded only by ConsumoPredicho, and only
    // for a lactating cow.
    neMilkOut = Trg_NEmilkOut(neMilk, milk);
    P(A, "Trg_MilkLac", Trg_MilkLac(lacp.value_or(0), milk), "kg/d");
    const double mlkFat = Trg_Mlk_Fat(milk, fatp);
    P(A, "Trg_Mlk_Fat", mlkFat, "kg/d");
    P(A, "Trg_Mlk_Fat_g", Trg_Mlk_Fat_g(mlkFat), "g/d");
    // mlkNPg is kept as the default predicted milk protein in LechePredicha.
    mlkNPg = Trg_Mlk_NP_g(milk, tpp.value_or(0));
    P(A, "Trg_Mlk_NP", Trg_Mlk_NP(mlkNPg), "kg/d");
    // This chain of weeks before calving is kept for the intake inputs and for the late-gestation
    // test that names the intake equation.
    const double preDay = An_PrePartDay(gestDay, gestLength);
    preWk = An_PrePartWk(preDay);
    wkLim = An_PrePartWklim(preWk);
    durat = An_PrePartWkDurat(wkLim);
    P(A, "An_PrePartDay", preDay, "d");
    P(A, "An_PrePartWk", preWk, kSem);
    P(A, "An_PrePartWklim", wkLim, kSem);
    P(A, "An_PrePartWkDurat", durat, kSem);
}

// Uterus, gravid uterus and body weights.
void Calculo::Utero()
{
    const double uterPart = Uter_Wtpart(fetBW), grUterPart = GrUter_Wtpart(fetBW);
    P(A, "Uter_Wtpart", uterPart, "kg");
    P(A, "GrUter_Wtpart", grUterPart, "kg");
    const double uterWt = Uter_Wt(parity, ageDay, lactDay, gestDay, gestLength, uterPart);
    const double grUterWt = GrUter_Wt(gestDay, gestLength, uterWt, grUterPart);
    const double uterGain = Uter_BWgain(lactDay, gestDay, gestLength, uterWt);
    // grUterGain is kept for the gestation energy in Energia.
    grUterGain = GrUter_BWgain(lactDay, gestDay, gestLength, grUterWt, uterGain);
    const double fetWt = Fet_Wt(gestDay, gestLength, fetBW);
    P(A, "Uter_Wt", uterWt, "kg");
    P(A, "GrUter_Wt", grUterWt, "kg");
    P(A, "Uter_BWgain", uterGain, "kg/d");
    P(A, "GrUter_BWgain", grUterGain, "kg/d");
    P(A, "Conc_BWgain", Conc_BWgain(grUterGain, uterGain), "kg/d");
    P(A, "Fet_Wt", fetWt, "kg");
    P(A, "Fet_BWgain", Fet_BWgain(gestDay, gestLength, fetWt), "kg/d");
    P(A, "An_Preg", An_Preg(gestDay, gestLength), "0/1");
    const double bwnp = An_BWnp(BW, grUterWt);
    P(A, "An_BWnp", bwnp, "kg");
    // gutFill is kept because Ganancia uses it to turn frame gain into empty-body gain.
    gutFill = An_GutFill_BW(BW, MatBW, st, parity, 0, 0);
    const double gutWt = An_GutFill_Wt(gutFill, bwnp);
    // ebw is kept for the maintenance energy in Energia.
    ebw = An_BW_empty(BW, gutWt);
    matEbw = An_BWmature_empty(MatBW);
    P(A, "An_GutFill_BW", gutFill, "kg/kg");
    P(A, "An_GutFill_Wt", gutWt, "kg");
    P(A, "An_BW_empty", ebw, "kg");
    P(A, "An_BWmature_empty", matEbw, "kg");
}

// Composition of gain.
void Calculo::Ganancia()
{
    frm = Frm_Gain(frmGain);
    rsrv = Rsrv_Gain(rsrvGain);
    body = Body_Gain(frm, rsrv);
    const double bwGain = Trg_BWgain(frmGain, rsrvGain);
    P(A, "Frm_Gain", frm, "kg/d");
    P(A, "Rsrv_Gain", rsrv, "kg/d");
    P(A, "Body_Gain", body, "kg/d");
    P(A, "Trg_BWgain", bwGain, "kg/d");
    P(A, "Trg_BWgain_g", Trg_BWgain_g(bwGain), "g/d");
    // Empty-body gains drive the fat and protein composition below. Only frame gain uses gutFill.
    const double frmE = Frm_Gain_empty(frm, 0, 0, gutFill), rsrvE = Rsrv_Gain_empty(rsrv);
    const double bodyE = Body_Gain_empty(frmE, rsrvE);
    P(A, "Frm_Gain_empty", frmE, "kg/d");
    P(A, "Rsrv_Gain_empty", rsrvE, "kg/d");
    P(A, "Body_Gain_empty", bodyE, "kg/d");
    // The fat and protein gains kept here (frmFat, rsrvFat, bodyFat, frmCP, rsrvCP, bodyCP) feed
    // Energia's retained-energy terms.
    const double fatFrm = FatGain_FrmGain(st, 0, BW, MatBW);
    frmFat = Frm_Fatgain(fatFrm, frmE);
    rsrvFat = Rsrv_Fatgain(rsrvE);
    bodyFat = Body_Fatgain(frmFat, rsrvFat);
    P(A, "FatGain_FrmGain", fatFrm, "kg/kg");
    P(A, "Frm_Fatgain", frmFat, "kg/d");
    P(A, "Rsrv_Fatgain", rsrvFat, "kg/d");
    P(A, "Body_Fatgain", bodyFat, "kg/d");
    const double cpFrm = CPGain_FrmGain(BW, MatBW), npFrm = NPGain_FrmGain(cpFrm);
    const double frmNP = Frm_NPgain(st, npFrm, frmE, bodyE, 0);
    frmCP = Frm_CPgain(frmNP);
    const double npRsrv = NPGain_RsrvGain(), rsrvNP = Rsrv_NPgain(npRsrv, rsrvE);
    rsrvCP = Rsrv_CPgain(cpFrm, rsrvE);
    const double bodyNP = Body_NPgain(frmNP, rsrvNP);
    bodyCP = Body_CPgain(bodyNP);
    P(A, "CPGain_FrmGain", cpFrm, "kg/kg");
    P(A, "NPGain_FrmGain", npFrm, "kg/kg");
    P(A, "NPGain_RsrvGain", npRsrv, "kg/kg");
    P(A, "Frm_NPgain", frmNP, "kg/d");
    P(A, "Frm_CPgain", frmCP, "kg/d");
    P(A, "Rsrv_NPgain", rsrvNP, "kg/d");
    P(A, "Rsrv_CPgain", rsrvCP, "kg/d");
    P(A, "Body_NPgain", bodyNP, "kg/d");
    P(A, "Body_CPgain", bodyCP, "kg/d");
    P(A, "Body_CPgain_g", Body_CPgain_g(bodyCP), "g/d");
    // The gram-per-day protein gains are kept as members. The other values in this part are only
    // recorded.
    frmNPg = Frm_NPgain_g(frmNP);
    rsrvNPg = Rsrv_NPgain_g(rsrvNP);
    bodyNPg = Body_NPgain_g(bodyNP);
    P(A, "Frm_NPgain_g", frmNPg, "g/d");
    P(A, "Rsrv_NPgain_g", rsrvNPg, "g/d");
    P(A, "Body_NPgain_g", bodyNPg, "g/d");
}

}  // namespace ovira::req

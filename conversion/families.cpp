// The importer families whose reader branches the dispatch knows, one line per family. A family file
// (importers/<family>.cpp) defines `BranchTable <Name>Branches()` returning its {list text, branch} entries;
// add its name here to register it. Order has no effect: list texts are unique, which a test checks.
#include "conversion/dispatch.h"

#define ZENTIO_FAMILIES(X)                                                                 \
    X(TimeGuardianBoxBranches) /* importers/time_guardian_box.cpp: Timeforce DCOG, Time Guardian, Time-in-a-Box */ \
    X(TmxTmsBranches) /* importers/tmx_tms.cpp: TMX, Time Management Systems */ \
    X(TimeTraxBranches) /* importers/timetrax.cpp: TimeTrax */ \
    X(VorrelBranches) /* importers/vorrel.cpp, homepro_gradience.cpp, infotronics.cpp, homewatch.cpp: Vorrel, Vorrel Ascii, Vorrel csv, Vorrel-TMW, HomePro, Gradience, Infotronics AE 1.0.3, Infotronics, Infotronics 2, Homewatch, Homewatch 2, Homewatch 3 */ \
    X(AdpCsvBranches) /* importers/adp_csv.cpp: ADP.csv, ADP (BST), ADP TimeForce1 v2.1.8.20 */ \
    X(AlohaBranches) /* importers/aloha_*.cpp: Aloha v6, v6.2, v6.2.12, v6.2.27 */ \
    X(AlohaReportBranches) /* importers/aloha_reports_branches.cpp: Aloha v12.3.34/.34a/.57, v6.5.42, WGL, v5.3.13, v5.3.26, Labor Scheduler, Enterprise, v6.5.44, v6.7.22 */ \
    X(TimeclockPlusRecordBranches) /* importers/timeclock_plus.cpp: Timeclock Plus, Pro v5.0, Pro v5.0.2.189 */ \
    X(TimeclockPlusExportBranches) /* importers/timeclock_plus_exports.cpp: Timeclock Plus v4.2.2.206, Timeclock Plus Pelwick, Timeclock Plus v4.2, Timeclock Plus (Dar-Ora) */ \
    X(TimeManagerBranches) /* importers/time_manager.cpp: Time Manager v2.8 csv, v2.8, v2.x, v2.0, v1.8 */ \
    X(CeridianWebBranches) /* importers/ceridian_web.cpp: Ceridian Web */ \
    X(KronosBranches) /* importers/kronos_*.cpp: Kronos/ADP, v2c, v5a, v6, v6 Column M, v6 csv, v8, v8D */ \
    X(DeltekBranches) /* importers/deltek.cpp: Deltek */ \
    X(DeltekReportBranches) /* importers/deltek_reports.cpp, brioso.cpp, deltek_vision_durnsey.cpp: Brioso, Deltek v6.15, v8.3, v8.3 Fixed, Vision v7.2, Deltek (Durnsey) */ \
    X(HomeTrakBranches) /* importers/hometrak.cpp: HomeTrak */ \
    X(PosiTouchPrnBranches) /* importers/positouch_prn.cpp: POSiTouch (.prn), POSiTouch (long .prn) */ \
    X(SageMas90Branches) /* importers/sage_mas90.cpp: Sage (Mas90) */ \
    X(AlohaLaborTextBranches) /* importers/aloha_v5317.cpp, aloha_v5320.cpp, aloha_v5346.cpp, aloha_v6113.cpp: Aloha v5.3.17, v5.3.20, v5.3.46, v6.1.1.3, v6.7.38 */ \
    X(AdpAspectBranches) /* importers/adp_aspect.cpp: ADP/Aspect */ \
    X(AbraAccessBranches) /* importers/abra_access.cpp, adi.cpp, adp_extpaydt.cpp: ABRA, Access, AccroPrint v2.0, ADI, ADI v9.4.1, ADP (extpaydt), ADP-AS400 */ \
    X(AeBranches) /* importers/ae.cpp: AE v1.0.27.6, AE v1.0.28.616 */ \
    X(AmpayBranches) /* importers/ampay.cpp: Ampay */ \
    X(AspectAngelFireBranches) /* importers/aspect_angelfire.cpp: Aspect, Angel Fire */ \
    X(QuillonBranches) /* importers/quillon.cpp: Quillon, Vivuder Ozud */ \
    X(B2wBgsBranches) /* importers/b2w_bgs.cpp: B2W, BGS */ \
    X(AdsAkkenBranches) /* importers/ads_akken.cpp: ADS Custom, Akken */ \
    X(BreadcrumbBranches) /* importers/breadcrumb.cpp: Breadcrumb, Breadcrumb v2.18.1 */ \
    X(DinnerwareEsiBranches) /* importers/dinnerware_eam.cpp, esi_eworks.cpp, great_plains_fwa.cpp, generations.cpp: Dinnerware, EAM, eRestaurant, File Maker, ESI, eWorks, Great Plains, FWA, Generations, Generations (xRef) */ \
    X(CognosHug5Branches) /* importers/cognos_hug5.cpp, insperity_karmak.cpp: IBM Cognos v10.2, HUG5, Hooters, IHOP8, Insperity, Jantek v9.0, Interlink, Infor Factory, KanTime, Karmak, Job Source */ \
    X(RbiBranches) /* importers/rbi.cpp, rom.cpp, restaurant_magic.cpp, restaurant_manager.cpp, revel.cpp, sailor_poll.cpp, saashr.cpp, common/job_xref.cpp: RBI, ROM, Restaurant Magic, Restaurant Manager, Revel, SAILOR Poll, SaasHR */ \
    X(CdSystemsBranches) /* importers/clearview.cpp, cd_*.cpp: ClearView, Cleaning Authority, Dairy Queen, DataTrak, DDMGR, ChronoTek, CLI, CTuit Radar, Darwin, dataSIGN */ \
    X(AdpEzLaborBranches) /* importers/adp_ezlabor.cpp: ADP/EZ Labor, Vevid Uroz EZLabor, ADP v11.2.3 */ \
    X(DigitalDiningBranches) /* importers/digital_dining.cpp: Digital Dining */ \
    X(TarrowFenmireBranches) /* importers/tarrow_fenmire.cpp: Tarrow-Fenmire */ \
    X(RoroDizeBranches) /* importers/roro_dize.cpp: Roro Dize */ \
    X(FreightBranches) /* importers/freight.cpp: Freight */ \
    X(DosCoyoteBranches) /* importers/dos_coyote.cpp: Dos Coyote */ \
    X(SSystemsBranches) /* importers/s_systems_branches.cpp, zavodas.cpp, sicom_sonic.cpp, ruskane_es.cpp, sei_wextan.cpp, secb_ilvane.cpp, squirrel145.cpp, squirrel_v8.cpp: Zavodas, Zavoda's Sales, Sicom (.csv), Sonic, Sonic Micros v8, Ruskane ES, SEI, Wextan, SECB, Ilvane, Squirrel POS 1.45, Squirrel v8 */ \
    X(LakeAustinBranches) /* importers/lake_austin.cpp, millennium.cpp, made2manage.cpp, maitre_d.cpp, micros_3700.cpp, monolith.cpp, namely.cpp: Lake Austin, Made2Manage v6.01, Maitre'D, Micros 3700 v4.1, Micros 3700 v4.1Br, Millennium, Millennium Soneto, Millennium v2, MNP, Monolith, Namely */ \
    X(KronosReportBranches) /* importers/kronos_reports*.cpp: Kronos TimeKeeper 3, Kronos TimeKeeper 3a, Kronos Hours Summary, Kronos Summary, Kronos v3; kev_konetix.cpp: Konetix v4.1, KEV, Kinnser */ \
    X(DineBranches) /* importers/dine.cpp: Ziviz's DINE, Ziviz's DINE - Dodud */ \
    X(PrevailRapidPayBranches) /* importers/procede.cpp, prc_qwest.cpp, fixed_pay_records.cpp, prevail_pay.cpp, qsrsoft.cpp: Procede, PRC, QuickBooks, Qwest, R-Power, PXP-Radavu Vuzava, Q-quest ETC 200, RapidPay, Prevail Pay, Prevail Pay 2, QsrSoft, QSRSoft v2, QSRsoft-DiZediduv */ \
    X(LathemQuorvikBranches) /* importers/lathem_quorvik_branches.cpp, kronos_fixed_columns.cpp, kronos_oskrel.cpp, lathem_quorvik.cpp: Kronos v2C (Short), Kronos (14 Columns), Kronos Oskrel, Lathem, Lathem v6, Lathem Payclock Pro, Lathern, Quorvik */ \
    X(SageVxBranches) /* importers/sage_vx.cpp: Sage vX */ \
    X(PosiTouchNovaBranches) /* importers/positouch_nova_branches.cpp, positouch_records.cpp, positouch_otb.cpp, nova_omni_viz_quendra.cpp, paysuite_paychoice.cpp, onepos_zavezoru.cpp, ofi.cpp: POSiTouch (.csv), POSiTouch (.flt), POSiTouch OTB, NovaTime, OmniChrome, VIZ Eradu, Quendra 2868, PaySuite, PayChoice, OnePOS, Zavezoru Vovarore, OFI */ \
    X(PipeTabLineBranches) /* importers/pipe_tab_lines.cpp: TruTime, VFN, Yellow Dog */ \
    X(TruQcTimeCentreBranches) /* importers/timecentre.cpp, truqc.cpp, temp_wizard.cpp, varevev_idude.cpp: TimeCentre, TruQC, Temp Wizard, Varevev Idude */ \
    X(ToastBranches) /* importers/toast.cpp: Toast, Toast v2.21.7, Toast FLY, Toast WHV */ \
    X(DavadevidezBranches) /* importers/davadevidez.cpp: Davadevidez */ \
    X(DodozAzazizBranches) /* importers/dodoz_azaziz.cpp: Dodoz Azaziz */

namespace zentio {

#define ZENTIO_DECLARE_FAMILY(name) BranchTable name();
ZENTIO_FAMILIES(ZENTIO_DECLARE_FAMILY)
#undef ZENTIO_DECLARE_FAMILY

std::span<const BranchTable> FamilyTables() {
#define ZENTIO_LIST_FAMILY(name) name(),
    static const BranchTable tables[] = {ZENTIO_FAMILIES(ZENTIO_LIST_FAMILY)};
#undef ZENTIO_LIST_FAMILY
    return tables;
}

}  // namespace zentio

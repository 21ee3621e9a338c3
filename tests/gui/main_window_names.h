#pragma once
// Every control name of the main window, as the run, the layouts and the importers address them. Typed
// from the window's documented control list; the category rows are spelled out because their names are
// not fully regular (txtAdjHde, txtAdjDde, lblCCtip).
#include <string>
#include <vector>

namespace zentio::testing {

inline std::vector<std::string> MainWindowControlNames() {
    std::vector<std::string> names = {
        "Label18",      "PickTC",       "cmdShowSample", "cmdHideSample", "ShowSample",     "txtSample",
        "lblInFile",    "CvInputFile",  "drvInput",      "dirInput",      "filInput",       "Label1",
        "CvOutputPath", "drvOutput",    "dirOutput",     "labCoNum",      "CoNum",          "labLocNum",
        "LocNum",       "lblLocLook",   "cmdLookup",     "labpdEndDate",  "pdEndDate",      "lblOver",
        "chkDiv",       "chkBr",        "chkDept",       "chkPayRate",    "chkTeam",        "chkJob",
        "chkSSN",       "chkAll",       "chkXref",       "chkSupEE",      "Label3",         "optNewFormat",
        "optOldFormat", "lblWG1",       "lblWG2",        "lblWG3",        "cmboWG1",        "cmboWG2",
        "cmboWG3",      "cmdAssEcodes", "cmdKv8",        "cmdTM",         "cmdInterface",   "lblEarnCode",
        "lblReg",       "txtRegDE",     "txtReg",        "lblOT",         "txtOTDE",        "txtOT",
        "lblDbl",       "txtDblDE",     "txtDbl",        "lblTips",       "txtTipsDE",      "txtTips",
        "lblCCtip",     "txtCCtipDE",   "txtCCtip",      "lblSales",      "txtSalesDE",     "txtSales",
        "lblWaitOT",    "txtWaitOTDE",  "txtWaitOT",     "lblMisc",       "txtMiscDE",      "txtMisc",
        "lblDisb",      "txtDisbDE",    "txtDisb",       "lblAbs",        "txtAbsDE",       "txtAbs",
        "lblAdjH",      "txtAdjHde",    "txtAdjH",       "lblAdjD",       "txtAdjDde",      "txtAdjD",
        "lblWaitReg",   "txtWaitRegDE", "txtWaitReg",    "lblHol",        "txtHolDE",       "txtHol",
        "lblMinWage",   "txtMinWage",   "lblMiscText",   "txtMiscText",   "lblUnavailable", "lblStatus",
        "QuendraLogo",
    };
    for (int n = 15; n <= 42; ++n) {
        const std::string k = std::to_string(n);
        names.push_back("lbl" + k);
        names.push_back("txt" + k + "DE");
        names.push_back("txt" + k);
    }
    return names;
}

}  // namespace zentio::testing

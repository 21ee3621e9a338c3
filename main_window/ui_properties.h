#pragma once
// Shows, hides and captions the category rows of the main window. The selection step and the per-system
// layouts use it to show the rows a system supplies under captions that say what the system puts there.
//
// <Cat>UIVisible(visible, caption), in this order: the label's caption becomes `caption`; the label, the
// E/D box and the code box are shown or hidden; the tooltips of the label and of the code box become
// `caption`. A hidden row is still re-captioned. The E/D box's tooltip and the texts of both boxes are never
// touched.
#include <string>
#include <string_view>

namespace zentio {

class MainWindow;

class MainUIProperties {
  public:
    explicit MainUIProperties(MainWindow& window) : w_(window) {}

    void RegUIVisible(bool visible, std::string caption);
    void OTUIVisible(bool visible, std::string caption);
    void DblUIVisible(bool visible, std::string caption);
    void TipsUIVisible(bool visible, std::string caption);
    void CCTipsUIVisible(bool visible, std::string caption);
    void SalesUIVisible(bool visible, std::string caption);
    void WaitOTUIVisible(bool visible, std::string caption);
    void MiscUIVisible(bool visible, std::string caption);
    void DisbUIVisible(bool visible, std::string caption);
    void AbsUIVisible(bool visible, std::string caption);
    void AdjHUIVisible(bool visible, std::string caption);
    void AdjDUIVisible(bool visible, std::string caption);
    void WaitRegUIVisible(bool visible, std::string caption);
    void HolUIVisible(bool visible, std::string caption);
    // Rows 15 to 42: e15UIVisible ... e42UIVisible.
    void eUIVisible(int row, bool visible, std::string caption);
#define ZENTIO_NUMBERED_ROW(n)                                \
    void e##n##UIVisible(bool visible, std::string caption) { \
        eUIVisible(n, visible, std::move(caption));           \
    }
    ZENTIO_NUMBERED_ROW(15);
    ZENTIO_NUMBERED_ROW(16);
    ZENTIO_NUMBERED_ROW(17);
    ZENTIO_NUMBERED_ROW(18);
    ZENTIO_NUMBERED_ROW(19);
    ZENTIO_NUMBERED_ROW(20);
    ZENTIO_NUMBERED_ROW(21);
    ZENTIO_NUMBERED_ROW(22);
    ZENTIO_NUMBERED_ROW(23);
    ZENTIO_NUMBERED_ROW(24);
    ZENTIO_NUMBERED_ROW(25);
    ZENTIO_NUMBERED_ROW(26);
    ZENTIO_NUMBERED_ROW(27);
    ZENTIO_NUMBERED_ROW(28);
    ZENTIO_NUMBERED_ROW(29);
    ZENTIO_NUMBERED_ROW(30);
    ZENTIO_NUMBERED_ROW(31);
    ZENTIO_NUMBERED_ROW(32);
    ZENTIO_NUMBERED_ROW(33);
    ZENTIO_NUMBERED_ROW(34);
    ZENTIO_NUMBERED_ROW(35);
    ZENTIO_NUMBERED_ROW(36);
    ZENTIO_NUMBERED_ROW(37);
    ZENTIO_NUMBERED_ROW(38);
    ZENTIO_NUMBERED_ROW(39);
    ZENTIO_NUMBERED_ROW(40);
    ZENTIO_NUMBERED_ROW(41);
    ZENTIO_NUMBERED_ROW(42);
#undef ZENTIO_NUMBERED_ROW

    // The minimum-wage row: lblMinWage and txtMinWage shown or hidden, nothing else.
    void MinWageUIVisible(bool visible);
    // The misc-text row: lblMiscText and txtMiscText shown or hidden; the caption is not used.
    void MiscTextUIVisible(bool visible, std::string caption);

    // Any category row by name, for layouts held as data: "Reg" ... "Hol", "CCTips" (or "CCtip"),
    // "e15" ... "e42" (or "15" ... "42"). Throws std::out_of_range for an unknown row name.
    void RowUIVisible(std::string_view row, bool visible, std::string caption);

  private:
    MainWindow& w_;
};

}  // namespace zentio

// The part of the workbook corpus written by the two JavaScript spreadsheet libraries: SheetJS (npm package
// "xlsx", 0.18.5) and exceljs (npm package "exceljs", 4.4.0). make_corpus.py runs it; by hand:
//   NODE_PATH=<folder holding node_modules with xlsx and exceljs> node make_corpus.js <corpus folder>
"use strict";
const path = require("path");
const XLSX = require("xlsx");
const ExcelJS = require("exceljs");

const out = process.argv[2];
const PNG = Buffer.from(process.argv[3], "base64");  // a small picture made by make_corpus.py

// SheetJS: cells given as objects, so each kind, format and saved result is exactly what the file says.
function sheetjsHours(date1904) {
    const ws = {
        A1: {t: "s", v: "Employee"}, B1: {t: "s", v: "Hours"}, C1: {t: "s", v: "Date"}, D1: {t: "s", v: "Paid"},
        A2: {t: "s", v: "Jos\u00e9 Mu\u00f1oz"}, B2: {t: "n", v: 40, z: "[Blue]0.00"},
        C2: {t: "n", v: date1904 ? 43834 : 45296, z: "m/d/yyyy"}, D2: {t: "b", v: true},
        A3: {t: "s", v: "\u0396\u03c9\u03ae \u041f\u0451\u0442\u0440 \u738b"}, B3: {t: "n", v: 7.5, z: "[Red]0.0"},
        C3: {t: "n", v: date1904 ? 43834.75 : 45296.75, z: "m/d/yyyy h:mm"}, D3: {t: "b", v: false},
        A4: {t: "s", v: "Lee, Ann"}, B4: {t: "n", v: -12.25, z: "[Color10]0.00;[Red]-0.00"},
        C4: {t: "n", v: 0.4375, z: "h:mm AM/PM"}, D4: {t: "e", v: 0x07},
        A5: {t: "s", v: "Total"}, B5: {t: "n", v: 35.25, f: "SUM(B2:B4)"},
        C5: {t: "n", v: 1.5, z: "[h]:mm:ss"}, D5: {t: "s", v: "", f: "\"\""},
        A6: {t: "s", v: "x".repeat(300) + " end"}, B6: {t: "s", v: "ab", f: "\"a\"&\"b\""},
        C6: {t: "e", v: 0x2a, f: "NA()"}, D6: {t: "b", v: true, f: "B5>0"},
        "!ref": "A1:D6",
        "!merges": [XLSX.utils.decode_range("A7:D7")],
    };
    ws.A7 = {t: "s", v: "merged note"};
    ws["!ref"] = "A1:D7";
    ws.B2.c = [{a: "Lead", t: "checked by payroll"}];
    const wb = XLSX.utils.book_new();
    XLSX.utils.book_append_sheet(wb, ws, "Hours");
    XLSX.utils.book_append_sheet(wb, {A2: {t: "n", v: 12.75}, B3: {t: "s", v: "Code"}, "!ref": "A2:B3"}, "Rates");
    if (date1904) wb.Workbook = {WBProps: {date1904: true}};
    return wb;
}

async function main() {
    XLSX.writeFile(sheetjsHours(false), path.join(out, "sheetjs_hours.xlsx"), {bookType: "xlsx"});
    XLSX.writeFile(sheetjsHours(true), path.join(out, "sheetjs_1904.xlsx"), {bookType: "xlsx"});
    XLSX.writeFile(sheetjsHours(false), path.join(out, "sheetjs_hours.xls"), {bookType: "biff8"});
    XLSX.writeFile(sheetjsHours(false), path.join(out, "sheetjs_hours.ods"), {bookType: "ods"});

    // exceljs: a picture, notes, merged cells, rich text, saved results of every kind.
    const wb = new ExcelJS.Workbook();
    const ws = wb.addWorksheet("Hours");
    ws.getCell("A1").value = "Employee";
    ws.getCell("B1").value = "Hours";
    ws.getCell("C1").value = "Date";
    ws.getCell("A2").value = {richText: [{text: "Fran\u00e7ois ", font: {bold: true}}, {text: "Dupont"}]};
    ws.getCell("B2").value = 8.5;
    ws.getCell("B2").note = "overtime approved";
    ws.getCell("C2").value = new Date(Date.UTC(2024, 0, 5, 13, 45, 30));
    ws.getCell("C2").numFmt = "m/d/yyyy h:mm:ss";
    ws.getCell("A3").value = "\u6771\u4eac \u00c5sa";
    ws.getCell("B3").value = -3.25;
    ws.getCell("B3").numFmt = "[Blue]0.00";
    ws.getCell("C3").value = new Date(Date.UTC(2023, 11, 31));
    ws.getCell("C3").numFmt = "dd-mmm-yyyy";
    ws.getCell("A4").value = "Total";
    ws.getCell("B4").value = {formula: "B2+B3", result: 5.25};
    ws.getCell("C4").value = {formula: "\"\"", result: ""};
    ws.getCell("D4").value = {formula: "1/0", result: {error: "#DIV/0!"}};
    ws.getCell("E4").value = {formula: "B2>1", result: true};
    ws.getCell("A5").value = true;
    ws.getCell("B5").value = {error: "#N/A"};
    ws.getCell("C5").value = 0.75;
    ws.getCell("C5").numFmt = "[h]:mm";
    ws.getCell("D5").value = {text: "site", hyperlink: "https://example.invalid/hours"};
    ws.mergeCells("A6:C6");
    ws.getCell("A6").value = "merged over three";
    const image = wb.addImage({buffer: PNG, extension: "png"});
    ws.addImage(image, "F2:G4");
    wb.addWorksheet("Empty");
    await wb.xlsx.writeFile(path.join(out, "exceljs_hours.xlsx"));
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});

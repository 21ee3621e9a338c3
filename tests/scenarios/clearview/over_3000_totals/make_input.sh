# Writes input/clearview.csv and the expected files (tests/README.md). Employee k has pay code "1001" (04)
# with 8 and then 2.5 hours on an amount of 210 (rate 210/10.5 = 20), and "0004" (13) with 4 hours on an
# amount of 0 (its own rate 15).
mkdir -p input expected
/usr/bin/python3 - <<'PY'
n = 3200
tail = "7,8,9,10,11,12,13,14"
with open("input/clearview.csv", "w", newline="") as f:
    f.write("Employee,Name,Amount,Date,Store,Code,a,b,c,d,e,f,g,h,Hours,i,j,k,Rate\r\n")
    for k in range(1, n + 1):
        f.write(f'{k},"Name {k}",210,1/2/2026,S1,"1001",{tail},8,16,17,18,15\r\n')
        f.write(f'{k},"Name {k}",0,1/2/2026,S1,"0004",{tail},4,16,17,18,15\r\n')
    for k in range(1, n + 1):
        f.write(f'{k},"Name {k}",99,1/2/2026,S1,"1001",{tail},2.5,16,17,18,15\r\n')
with open("expected/123_ta.txt", "w", newline="") as a, open("expected/Zentio_Audit_123.txt", "w", newline="") as b:
    for k in range(1, n + 1):
        for code, rate, hours in (("04", "20", "10.5"), ("13", "15", "4")):
            a.write(f'"{k}","Name {k}",,,,E,{code},{rate},{hours},,,,,,,1,,,,,,,,,,,,,\r\n')
            b.write(f"Emp_no: {k}, Emp_Name: Name {k}, Dept: , Shift: \r\n E{code} - {hours} Hours\r\n")
with open("expected/transcript.txt", "w", newline="") as t:
    t.write("MsgBox [Zentio] OK\nImport from ClearView Complete.\n\n9600 ClearView records processed.\n"
            "6400 Corvantis records created.\n\n\nThe file is now ready for import into Corvantis.\n\n"
            "C:\\out\\123_ta.txt\n\nAn audit trail of the input transactions has also been prepared:\n\n"
            "C:\\out\\Zentio_Audit_123.txt\n\n\n-> OK\n")
PY

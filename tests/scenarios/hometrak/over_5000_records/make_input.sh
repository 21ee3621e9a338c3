# Writes input/hometrak.csv and the expected files (tests/README.md). The expected lines follow from how the
# records are laid out, not from merging them: per employee Regular 24.00 and Overtime 2.25 in the order of
# the first pass, then Training in employee order.
mkdir -p input expected
/usr/bin/python3 - <<'PY'
heading = "Emp Num,Status,Client,Employee Name,Hours,Visit Date,Start,End,Service,Payor,Units,Bill Rate,Bill Amt,Pay Rate,Pay Amt,Pay Type"
employees = [(str(10000 + k), f"Last{k}- First{k}", 85 if k % 250 == 0 else 3) for k in range(1, 1251)]

def record(emp, name, item5, item11, rate, pay_type):
    return f"{emp},A,C1,{name},{item5},12/01/2026,,,Visit,,{item11},0,0,{rate},0,{pay_type}"

records = []
for emp, name, _ in employees:
    records.append(record(emp, name, 8, 0, "15.50", "Regular"))
    records.append(record(emp, name, 1, 2.25, "23.25", "Overtime"))
for emp, name, training in employees:
    records.append(record(emp, name, 8, 0, "15.50", "Regular"))
    records.append(record(emp, name, training, 0, "15.50", "Training"))
    records.append(record(emp, name, 8, "0", "15.50", "Regular"))
with open("input/hometrak.csv", "w", newline="") as f:
    f.write(heading + "\r\n")
    for i, r in enumerate(records, 1):
        f.write(r + "\r\n")
        if i % 1000 == 0:
            f.write(heading + "\r\n")

def line(emp, name, code, rate, hours):
    return f'"{emp}","{name}",,,,E,{code},{rate},{hours},,,,,,,1,,,,,,,,,,,,,\r\n'

def audit(emp, name, code, hours):
    return f"Emp_no: {emp}, Emp_Name: {name}, Dept: , Shift: \r\n E{code} - {hours} Hours\r\n"

written = []
for emp, name, _ in employees:
    written.append((emp, name.replace("- ", ", "), "01", "15.50", "24.00"))
    written.append((emp, name.replace("- ", ", "), "02", "23.25", "2.25"))
for emp, name, training in employees:
    written.append((emp, name.replace("- ", ", "), "99", "15.50", f"{training}.00"))
with open("expected/123_ta.txt", "w", newline="") as f:
    f.writelines(line(*w) for w in written)
with open("expected/Zentio_Audit_123.txt", "w", newline="") as f:
    f.writelines(audit(e, n, c, h) for e, n, c, _, h in written)
with open("expected/E02_Exception.txt", "w", newline="") as f:
    for emp, name, training in employees:
        if training > 80:
            f.write(f"Employee: {emp} - {name.replace('- ', ', ')}\t E02 Hours: {training} exceeds the Per Payroll Hours.\r\n")
with open("expected/transcript.txt", "w", newline="") as f:
    f.write("MsgBox [Zentio] OK\nImport from HomeTrak Complete.\n\n"
            f"{len(records)} HomeTrak records processed.\n{len(written)} Corvantis records created.\n\n\n"
            "The file is now ready for import into Corvantis.\n\nC:\\out\\123_ta.txt\n\n"
            "An audit trail of the input transactions has also been prepared:\n\n"
            "C:\\out\\Zentio_Audit_123.txt\n\n\n-> OK\n")
PY

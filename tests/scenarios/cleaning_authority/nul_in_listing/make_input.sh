# The listing holds a NUL character, which git would take for a binary file: it is written at test time.
mkdir -p input
printf 'E05,Regular,Hours\r\nD12,Uni\000form,Amount\r\nE07,Overtime,Hours\r\n' > "input/ED listing.csv"
